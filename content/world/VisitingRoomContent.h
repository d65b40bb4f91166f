#pragma once
// The visiting room as the stage templates build it: its entry zone and
// line, two seats opened with it (a visitor side and a prisoner side across
// each table), three waiting seats along the back wall, its money pile, and
// the visitor spawner with its spawn point at the back door and three looks.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Vector3.h"
#include "game/facilities/FacilityPlatform.h"
#include "game/facilities/VisitaionFacility.h"

namespace content {

inline constexpr const char* kVisitingRoomFacility = "Visitation";
inline constexpr int kVisitingRoomSeats = 2;
inline constexpr int kVisitingRoomWatingSeats = 3;

/// Fills the visiting room building's object of the given size.
engine::Handle<Zuzeze::Common::ForFacility::VisitaionFacility> BuildVisitingRoom(engine::GameObject& obj,
                                                                               const engine::Vector3& size);
/// The platform a visiting room stands on.
engine::Handle<Zuzeze::Common::ForFacility::FacilityPlatform> AddVisitingRoomPlatform(engine::GameObject& obj);
/// Hands the seats of a visiting room standing on the platform to the
/// platform as its tables; nothing for other buildings.
void ConnectVisitingRoom(Zuzeze::Common::ForFacility::FacilityPlatform& platform, engine::GameObject& building);

}  // namespace content
