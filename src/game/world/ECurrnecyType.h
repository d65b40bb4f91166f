#pragma once
// The currency kinds of the whole game: the purchase type of upgrade and
// unlock rows, the reward type of facilities and piles, analytics fields.

#include <cstdint>

namespace Zuzeze {

enum class ECurrnecyType : std::int32_t {
    Unknown = 0,
    Money = 1,
    EXP = 2,
    RewardVideo = 3,
};

/// Whether a sheet value names one of the kinds above.
[[nodiscard]] constexpr bool IsDefined(ECurrnecyType type)
{
    const auto value = static_cast<std::int32_t>(type);
    return value >= 0 && value <= 3;
}

}  // namespace Zuzeze
