#pragma once
// The ads helper's banner and rewarded video, as far as the game uses them:
// the banner loaded at a position, shown and hidden; a rewarded video asked
// for under a placement. The ad networks come with ads and shop; until then
// each call is recorded, the banner's state is kept and a test scripts what
// the next rewarded video gives.

#include <functional>
#include <optional>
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

/// The member name; "Unknown" for a value outside the list.
[[nodiscard]] std::string_view ToString(ERewardedPlacement placement);

class AdsHelper {
public:
    class Banner {
    public:
        /// Positions as the helper numbers them; bottom is 1.
        enum class Position : int { Top = 0, Bottom = 1 };

        static void Load(Position position);
        static void Show();
        static void Hide();
        [[nodiscard]] static bool IsLoaded();
        [[nodiscard]] static bool IsShowing();

        Banner() = delete;
    };

    class RewardedVideo {
    public:
        /// Asks for a video under the placement. `action` gets true only
        /// when the video was watched to its reward, on a later frame. A
        /// request while a video is still showing is refused with a warning
        /// and never called back.
        static void Show(ERewardedPlacement placement, std::function<void(bool)> action);
        /// A video was asked for and has not answered yet.
        [[nodiscard]] static bool IsShowing();

        /// What the next videos answer, one frame after the request: true,
        /// false, or nothing (no answer ever; the video stays showing).
        /// Without a script every video answers false (no video to show).
        static void ScriptResult(std::optional<bool> result);
        /// Answers the showing video now with `result`; nothing when none.
        static void Finish(bool result);

        RewardedVideo() = delete;
    };

    AdsHelper() = delete;
};

}  // namespace Kavendro::Ads
