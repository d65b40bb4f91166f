#pragma once
// The main HUD: one screen canvas made from "UI/UIManager" on first use and
// kept across scene loads. It owns the three HUD layers under which the game
// views are made, and the floating joystick, its first child so that every
// other HUD widget lies over it. A destroyed HUD is made again by the next
// Instance(). The refreshes of its buttons and the showing of single
// elements (the world-map button) are still recorded only.

#include <array>

#include "engine/Handle.h"
#include "framework/util/BehaviourBase.h"
#include "game/ui/EMainUIType.h"
#include "game/ui/RVPlatformPopupView.h"

namespace engine {
class GameObject;
class UiRect;
}  // namespace engine

namespace Zuzeze::UI {

class JoyStickPanel;

class UIManager : public Kavendro::Util::BehaviourBase {
public:
    enum class ERect : int { Top = 0, Mid = 1, Bot = 2 };

    static constexpr const char* PATH = "UI/UIManager";
    static constexpr const char* NAME = "UIManager";
    static constexpr const char* JOYSTICK_PATH = "UI/JoyStick";
    static constexpr const char* JOYSTICK_NAME = "JoyStick";

    /// The HUD, made when missing; null (with the object creation's error
    /// line) when its template cannot be made.
    [[nodiscard]] static UIManager* Instance();
    /// Makes the HUD from its template and initialises it.
    static void Initialize();

    [[nodiscard]] JoyStickPanel* JoyStick() const;
    /// The HUD root, under which popups and game views are made.
    [[nodiscard]] engine::UiRect* Rect() const;
    [[nodiscard]] engine::Handle<engine::GameObject> GetRect(ERect rect) const;
    /// The joystick's touch-down action: hides the first-steps guide line.
    void HideGuideLine();

    // Still recorded only; the HUD's widgets behind them follow.
    [[nodiscard]] static engine::Handle<RVPlatformPopupView> rvPlatformPopupView();
    static void RefreshShopButton(bool redDot);
    static void RefreshQuickButton(bool active);
    static void RefreshNavigateEvent();
    static void ShowGuideLine(bool counterOnboardDone);
    static void RefreshPrisonEventIcon();
    static void RefreshPrisonPoopIcon();
    static void MainUI_Activity(EMainUIType type, bool active);
    /// Shows the element with its appear animation.
    static void MainUI_ActiveShowAni(EMainUIType type);

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------
    engine::Handle<engine::UiRect> _rect_RTF;
    /// Top, Mid, Bot.
    std::array<engine::Handle<engine::GameObject>, 3> _rects{};

private:
    void OnInit();
    void CreateJoyStick();

    engine::Handle<JoyStickPanel> _joyStick;
    engine::Handle<engine::UiRect> _guideLine;
};

}  // namespace Zuzeze::UI
