#pragma once
// An ad surface of the in-game advertising stand-in, on the object that shows
// it. Its playback-started event fires each time the surface starts playing
// an ad; the real service fires it, tests fire it with
// raise_playback_started. A copy of the component (a template's instance)
// starts with no listeners: subscriptions belong to the live object.
// Main thread only.

#include "engine/Component.h"
#include "engine/compat/Event.h"

namespace services {

class InGameAdsPlacement final : public engine::Behaviour {
public:
    using PlaybackStarted = engine::compat::Event<>;

    InGameAdsPlacement() = default;
    InGameAdsPlacement(const InGameAdsPlacement& other) : engine::Behaviour(other) {}
    InGameAdsPlacement& operator=(const InGameAdsPlacement&) = delete;

    /// The token unsubscribes exactly this listener.
    engine::compat::EventToken subscribe_playback_started(std::function<void()> listener);
    void unsubscribe_playback_started(engine::compat::EventToken token);
    [[nodiscard]] std::size_t playback_listeners() const { return playback_started_.size(); }
    [[nodiscard]] int playbacks() const { return playbacks_; }

    // Control.
    /// The surface starts playing an ad: every listener runs, in subscription order.
    void raise_playback_started();

private:
    PlaybackStarted playback_started_;
    int playbacks_ = 0;
};

}  // namespace services
