/*
 * Switches a vehicle's objects on and off by their place in the list, skipping empty handles.
 */
#include "game/world/character/VehicleInfo.h"

namespace Zuzeze::Playable {

void VehicleInfo::SetActive(bool isActive) const
{
    for (const auto& obj : _vehicles) {
        if (obj) {
            obj->set_active(isActive);
        }
    }
}

engine::Handle<engine::GameObject> VehicleInfo::GetTransform() const
{
    // An empty list gives an empty handle, so callers must test the result.
    return _vehicles.empty() ? engine::Handle<engine::GameObject>{} : _vehicles.front();
}

void VehicleInfo::SetActiveSubItem(bool isActive) const
{
    if (_vehicles.size() > 1 && _vehicles[1]) {
        _vehicles[1]->set_active(isActive);
    }
}

}  // namespace Zuzeze::Playable
