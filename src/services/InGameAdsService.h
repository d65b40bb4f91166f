#pragma once
// The in-game advertising stand-in: the service that places ads on surfaces
// of the 3D world. The app brings it up by creating its object from the
// template "AnzuSDK"; the template's InGameAdsSdk component reports here.
// Everything is recorded: "sdk_created", "set_manual_camera",
// "subscribe_playback_started", "unsubscribe_playback_started",
// "set_stats_overlay", "SetState".

#include "services/FakeService.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace services {

class InGameAdsService : public FakeService {
public:
    using PlaybackStarted = std::function<void(const std::string& placement)>;

    InGameAdsService() : FakeService("InGameAds") {}

    /// Called by the component when its object comes to life.
    void sdk_created(const std::string& object_name);
    [[nodiscard]] int sdk_objects() const;

    [[nodiscard]] std::string active_camera() const;
    void set_manual_camera(const std::string& camera_name);
    /// Returns a token for unsubscribe_playback_started.
    int subscribe_playback_started(PlaybackStarted listener);
    void unsubscribe_playback_started(int token);
    void set_stats_overlay(bool enabled);
    void SetState(bool on);
    [[nodiscard]] bool state() const;

    // Controls.
    /// Raises playback-started for every subscriber, in subscription order.
    void raise_playback_started(const std::string& placement);

private:
    struct Listener {
        int token = 0;
        PlaybackStarted fn;
    };
    mutable std::mutex mutex_;
    int sdk_objects_ = 0;
    std::string camera_;
    bool state_ = false;
    int next_token_ = 1;
    std::vector<Listener> listeners_;
};

}  // namespace services
