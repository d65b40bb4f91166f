#pragma once
// The one door through which the boost kinds and the upgrade and level
// reward screens ask for a rewarded video, one video at a time, and the
// boost amounts and durations the popups, pads and handlers show and grant.
// State belongs to the current runtime.

#include <cstdint>
#include <functional>

#include "game/ads/AdsHelper.h"
#include "game/boosts/EPlatformType.h"

namespace Zuzeze::RVPlatform {

/// The rewarded-video funnel steps.
enum class EFunnelAction : int { OpenPopup = 1, ClickToRV = 2, CompletePlayAD = 3 };

class Helper {
public:
    /// Requests refused in a row while a video plays before one goes through.
    static constexpr int MAX_TRY_COUNT = 5;

    /// Asks for a rewarded video for `type`; `onComplete` gets whether it
    /// was watched to its reward. While a video plays, five requests in a
    /// row are refused (never called back) and the sixth goes through. The
    /// free kinds (300, 900, 1000, 1100, 1701) show no video and are never called
    /// back.
    static void PlayAd(Zuzeze::RV::EPlatformType type, std::function<void(bool)> onComplete);
    /// No rewarded video is in progress.
    [[nodiscard]] static bool IsPlayable();
    /// The ad placement of a kind; Unknown for a kind without one.
    [[nodiscard]] static Kavendro::Ads::ERewardedPlacement ToPlacement(Zuzeze::RV::EPlatformType type);

    /// The current stage's user level; 0 before the records are loaded.
    [[nodiscard]] static int GetStageLevel();
    /// The money reward: the dearest open unlock cost, else the dearest cost
    /// opening at the next level, else the cheapest character upgrade,
    /// clamped to the money minimum and maximum.
    [[nodiscard]] static int GetRewardMoneyAmount();

    // Whole seconds, floored.
    [[nodiscard]] static int GetVehicleDuration();
    [[nodiscard]] static int GetPlayerCapacityDuration();
    [[nodiscard]] static int GetWorkerSpeedDuration();
    [[nodiscard]] static int GetCleanerDuration();
    [[nodiscard]] static int GetFreeVehicleDuration();
    [[nodiscard]] static int GetFreeCapacityDuration();
    [[nodiscard]] static int GetFreeWorkerSpeedDuration();
    [[nodiscard]] static int GetFreeCleanerDuration();

    [[nodiscard]] static float GetVehicleSpeed();
    [[nodiscard]] static float GetPlayerCapacity();
    [[nodiscard]] static float GetWorkerSpeed();
    [[nodiscard]] static int GetVehicleSpeedPercent();
    [[nodiscard]] static int GetWorkerSpeedPercent();
    [[nodiscard]] static int GetEventGuardCount();
    [[nodiscard]] static int GetFreeEventGuardCount();

    /// The money reward for a cost `a`, given the minimum and maximum.
    [[nodiscard]] static int ClampMoney(int a, int min, int max);

    /// The next PlayAd goes through: no video plays, or the requests it
    /// refuses in a row are used up. A refused request is never called back.
    [[nodiscard]] static bool WillTakeRequest();

    Helper() = delete;
};

}  // namespace Zuzeze::RVPlatform
