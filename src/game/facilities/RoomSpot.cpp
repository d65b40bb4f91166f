/*
 * Holds a one-user flag that TryTake sets and a delayed routine started by Exit clears.
 */
#include "game/facilities/RoomSpot.h"

namespace Zuzeze::Room {

bool RoomSpot::TryTake()
{
    if (_isUsed) return true;
    _isUsed = true;
    return false;
}

void RoomSpot::Exit()
{
    if (_useCount == MAX_USE_COUNT) return;
    start_routine(Co_Free(self<RoomSpot>()));
}

engine::Routine RoomSpot::Co_Free(engine::Handle<RoomSpot> self)
{
    co_await engine::wait_seconds(FREE_DELAY);
    // The spot may be gone after the wait, so the handle is tested before the flag is written.
    if (self) self->_isUsed = false;
}

void RoomSpot::PlayVFX()
{
    if (_vfx) _vfx->play();
}

void RoomSpot::visit_refs(engine::RefVisitor& v)
{
    BehaviourBase::visit_refs(v);
    v(_spotTr);
    v(_vfx);
}

}  // namespace Zuzeze::Room
