#pragma once
// Asks the player to update the app: the normal notice (update or not now)
// closes on the first answer; the forced notice (update only) stays up and
// reports every tap until the caller hides it. The manager only reports the
// choice: opening the store and deciding when to ask are the caller's. The
// caller always hears back, at once when the notice cannot be shown. The
// view is made on the first show from "AppUpdateNotify/AppUpdateNotifyPopupView"
// and kept for the run. Main thread only; state belongs to the current runtime.

#include <cstdint>
#include <functional>
#include <string>

namespace Kavendro::Core::AppUpdateNotify {

class AppUpdateNotifyManager {
public:
    static constexpr const char* VIEW_PREFAB_PATH = "AppUpdateNotify/AppUpdateNotifyPopupView";
    /// The remote-configuration key of the one identifier exempt from the notice.
    static constexpr const char* IB_ID_KEY = "IB_ID";

    enum class EResult : std::int32_t { Update = 0, NotNow = 1, FailedToShow = 2, AlreadyShowing = 3 };
    using HideCallback = std::function<void(EResult)>;

    /// `mvfOn` asks for the forced notice; `onHideCallback` may be empty.
    static void ShowPopup(bool mvfOn, HideCallback onHideCallback);
    /// Clears the flag only: a forced notice stays on screen and keeps reporting.
    static void Hide();
    [[nodiscard]] static bool IsVisiblePopup();
    /// True when "IB_ID" is set and equals `deviceId` exactly.
    [[nodiscard]] static bool IsIBID(const std::string& deviceId);

    AppUpdateNotifyManager() = delete;
};

}  // namespace Kavendro::Core::AppUpdateNotify
