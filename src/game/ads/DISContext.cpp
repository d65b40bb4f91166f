/*
 * Builds the context only when all five callbacks are present, so the driver can call them later
 * without testing for null.
 */
#include "game/ads/DISContext.h"

#include <stdexcept>
#include <utility>

namespace Kavendro::FeatureTemplate::DynamicIntervalISWithPopup {

namespace {

// Takes the delegate by value so a checked one can move on into its member; an empty one throws
// with its parameter's name.
template <class F>
F Required(F delegate, const char* name)
{
    if (!delegate) {
        throw std::invalid_argument(std::string(name) + " must not be null.");
    }
    return delegate;
}

}  // namespace

// Members initialise in declaration order, so the first missing delegate is the one reported: with
// the second and fourth empty, the message is "onTryShowInterstitial must not be null."
DISContext::DISContext(IsEnableInterstitialDelegate onIsEnableInterstitial,
                       TryShowInterstitialDelegate onTryShowInterstitial,
                       IsInterstitialReadyDelegate onIsInterstitialReady,
                       RequestRewardDistributionDelegate onRequeestRewardDistribution,
                       GetPopupViewPrefabPathDelegate onGetPopupViewPrefabPath, bool autoInterstitialExposure)
    : _isEnableInterstitial(Required(std::move(onIsEnableInterstitial), "onIsEnableInterstitial")),
      _tryShowInterstitial(Required(std::move(onTryShowInterstitial), "onTryShowInterstitial")),
      _isInterstitialReady(Required(std::move(onIsInterstitialReady), "onIsInterstitialReady")),
      _requestRewardDistribution(Required(std::move(onRequeestRewardDistribution), "onRequeestRewardDistribution")),
      _getPopupViewPrefabPath(Required(std::move(onGetPopupViewPrefabPath), "onGetPopupViewPrefabPath")),
      _autoInterstitialExposure(autoInterstitialExposure)
{
}

}  // namespace Kavendro::FeatureTemplate::DynamicIntervalISWithPopup
