#pragma once
// What the update-notice view offers its manager.

#include "app/AppUpdateNotifyManager.h"

namespace Kavendro::Core::AppUpdateNotify {

class IAppUpdateNotifyPopupView {
public:
    virtual ~IAppUpdateNotifyPopupView() = default;
    /// Shows the notice of the mode; `FailedToShow` goes to `onHideCallback`
    /// at once when there are no texts. Every tap is reported through it.
    virtual void Show(bool mvfOn, AppUpdateNotifyManager::HideCallback onHideCallback) = 0;
    /// Reports `NotNow` as a tap on not-now would.
    virtual void Hide() = 0;
};

}  // namespace Kavendro::Core::AppUpdateNotify
