#pragma once
// The kinds of facility a stage opens, one per prisoner need they serve.

#include <cstdint>

namespace Zuzeze::Common::ForFacility {

enum class EFacility : std::int32_t { Mine = 0, Restaurant = 1, PlayGround = 2, Hospital = 3, Visitation = 4 };

}  // namespace Zuzeze::Common::ForFacility
