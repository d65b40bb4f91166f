/*
 * Hands out cool-down fractions without repeats by drawing from a bag held per runtime. GetFirst
 * fills the bag only when it is empty, so a full round is used up before values return.
 */
#include "game/boosts/RVCoolTimeHelper.h"

#include <algorithm>
#include <deque>

#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/math/Random.h"

namespace Zuzeze::RV {

namespace {

std::deque<std::int32_t>& Weights()
{
    static engine::PerRuntime<std::deque<std::int32_t>> current;
    return current.get();
}

}  // namespace

void RVCoolTimeHelper::InsertRandomValue()
{
    std::deque<std::int32_t>& weights = Weights();
    while (static_cast<std::int32_t>(weights.size()) < MAX_VALUE) {
        // Draws already in the bag are thrown away. MAX_VALUE is both the bag size and the
        // exclusive bound, so exactly enough distinct values exist; a larger size alone would loop
        // forever.
        const std::int32_t value = engine::random().range_int(0, MAX_VALUE);
        if (std::find(weights.begin(), weights.end(), value) == weights.end()) {
            weights.push_back(value);
        }
    }
}

std::int32_t RVCoolTimeHelper::GetFirst()
{
    std::deque<std::int32_t>& weights = Weights();
    if (weights.empty()) {
        InsertRandomValue();
    }
    if (weights.empty()) {
        return 0;
    }
    const std::int32_t value = weights.front();
    weights.pop_front();
    return value;
}

float RVCoolTimeHelper::GetRandomWeight() { return static_cast<float>(GetFirst()) * PERCENT_SCALE; }

std::int32_t RVCoolTimeHelper::Count() { return static_cast<std::int32_t>(Weights().size()); }

}  // namespace Zuzeze::RV
