/*
 * Forwards listeners to a playback event and counts the playbacks raised.
 */
#include "services/InGameAdsPlacement.h"

#include <utility>

namespace services {

engine::compat::EventToken InGameAdsPlacement::subscribe_playback_started(std::function<void()> listener) {
    return playback_started_.add(std::move(listener));
}

void InGameAdsPlacement::unsubscribe_playback_started(engine::compat::EventToken token) {
    playback_started_.remove(token);
}

void InGameAdsPlacement::raise_playback_started() {
    // Counted before the listeners run, so one that reads playbacks() sees the current playback
    // included.
    ++playbacks_;
    playback_started_.invoke();
}

}  // namespace services
