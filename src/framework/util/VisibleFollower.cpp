#include "framework/util/VisibleFollower.h"

#include "engine/Runtime.h"

namespace Kavendro::Util {

void VisibleFollower::SetVisibleFollowers(bool visible)
{
    for (const engine::Handle<engine::GameObject>& follower : _followers) {
        if (follower) {
            follower->set_active(visible);
        }
    }
}

engine::Routine VisibleFollower::Co_ShowNextFrame()
{
    const engine::Handle<VisibleFollower> self_handle = self<VisibleFollower>();
    co_await engine::next_frame();
    if (self_handle) {
        self_handle->SetVisibleFollowers(true);
    }
}

void VisibleFollower::on_enable() { start_routine(Co_ShowNextFrame()); }

void VisibleFollower::on_disable()
{
    // A pending show is dropped, so an object switched off in the frame it
    // came on never shows its followers.
    stop_all_routines();
    SetVisibleFollowers(false);
}

void VisibleFollower::visit_refs(engine::RefVisitor& visitor)
{
    for (engine::Handle<engine::GameObject>& follower : _followers) {
        visitor(follower);
    }
}

}  // namespace Kavendro::Util
