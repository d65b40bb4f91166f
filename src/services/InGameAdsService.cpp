#include "services/InGameAdsService.h"

#include <algorithm>

namespace services {

void InGameAdsService::sdk_created(const std::string& object_name) {
    record("sdk_created", CallArgs().add("object", object_name));
    std::lock_guard lock(mutex_);
    ++sdk_objects_;
}

int InGameAdsService::sdk_objects() const {
    std::lock_guard lock(mutex_);
    return sdk_objects_;
}

std::string InGameAdsService::active_camera() const {
    std::lock_guard lock(mutex_);
    return camera_;
}

void InGameAdsService::set_manual_camera(const std::string& camera_name) {
    record("set_manual_camera", CallArgs().add("camera", camera_name));
    std::lock_guard lock(mutex_);
    camera_ = camera_name;
}

int InGameAdsService::subscribe_playback_started(PlaybackStarted listener) {
    record("subscribe_playback_started");
    std::lock_guard lock(mutex_);
    const int token = next_token_++;
    listeners_.push_back({token, std::move(listener)});
    return token;
}

void InGameAdsService::unsubscribe_playback_started(int token) {
    record("unsubscribe_playback_started", CallArgs().add("token", token));
    std::lock_guard lock(mutex_);
    std::erase_if(listeners_, [token](const Listener& l) { return l.token == token; });
}

void InGameAdsService::set_stats_overlay(bool enabled) {
    record("set_stats_overlay", CallArgs().add("enabled", enabled));
}

void InGameAdsService::SetState(bool on) {
    record("SetState", CallArgs().add("on", on));
    std::lock_guard lock(mutex_);
    state_ = on;
}

bool InGameAdsService::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

void InGameAdsService::raise_playback_started(const std::string& placement) {
    std::vector<Listener> copy;
    {
        std::lock_guard lock(mutex_);
        copy = listeners_;
    }
    for (const Listener& l : copy)
        if (l.fn) l.fn(placement);
}

}  // namespace services
