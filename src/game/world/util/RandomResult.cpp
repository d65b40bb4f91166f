/*
 * Draws a weighted index; both public forms share Pick and differ in the name their error line
 * carries.
 */
#include "game/world/util/RandomResult.h"

#include "app/LogClassPrinter.h"
#include "engine/Runtime.h"
#include "engine/math/Random.h"

namespace Zuzeze::Util {

namespace {

Kavendro::Util::LogClassPrinter& printer()
{
    static Kavendro::Util::LogClassPrinter instance("RandomResult", "#E0C060");
    return instance;
}

int Pick(std::span<const int> probs, const char* funcName)
{
    if (probs.empty()) {
        printer().Error(funcName, "가중치 목록이 비어 있습니다.");
        return -1;
    }
    double sum = 0.0;
    for (int weight : probs) {
        sum += weight;
    }
    double rest = static_cast<double>(engine::runtime().random().value()) * sum;
    for (std::size_t i = 0; i < probs.size(); ++i) {
        // Weights 10, 30, 60 with a draw of 0.25: rest is 25, 10 is not above it, rest becomes 15,
        // 30 is, so index 1. The strict test makes a draw of 0 skip a leading weight of 0.
        if (static_cast<double>(probs[i]) > rest) {
            return static_cast<int>(i);
        }
        rest -= probs[i];
    }
    return static_cast<int>(probs.size()) - 1;
}

}  // namespace

int RandomResult::GetRandomValue_Array(std::span<const int> probs) { return Pick(probs, "GetRandomValue_Array"); }

int RandomResult::GetRandomValue_List(const std::vector<int>& probs) { return Pick(probs, "GetRandomValue_List"); }

}  // namespace Zuzeze::Util
