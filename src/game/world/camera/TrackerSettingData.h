#pragma once
// The orbit settings of one of the camera rig's two layouts.

#include "engine/math/Vector3.h"

namespace Zuzeze::Common {

struct TrackerSettingData {
    float Elevation = 60.0f;
    float Radius = 15.0f;
    engine::Vector3 BeginOffset{};
    engine::Vector3 FinishOffset{};
    float TimeLength = 0.0f;
};

}  // namespace Zuzeze::Common
