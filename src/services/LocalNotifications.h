#pragma once
// Local notifications: a recorder with a permission flag and a schedule.

#include "services/FakeService.h"

#include "engine/system/Clock.h"

#include <string>
#include <vector>

namespace services {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

struct ScheduledNotification {
    int id = 0;
    std::string title;
    std::string body;
    engine::Ticks fire_time = 0;  ///< local wall-clock ticks
    std::string channel;
};

class LocalNotifications : public FakeService {
public:
    LocalNotifications() : FakeService("LocalNotifications") {}

    [[nodiscard]] bool has_permission(const std::string& permission);
    /// Not awaited: the grant (when configured) holds from the next check.
    void request_permission(const std::string& permission);
    void register_channel(const NotificationChannel& channel);
    /// Ids count from 1.
    int send(const std::string& title, const std::string& body, engine::Ticks fire_time, const std::string& channel);
    void cancel_all_displayed();
    void cancel_all_scheduled();
    void cancel_all();

    [[nodiscard]] std::vector<ScheduledNotification> scheduled() const { return scheduled_; }
    [[nodiscard]] const std::vector<NotificationChannel>& channels() const { return channels_; }

    // Controls.
    void set_permission(bool granted) { granted_ = granted; }
    void set_grant_on_request(bool grant) { grant_on_request_ = grant; }

private:
    bool granted_ = false;
    bool grant_on_request_ = true;
    int next_id_ = 1;
    std::vector<NotificationChannel> channels_;
    std::vector<ScheduledNotification> scheduled_;
};

}  // namespace services
