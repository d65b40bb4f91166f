#pragma once
// A building record made by a platform that was given none: it starts at the
// given level, on the level's first step, with a new purchase status.

#include "data/save/BuildingDataBase.h"

namespace Zuzeze::Data::Building {

class PlatformDataBase : public BuildingDataBase {
public:
    PlatformDataBase(int id, EBuildingType type, int level) : BuildingDataBase(id, type)
    {
        SetLevel(level);
        SetIndexOfLevel(DEFAULT_ROOM_VALUE);
    }
};

}  // namespace Zuzeze::Data::Building
