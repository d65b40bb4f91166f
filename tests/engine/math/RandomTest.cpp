/*
 * Checks the random generator by exact goldens, by bounds and averages over many draws, and by
 * saving and restoring its state. The goldens hold only for the number and order of draws made
 * before them in the same test. Where the count of draws matters more than their values, the tests
 * compare generator states instead.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace engine {
namespace {

class RandomTest : public ::testing::Test {
protected:
    // Built anew for each test, so draws in one test do not move the sequence of another.
    Random rng_{12345u};
};

TEST_F(RandomTest, SeededSequenceIsFixed) {
    // Our own goldens: any change to the seed spread or the xorshift step
    // shifts every game draw and must be deliberate.
    const std::array<std::uint32_t, 5> expected = {1940211899u, 2149415622u, 733474652u, 1882257883u, 696879094u};
    for (std::uint32_t want : expected) {
        EXPECT_EQ(rng_.next_uint(), want);
    }
    Random other{12345u};
    Random next_seed{12346u};
    EXPECT_EQ(other.next_uint(), expected[0]);
    EXPECT_NE(next_seed.next_uint(), expected[0]);
}

// The three draws use outputs one to three of the sequence above. 1940211899 / 2^32 is about
// 0.4517, which scales to 45; modulo 100 would give 99. The low 23 bits of the second output are
// 1931974, and 1931974 / 8388607 gives 0.2303093. The third gives about 0.43699 the same way, and
// 0.9 + 0.3 * 0.43699 is 1.031098.
TEST_F(RandomTest, SeededDrawsAreFixed) {
    EXPECT_EQ(rng_.range_int(0, 100), 45);
    EXPECT_EQ(rng_.value(), 0.230309278f);
    EXPECT_EQ(rng_.range_float(0.9f, 1.2f), 1.03109765f);
}

TEST_F(RandomTest, InitStateRestartsTheSequence) {
    const std::uint32_t first = rng_.next_uint();
    rng_.next_uint();
    rng_.init_state(12345u);
    EXPECT_EQ(rng_.next_uint(), first);
    // Xorshift maps an all-zero state to itself, so seed 0 has to be spread into a non-zero state.
    rng_.init_state(0u);
    EXPECT_NE(rng_.next_uint(), 0u) << "seed 0 must not lock the generator";
}

TEST_F(RandomTest, StateRestoreReplaysTheSameDraws) {
    // Moves off the seed state first, so the replay starts in mid-sequence.
    rng_.range_int(0, 10);
    const Random::State saved = rng_.state();
    const float a = rng_.value();
    const std::int32_t b = rng_.range_int(-50, 50);
    const Vector3 c = rng_.inside_unit_sphere();
    // Shows that the draws moved the state; without this the replay could pass on a generator that
    // stands still.
    EXPECT_NE(rng_.state(), saved);

    rng_.set_state(saved);
    EXPECT_EQ(rng_.state(), saved);
    EXPECT_EQ(rng_.value(), a);
    EXPECT_EQ(rng_.range_int(-50, 50), b);
    EXPECT_TRUE(exactly_equal(rng_.inside_unit_sphere(), c));
}

TEST_F(RandomTest, AllZeroStateIsReplacedBySeedZero) {
    // Stored as given, this state would yield zeros for ever, so set_state swaps in the one seed 0
    // produces.
    rng_.set_state(Random::State{});
    Random seed_zero{0u};
    EXPECT_EQ(rng_.state(), seed_zero.state());
    EXPECT_NE(rng_.next_uint(), 0u);
}

TEST_F(RandomTest, RangeIntExcludesMaxAndCoversTheRest) {
    std::array<int, 10> hits{};
    for (int i = 0; i < 5000; ++i) {
        const std::int32_t v = rng_.range_int(0, 10);
        // These asserts also guard the array index below.
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        ++hits[static_cast<std::size_t>(v)];
    }
    for (int h : hits) {
        // The standard deviation is about 21, so 350 lies some seven deviations below 500.
        EXPECT_GT(h, 350) << "each of 0..9 should come up about 500 times";
    }
    for (int i = 0; i < 200; ++i) {
        const std::int32_t v = rng_.range_int(-3, -1);
        ASSERT_TRUE(v == -3 || v == -2) << v;
    }
    // Spans past the int range still stay inside it.
    for (int i = 0; i < 200; ++i) {
        // The span is 2^32 - 1, too wide for a signed 32-bit subtraction.
        const std::int32_t v = rng_.range_int(INT32_MIN, INT32_MAX);
        ASSERT_LT(v, INT32_MAX);
    }
}

TEST_F(RandomTest, RangeIntWithEmptyRangeReturnsMinAndStillDraws) {
    Random twin{12345u};
    EXPECT_EQ(rng_.range_int(5, 5), 5);
    EXPECT_EQ(rng_.range_int(5, -3), 5);
    twin.next_uint();
    twin.next_uint();
    EXPECT_EQ(rng_.state(), twin.state()) << "one draw each, so later draws do not shift";
}

TEST_F(RandomTest, FloatDrawsStayInsideClosedRanges) {
    // Both start outside 0..1, so the first draw replaces them.
    float lo = 2.0f;
    float hi = -1.0f;
    for (int i = 0; i < 20000; ++i) {
        const float v = rng_.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        const float r = rng_.range_float(0.9f, 1.2f);
        ASSERT_GE(r, 0.9f);
        ASSERT_LE(r, 1.2f);
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    EXPECT_EQ(rng_.range_float(3.0f, 3.0f), 3.0f);
}

TEST_F(RandomTest, GeometricDrawsKeepTheirShapes) {
    Vector3 sum_on{};
    for (int i = 0; i < 4000; ++i) {
        const Vector3 on = rng_.on_unit_sphere();
        ASSERT_NEAR(on.magnitude(), 1.0f, 1e-5f);
        sum_on += on;
        ASSERT_LE(rng_.inside_unit_sphere().magnitude(), 1.0f + 1e-6f);
        ASSERT_LE(rng_.inside_unit_circle().magnitude(), 1.0f + 1e-6f);
        const Quaternion q = rng_.rotation();
        ASSERT_NEAR(Quaternion::dot(q, q), 1.0f, 1e-5f);
    }
    // Uniform directions average out near the centre.
    EXPECT_LT((sum_on / 4000.0f).magnitude(), 0.06f);
}

TEST_F(RandomTest, InsideUnitSphereIsUniformByVolume) {
    int inner = 0;
    const int n = 8000;
    for (int i = 0; i < n; ++i) {
        if (rng_.inside_unit_sphere().magnitude() < 0.5f) {
            ++inner;
        }
    }
    // The inner half-radius ball holds 1/8 of the volume.
    EXPECT_NEAR(static_cast<double>(inner) / n, 0.125, 0.02);
}

}  // namespace
}  // namespace engine
