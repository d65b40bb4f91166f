#pragma once
// The hospital of the stage templates and the facility workers of their
// posts: the canteen's cook and the hospital's doctor, each brought to its
// facility with a home spot and, for the cook, a pick spot by the counter
// pile.

#include <map>
#include <string>

#include "data/sheets/ECharacterType.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Vector3.h"

namespace Zuzeze::Building {
class BuildingBase;
}

namespace Zuzeze::Common::ForFacility {
class FacilityPlatform;
}

namespace content {

/// The hospital: three beds along the back wall (each a seat opened with the
/// hospital, with its lying spot, facing and nurse point at the foot), the
/// entry zone in front, the line towards the east and the money pile.
engine::Handle<Zuzeze::Building::BuildingBase> BuildHospital(engine::GameObject& obj, const engine::Vector3& size);

/// A post of this staff kind holds a facility worker.
[[nodiscard]] bool IsFacilityStaff(const std::string& staff);

/// The post's person becomes the worker of its kind (cook or doctor): on
/// the staff layer, with its body collider, agent, animator and stack.
/// Nothing for another kind.
void AddFacilityStaff(engine::GameObject& person, Kavendro::Statics::ECharacterType kind);

/// The hospital's beds become its platform's tables.
void AddHospitalTables(engine::GameObject& building, Zuzeze::Common::ForFacility::FacilityPlatform& platform);

/// Gives the worker on a post's building its facility (the stage's
/// "Platforms/Canteen" or "Platforms/Hospital") and its spots there; the
/// worker starts at its home spot.
void LinkFacilityStaff(engine::GameObject& postBuilding,
                       const std::map<std::string, engine::Handle<engine::GameObject>>& objects);

}  // namespace content
