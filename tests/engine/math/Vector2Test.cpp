/*
 * Checks the 2D vector's normalising, comparison, angles and interpolation against small
 * hand-worked values. Results that must be bit-for-bit right go through exactly_equal, because the
 * == operator accepts small differences and would hide them.
 */
#include "engine/math/Vector2.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Vector2Test, NormalizedGivesZeroAtOrBelowTheThreshold) {
    EXPECT_TRUE(exactly_equal(Vector2(3.0f, 4.0f).normalized(), Vector2(0.6f, 0.8f)));
    // The cut-off lies between this length, 9.9e-6, and the 2e-5 of the next line, which still
    // normalises to full length.
    EXPECT_TRUE(exactly_equal(Vector2(9.9e-6f, 0.0f).normalized(), Vector2::zero()));
    EXPECT_TRUE(exactly_equal(Vector2(0.0f, 2e-5f).normalized(), Vector2(0.0f, 1.0f)));
    EXPECT_TRUE(exactly_equal(Vector2::zero().normalized(), Vector2::zero()));
}

TEST(Vector2Test, EqualityIsApproximate) {
    EXPECT_EQ(Vector2(1.0f, 1.0f), Vector2(1.0f + 5e-6f, 1.0f));
    EXPECT_NE(Vector2(1.0f, 1.0f), Vector2(1.0f + 2e-5f, 1.0f));
    // The same pair passes == above, which shows that the two comparisons differ.
    EXPECT_FALSE(exactly_equal(Vector2(1.0f, 1.0f), Vector2(1.0f + 5e-6f, 1.0f)));
}

TEST(Vector2Test, AnglesAndCross) {
    EXPECT_FLOAT_EQ(Vector2::angle(Vector2::right(), Vector2::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::signed_angle(Vector2::right(), Vector2::up()), 90.0f);
    // Counter-clockwise turns are positive, so swapping the arguments flips the sign.
    EXPECT_FLOAT_EQ(Vector2::signed_angle(Vector2::up(), Vector2::right()), -90.0f);
    EXPECT_FLOAT_EQ(Vector2::angle(Vector2(1.0f, 1.0f), Vector2(-1.0f, -1.0f)), 180.0f);
    // A zero vector has no direction; the angle is defined as 0 rather than NaN.
    EXPECT_EQ(Vector2::angle(Vector2::zero(), Vector2::up()), 0.0f);
    EXPECT_EQ(Vector2::cross(Vector2::right(), Vector2::up()), 1.0f);
}

TEST(Vector2Test, MoveTowardsAndClampMagnitude) {
    EXPECT_EQ(Vector2::move_towards(Vector2::zero(), Vector2(10.0f, 0.0f), 4.0f), Vector2(4.0f, 0.0f));
    // The distance equals the step, 5, so the target itself comes back without rounding.
    EXPECT_TRUE(exactly_equal(Vector2::move_towards(Vector2::zero(), Vector2(3.0f, 4.0f), 5.0f), Vector2(3.0f, 4.0f)));
    EXPECT_EQ(Vector2::clamp_magnitude(Vector2(30.0f, 40.0f), 5.0f), Vector2(3.0f, 4.0f));
    EXPECT_TRUE(exactly_equal(Vector2::clamp_magnitude(Vector2(0.3f, 0.4f), 5.0f), Vector2(0.3f, 0.4f)));
    // A factor of 1.5 is clamped to 1 here, while the unclamped form runs on past the end point.
    EXPECT_EQ(Vector2::lerp(Vector2::zero(), Vector2(2.0f, 4.0f), 1.5f), Vector2(2.0f, 4.0f));
    EXPECT_EQ(Vector2::lerp_unclamped(Vector2::zero(), Vector2(2.0f, 4.0f), 1.5f), Vector2(3.0f, 6.0f));
    EXPECT_FLOAT_EQ(Vector2::distance(Vector2(1.0f, 1.0f), Vector2(4.0f, 5.0f)), 5.0f);
}

}  // namespace
}  // namespace engine
