/*
 * Turns ads off for the player and runs the popup that offers this. ShowPopup creates the view on
 * demand, with its two callbacks wired to ActivationNoAds and HidePopup, and keeps the caller's
 * hide action until HidePopup closes the view and runs it.
 */
#include "game/ads/NoAdsManager.h"

#include <utility>

#include "app/User.h"
#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "engine/ui/UiRect.h"
#include "framework/util/ObjectUtil.h"
#include "game/ads/AdsHelper.h"
#include "game/ads/NoAdsPopup.h"
#include "game/ui/UIManager.h"

namespace Zuzeze::NoAds {

namespace {

struct State {
    engine::Handle<NoAdsPopup> popup;
    bool isLock = false;
    std::function<void()> hideAction;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

void NoAdsManager::ActivationNoAds()
{
    State& s = state();
    if (s.isLock) return;
    // Set before the work below, so a repeated or nested call returns at once and activation runs
    // once per runtime.
    s.isLock = true;
    Kavendro::Core::User::NoAds(true);
    Kavendro::Core::User::Save();
    Kavendro::Ads::AdsHelper::Banner::Hide();
    if (s.popup) HidePopup();
}

void NoAdsManager::ShowPopup(std::function<void()> hideAction)
{
    CreateView();
    State& s = state();
    // Without a view the hide action is dropped uncalled.
    if (!s.popup) return;
    s.hideAction = std::move(hideAction);
    s.popup->ShowPopup();
}

void NoAdsManager::HidePopup()
{
    State& s = state();
    if (s.popup) s.popup->HidePopup();
    std::function<void()> action = std::move(s.hideAction);
    // A moved-from std::function has an unspecified value; clearing it before the call keeps the
    // action from running twice and lets it open the popup again with a new one.
    s.hideAction = nullptr;
    if (action) action();
}

engine::Handle<NoAdsPopup> NoAdsManager::Popup() { return state().popup; }

bool NoAdsManager::IsActivated() { return state().isLock; }

void NoAdsManager::CreateView()
{
    State& s = state();
    if (s.popup) return;
    Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance();
    engine::UiRect* root = hud != nullptr ? hud->Rect() : nullptr;
    const engine::Handle<engine::GameObject> parent =
        root != nullptr ? root->game_object_handle() : engine::Handle<engine::GameObject>{};
    s.popup = Kavendro::Util::ObjectUtil::LoadAndInstantiate<NoAdsPopup>(POPUP_PATH, parent);
    if (!s.popup) {
        engine::log(engine::LogType::Error, "[NoAdsManager.CreateView] 뷰 생성에 실패했습니다.");
        return;
    }
    s.popup->ResetRTF();
    s.popup->Init([] { ActivationNoAds(); }, [] { HidePopup(); });
    // This is the view's own HidePopup, not the manager's, so a fresh view starts hidden without
    // running a hide action.
    s.popup->HidePopup();
}

}  // namespace Zuzeze::NoAds
