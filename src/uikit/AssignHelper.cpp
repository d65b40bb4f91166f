#include "uikit/AssignHelper.h"

#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "framework/util/InterfaceRef.h"

namespace Kavendro::UIv2 {

namespace {

struct State {
    Kavendro::Util::InterfaceRef<IClickEventable> mounted;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

bool AssignHelper::MountUI(IClickEventable* ui)
{
    Kavendro::Util::InterfaceRef<IClickEventable> candidate(ui);
    if (!candidate) {
        engine::log(engine::LogType::Error, MOUNT_ERROR);
        return false;
    }
    state().mounted = candidate;
    return true;
}

void AssignHelper::UnmountUI(IClickEventable* ui)
{
    if (state().mounted.Is(ui)) {
        state().mounted.Reset();
    }
}

IClickEventable* AssignHelper::MountedUI() { return state().mounted.get(); }

}  // namespace Kavendro::UIv2
