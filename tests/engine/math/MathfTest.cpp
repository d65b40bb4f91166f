/*
 * Checks the scalar helpers mostly at the points where plain C++ arithmetic would give another
 * answer: halves, NaN, values too large for an int, negative times and angles that cross a full
 * turn. Most tests run each function on its own over a few exact or tabled inputs. The angle
 * helpers are tested together, since interpolating and stepping should both take the turn that
 * delta_angle describes.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(MathfTest, ConstantsHaveTheEngineValues) {
    EXPECT_EQ(Mathf::kDeg2Rad, 0.017453292f);
    EXPECT_EQ(Mathf::kRad2Deg, 57.29578f);
    // The constant is the smallest positive subnormal, not the gap after 1 that
    // std::numeric_limits calls epsilon. Added to an ordinary float, it changes nothing.
    EXPECT_EQ(Mathf::kEpsilon, std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(Mathf::kMaxValue, 3.4028235e38f);
}

TEST(MathfTest, RoundHalvesGoToEven) {
    struct Case {
        float in;
        float rounded;
    };
    // std::round would send 2.5 to 3, away from zero. The neighbours 2.4999998 and 2.5000002 are
    // no ties and go to their nearest integer. 8388607.5 is the last float with a half before
    // spacing grows to 1, and its tie goes up to the even 8388608.
    const Case cases[] = {
        {0.5f, 0.0f},   {1.5f, 2.0f},   {2.5f, 2.0f},   {3.5f, 4.0f},   {-0.5f, -0.0f},
        {-1.5f, -2.0f}, {-2.5f, -2.0f}, {2.4999998f, 2.0f}, {2.5000002f, 3.0f}, {-2.6f, -3.0f},
        {8388607.5f, 8388608.0f}, {16777216.0f, 16777216.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Mathf::round(c.in), c.rounded);
        EXPECT_EQ(Mathf::round_to_int(c.in), static_cast<int>(c.rounded));
    }
}

TEST(MathfTest, IntConversionsSaturateAndMapNanToZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Mathf::round_to_int(nan), 0);
    EXPECT_EQ(Mathf::floor_to_int(nan), 0);
    EXPECT_EQ(Mathf::trunc_to_int(nan), 0);
    // 3e9 is above the largest 32-bit int, and a plain cast of it would be undefined, so the range
    // has to be checked before the cast.
    EXPECT_EQ(Mathf::round_to_int(3e9f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::ceil_to_int(-3e9f), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::trunc_to_int(Mathf::kInfinity), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::trunc_to_int(-Mathf::kMaxValue), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::floor_to_int(-1.5f), -2);
    EXPECT_EQ(Mathf::ceil_to_int(-1.5f), -1);
    // Truncation goes toward zero, where floor would give -2.
    EXPECT_EQ(Mathf::trunc_to_int(-1.9f), -1);
}

TEST(MathfTest, SignOfZeroIsPositive) {
    EXPECT_EQ(Mathf::sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so it counts as positive here; a test of the sign bit
    // would give -1.
    EXPECT_EQ(Mathf::sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::sign(-1e-30f), -1.0f);
    EXPECT_EQ(Mathf::sign(7.0f), 1.0f);
}

TEST(MathfTest, LerpClampsButUnclampedExtrapolates) {
    EXPECT_EQ(Mathf::lerp(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_EQ(Mathf::lerp(2.0f, 4.0f, 2.0f), 4.0f);
    EXPECT_EQ(Mathf::lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(Mathf::lerp_unclamped(2.0f, 4.0f, 2.0f), 6.0f);
    EXPECT_EQ(Mathf::lerp_unclamped(2.0f, 4.0f, -1.0f), 0.0f);
    EXPECT_EQ(Mathf::inverse_lerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(Mathf::inverse_lerp(2.0f, 4.0f, 9.0f), 1.0f);
    // Reversed ends work too: (3.5 - 4) / (2 - 4) = 0.25.
    EXPECT_EQ(Mathf::inverse_lerp(4.0f, 2.0f, 3.5f), 0.25f);
    EXPECT_EQ(Mathf::inverse_lerp(3.0f, 3.0f, 3.0f), 0.0f) << "equal ends must not divide by zero";
}

TEST(MathfTest, RepeatAndPingPongWrapNegativeTimesToo) {
    struct Case {
        float t;
        float length;
        float repeat;
        float ping_pong;
    };
    // A negative t wraps upward, unlike fmod: -4 with length 3 gives -4 + 2 * 3 = 2. Ping-pong
    // repeats over twice the length and folds the second half back, so 5 gives 3 - (5 - 3) = 1.
    const Case cases[] = {
        {0.0f, 3.0f, 0.0f, 0.0f},  {2.0f, 3.0f, 2.0f, 2.0f},  {4.0f, 3.0f, 1.0f, 2.0f},
        {6.0f, 3.0f, 0.0f, 0.0f},  {-1.0f, 3.0f, 2.0f, 1.0f}, {-4.0f, 3.0f, 2.0f, 2.0f},
        {7.5f, 3.0f, 1.5f, 1.5f},  {5.0f, 3.0f, 2.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t=" << c.t << " length=" << c.length);
        EXPECT_FLOAT_EQ(Mathf::repeat(c.t, c.length), c.repeat);
        EXPECT_FLOAT_EQ(Mathf::ping_pong(c.t, c.length), c.ping_pong);
    }
}

TEST(MathfTest, MoveTowardsStopsAtTarget) {
    EXPECT_EQ(Mathf::move_towards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::move_towards(0.0f, -10.0f, 3.0f), -3.0f);
    // Only 1 is left, so the step of 3 is cut short and lands on the target instead of passing it.
    EXPECT_EQ(Mathf::move_towards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_EQ(Mathf::move_towards(5.0f, 5.0f, 0.0f), 5.0f);
    EXPECT_EQ(Mathf::move_towards(0.0f, 10.0f, -2.0f), -2.0f) << "a negative step moves away";
}

TEST(MathfTest, DeltaAngleIsShortestSignedTurn) {
    struct Case {
        float from;
        float to;
        float delta;
    };
    // The difference is wrapped into the range above -180 up to and including 180. A half turn
    // thus stays positive, and 181 becomes -179.
    const Case cases[] = {
        {350.0f, 10.0f, 20.0f}, {10.0f, 350.0f, -20.0f}, {0.0f, 180.0f, 180.0f},
        {0.0f, 181.0f, -179.0f}, {0.0f, 720.0f, 0.0f},   {-90.0f, 90.0f, 180.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        EXPECT_FLOAT_EQ(Mathf::delta_angle(c.from, c.to), c.delta);
    }
    // The result is not wrapped: 350 plus half of the 20 degree turn is 360, not 0.
    EXPECT_FLOAT_EQ(Mathf::lerp_angle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::move_towards_angle(350.0f, 10.0f, 5.0f), 355.0f);
}

TEST(MathfTest, SmoothStepEasesAndClamps) {
    EXPECT_EQ(Mathf::smooth_step(0.0f, 10.0f, 0.0f), 0.0f);
    EXPECT_EQ(Mathf::smooth_step(0.0f, 10.0f, 1.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::smooth_step(0.0f, 10.0f, 0.5f), 5.0f);
    // The eased fraction is t * t * (3 - 2t): 0.0625 * 2.5 = 0.15625, times 10.
    EXPECT_FLOAT_EQ(Mathf::smooth_step(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_EQ(Mathf::smooth_step(0.0f, 10.0f, 3.0f), 10.0f);
}

TEST(MathfTest, ApproximatelyIsRelativeWithSubnormalFloor) {
    // The cases bracket the relative tolerance: a gap of 5e-7 at 1 passes and one of 2e-6 fails.
    EXPECT_TRUE(Mathf::approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Mathf::approximately(1.0f, 1.000002f));
    EXPECT_TRUE(Mathf::approximately(1e6f, 1e6f + 0.5f)) << "tolerance scales with magnitude";
    EXPECT_FALSE(Mathf::approximately(1e6f, 1e6f + 2.0f));
    EXPECT_TRUE(Mathf::approximately(0.0f, 0.0f));
    EXPECT_TRUE(Mathf::approximately(0.0f, 7.0f * Mathf::kEpsilon));
    // The floor is strict: a gap of seven smallest subnormals passes and one of eight does not.
    EXPECT_FALSE(Mathf::approximately(0.0f, 8.0f * Mathf::kEpsilon));
    EXPECT_FALSE(Mathf::approximately(0.0f, 1e-30f)) << "near zero only (almost) zero matches";
}

}  // namespace
}  // namespace engine
