/*
 * Runs the director's clock and its state changes. play() wakes the director in the registry,
 * whose simulation phase then calls simulate() to advance the time and apply the wrap mode at the
 * end. pause() keeps the time, so a later play() resumes from there, while stop() clears it.
 */
#include "engine/world/TimelineDirector.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/world/WorldRegistry.h"

namespace engine {

void TimelineDirector::play() {
    ++play_calls_;
    if (state_ == State::Playing) return;
    state_ = State::Playing;
    started_frame_ = time::frame_count();
    if (WorldRegistry* world = WorldRegistry::existing()) world->wake(WorldKind::Director, *this);
    played.invoke(*this);
}

void TimelineDirector::pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void TimelineDirector::stop() {
    const bool was_running = state_ != State::Stopped;
    state_ = State::Stopped;
    time_ = 0.0;
    // Raised last, so a handler sees the stopped state and may call play() again.
    if (was_running) stopped.invoke(*this);
}

void TimelineDirector::on_create() {
    WorldRegistry& world = WorldRegistry::current();
    world.enroll(WorldKind::Director, *this);
    // A play before the object first became active waited for the listing.
    if (is_playing()) world.wake(WorldKind::Director, *this);
    if (play_on_create) play();
}

void TimelineDirector::simulate() {
    const GameObject* o = live_owner();
    if (state_ != State::Playing || !enabled() || o == nullptr || !o->active_in_hierarchy()) return;
    // A tick in the same frame as play() adds no time.
    if (started_frame_ == time::frame_count()) {
        started_frame_ = -1;
        return;
    }
    time_ += time::delta_time();
    if (time_ + 1e-6 < duration) return;
    switch (wrap) {
        case DirectorWrap::None: stop(); break;
        // The state stays Playing, so each later tick clamps the time again and `stopped` is not
        // raised.
        case DirectorWrap::Hold: time_ = duration; break;
        // The overshoot carries over: time 2.5 with duration 2 gives 0.5. A zero duration skips
        // fmod, which would return NaN.
        case DirectorWrap::Loop: time_ = duration > 0.0 ? std::fmod(time_, duration) : 0.0; break;
    }
}

}  // namespace engine
