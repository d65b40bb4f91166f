/*
 * Supplies the two hooks of BuildingDataBase, so the room members lie in the same flat object as
 * the shared ones.
 */
#include "data/save/Building_RoomData.h"

#include "data/save/SaveNode.h"

namespace Zuzeze::Data::Building {

void Building_RoomData::OnSave(Json& object) const
{
    object[KEY_ROOM_LEVEL] = _roomLevel;
    object[KEY_ROOM_TYPE] = _roomType;
}

void Building_RoomData::OnLoad(const Json* node)
{
    _roomLevel = SaveNode::Int(node, KEY_ROOM_LEVEL);
}

}  // namespace Zuzeze::Data::Building
