/*
 * Multiplies a fixed turn onto the right of the local rotation, so the icon spins about its own
 * axis.
 */
#include "game/world/camera/RotateUI.h"

#include "engine/GameObject.h"
#include "engine/math/Quaternion.h"

namespace Zuzeze::Common {

void RotateUI::update()
{
    engine::Transform& t = transform();
    t.set_local_rotation(t.local_rotation() * engine::Quaternion::angle_axis(_rotateSpeed, engine::Vector3::back()));
}

}  // namespace Zuzeze::Common
