#pragma once
// The static front of the keyed countdowns: the first add makes the scene
// object "EventTimer" in the current scene (again after a scene change has
// destroyed it); the other operations need that object and log an error
// without it.

#include <functional>

#include "engine/Handle.h"
#include "game/ads/EventTimer.h"

namespace Zuzeze::Timer {

class EventTimerManager {
public:
    static constexpr const char* OBJECT_NAME = "EventTimer";
    static constexpr const char* NO_TIMER = "생성된 이벤트 타이머가 없습니다";

    /// Throws DuplicateEventType when the key already counts down.
    static void AddEventTimer(EventType key, float seconds, std::function<void()> callback);
    /// Seconds elapsed on the key's countdown; 0 without a timer object.
    [[nodiscard]] static float GetCurrentEventTime(EventType key);
    static void CancelTimeEvent(EventType key);
    static void EventTimerPause(EventType key, bool paused);

    /// The timer object's component, or none.
    [[nodiscard]] static engine::Handle<EventTimer> Current();

    EventTimerManager() = delete;
};

}  // namespace Zuzeze::Timer
