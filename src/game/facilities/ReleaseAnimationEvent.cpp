/*
 * Gathers the marks at the start point and restarts a routine that lasts one frame whenever Show
 * is called.
 */
#include "game/facilities/ReleaseAnimationEvent.h"

namespace Zuzeze::Common {

void ReleaseAnimationEvent::Show()
{
    // Without a start point the marks gather at this object.
    const engine::Vector3 start = _startTR ? _startTR->transform().position() : transform().position();
    for (const auto& sprite : _sprites) {
        if (sprite) sprite->transform().set_position(start);
    }
    // The handle tracks one routine, so the earlier one is stopped first.
    if (_coEffect.running()) stop_routine(_coEffect);
    _coEffect = start_routine(Co_Effect());
}

engine::Routine ReleaseAnimationEvent::Co_Effect() { co_await engine::next_frame(); }

void ReleaseAnimationEvent::visit_refs(engine::RefVisitor& v)
{
    for (auto& sprite : _sprites) v(sprite);
    v(_startTR);
    v(_endTR);
}

}  // namespace Zuzeze::Common
