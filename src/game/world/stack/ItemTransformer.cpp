/*
 * Sets an item's local pose, with the tilt multiplied on the left so it acts after the item's own
 * TargetRot.
 */
#include "game/world/stack/ItemTransformer.h"

#include "game/world/stack/StackableBase.h"

namespace Zuzeze::Common {

void ItemTransformer::TiltItem(StackableBase& item, engine::Vector3 position, engine::Quaternion tilt)
{
    engine::Transform& t = item.transform();
    t.set_local_position(position);
    t.set_local_rotation(tilt * item.TargetRot);
}

}  // namespace Zuzeze::Common
