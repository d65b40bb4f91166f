#pragma once
// The flight times of floor bills: 0.15, 0.30 and 0.45 s, each once in every
// three pick-ups, in a shuffled order. State belongs to the current runtime.

#include <cstdint>
#include <deque>

namespace Zuzeze::Currency {

class CurrencyHelper {
public:
    static constexpr std::int32_t MIN_VALUE = 1;
    /// Exclusive.
    static constexpr std::int32_t MAX_VALUE = 4;
    static constexpr float WEIGHT = 0.15f;

    /// Seconds of the next bill's flight.
    [[nodiscard]] static float GetRandomWeight();
    /// The next of the shuffled values 1 to 3, refilling them when used up.
    [[nodiscard]] static std::int32_t GetFirst();
    /// The values still queued.
    [[nodiscard]] static const std::deque<std::int32_t>& Weights();

    CurrencyHelper() = delete;
};

}  // namespace Zuzeze::Currency
