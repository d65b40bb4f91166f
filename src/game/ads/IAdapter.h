/*
 * Pure virtual calls through which one ad network's banners, interstitials, rewarded videos and
 * MRECs are driven, with show results and revenue coming back through callbacks instead of return
 * values.
 */
#pragma once
// The contract between the ad manager and one ad network. A show answers its
// callback once per accepted request, possibly inside the call.

#include <functional>
#include <optional>
#include <string>

#include "game/ads/AdTypes.h"

namespace Kavendro::Ads::Adapter {

class IAdapter {
public:
    using RevenueHandler = std::function<void(const RevenuePaidInfo&)>;
    using InterstitialCallback = std::function<void(bool shown)>;
    using RewardedCallback = std::function<void(Code)>;

    // Lets an adapter be destroyed through a pointer to this base.
    virtual ~IAdapter() = default;

    virtual void OnApplicationPause(bool pauseStatus) = 0;
    // Hands over the handler that ReportPaidImpression calls per paid impression; that function
    // accepts an empty one.
    virtual void Init(RevenueHandler revenuePaid) = 0;
    // An empty width means the caller names none.
    virtual void LoadBanner(BannerPosiiton position, std::optional<float> width) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    // Since the answer may arrive before this call returns, whatever the callback reads has to be
    // in place first.
    virtual void ShowInterstitial(InterstitialCallback callback, const std::string& placement, bool waitUntilLoaded,
                                  float timeOut) = 0;
    virtual void HideInterstitial() = 0;
    virtual void CancelInterstitial() = 0;
    [[nodiscard]] virtual bool IsInterstitialReady() = 0;
    [[nodiscard]] virtual bool IsRewardedVideoReady() = 0;
    virtual void ShowRewardedVideo(RewardedCallback callback, const std::string& placement, bool waitUntilLoaded,
                                   float timeOut) = 0;
    virtual void ShowHighestRevenueAd(RewardedCallback callback, const std::string& placement, bool waitUntilLoaded,
                                      float timeOut) = 0;
    [[nodiscard]] virtual bool IsMRECReady() = 0;
    virtual void ShowMREC() = 0;
    virtual void HideMREC() = 0;
};

}  // namespace Kavendro::Ads::Adapter
