/*
 * Keeps one host component per runtime in a shared state record. Instance answers from the
 * recorded handle, then from a search, then by making a new object, while the lifecycle hooks
 * record, clear or close that same state.
 */
#include "framework/util/country/RoutineHostHelper.h"

#include <mutex>
#include <string>

#include "engine/GameObject.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"

namespace Kavendro::Util {

namespace {

struct HostState {
    engine::Handle<RoutineHostHelper> instance;
    bool applicationIsQuitting = false;
};

HostState& State()
{
    static engine::PerRuntime<HostState> state;
    return state.get();
}

/// Serialises the finding and making of the host.
std::mutex& Lock()
{
    static std::mutex lock;
    return lock;
}

}  // namespace

RoutineHostHelper* RoutineHostHelper::Instance()
{
    HostState& state = State();
    if (state.applicationIsQuitting) {
        engine::log(engine::LogType::Warning,
                    std::string("애플리케이션이 종료 중입니다. ") + NAME + "를 생성할 수 없습니다.");
        return nullptr;
    }
    const std::lock_guard<std::mutex> guard(Lock());
    if (!state.instance) {
        if (RoutineHostHelper* found = engine::find_first_of_type<RoutineHostHelper>();
            found != nullptr && !found->game_object().destroy_pending()) {
            // An object already due for destruction is passed over, since recording it would hand
            // out a host about to vanish.
            state.instance = found->self<RoutineHostHelper>();
        }
    }
    if (!state.instance) {
        engine::Handle<engine::GameObject> object = engine::create_object(NAME);
        state.instance = object->add<RoutineHostHelper>();
        engine::keep_across_loads(object);
    }
    return state.instance.get();
}

void RoutineHostHelper::on_create()
{
    HostState& state = State();
    if (!state.instance) {
        state.instance = self<RoutineHostHelper>();
        // Only a root object is marked to survive loads here; a child's lifetime is bound to its
        // parent's.
        if (game_object().parent() == nullptr) {
            engine::keep_across_loads(game_object().handle());
        }
        return;
    }
    // Equal ids mean Instance or an earlier step already recorded this very component, so it must
    // not destroy itself.
    if (state.instance.id() != instance_id()) {
        engine::destroy(game_object().handle());
    }
}

void RoutineHostHelper::on_destroy()
{
    HostState& state = State();
    // A duplicate being destroyed has another id and leaves the real host's handle in place.
    if (state.instance.id() == instance_id()) {
        state.instance.reset();
    }
}

void RoutineHostHelper::on_app_quit() { State().applicationIsQuitting = true; }

}  // namespace Kavendro::Util
