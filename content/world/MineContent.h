#pragma once
// The mine's parts on a stage: the mine building (entry zone, line, rock
// seats opened with it) and the ore sale building (sale spot, ore pile,
// money pile and the follow zone where served miners wait). The sale
// building pays the mine's reward and is the mine's follow zone, so the two
// platforms are tied together when the stage is built.

#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Vector3.h"

namespace Zuzeze::Building {
class BuildingBase;
class BuildingPlatform;
}  // namespace Zuzeze::Building

namespace content {

/// The rocks of a stage-1 mine and the meshes of a rock's wear.
inline constexpr int kMineSeats = 3;
inline constexpr int kOreMeshes = 6;

/// Fills the mine building's object; the facility it made.
engine::Handle<Zuzeze::Building::BuildingBase> BuildMine(engine::GameObject& obj, const engine::Vector3& size);
/// Fills the ore sale building's object; the building it made.
engine::Handle<Zuzeze::Building::BuildingBase> BuildOreSale(engine::GameObject& obj, const engine::Vector3& size);

/// Ties a stage's mine and ore sale platforms together as they are placed,
/// in either order.
class MineWiring {
public:
    /// The platform of a "facility" layout entry of kind `facility`; other
    /// kinds are left alone.
    void Placed(const std::string& facility, Zuzeze::Building::BuildingPlatform& platform,
                engine::GameObject& building);

private:
    void Tie();

    engine::Handle<Zuzeze::Building::BuildingPlatform> _mine;
    engine::Handle<engine::GameObject> _mineBuilding;
    engine::Handle<engine::GameObject> _saleBuilding;
};

}  // namespace content
