#pragma once
// The gate to the next prison as a building: the stage it opens. Moving to
// that stage comes with the stage switch.

#include "game/world/building/BuildingBase.h"

namespace Zuzeze::Common {

class NextStage : public Zuzeze::Building::BuildingBase {
public:
    [[nodiscard]] int NextStageLevel() const { return _nextStageLevel; }

    /// Set in the template.
    int _nextStageLevel = 0;
};

}  // namespace Zuzeze::Common
