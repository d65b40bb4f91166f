/*
 * Tracks whether the current runtime's session is paused or stopped. Nothing is recorded until
 * Initialize creates the tracker: earlier Pause, Resume and Quit calls do nothing, and the queries
 * return false. Once stopped, the session ignores further pauses and resumes.
 */
#include "analytics/SessionTimeTracker.h"

#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/Runtime.h"

namespace Kavendro::Analytics {

namespace {

struct Tracker {
    bool paused = false;
    bool stopped = false;
};

struct State {
    std::uint32_t runtime_serial = 0;
    std::unique_ptr<Tracker> tracker;
};

// Held by Initialize around its check and creation, so that two callers cannot both create a
// tracker.
std::mutex& creation_lock()
{
    static std::mutex lock;
    return lock;
}

State& state()
{
    static std::unique_ptr<State> current;
    const std::uint32_t serial = engine::runtime().serial();
    if (current == nullptr || current->runtime_serial != serial) {
        current = std::make_unique<State>();
        current->runtime_serial = serial;
    }
    return *current;
}

// Null until Initialize has run in this runtime, so callers have to test the result.
Tracker* tracker() { return state().tracker.get(); }

}  // namespace

void SessionTimeTracker::Initialize()
{
    std::lock_guard guard(creation_lock());
    State& s = state();
    // A repeated call keeps the existing tracker with its paused and stopped flags.
    if (s.tracker == nullptr) {
        s.tracker = std::make_unique<Tracker>();
    }
}

bool SessionTimeTracker::IsInitialized() { return tracker() != nullptr; }

void SessionTimeTracker::Pause()
{
    if (Tracker* t = tracker(); t != nullptr && !t->stopped) {
        t->paused = true;
    }
}

void SessionTimeTracker::Resume()
{
    if (Tracker* t = tracker(); t != nullptr && !t->stopped) {
        t->paused = false;
    }
}

bool SessionTimeTracker::IsPaused()
{
    const Tracker* t = tracker();
    return t != nullptr && t->paused;
}

// Leaves the paused flag as it was, so a session that quits while paused reports both states.
void SessionTimeTracker::Quit()
{
    if (Tracker* t = tracker()) {
        t->stopped = true;
    }
}

bool SessionTimeTracker::IsStopped()
{
    const Tracker* t = tracker();
    return t != nullptr && t->stopped;
}

}  // namespace Kavendro::Analytics
