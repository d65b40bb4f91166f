/*
 * Fills the slots of the current AppHooks with lambdas that forward to the ad managers, the
 * consent flow and the test UI. Nothing is started during registration: each lambda reaches its
 * target only when the slot is called, so Register does not need the ad manager to be initialised
 * first.
 */
#include "game/ads/AdsAppHooks.h"

#include "game/ads/AdManager.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/UMPHelper.h"
#include "app/AppHooks.h"
#include "app/BuildSetting.h"
#include "game/ads/dev/AdTestUI.h"

namespace Kavendro::Ads {

void AdsAppHooks::Register()
{
    Core::AppHooks& hooks = Core::AppHooks::Current();
    hooks.RunUMPProc = [](Core::AppHooks::Done done) { UMPHelper::RunUMPProc(done); };
    hooks.EnablePauseAd = [] { return AdManager::EnablePauseAd(); };
    hooks.ShowInterstitialByCondition = [](Core::AppHooks::Done callback, const std::string& placement,
                                           bool condition) {
        AdManager::ShowInterstitialByCondition(callback, placement, condition);
    };
    hooks.AdManagerInit = [](Core::AppHooks::Done done) { AdManager::Init(done); };
    hooks.IsInterstitialReady = [] { return AdManager::IsInterstitialReady(); };
    hooks.AppOpenLoadAd = [] { AppOpenAdManager::Instance().LoadAd(); };
    hooks.AppOpenIsAdAvailable = [] { return AppOpenAdManager::Instance().IsAdAvailable(); };
    hooks.AppOpenShowAdIfAvailable = [] { AppOpenAdManager::Instance().ShowAdIfAvailable(); };
    // Outside developer builds this slot is not assigned here and keeps whatever AppHooks already
    // held.
    if constexpr (BuildTools::BuildSetting::IS_DEV()) {
        hooks.AdTestUICreate = [] { AdTestUI::Create(); };
    }
}

}  // namespace Kavendro::Ads
