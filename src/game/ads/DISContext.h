#pragma once
// What the game hands the dynamic-interval interstitial's driver: whether an
// interstitial may be shown now, how to show one, how to grant a popup's
// reward and where the popup view's template is. The driver knows nothing
// of the ad manager or of the game beyond these. Every delegate must be
// given: a missing one is a misuse and throws std::invalid_argument naming it.

#include <cstdint>
#include <functional>
#include <string>

namespace Kavendro::FeatureTemplate::DynamicIntervalISWithPopup {

class DISContext {
public:
    using IsEnableInterstitialDelegate = std::function<bool()>;
    /// Shows an interstitial now and calls `done` once it is over, whatever
    /// its outcome.
    using TryShowInterstitialDelegate = std::function<void(std::function<void()> done)>;
    using IsInterstitialReadyDelegate = std::function<bool()>;
    using RequestRewardDistributionDelegate = std::function<void(std::int32_t amount)>;
    using GetPopupViewPrefabPathDelegate = std::function<std::string()>;

    DISContext(IsEnableInterstitialDelegate onIsEnableInterstitial, TryShowInterstitialDelegate onTryShowInterstitial,
               IsInterstitialReadyDelegate onIsInterstitialReady,
               RequestRewardDistributionDelegate onRequeestRewardDistribution,
               GetPopupViewPrefabPathDelegate onGetPopupViewPrefabPath, bool autoInterstitialExposure = true);

    /// Kept for the game; the driver never calls it.
    [[nodiscard]] const IsEnableInterstitialDelegate& IsEnableInterstitial() const { return _isEnableInterstitial; }
    [[nodiscard]] const TryShowInterstitialDelegate& TryShowInterstitial() const { return _tryShowInterstitial; }
    [[nodiscard]] const IsInterstitialReadyDelegate& IsInterstitialReady() const { return _isInterstitialReady; }
    [[nodiscard]] const RequestRewardDistributionDelegate& RequestRewardDistribution() const
    {
        return _requestRewardDistribution;
    }
    [[nodiscard]] const GetPopupViewPrefabPathDelegate& GetPopupViewPrefabPath() const
    {
        return _getPopupViewPrefabPath;
    }
    /// True: show as soon as an interstitial is ready; false: wait for the
    /// driver's TryShowInterstitial command.
    [[nodiscard]] bool AutoInterstitialExposure() const { return _autoInterstitialExposure; }

private:
    IsEnableInterstitialDelegate _isEnableInterstitial;
    TryShowInterstitialDelegate _tryShowInterstitial;
    IsInterstitialReadyDelegate _isInterstitialReady;
    RequestRewardDistributionDelegate _requestRewardDistribution;
    GetPopupViewPrefabPathDelegate _getPopupViewPrefabPath;
    bool _autoInterstitialExposure = true;
};

}  // namespace Kavendro::FeatureTemplate::DynamicIntervalISWithPopup
