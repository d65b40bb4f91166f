#pragma once
// The game's front of the ad manager for the three kinds the game asks for:
// rewarded video, interstitial and banner. It turns placements into their
// names, keeps a developer skip switch per full-screen kind (developer
// builds only), gates interstitials on the no-ads offer, completes every
// interstitial request within 30 s of game time, draws the probability
// show, holds the first interstitials back on the first stage until its
// start level, and frames each request with its ad events.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Kavendro::Ads {

/// The rewarded placements the ad service knows; the member name is the
/// placement text.
enum class ERewardedPlacement : int {
    Unknown = 0,
    money_box = 1,
    pink_scooter = 2,
    upgrade_room = 3,
    shop_purchase = 4,
    additional_cap = 5,
    guard_speed = 6,
    special_force = 7,
    character_upgrade = 8,
    PlayerLevelup = 9,
    vip_prisoner = 10,
    waste_cleaner = 11,
    roller_skate = 12,
    motor_cycle = 13,
};

enum class EInterstitialPlacement : int { Unknown = 0, Intersitial = 1 };

enum class EBannerPosition : int { Top = 0, Bottom = 1 };

/// The member name; "Unknown" for a value outside the list.
[[nodiscard]] std::string_view ToString(ERewardedPlacement placement);
[[nodiscard]] std::string_view ToString(EInterstitialPlacement placement);

class AdsHelper {
public:
    class Banner {
    public:
        using Position = EBannerPosition;

        /// Only the first call acts.
        static void Load(EBannerPosition position);
        static void Show();
        static void Hide();
        [[nodiscard]] static bool IsLoaded();
        [[nodiscard]] static bool IsVisibled();
        [[nodiscard]] static bool IsShowing() { return IsVisibled(); }
        [[nodiscard]] static EBannerPosition BannerPositionEnum();

        Banner() = delete;
    };

    class RewardedVideo {
    public:
        static constexpr const char* KEY_IS_SKIPPED_CHEAT = "ah_rv_sk";
        static constexpr float TIME_OUT = 5.0f;

        /// On only in a developer build with the preference at 1.
        [[nodiscard]] static bool IsOnSkippedCheat();
        static void IsOnSkippedCheat(bool value);
        [[nodiscard]] static bool IsAdReady();
        /// Asks for a video under the placement's name. `doneCallback` gets
        /// true only when the reward was earned, on a later frame (at once
        /// when the ad manager refuses).
        static void Show(ERewardedPlacement placement, std::function<void(bool)> doneCallback);
        /// As Show, under the placement's name followed by `extInfo`.
        static void ShowWithExt(ERewardedPlacement placement, const std::string& extInfo,
                                std::function<void(bool)> doneCallback);
        /// A request has not been answered yet.
        [[nodiscard]] static bool IsShowing();

        /// Test controls over the ad-mediation stand-in of the current
        /// runtime: what the next rewarded videos do once shown. True: watched
        /// to the reward and closed; false: the service fails to display it;
        /// nothing: it stays up until Finish.
        static void ScriptResult(std::optional<bool> result);
        /// Closes the video that is up, with (true) or without the reward; its
        /// answer follows the adapter's half-second close delay.
        static void Finish(bool result);

        RewardedVideo() = delete;
    };

    class Interstitial {
    public:
        static constexpr const char* KEY_IS_SKIPPED_CHEAT = "ah_is_sk";
        static constexpr double TIME_OUT_SECONDS = 30.0;

        [[nodiscard]] static bool IsOnSkippedCheat();
        static void IsOnSkippedCheat(bool value);
        [[nodiscard]] static bool HasNoAds();
        static void HasNoAds(bool value);
        [[nodiscard]] static bool IsAdReady();
        /// Holds the request back on the first stage until the start level,
        /// then shows "Intersitial". A request while one is held back is
        /// answered at once.
        static void Show_Interstitial(std::function<void()> callback);
        /// `doneCallback` runs exactly once when the request is over, whatever
        /// happened. A later request answers a still-pending one at once.
        static void Show(EInterstitialPlacement placement, std::function<void()> doneCallback);
        /// Shows with the probability in percent held under the remote key.
        static void ShowWithProb(EInterstitialPlacement placement, const std::string& probKey,
                                 std::function<void()> doneCallback);
        /// An idle-start routine is waiting.
        [[nodiscard]] static bool IsIdleWaiting();
        /// A request is pending (its done callback not called yet).
        [[nodiscard]] static bool IsPending();

        Interstitial() = delete;
    };

    AdsHelper() = delete;
};

}  // namespace Kavendro::Ads
