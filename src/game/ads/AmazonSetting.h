#pragma once
// The header-bidding settings ("Kavendro/AmazonSetting"): one app id and
// slot ids per platform. An empty app id leaves header bidding off; an empty
// slot id skips that kind's pre-bid. The values are content, not code.

#include <memory>
#include <string>

namespace Kavendro::Ads {

class AmazonSetting {
public:
    static constexpr const char* RESOURCE_PATH = "Kavendro/AmazonSetting";

    struct SlotIds {
        std::string Banner;
        std::string Interstitial;
        std::string RewardedVideo;
    };
    struct PlatformInfo {
        std::string Id;
        AmazonSetting::SlotIds SlotIds;
    };

    PlatformInfo _aosPlatformInfo;
    PlatformInfo _iosPlatformInfo;

    /// The asset of the current runtime, loaded on first use and kept; an
    /// empty one (header bidding off) when the content has none.
    [[nodiscard]] static const AmazonSetting& Instance();
    /// The Android entry on Android, else the other platform's.
    [[nodiscard]] static const PlatformInfo& CurPlatform();
    [[nodiscard]] static const std::string& AppId() { return CurPlatform().Id; }
    [[nodiscard]] static const std::string& BannerSlotId() { return CurPlatform().SlotIds.Banner; }
    [[nodiscard]] static const std::string& InterstitialSlotId() { return CurPlatform().SlotIds.Interstitial; }
    [[nodiscard]] static const std::string& RewardedVideoSlotId() { return CurPlatform().SlotIds.RewardedVideo; }
};

/// The mediation service's build settings ("Kavendro/AdMediationSetting"):
/// its SDK key, a secret that is never logged, and whether the user is told
/// to the service as having opted out of the sale of data (off unless the
/// build sets it).
class AdMediationSetting {
public:
    static constexpr const char* RESOURCE_PATH = "Kavendro/AdMediationSetting";

    std::string _sdkKey;
    bool _doNotSell = false;

    /// The asset of the current runtime; an empty one when the content has none.
    [[nodiscard]] static const AdMediationSetting& Instance();
};

}  // namespace Kavendro::Ads
