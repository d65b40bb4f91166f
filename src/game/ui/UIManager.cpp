#include "game/ui/UIManager.h"

#include <string>

#include "framework/util/CallJournal.h"

namespace Zuzeze::UI {

namespace {

using Kavendro::Util::CallJournal;

const char* Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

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
