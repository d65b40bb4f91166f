#include "game/world/stack/StackableBase.h"

namespace Zuzeze::Common {

void StackableBase::ColliderSetTrigger(bool isTrigger)
{
    if (_collider) {
        _collider->set_is_trigger(isTrigger);
    }
}

void StackableBase::IsKinematic(bool isKinematic)
{
    if (_rigid) {
        _rigid->is_kinematic = isKinematic;
    }
}

void StackableBase::PlayVFX()
{
    if (_vfx) {
        _vfx->play();
    }
}

void StackableBase::StopVFX()
{
    if (_vfx) {
        _vfx->stop();
    }
}

}  // namespace Zuzeze::Common
