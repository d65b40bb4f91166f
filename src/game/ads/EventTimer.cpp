/*
 * Advances keyed countdowns by frame time and fires each at most once. An add puts a node into the
 * map at zero elapsed; update first walks the map gathering due keys, then removes and calls them
 * in a second pass, so a callback may add or cancel countdowns without disturbing the walk.
 */
#include "game/ads/EventTimer.h"

#include <utility>

#include "engine/Engine.h"

namespace Zuzeze::Timer {

void EventTimer::AfterTimeCallbackEvent(EventType key, float seconds, std::function<void()> callback)
{
    if (_timeNodes.contains(key)) {
        engine::log(engine::LogType::Error, DUPLICATE_EVENT);
        throw DuplicateEventType(DUPLICATE_EVENT);
    }
    TimeNode node;
    node.EventTime = seconds;
    node.Callback = std::move(callback);
    _timeNodes.emplace(key, std::move(node));
}

void EventTimer::CancelEventTime(EventType key) { _timeNodes.erase(key); }

void EventTimer::Puase(EventType key, bool paused)
{
    const auto found = _timeNodes.find(key);
    if (found != _timeNodes.end()) {
        found->second.Puased = paused;
    }
}

float EventTimer::GetEventTime(EventType key) const
{
    const auto found = _timeNodes.find(key);
    return found == _timeNodes.end() ? 0.0f : found->second.NodeTime;
}

bool EventTimer::Has(EventType key) const { return _timeNodes.contains(key); }

void EventTimer::update()
{
    if (_timeNodes.empty()) {
        return;
    }
    const float dt = engine::time::delta_time();
    for (auto& [key, node] : _timeNodes) {
        if (node.Puased) {
            continue;
        }
        node.NodeTime += dt;
        // An EventTime of 1.0 with frames of 0.4 s reaches 0.4, 0.8, then 1.2 and fires on the
        // third frame; the extra 0.2 is dropped. Zero or less fires on the next unpaused update.
        if (node.EventTime <= node.NodeTime) {
            _completeKeys.push_back(key);
        }
    }
    if (_completeKeys.empty()) {
        return;
    }
    // Taken out first: a callback may add a countdown, even for its own key.
    std::vector<EventType> due = std::move(_completeKeys);
    _completeKeys.clear();
    for (const EventType key : due) {
        const auto found = _timeNodes.find(key);
        // An earlier callback in this pass may have cancelled this key.
        if (found == _timeNodes.end()) {
            continue;
        }
        std::function<void()> callback = std::move(found->second.Callback);
        _timeNodes.erase(found);
        if (callback) {
            callback();
        }
    }
}

}  // namespace Zuzeze::Timer
