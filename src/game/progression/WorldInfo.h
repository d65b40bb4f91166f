#pragma once
// What the world map shows of one stage: its name, whether it has been
// played, how far it is built, its staff, its prisoner capacity and its
// opened facilities (character type to opened, in the stage's facility
// order; entries are only added or set true).

#include <string>

#include "engine/compat/OrderedMap.h"

namespace Zuzeze::WorldMap {

class WorldInfo {
public:
    std::string MapName;
    bool IsOpened = false;
    /// Purchased levels over the stage's unlock rows; above 1 when the levels outrun the rows.
    float MapProgress = 0.0f;
    int CurrentJailerCount = 0;
    int MaxPrisonerCount = 0;
    engine::compat::OrderedMap<int, bool> DicUnlockFacilites;
    int WorldIndex = 0;
    int GroupId = 0;
};

}  // namespace Zuzeze::WorldMap
