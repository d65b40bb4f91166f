#pragma once
// One buyable spot of a stage: the purchase place, the building it unlocks
// and the platform's id from the unlock sheets, as far as the stage root and
// the world manager use them yet. A negative id keeps the platform out of
// the stage's table. Purchases, statuses and records come with the purchase
// loop.

#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "game/world/building/BuildingBase.h"

namespace Zuzeze::Building {

class BuildingPlatform : public Kavendro::Util::BehaviourBase {
public:
    enum class BuildingType : std::int32_t { Facility = 1, Jailer = 2, Stage = 3 };

    [[nodiscard]] std::int32_t Id() const { return _id; }
    [[nodiscard]] engine::Handle<BuildingBase> Building() const { return _building; }
    /// The building's object; none when the platform has no building.
    [[nodiscard]] engine::Handle<engine::GameObject> TR_Building() const;
    [[nodiscard]] bool IsJailerType() const { return _buildingType == BuildingType::Jailer; }
    /// Replaces the building: the old one is destroyed at once.
    void SetNewBuilding(const engine::Handle<BuildingBase>& building);

    void visit_refs(engine::RefVisitor& v) override;

    // Set in the template.
    std::int32_t _id = -1;
    BuildingType _buildingType = BuildingType::Stage;
    engine::Handle<engine::GameObject> _purchasePlace;
    engine::Handle<BuildingBase> _building;
    engine::Handle<engine::GameObject> _purchaseTrakcing;
    bool _isExpandBuilding = false;
};

}  // namespace Zuzeze::Building
