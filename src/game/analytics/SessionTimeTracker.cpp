#include "game/analytics/SessionTimeTracker.h"

#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/PerRuntime.h"
#include "engine/Runtime.h"

namespace Kavendro::Analytics {

namespace {

struct Tracker {
    bool paused = false;
    bool stopped = false;
};

struct State {
    std::unique_ptr<Tracker> tracker;
    double totalPlayTimeSeconds = 0.0;
    int sessionCount = 0;
};

std::mutex& creation_lock()
{
    static std::mutex lock;
    return lock;
}

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

Tracker* tracker() { return state().tracker.get(); }

}  // namespace

void SessionTimeTracker::Initialize()
{
    std::lock_guard guard(creation_lock());
    State& s = state();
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

double SessionTimeTracker::GetTotalPlayTimeSeconds()
{
    if (tracker() == nullptr) {
        throw NotInitialized();
    }
    return state().totalPlayTimeSeconds;
}

int SessionTimeTracker::GetSessionCount() { return state().sessionCount; }

void SessionTimeTracker::ScriptTotals(double totalPlayTimeSeconds, int sessionCount)
{
    State& s = state();
    s.totalPlayTimeSeconds = totalPlayTimeSeconds;
    s.sessionCount = sessionCount;
}

}  // namespace Kavendro::Analytics
