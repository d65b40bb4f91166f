#pragma once
// What the dynamic-interval interstitial's driver needs of its popup: set up
// once after the view is made, then shown once per announced interstitial.

#include <cstdint>
#include <functional>

namespace Kavendro::FeatureTemplate::DynamicIntervalISWithPopup {

class IPopupView {
public:
    virtual ~IPopupView() = default;
    /// Called once, right after the view is created.
    virtual void Init() = 0;
    /// Shows the popup; `onHideCallback` runs once the player has closed it.
    virtual void Show(int32_t rewardAmount, std::function<void()> onHideCallback) = 0;
};

}  // namespace Kavendro::FeatureTemplate::DynamicIntervalISWithPopup
