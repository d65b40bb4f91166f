#pragma once
// One vehicle the warden can ride during the vehicle boost: its objects (the
// body first, a load object second), where the warden's body sits on it and
// where the carried column goes.

#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Vector3.h"

namespace Zuzeze::Playable {

class VehicleInfo {
public:
    /// Shows or hides every object of the vehicle.
    void SetActive(bool isActive) const;
    /// The body's object; none when it is missing.
    [[nodiscard]] engine::Handle<engine::GameObject> GetTransform() const;
    /// Shows or hides the load object.
    void SetActiveSubItem(bool isActive) const;

    void visit_refs(engine::RefVisitor& v)
    {
        for (auto& obj : _vehicles) {
            v(obj);
        }
    }

    // Set on the warden's template.
    std::vector<engine::Handle<engine::GameObject>> _vehicles;
    engine::Vector3 _offset{};
    engine::Vector3 _stackOffset{};
};

}  // namespace Zuzeze::Playable
