/*
 * Forwards each call to one EventTimer component, held by handle in per-runtime state. Only an add
 * creates that object; reading, cancelling and pausing go through Existing, which logs and yields
 * null when there is none, so they then return 0 or do nothing.
 */
#include "game/ads/EventTimerManager.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "game/world/GenerateManager.h"

namespace Zuzeze::Timer {

namespace {

struct State {
    engine::Handle<EventTimer> timer;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

/// The timer object, or none with the error line.
EventTimer* Existing()
{
    EventTimer* timer = state().timer.get();
    if (timer == nullptr) {
        engine::log(engine::LogType::Error, EventTimerManager::NO_TIMER);
    }
    return timer;
}

}  // namespace

void EventTimerManager::AddEventTimer(EventType key, float seconds, std::function<void()> callback)
{
    State& s = state();
    // The handle turns empty when a scene change destroys the object, so the next add makes a new
    // one here.
    if (!s.timer) {
        s.timer = GenerateManager::GenerateObject<EventTimer>(OBJECT_NAME);
    }
    // A duplicate key throws through to the caller.
    s.timer->AfterTimeCallbackEvent(key, seconds, std::move(callback));
}

float EventTimerManager::GetCurrentEventTime(EventType key)
{
    const EventTimer* timer = Existing();
    return timer == nullptr ? 0.0f : timer->GetEventTime(key);
}

void EventTimerManager::CancelTimeEvent(EventType key)
{
    if (EventTimer* timer = Existing()) {
        timer->CancelEventTime(key);
    }
}

void EventTimerManager::EventTimerPause(EventType key, bool paused)
{
    if (EventTimer* timer = Existing()) {
        timer->Puase(key, paused);
    }
}

engine::Handle<EventTimer> EventTimerManager::Current() { return state().timer; }

}  // namespace Zuzeze::Timer
