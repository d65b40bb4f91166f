/*
 * Logs notification calls and keeps the channels, the pending schedule and one permission flag in
 * plain members without a lock. Sending appends to the schedule, and nothing here removes an entry
 * when its fire time passes.
 */
#include "services/LocalNotifications.h"

namespace services {

bool LocalNotifications::has_permission(const std::string& permission) {
    record("has_permission", CallArgs().add("permission", permission));
    // The permission name goes to the log only; one flag answers for every name.
    return granted_;
}

void LocalNotifications::request_permission(const std::string& permission) {
    record("request_permission", CallArgs().add("permission", permission));
    if (grant_on_request_) granted_ = true;
}

void LocalNotifications::register_channel(const NotificationChannel& channel) {
    record("register_channel", CallArgs()
                                   .add("id", channel.id)
                                   .add("name", channel.name)
                                   .add("description", channel.description)
                                   .add("importance", channel.importance));
    // Registering a known id replaces that channel in place, so ids stay unique and the order of
    // first registration holds.
    for (NotificationChannel& c : channels_) {
        if (c.id == channel.id) {
            c = channel;
            return;
        }
    }
    channels_.push_back(channel);
}

int LocalNotifications::send(const std::string& title, const std::string& body, engine::Ticks fire_time,
                             const std::string& channel) {
    // Cancelling does not reset the counter, so after sending 1 and 2 and cancelling both, the
    // next id is 3.
    const int id = next_id_++;
    record("send", CallArgs()
                       .add("id", id)
                       .add("title", title)
                       .add("body", body)
                       .add("fire_time", fire_time)
                       .add("channel", channel));
    scheduled_.push_back({id, title, body, fire_time, channel});
    return id;
}

// Leaves the schedule untouched, as displayed notifications are not tracked.
void LocalNotifications::cancel_all_displayed() { record("cancel_all_displayed"); }

void LocalNotifications::cancel_all_scheduled() {
    record("cancel_all_scheduled");
    scheduled_.clear();
}

void LocalNotifications::cancel_all() {
    record("cancel_all");
    scheduled_.clear();
}

}  // namespace services
