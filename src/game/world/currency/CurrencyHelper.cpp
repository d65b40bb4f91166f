/*
 * Deals out flight times from a shuffled queue kept per runtime. GetFirst refills the queue once
 * it is empty, and GetRandomWeight scales the value it takes.
 */
#include "game/world/currency/CurrencyHelper.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/PerRuntime.h"

namespace Zuzeze::Currency {

namespace {

std::deque<std::int32_t>& weights()
{
    static engine::PerRuntime<std::deque<std::int32_t>> current;
    return current.get();
}

}  // namespace

std::int32_t CurrencyHelper::GetFirst()
{
    std::deque<std::int32_t>& queue = weights();
    if (queue.empty()) {
        constexpr auto kCount = static_cast<std::size_t>(MAX_VALUE - MIN_VALUE);
        while (queue.size() < kCount) {
            const std::int32_t value = engine::random().range_int(MIN_VALUE, MAX_VALUE);
            // Repeated draws are dropped, so 2, 2, 3, 1 queues 2, 3, 1 and gives 0.30, 0.45 and
            // 0.15 s. The loop can end because kCount equals the number of distinct values.
            if (std::find(queue.begin(), queue.end(), value) == queue.end()) {
                queue.push_back(value);
            }
        }
    }
    const std::int32_t first = queue.front();
    queue.pop_front();
    return first;
}

float CurrencyHelper::GetRandomWeight() { return static_cast<float>(GetFirst()) * WEIGHT; }

const std::deque<std::int32_t>& CurrencyHelper::Weights() { return weights(); }

}  // namespace Zuzeze::Currency
