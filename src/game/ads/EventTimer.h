#pragma once
// A keyed countdown on a scene object: each key holds at most one countdown,
// which adds the frame's game time while not paused and, once due, is
// removed and called back (several due in one frame are called in the order
// they became due). The object lives in the current scene, so a scene change
// drops every countdown without calling it.

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace Zuzeze::Timer {

enum class EventType {
    InterstitialTime = 0,
};

/// Raised to the caller of an add for a key that already counts down.
class DuplicateEventType : public std::logic_error {
public:
    explicit DuplicateEventType(const std::string& what) : std::logic_error(what) {}
};

class EventTimer : public engine::Behaviour {
public:
    static constexpr const char* DUPLICATE_EVENT = "중복 이벤트 타입 사용하게 될 경우 리팩토링 필요";

    struct TimeNode {
        /// Seconds counted so far.
        float NodeTime = 0.0f;
        /// Seconds until due.
        float EventTime = 0.0f;
        bool Puased = false;
        std::function<void()> Callback;
    };

    /// Throws DuplicateEventType (after the error line) when `key` already
    /// counts down; that countdown stays as it is.
    void AfterTimeCallbackEvent(EventType key, float seconds, std::function<void()> callback);
    /// Drops the key's countdown without calling it.
    void CancelEventTime(EventType key);
    void Puase(EventType key, bool paused);
    /// Seconds elapsed on the key's countdown (not those left); 0 without one.
    [[nodiscard]] float GetEventTime(EventType key) const;
    [[nodiscard]] bool Has(EventType key) const;

    void update() override;

private:
    std::map<EventType, TimeNode> _timeNodes;
    std::vector<EventType> _completeKeys;
};

}  // namespace Zuzeze::Timer
