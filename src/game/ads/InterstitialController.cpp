/*
 * Ties the paced interstitial feature to the player's stage, level and no-ads state. Initialize
 * hands the feature its delegates, reads the start level and then starts it. A show request parks
 * the feature's done callback in per-runtime state and goes to the ads helper, which answers
 * through InterstitialCallback; that counts and reports the watch, then releases the parked
 * callbacks. The parked list is the only link between request and answer, because the function
 * given to the helper takes no arguments.
 */
#include "game/ads/InterstitialController.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/BuildSetting.h"
#include "app/User.h"
#include "data/DataBase.h"
#include "data/RemoteConfig.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "data/sheets/MapData.h"
#include "data/sheets/WorldData.h"
#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "engine/compat/Format.h"
#include "framework/CollectionExtensions.h"
#include "game/ads/AdsHelper.h"
#include "game/ads/DISContext.h"
#include "game/analytics/AnalyticsHelper.h"
#include "game/analytics/SessionTimeTracker.h"
#include "game/ui/JoyStickPanel.h"
#include "game/ui/UIManager.h"

namespace Zuzeze::Interstitial {

namespace {

using Kavendro::FeatureTemplate::DynamicIntervalISWithPopup::DISContext;

struct State {
    InterstitialController::RequestRewardDelegate requestRewardDelegate;
    /// The feature's done callbacks between a request and its completion.
    std::vector<std::function<void()>> interstitialDoneCallback;
    std::int32_t idleStartLevel = 0;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

/// The session tracker's total; 0 with a warning when it was never started.
double TotalPlayTime()
{
    // Without this catch the exception would leave InterstitialCallback before the watch is
    // counted and the done callbacks run.
    try {
        return Kavendro::Analytics::SessionTimeTracker::GetTotalPlayTimeSeconds();
    } catch (const Kavendro::Analytics::SessionTimeTracker::NotInitialized& error) {
        engine::log(engine::LogType::Warning, std::string("[InterstitialController.InterstitialCallback] ") + error.what());
        return 0.0;
    }
}

int LevelDataGroup()
{
    const auto* map =
        Kavendro::Statics::DataBase::Get<Kavendro::Statics::MapData>(Zuzeze::StaticData::WorldData::Stage());
    // A stage without a map row reports group 0.
    return map != nullptr ? map->user_level_data_group : 0;
}

}  // namespace

void InterstitialController::Initialize()
{
    auto context = std::make_shared<const DISContext>(
        &InterstitialController::IsEnableInterstitialDelegate, &InterstitialController::TryShowInterstitialDelegate,
        &InterstitialController::IsInterstitialReadyDelegate,
        &InterstitialController::RequestRewardDistributionDelegate,
        &InterstitialController::GetPopupViewPrefabPathDelegate, true);
    // A second call in the run answers true at once; the answer is not needed.
    static_cast<void>(Feature::Init(std::move(context), Kavendro::BuildTools::BuildSetting::IS_DEV()));
    // Stored before the start below, because CheckUserState compares against it. A start level of
    // 0 holds back nobody whose level is 0 or more.
    state().idleStartLevel = Kavendro::Util::CollectionExtensions::IntValue(
        Kavendro::Statics::RemoteConfig::ValueOr(Kavendro::Statics::RemoteConfig::IS_START_LV, ""), 0);
    ShowInterstitial();
}

void InterstitialController::PuaseInterstitial() { Feature::Paused(true); }

void InterstitialController::ResumeInterstitial() { Feature::Paused(false); }

bool InterstitialController::IsPaused() { return Feature::Paused(); }

void InterstitialController::ShowInterstitial()
{
    if (!Kavendro::Core::User::NoAds()) {
        ShowInterstitialPopup();
    }
}

void InterstitialController::ShowInterstitialPopup()
{
    Feature::Start();
    // The HUD or its joystick may be absent; the feature has been started by then either way.
    if (Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance()) {
        if (Zuzeze::UI::JoyStickPanel* joystick = hud->JoyStick()) {
            joystick->ReleaseJoystick();
        }
    }
}

bool InterstitialController::CheckUserState()
{
    // With a start level of 5, stage 1 at level 4 is held back, stage 1 at level 5 passes, and
    // stage 2 passes at level 1.
    if (Zuzeze::Data::UserData::Stage() != 1) {
        return true;
    }
    return Zuzeze::Data::UserStageData::Level() >= state().idleStartLevel;
}

bool InterstitialController::IsEnableInterstitialDelegate()
{
    engine::log(engine::LogType::Warning,
                engine::compat::format("IsEnableInterstitialDelegate : {0}, {1}", state().idleStartLevel,
                                       Zuzeze::Data::UserStageData::Level()));
    return CheckUserState();
}

bool InterstitialController::IsInterstitialReadyDelegate()
{
    // The helper is not asked for an ad while the player's stage and level hold interstitials
    // back.
    return CheckUserState() && Kavendro::Ads::AdsHelper::Interstitial::IsAdReady();
}

void InterstitialController::TryShowInterstitialDelegate(std::function<void()> done)
{
    // No-ads can be gained after the feature has started, so ownership is checked again at each
    // request, before anything is parked.
    if (Kavendro::Core::User::NoAds()) {
        Feature::Stop();
        return;
    }
    // Parked before the request goes out: if the answer came inside the call, a later push would
    // miss it and this callback would wait for the next interstitial's answer.
    state().interstitialDoneCallback.push_back(std::move(done));
    Kavendro::Ads::AdsHelper::Interstitial::Show_Interstitial(&InterstitialController::InterstitialCallback);
}

void InterstitialController::InterstitialCallback()
{
    const double playTime = TotalPlayTime();
    // Has to precede the event, whose arguments read Total_Watch_IS, so that the reported total is
    // the one after this watch.
    Zuzeze::Data::UserStageData::Watch_Interstital();
    Zuzeze::Analytics::AnalyticsHelper::SendReturnToInGameAfterRewardVideo(
        Zuzeze::Analytics::AnalyticsHelper::EAdType::Interstitial, PLACEMENT,
        Zuzeze::Data::UserStageData::Total_Watch_IS(), Zuzeze::Data::UserData::Stage(),
        Zuzeze::Data::UserStageData::Level(), LevelDataGroup(), playTime);
    // Taken out first: a callback may lead straight to the next request.
    std::vector<std::function<void()>> callbacks = std::move(state().interstitialDoneCallback);
    state().interstitialDoneCallback.clear();
    for (const std::function<void()>& callback : callbacks) {
        if (callback) {
            callback();
        }
    }
}

void InterstitialController::RequestRewardDistributionDelegate(std::int32_t amount)
{
    // Without a handler the amount is dropped silently.
    if (state().requestRewardDelegate) {
        state().requestRewardDelegate(amount);
    }
}

std::string InterstitialController::GetPopupViewPrefabPathDelegate() { return POPUP_VIEW_PREFAB_PATH; }

void InterstitialController::SetRequestRewardDelegate(RequestRewardDelegate handler)
{
    state().requestRewardDelegate = std::move(handler);
}

std::int32_t InterstitialController::IdleStartLevel() { return state().idleStartLevel; }

}  // namespace Zuzeze::Interstitial
