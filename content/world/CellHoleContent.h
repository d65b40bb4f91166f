#pragma once
// Stage content of a cell's break-out hole: the hole view every cell
// building carries, hidden until a break-out digs.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Vector3.h"

namespace Zuzeze::Room {
class RoomHoleUpdater;
}
namespace Zuzeze::Building {
class BuildingPlatform;
}

namespace content {

/// The hole under the cell's object, in front of the centre spot: its zone,
/// the countdown gauge, the growing cylinder and three hole models, the
/// escape route, the repair bubble and the warden's repair dummy.
engine::Handle<Zuzeze::Room::RoomHoleUpdater> BuildCellHole(engine::GameObject& cellObj, engine::Vector3 cellSize);

/// A cell platform's hole view is the one in its first building; a later
/// building brings its own, which the platform finds when it swaps.
void LinkCellHole(Zuzeze::Building::BuildingPlatform& platform);

}  // namespace content
