#pragma once
// Staggers the first cool-downs of the boost placements: each new placement
// takes the next value of a shuffled bag of 0..8, so nine placements in a
// row start at nine different fractions of their cool-down. The bag is
// shared by every placement of the runtime.

#include <cstdint>

namespace Zuzeze::RV {

class RVCoolTimeHelper {
public:
    static constexpr float PERCENT_SCALE = 0.1f;
    static constexpr std::int32_t MAX_VALUE = 9;

    /// Fills the bag up to nine distinct values in random order.
    static void InsertRandomValue();
    /// The next value of the bag, refilled when empty.
    [[nodiscard]] static std::int32_t GetFirst();
    /// GetFirst as a fraction: 0.0, 0.1 ... 0.8.
    [[nodiscard]] static float GetRandomWeight();
    /// Values left in the bag.
    [[nodiscard]] static std::int32_t Count();

    RVCoolTimeHelper() = delete;
};

}  // namespace Zuzeze::RV
