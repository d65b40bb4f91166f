/*
 * Attaches one FlowOnboard step to the cell platform with the lowest ID and fills in its targets
 * from the world. The handles are copied once, so the cells' buildings, the follow zone and the
 * release zone must exist before the call.
 */
#include "world/FirstFlowContent.h"

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "game/facilities/ReleaseZone.h"
#include "game/progression/FlowOnboard.h"
#include "game/world/World.h"
#include "game/world/platform/BuildingPlatform.h"
#include "game/world/platform/PlatformKinds.h"

namespace content {

void LinkFirstFlow(Zuzeze::World& world)
{
    Zuzeze::Building::RoomPlatform* first = nullptr;
    for (const auto& platform : world._arrRooms) {
        auto* cell = dynamic_cast<Zuzeze::Building::RoomPlatform*>(platform.get());
        // The order of the array does not matter: IDs 7, 3, 5 select 3. On equal IDs the earlier
        // platform stays.
        if (cell != nullptr && (first == nullptr || cell->ID() < first->ID())) first = cell;
    }
    if (first == nullptr) return;
    // A child of the cell's platform: the step starts, and registers, when
    // the platform first opens.
    engine::Handle<engine::GameObject> obj = first->game_object().create_child("FlowOnboard");
    engine::Handle<Zuzeze::Onboard::FlowOnboard> step = obj->add<Zuzeze::Onboard::FlowOnboard>();
    step->_roomTR = obj->create_child("RoomPoint");
    // A cell without a building leaves the target as an empty handle.
    step->_targetRoom = first->_building ? first->_building->game_object_handle() : engine::Handle<engine::GameObject>{};
    step->_followZone = world._followZone;
    if (auto* desk = world.game_object().get_in_children<Zuzeze::Common::ReleaseZone>(true)) {
        step->_releaseZone = desk->self<Zuzeze::Common::ReleaseZone>();
    }
}

}  // namespace content
