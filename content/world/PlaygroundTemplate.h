#pragma once
// The playground as the stage templates build it: its entry zone and line,
// the follow zone where served prisoners wait, its money pile, and four
// stations opened with it, each with its prop, in the order of the sheet's
// action times: pull-up bar, basketball, barbell, football.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Vector3.h"
#include "game/facilities/FacilityPlatform.h"
#include "game/facilities/PlayGroundFacility.h"

namespace content {

inline constexpr const char* kPlaygroundFacility = "Playground";

/// Fills the playground building's object of the given size.
engine::Handle<Zuzeze::Common::ForFacility::PlayGroundFacility> BuildPlayground(engine::GameObject& obj,
                                                                                const engine::Vector3& size);
/// The platform a playground stands on.
engine::Handle<Zuzeze::Common::ForFacility::FacilityPlatform> AddPlaygroundPlatform(engine::GameObject& obj);
/// Hands the stations of a playground standing on the platform to the
/// platform as its tables; nothing for other buildings.
void ConnectPlayground(Zuzeze::Common::ForFacility::FacilityPlatform& platform, engine::GameObject& building);

}  // namespace content
