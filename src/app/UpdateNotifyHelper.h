#pragma once
// Loads and shows an update-notice popup view. The view is made once and
// kept; a popup already on screen, or a view that cannot be made, answers
// NotNow at once. State belongs to the current runtime.

#include <functional>

#include "app/IUpdateNotifyPopupView.h"

namespace Kavendro::Core {

class UpdateNotifyHelper {
public:
    using EResult = UpdateNotifyResult;

    static void ShowPopup(std::function<void(EResult)> onHide);
    static void HidePopup();
    [[nodiscard]] static bool IsVisiblePopup();
    static void IsVisiblePopup(bool value);

    UpdateNotifyHelper() = delete;
};

}  // namespace Kavendro::Core
