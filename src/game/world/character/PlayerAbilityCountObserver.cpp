/*
 * Keeps the latest report of each kind and passes it to the listeners of that kind. SetEventCount
 * stores first and then notifies, so a listener that calls GetEventCount for the same kind already
 * reads the new values.
 */
#include "game/world/character/PlayerAbilityCountObserver.h"

#include <map>
#include <memory>

#include "engine/PerRuntime.h"
#include "engine/Runtime.h"

namespace Zuzeze::Character {

namespace {

using Type = PlayerAbilityCountObserver::EAbilityCountType;
using Event = engine::compat::Event<const PlayerAbilityCountObserver::IEventInfo&>;

struct State {
    std::map<Type, std::unique_ptr<PlayerAbilityCountObserver::IEventInfo>> infos;
    std::map<Type, Event> listeners;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

engine::compat::EventToken PlayerAbilityCountObserver::AddListener(EAbilityCountType type, Listener listener)
{
    return state().listeners[type].add(std::move(listener));
}

void PlayerAbilityCountObserver::RemoveListener(EAbilityCountType type, engine::compat::EventToken listener)
{
    const auto it = state().listeners.find(type);
    if (it != state().listeners.end()) {
        it->second.remove(listener);
    }
}

void PlayerAbilityCountObserver::SetEventCount(EAbilityCountType type, int count, engine::Vector3 pos)
{
    State& s = state();
    std::unique_ptr<IEventInfo>& info = s.infos[type];
    if (info == nullptr) {
        // Made once per kind and then updated in place, so a pointer from GetEventCount shows
        // later reports too.
        info = std::make_unique<EventInfo>();
    }
    info->UpdateInfo(type, count, pos);
    // AddListener creates the entry and RemoveListener leaves it, so after the last listener is
    // removed this still finds an event and NO_LISTENER is not logged.
    const auto it = s.listeners.find(type);
    if (it == s.listeners.end()) {
        engine::log(engine::LogType::Log, NO_LISTENER);
        return;
    }
    it->second.invoke(*info);
}

const PlayerAbilityCountObserver::IEventInfo* PlayerAbilityCountObserver::GetEventCount(EAbilityCountType type)
{
    const auto it = state().infos.find(type);
    return it == state().infos.end() ? nullptr : it->second.get();
}

}  // namespace Zuzeze::Character
