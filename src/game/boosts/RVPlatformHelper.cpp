/*
 * Gates requests for a rewarded video and turns their outcome into a callback, and works out the
 * reward amounts and durations. A request passes the gate in PlayAd, which maps the kind to a
 * placement, reports the click and starts the ad; OnVideoDone then reports the result, opens the
 * gate again and calls the requester. Both ends share one State, so a change to when the gate
 * closes or opens has to be made with both in view. The reward getters keep no state here: they
 * read CachedVariables, and the money amount also asks the world and the character upgrades.
 */
#include "game/boosts/RVPlatformHelper.h"

#include <cmath>
#include <string>
#include <utility>

#include "app/LogClassPrinter.h"
#include "data/DataBase.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "data/sheets/MapData.h"
#include "data/sheets/WorldData.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "game/analytics/AnalyticsHelper.h"
#include "game/analytics/SessionTimeTracker.h"
#include "game/boosts/CachedVariables.h"
#include "game/progression/CharacterUpgradeManager.h"
#include "game/progression/PlayablePrograssController.h"
#include "game/world/WorldManager.h"
#include "uikit/SimpleLoading.h"
#include "uikit/SimpleToastMessage.h"

namespace Zuzeze::RVPlatform {

namespace {

using Kavendro::Ads::ERewardedPlacement;
using Zuzeze::Analytics::AnalyticsHelper;
using Zuzeze::RV::CachedVariables;
using Zuzeze::RV::EPlatformType;

// The gate in front of PlayAd. tryCount runs from 0 to MAX_TRY_COUNT and counts refusals since the
// last accepted request. OnVideoDone does not clear it; the next accepted request does, which is
// enough because the count is ignored while isPlayable is true.
struct State {
    bool isPlayable = true;
    int tryCount = 0;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

Kavendro::Util::LogClassPrinter& Printer()
{
    static Kavendro::Util::LogClassPrinter printer("Helper", "#146848");
    return printer;
}

// Rounds towards minus infinity before the cast: 59.9 gives 59, and -0.5 gives -1 where a plain
// cast would give 0.
int Floor(float seconds) { return static_cast<int>(std::floor(seconds)); }

int CurrentStage() { return Zuzeze::Data::UserData::Stage(); }

int LevelDataGroup()
{
    // The row is keyed by WorldData::Stage(), whereas CurrentStage reads UserData::Stage(). A
    // stage without a map row reports group 0.
    const auto* map = Kavendro::Statics::DataBase::Get<Kavendro::Statics::MapData>(Zuzeze::StaticData::WorldData::Stage());
    return map != nullptr ? map->user_level_data_group : 0;
}

/// The tracker's total, or 0 with a warning when it was never started (the
/// start-up always starts it first, so this only guards odd orders).
double TotalPlayTime(Kavendro::Util::FuncLogPrinter& log)
{
    try {
        return Kavendro::Analytics::SessionTimeTracker::GetTotalPlayTimeSeconds();
    } catch (const Kavendro::Analytics::SessionTimeTracker::NotInitialized& error) {
        log.Warning(error.what());
        return 0.0;
    }
}

// Runs once the ad reports back. The bookkeeping comes first, and the requester is called last,
// when the loading cover is gone and the gate is open.
void OnVideoDone(ERewardedPlacement placement, bool result, const std::function<void(bool)>& onComplete)
{
    Kavendro::Util::FuncLogPrinter& log = Printer().GetFuncPrinter("PlayAd");
    const std::string name(Kavendro::Ads::ToString(placement));
    const int stage = CurrentStage();
    if (result) {
        // Recorded before Total_Watch_RV is read below, so the total sent to analytics is the one
        // taken after this view.
        Zuzeze::Data::UserStageData::Watch_RewardVideo();
        const int level = Helper::GetStageLevel();
        const int group = LevelDataGroup();
        const int watched = Zuzeze::Data::UserStageData::Total_Watch_RV();
        const double playTime = TotalPlayTime(log);
        AnalyticsHelper::SendReturnToInGameAfterRewardVideo(AnalyticsHelper::EAdType::Reward, name, watched, stage,
                                                            level, group, playTime);
        AnalyticsHelper::SendRewardVideoFunnel(name, static_cast<int>(EFunnelAction::CompletePlayAD), stage, level);
        log.Log("광고 시청 성공");
    } else {
        log.Log("광고 시청 실패");
        Kavendro::Util::STM::SimpleToastMessage::Show("Can't Show AD");
    }
    Kavendro::Util::SimpleLoading::HidePartsOfScreen();
    // Opened on success and on failure alike, and before the callback, so that a requester may
    // call PlayAd again from inside onComplete without being refused.
    state().isPlayable = true;
    // An empty std::function throws when called, so a request made without a callback is let
    // through here.
    if (onComplete) {
        onComplete(result);
    }
}

}  // namespace

ERewardedPlacement Helper::ToPlacement(EPlatformType type)
{
    // Several kinds share a placement: a free kind maps to the same one as its paid counterpart,
    // so both appear under one name in analytics.
    switch (type) {
    case EPlatformType::Money: return ERewardedPlacement::money_box;
    case EPlatformType::Vehicle:
    case EPlatformType::FreeVehicle: return ERewardedPlacement::pink_scooter;
    case EPlatformType::roller_skate: return ERewardedPlacement::roller_skate;
    case EPlatformType::motor_cycle: return ERewardedPlacement::motor_cycle;
    case EPlatformType::WorkerSpeed:
    case EPlatformType::FreeWorkerSpeed: return ERewardedPlacement::guard_speed;
    case EPlatformType::PlayerCapacity:
    case EPlatformType::FreeCapacity: return ERewardedPlacement::additional_cap;
    case EPlatformType::upgrade_room:
    case EPlatformType::FreeUpgradeRoom: return ERewardedPlacement::upgrade_room;
    case EPlatformType::PrisonEventGuard: return ERewardedPlacement::special_force;
    case EPlatformType::character_upgrade: return ERewardedPlacement::character_upgrade;
    case EPlatformType::PlayerLevelup: return ERewardedPlacement::PlayerLevelup;
    case EPlatformType::VipPrisoner: return ERewardedPlacement::vip_prisoner;
    case EPlatformType::PrisonCleaner:
    case EPlatformType::FreePrisonCleaner: return ERewardedPlacement::waste_cleaner;
    default: return ERewardedPlacement::Unknown;
    }
}

void Helper::PlayAd(EPlatformType type, std::function<void(bool)> onComplete)
{
    State& s = state();
    // With MAX_TRY_COUNT at 5, requests one to five during a video raise tryCount from 0 to 5 and
    // return; the sixth finds 5 < 5 false and goes on. WillTakeRequest states the opposite of this
    // test, so the two must change together.
    if (!s.isPlayable && s.tryCount < MAX_TRY_COUNT) {
        engine::log(engine::LogType::Warning, "PlayAd Fail, is AD Played");
        ++s.tryCount;
        return;
    }
    const ERewardedPlacement placement = ToPlacement(type);
    const std::string name(Kavendro::Ads::ToString(placement));
    // The gate closes before Show is called. If the ad reports back from within Show, OnVideoDone
    // still has the last word and leaves the gate open.
    s.isPlayable = false;
    s.tryCount = 0;
    const int stage = CurrentStage();
    const int level = GetStageLevel();
    switch (type) {
    case EPlatformType::FreeVehicle:
    case EPlatformType::FreeCapacity:
    case EPlatformType::FreeWorkerSpeed:
    case EPlatformType::FreeUpgradeRoom:
    case EPlatformType::FreePrisonCleaner:
        AnalyticsHelper::SendFreeRewardComplete(name, stage, level);
        // No video starts for a free kind, so OnVideoDone will not run to open the gate; it has to
        // be opened here.
        s.isPlayable = true;
        return;
    default: break;
    }
    AnalyticsHelper::SendRewardVideoFunnel(name, static_cast<int>(EFunnelAction::ClickToRV), stage, level);
    Kavendro::Util::SimpleLoading::ShowPartsOfScreen();
    // The lambda owns its copy of the placement and the moved callback, since the result may
    // arrive after PlayAd has returned and its locals are gone.
    Kavendro::Ads::AdsHelper::RewardedVideo::Show(
        placement, [placement, onComplete = std::move(onComplete)](bool result) {
            OnVideoDone(placement, result, onComplete);
        });
}

bool Helper::IsPlayable() { return state().isPlayable; }

int Helper::GetStageLevel() { return Zuzeze::Progress::PlayablePrograssController::GetCurLevel(); }

int Helper::ClampMoney(int a, int min, int max)
{
    // With bounds 100 and 500, an amount of 50 gives 100, 700 gives 500 and 300 stays. The minimum
    // is tested first, so it wins for a low amount even if the bounds are crossed.
    if (a < min) {
        return min;
    }
    if (a > max) {
        return max;
    }
    return a;
}

int Helper::GetRewardMoneyAmount()
{
    const Zuzeze::WorldManager& world = Zuzeze::WorldManager::Instance();
    // A cost of 0 stands for no candidate and moves the search to the next source. If the last
    // source gives 0 too, the clamp still applies, so a positive minimum is what gets paid.
    int a = world.FindExpensivePlatformCost();
    if (a == 0) {
        a = world.FindExpensiveNextPlatformCost();
    }
    if (a == 0) {
        a = Zuzeze::UI::Upgrade::CharacterUpgradeManager::GetCharacterUpgradeMinCost();
    }
    return ClampMoney(a, CachedVariables::MONEY_AMOUNT_MIN(), CachedVariables::MONEY_AMOUNT_MAX());
}

int Helper::GetVehicleDuration() { return Floor(CachedVariables::VEHICLE_DURATION_S()); }
int Helper::GetPlayerCapacityDuration() { return Floor(CachedVariables::PLAYER_CAP_DURATION_S()); }
int Helper::GetWorkerSpeedDuration() { return Floor(CachedVariables::WORKER_SPEED_DURATION_S()); }
int Helper::GetCleanerDuration() { return Floor(CachedVariables::CLEANER_DURATION_S()); }
int Helper::GetFreeVehicleDuration() { return Floor(CachedVariables::FREE_VEHICLE_DURATION_S()); }
int Helper::GetFreeCapacityDuration() { return Floor(CachedVariables::FREE_CAPACITY_DURATION_S()); }
int Helper::GetFreeWorkerSpeedDuration() { return Floor(CachedVariables::FREE_WORKERSPEED_DURATION_S()); }
int Helper::GetFreeCleanerDuration() { return Floor(CachedVariables::FREE_CLEANER_DURATION_S()); }

float Helper::GetVehicleSpeed() { return CachedVariables::VEHICLE_SPEED(); }
float Helper::GetPlayerCapacity() { return static_cast<float>(CachedVariables::PLAYER_CAP_AMOUNT()); }
float Helper::GetWorkerSpeed() { return static_cast<float>(CachedVariables::WORKER_SPEED_AMOUNT()); }
int Helper::GetVehicleSpeedPercent() { return CachedVariables::VEHICLE_SPEED_PERCENT; }
int Helper::GetWorkerSpeedPercent() { return CachedVariables::WORKER_SPEED_PERCENTAGE; }
int Helper::GetEventGuardCount() { return CachedVariables::PRISON_EVENT_GUARD_COUNT(); }
int Helper::GetFreeEventGuardCount() { return CachedVariables::FREE_PRISON_EVENT_GUARD_COUNT(); }

bool Helper::WillTakeRequest()
{
    const State& s = state();
    // Reads the gate without counting a try, so asking does not use up one of the refusals.
    return s.isPlayable || s.tryCount >= MAX_TRY_COUNT;
}

}  // namespace Zuzeze::RVPlatform
