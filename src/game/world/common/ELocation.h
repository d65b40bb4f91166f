/*
 * Numbers the anchor points of a stage; WorldLocationInfo walks them by value from Counter to
 * ZoomOffsetPos, so they must stay without gaps and each needs its case in Field.
 */
#pragma once
// The named anchor points of a stage.

#include <cstdint>

namespace Zuzeze::Common {

enum class ELocation : std::int32_t {
    None = 0,
    Counter = 1,
    Release_Zone = 2,
    Restaurant = 3,
    Hospital = 4,
    Mine = 5,
    Health = 6,
    Visit = 7,
    Exit = 8,
    PlayerStartPos = 9,
    CameraStartPos = 10,
    VisitorStartPos = 11,
    OpeningStartPos = 12,
    VipPrisonerCarStartPos = 13,
    VipPrisonerCarStayPos = 14,
    VipPrisonerCarEndPos = 15,
    ToiletPaperThrowPos = 16,
    ToiletPaperSpawnPos = 17,
    ZoomOffsetPos = 18,
};

}  // namespace Zuzeze::Common
