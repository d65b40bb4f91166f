#pragma once
// What the tracking pre-popup's view offers its manager.

#include <functional>

namespace Kavendro::Core::ATTPrePopup {

class IATTPrePopupView {
public:
    virtual ~IATTPrePopupView() = default;
    /// `onHideCallback` runs once when the view closes.
    virtual void Show(std::function<void()> onHideCallback) = 0;
    virtual void Hide() = 0;
};

}  // namespace Kavendro::Core::ATTPrePopup
