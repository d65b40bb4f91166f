#pragma once
// The full-screen canvas that covers the game during a stage switch: it
// plays its show or hide clip and calls back once the clip's length has
// passed in game time. One clip at a time: a request while a clip plays is
// dropped and its callback never runs.

#include <functional>
#include <string>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/world/ClipPlayer.h"
#include "uikit/UIBase.h"

namespace Zuzeze::TransitionScreen {

/// The widgets of the canvas template.
class TransitionScreenCanvas_Base : public Kavendro::UIv2::UIBase {
public:
    void visit_refs(engine::RefVisitor& v) override { v(ANI_Animation); }

    /// Holds both clips.
    engine::Handle<engine::ClipPlayer> ANI_Animation;
};

class TransitionScreenCanvas : public TransitionScreenCanvas_Base {
public:
    using Action = std::function<void()>;

    static constexpr const char* ANI_SHOW = "TransitionScreenCanvas_Show";
    static constexpr const char* ANI_HIDE = "TransitionScreenCanvas_Hide";
    static constexpr const char* ALREADY_PLAYING = "이미 연출 재생중입니다.";

    void Show(Action doneCallback);
    void Hide(Action doneCallback);

    /// True after an accepted show, false after an accepted hide.
    [[nodiscard]] bool IsVisible() const { return _isVisible; }
    [[nodiscard]] bool IsAnimating() const { return _coAnimate.running(); }

private:
    /// False, with the log line, while a clip plays.
    bool Request(const char* funcName, bool visible, const char* clipName, Action doneCallback);
    engine::Routine Co_Animate(std::string clipName, Action doneCallback);

    engine::RoutineHandle _coAnimate;
    bool _isVisible = false;
};

}  // namespace Zuzeze::TransitionScreen
