#pragma once
// The story dialog box: a text (or several, one after another with the next
// button) in an animated box with its skip, next and close buttons and a blocker that takes the touches behind it while it is open.
// The whole text is set at once; the skip button shows once the open
// animation is 95 % done and the close button 0.5 s later (at once after a
// skip). Closing runs the done callback. Its routines run on the stage-wide
// host, so a stage release stops them.

#include <functional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "uikit/UIBase.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class RichLabel;
class UiRect;
}  // namespace engine

namespace Zuzeze::UI {

class DialogView : public Kavendro::UIv2::UIBase {
public:
    using Action = std::function<void()>;

    static constexpr const char* ANIM_SHOW_TRIGGER = "Open";
    static constexpr const char* ANIM_HIDE_TRIGGER = "Close";
    static constexpr float Wait_Close_Button = 0.5f;
    static constexpr float OPEN_DONE = 0.95f;

    void Init() { Reset(); }
    void Show(const std::string& text, Action doneCallback, float delay);
    /// Several texts one after another, each ended by the next button; no
    /// blocker. After the last one only the close button shows.
    void Show(const std::vector<std::string>& texts, Action doneCallback, float delay);
    /// The skip button: the whole text, and the close button at once.
    void SkipTyping();
    /// The next button: the next text of several.
    void SetNextText();
    /// The close button: everything off, the "Close" trigger, the done
    /// callback. The callback is taken out before it runs, so a second Hide
    /// or a Reset does not end the same dialog twice.
    void Hide();
    /// As Hide without the "Close" trigger.
    void Reset();

    [[nodiscard]] const std::string& LastText() const { return _lastText; }

    /// The skip, next and close buttons report here.
    void OnButtonEvent(engine::Button& button) override;
    void on_create() override;

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------
    engine::Handle<engine::UiRect> _rtTextBox;
    engine::Handle<engine::RichLabel> _textFiled;
    engine::Handle<engine::Animator> _dialogAnimator;
    engine::Handle<engine::GameObject> BTN_Skip;
    engine::Handle<engine::GameObject> BTN_Next;
    engine::Handle<engine::GameObject> BTN_Close;
    engine::Handle<engine::GameObject> _rayCastBlocker;

private:
    void Close(bool trigger);
    void Open(Action doneCallback, bool withBlocker);
    engine::Routine Co_Typing(std::string text, float delay);
    engine::Routine Co_MultiTyping(std::vector<std::string> texts, float delay);

    [[nodiscard]] static engine::Button* ButtonOf(const engine::Handle<engine::GameObject>& obj);

    engine::RoutineHandle _coTyping;
    engine::RoutineHandle _coMultiTyping;
    std::string _lastText;
    bool _isSkip = false;
    bool _isNext = false;
    Action _doneCallback;
};

}  // namespace Zuzeze::UI
