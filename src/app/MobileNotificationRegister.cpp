/*
 * Asks for the notification permission, clears old notifications and hands the queued messages to
 * the notification service. Registration cancels first, then passes each message through the
 * device step, which may change its time in development builds, to the Android step, which sends
 * it. The queue is per runtime, while the "already asked" and push-test marks are stored in the
 * preferences.
 */
#include "app/MobileNotificationRegister.h"

#include <cstdint>
#include <memory>

#include "app/BuildSetting.h"
#include "app/LogClassPrinter.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/compat/TimeSpan.h"
#include "engine/system/Prefs.h"
#include "services/LocalNotifications.h"
#include "services/ServiceHub.h"

namespace Kavendro::Core {

namespace {

using engine::compat::DateTime;

struct State {
    std::vector<MobileNotificationRegister::NotificationMessage> queue;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

// The pointer is dereferenced unchecked, so the hub must hold a notification service before any
// method here that uses it is called.
services::LocalNotifications& Service() { return *services::ServiceHub::Current().notifications; }

std::string TimeText(const DateTime& time) { return time.format(); }

const Util::LogClassPrinter& Printer()
{
    static const Util::LogClassPrinter printer("MobileNotiRegister", "#88ff88");
    return printer;
}

}  // namespace

// Returns the live queue, so callers add messages by changing it directly. Registration does not
// empty it, and a second registration schedules the same messages again.
std::vector<MobileNotificationRegister::NotificationMessage>& MobileNotificationRegister::notificationMessageList()
{
    return state().queue;
}

bool MobileNotificationRegister::isInitialized()
{
    // True from the moment the class is first used.
    (void)state();
    return true;
}

void MobileNotificationRegister::PrintLog(std::string_view operation, std::string_view text)
{
    Printer().Log(operation, text);
}

void MobileNotificationRegister::Initilize()
{
    PrintLog("Initilize", "Begin");
    // The permission is checked before the mark, so one granted earlier counts even if this code
    // never asked for it.
    if (Service().has_permission(PERMISSION)) {
        PrintLog("Initilize", "Has Permission True");
    } else if (engine::prefs().get_int(KEY_REQUEST_NOTI, 0) != 0) {
        PrintLog("Initilize", "Already Requested");
    } else {
        // The mark is written before the request and whatever the answer, so a refusal is not
        // followed by another request at the next start.
        engine::prefs().set_int(KEY_REQUEST_NOTI, 1);
        Service().request_permission(PERMISSION);
        PrintLog("Initilize", "Request");
    }
    PrintLog("Initilize", "End");
}

void MobileNotificationRegister::RegistMobileNotification()
{
    PrintLog("RegistMobileNotification", "Begin");
    // Cancelling comes first; after the loop it would remove the notifications just scheduled.
    CancelAllNotifications();
    // A copy: scheduling must not see messages queued while it runs.
    const std::vector<NotificationMessage> queued = notificationMessageList();
    for (const NotificationMessage& m : queued) {
        RegistNotification_Device(m.title, m.msg, m.tm);
    }
    if constexpr (BuildTools::BuildSetting::IS_DEV()) {
        // Set after the loop, so every message of the first development run still sees 0 and gets
        // the short test time. Later runs see 1 and keep the real times.
        engine::prefs().set_int(KEY_PUSH_TEST, 1);
    }
    PrintLog("RegistMobileNotification", "End");
}

void MobileNotificationRegister::CancelAllNotifications()
{
    PrintLog("CancelAllNotifications", "Begin");
    Service().cancel_all_displayed();
    Service().cancel_all_scheduled();
    Service().cancel_all();
    PrintLog("CancelAllNotifications", "End");
}

void MobileNotificationRegister::RegistNotification_Device(const std::string& title, const std::string& body,
                                                           DateTime time)
{
    PrintLog("RegistNotification_Device",
             "Begin. title: " + title + ",  msg: " + body + ",  time: " + TimeText(time));
    if constexpr (BuildTools::BuildSetting::IS_DEV()) {
        if (engine::prefs().get_int(KEY_PUSH_TEST, 0) == 0) {
            // In a test run a message meant for 20:00 and registered at 09:00 is sent for 09:01
            // instead. The local kind matches the clock used by the queued times.
            const DateTime now(engine::clock().local_now(), engine::compat::DateTimeKind::Local);
            time = now + engine::compat::TimeSpan::from_minutes(1.0);
        }
    }
    RegistNotification_Android(title, body, time);
    PrintLog("RegistNotification_Device", "End");
}

void MobileNotificationRegister::RegistNotification_Android(const std::string& title, const std::string& body,
                                                            DateTime time)
{
    // Android 8 and later show a notification only if its channel exists, so the channel is
    // registered before the send that names it.
    Service().register_channel({CHANNEL_ID, CHANNEL_NAME, CHANNEL_DESCRIPTION, CHANNEL_IMPORTANCE});
    // The id is only logged, not kept, so notifications sent here are later cancelled all together
    // rather than one by one.
    const int id = Service().send(title, body, time.ticks(), CHANNEL_ID);
    PrintLog("RegistNotification_Android",
             engine::compat::format("Result. title: {0}, msg: {1}, time: {2}, result: {3}", title, body,
                                    TimeText(time), id));
}

}  // namespace Kavendro::Core
