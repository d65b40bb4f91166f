#include "game/ui/UIManager.h"

#include <string>

#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "engine/ui/UiRect.h"
#include "framework/util/CallJournal.h"
#include "game/ui/JoyStickPanel.h"
#include "game/world/GenerateManager.h"

namespace Zuzeze::UI {

namespace {

using Kavendro::Util::CallJournal;

struct State {
    engine::Handle<UIManager> instance;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

const char* Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

UIManager* UIManager::Instance()
{
    if (!state().instance) {
        Initialize();
    }
    return state().instance.get();
}

void UIManager::Initialize()
{
    engine::Handle<UIManager> hud = GenerateManager::GenerateObject<UIManager>(NAME, PATH, {});
    state().instance = hud;
    if (!hud) {
        return;
    }
    engine::keep_across_loads(hud->game_object_handle());
    hud->OnInit();
}

JoyStickPanel* UIManager::JoyStick() const { return _joyStick.get(); }

engine::UiRect* UIManager::Rect() const { return _rect_RTF.get(); }

void UIManager::OnInit() { CreateJoyStick(); }

void UIManager::CreateJoyStick()
{
    _joyStick = GenerateManager::GenerateObject<JoyStickPanel>(JOYSTICK_NAME, JOYSTICK_PATH, game_object_handle());
    if (JoyStickPanel* joyStick = _joyStick.get()) {
        joyStick->_firstTouchAction = [] {
            if (UIManager* hud = state().instance.get()) {
                hud->HideGuideLine();
            }
        };
        joyStick->game_object().set_sibling_index(0);
    }
}

void UIManager::HideGuideLine()
{
    if (engine::UiRect* guideLine = _guideLine.get()) {
        guideLine->game_object().set_active(false);
    }
}

engine::Handle<engine::GameObject> UIManager::GetRect(ERect rect) const
{
    return _rects.at(static_cast<std::size_t>(rect));
}

void UIManager::visit_refs(engine::RefVisitor& v)
{
    v(_rect_RTF);
    for (engine::Handle<engine::GameObject>& rect : _rects) {
        v(rect);
    }
    v(_joyStick);
    v(_guideLine);
}

engine::Handle<RVPlatformPopupView> UIManager::rvPlatformPopupView() { return {}; }

void UIManager::RefreshShopButton(bool redDot) { CallJournal::Record("UIManager.RefreshShopButton", Flag(redDot)); }

void UIManager::RefreshQuickButton(bool active) { CallJournal::Record("UIManager.RefreshQuickButton", Flag(active)); }

void UIManager::RefreshNavigateEvent() { CallJournal::Record("UIManager.RefreshNavigateEvent"); }

void UIManager::ShowGuideLine(bool counterOnboardDone)
{
    CallJournal::Record("UIManager.ShowGuideLine", Flag(counterOnboardDone));
}

void UIManager::RefreshPrisonEventIcon() { CallJournal::Record("UIManager.RefreshPrisonEventIcon"); }

void UIManager::RefreshPrisonPoopIcon() { CallJournal::Record("UIManager.RefreshPrisonPoopIcon"); }

void UIManager::MainUI_Activity(EMainUIType type, bool active)
{
    CallJournal::Record("UIManager.MainUI_Activity", std::to_string(static_cast<int>(type)) + ", " + Flag(active));
}

void UIManager::MainUI_ActiveShowAni(EMainUIType type)
{
    CallJournal::Record("UIManager.MainUI_ActiveShowAni", std::to_string(static_cast<int>(type)));
}

}  // namespace Zuzeze::UI
