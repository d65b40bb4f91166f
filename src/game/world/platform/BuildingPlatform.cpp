#include "game/world/platform/BuildingPlatform.h"

#include "engine/Runtime.h"

namespace Zuzeze::Building {

engine::Handle<engine::GameObject> BuildingPlatform::TR_Building() const
{
    return _building ? _building->game_object_handle() : engine::Handle<engine::GameObject>{};
}

void BuildingPlatform::SetNewBuilding(const engine::Handle<BuildingBase>& building)
{
    if (_building && !(_building == building)) {
        engine::destroy_immediate(&_building->game_object());
    }
    _building = building;
}

void BuildingPlatform::visit_refs(engine::RefVisitor& v)
{
    v(_purchasePlace);
    v(_building);
    v(_purchaseTrakcing);
}

}  // namespace Zuzeze::Building
