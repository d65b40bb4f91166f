#pragma once
// The kinds of item a character carries.

#include <cstdint>

namespace Zuzeze::Common {

enum class EType : std::int32_t { Restaurant = 0, Hospital = 1, PlayGround = 2, Ore = 3, ToiletPaper = 4 };

}  // namespace Zuzeze::Common
