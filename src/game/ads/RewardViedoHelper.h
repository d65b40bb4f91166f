#pragma once
// The plain way to play a rewarded video: a loading overlay over part of the
// screen while the video is asked for, a toast when none could be shown, and
// the result handed to the caller before the overlay goes. Unlike the boost
// door it keeps no one-video-at-a-time count of its own.

#include <functional>

#include "game/ads/AdsHelper.h"

namespace Zuzeze::Shop {

class RewardViedoHelper {
public:
    static constexpr const char* FAIL_TOAST = "Can't Show AD";

    /// `donecallback` gets whether the video was watched to its reward.
    static void PlayAD(Kavendro::Ads::ERewardedPlacement placement, std::function<void(bool)> donecallback);

    RewardViedoHelper() = delete;
};

}  // namespace Zuzeze::Shop
