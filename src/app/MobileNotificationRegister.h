#pragma once
// Local notifications at start-up: the permission is asked once per
// installation, every notification of an earlier run is cancelled and the
// queued messages are scheduled. Nothing queues messages in this game, so the
// start-up clears old notifications and schedules none. The queue belongs to
// the current runtime.

#include <string>
#include <string_view>
#include <vector>

#include "engine/compat/DateTime.h"

namespace Kavendro::Core {

class MobileNotificationRegister {
public:
    struct NotificationMessage {
        std::string title;
        std::string msg;
        engine::compat::DateTime tm;  ///< device local clock
    };

    static constexpr const char* KEY_REQUEST_NOTI = "request_noti";
    static constexpr const char* KEY_PUSH_TEST = "PUSH_TEST";
    static constexpr const char* PERMISSION = "android.permission.POST_NOTIFICATIONS";
    static constexpr const char* CHANNEL_ID = "game_channel0";
    static constexpr const char* CHANNEL_NAME = "Default Channel";
    static constexpr const char* CHANNEL_DESCRIPTION = "Generic notifications";
    static constexpr int CHANNEL_IMPORTANCE = 3;

    [[nodiscard]] static std::vector<NotificationMessage>& notificationMessageList();
    [[nodiscard]] static bool isInitialized();

    static void Initilize();
    static void RegistMobileNotification();
    static void CancelAllNotifications();
    static void RegistNotification_Device(const std::string& title, const std::string& body,
                                          engine::compat::DateTime time);
    static void RegistNotification_Android(const std::string& title, const std::string& body,
                                           engine::compat::DateTime time);
    static void PrintLog(std::string_view operation, std::string_view text);

    MobileNotificationRegister() = delete;
};

}  // namespace Kavendro::Core
