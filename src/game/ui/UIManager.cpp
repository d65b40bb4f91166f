#include "game/ui/UIManager.h"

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

}  // namespace Zuzeze::UI
