#pragma once
// The ad manager's result codes, banner positions and revenue record, shared
// by the manager, its adapters and the ads helper.

#include <string>
#include <string_view>

namespace Kavendro::Ads {

/// Ad result codes.
enum class Code : int { NONE = 0, REWARED = 1, SUCCESS = 2, FAIL = 3, CANCEL = 4, LOAD_FAIL = 5, TIME_OUT = 6 };

[[nodiscard]] std::string_view ToString(Code code);

enum class BannerPosiiton : int { TOP = 0, BOTTOM = 1, TOP_LEFT = 2, TOP_RIGHT = 3, BOTTOM_LEFT = 4, BOTTOM_RIGHT = 5 };

enum class EAdType : int { Banner = 0, Interstitial = 1, RewardedVideo = 2 };

/// One paid impression as the adapter reports it.
struct RevenuePaidInfo {
    EAdType AdType = EAdType::Banner;
    std::string AdUnitId;
    std::string Placement;
    std::string NetworkPlacement;
    std::string AdFormat;
    double Revenue = 0.0;

    RevenuePaidInfo() = default;
    RevenuePaidInfo(EAdType adType, std::string adUnitId, std::string placement, std::string networkPlacement,
                    std::string adFormat, double revenue)
        : AdType(adType), AdUnitId(std::move(adUnitId)), Placement(std::move(placement)),
          NetworkPlacement(std::move(networkPlacement)), AdFormat(std::move(adFormat)), Revenue(revenue)
    {
    }
    /// A record without an ad unit stands for "nothing paid".
    [[nodiscard]] bool IsEmpty() const { return AdUnitId.empty(); }
};

}  // namespace Kavendro::Ads
