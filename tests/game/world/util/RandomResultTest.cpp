/*
 * Checks the weighted draw, which returns an index with a chance in proportion to its weight, for
 * arrays and for lists. Fixed weights with one possible answer are tested exactly, mixed weights
 * by their share over many draws.
 */
#include "game/world/util/RandomResult.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/Engine.h"
#include "support/RuntimeFixture.h"

namespace {

using Zuzeze::Util::RandomResult;

class RandomResultTest : public testsupport::RuntimeTest {};

TEST_F(RandomResultTest, ZeroWeightsAreNeverDrawnAndAllZeroGivesTheLastIndex)
{
    rt();
    const std::array<int, 3> oneLive{0, 0, 5};
    const std::vector<int> allZero{0, 0};
    const std::vector<int> middle{0, 7, 0};
    // Repeated because a single draw could hit the right index by luck.
    for (int i = 0; i < 500; ++i) {
        ASSERT_EQ(RandomResult::GetRandomValue_Array(oneLive), 2);
        ASSERT_EQ(RandomResult::GetRandomValue_List(allZero), 1);
        ASSERT_EQ(RandomResult::GetRandomValue_List(middle), 1);
    }
}

TEST_F(RandomResultTest, DrawsFollowTheWeights)
{
    rt();
    const std::vector<int> weights{1, 3};
    int second = 0;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        if (RandomResult::GetRandomValue_List(weights) == 1) {
            ++second;
        }
    }
    // The expected share is 3 / (1 + 3) = 0.75. Over 4000 draws the standard deviation is about
    // 0.007, so 0.03 leaves room of more than four of them.
    EXPECT_NEAR(second / static_cast<double>(kDraws), 0.75, 0.03);
}

TEST_F(RandomResultTest, AnEmptyListIsAnErrorAndNoIndex)
{
    rt();
    // The -1 is no valid index, so a caller has to test for it before using the result.
    EXPECT_EQ(RandomResult::GetRandomValue_List({}), -1);
    EXPECT_EQ(log().count(engine::LogType::Error), 1u);
}

}  // namespace
