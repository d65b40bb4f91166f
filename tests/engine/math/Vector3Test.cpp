/*
 * Checks the 3D vector's products, normalising, tolerant equality, angles, stepping and
 * projections against hand-worked values. The axis tests fix a left-handed frame, and the signed
 * angles follow from it. Cases with zero vectors pin the fallback results that callers get in
 * place of a division by zero.
 */
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Vector3Test, CrossFollowsTheLeftHandedAxes) {
    // Swapping the operands of a cross product negates it, so these three lines fix both the
    // handedness and the argument order.
    EXPECT_TRUE(exactly_equal(Vector3::cross(Vector3::up(), Vector3::forward()), Vector3::right()));
    EXPECT_TRUE(exactly_equal(Vector3::cross(Vector3::forward(), Vector3::right()), Vector3::up()));
    EXPECT_TRUE(exactly_equal(Vector3::cross(Vector3::right(), Vector3::up()), Vector3::forward()));
    EXPECT_EQ(Vector3::dot(Vector3(1.0f, 2.0f, 3.0f), Vector3(4.0f, -5.0f, 6.0f)), 12.0f);
}

TEST(Vector3Test, NormalizedGivesZeroAtOrBelowTheThreshold) {
    EXPECT_EQ(Vector3(0.0f, 3.0f, 4.0f).normalized(), Vector3(0.0f, 0.6f, 0.8f));
    EXPECT_FLOAT_EQ(Vector3(1.0f, 2.0f, 3.0f).normalized().magnitude(), 1.0f);
    // Too short to have a usable direction, so the result is exactly zero; 2e-5 on the next line
    // is long enough.
    EXPECT_TRUE(exactly_equal(Vector3(9.9e-6f, 0.0f, 0.0f).normalized(), Vector3::zero()));
    EXPECT_TRUE(exactly_equal(Vector3(0.0f, 0.0f, 2e-5f).normalized(), Vector3::forward()));
}

TEST(Vector3Test, EqualityUsesSquaredDistance) {
    // 1e-5 apart on each axis: squared distance 3e-10, above the bound.
    EXPECT_NE(Vector3(1.0f, 1.0f, 1.0f), Vector3(1.00001f, 1.00001f, 1.00001f));
    EXPECT_EQ(Vector3(1.0f, 1.0f, 1.0f), Vector3(1.000005f, 1.0f, 1.0f));
    // 9e-6 squared is 8.1e-11 and 1.1e-5 squared is 1.21e-10, so these two lines bracket the bound
    // on the squared distance.
    EXPECT_EQ(Vector3::zero(), Vector3(9e-6f, 0.0f, 0.0f));
    EXPECT_NE(Vector3::zero(), Vector3(1.1e-5f, 0.0f, 0.0f));
}

TEST(Vector3Test, AnglesAreDegreesAndSignedByAxis) {
    EXPECT_FLOAT_EQ(Vector3::angle(Vector3::forward(), Vector3::right()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::angle(Vector3::forward(), Vector3(1.0f, 0.0f, 1.0f)), 45.0f);
    EXPECT_FLOAT_EQ(Vector3::angle(Vector3::forward(), Vector3::back()), 180.0f);
    EXPECT_EQ(Vector3::angle(Vector3::zero(), Vector3::forward()), 0.0f);
    // Forward to right is positive when seen about up; turning the other way or flipping the axis
    // each negates it.
    EXPECT_FLOAT_EQ(Vector3::signed_angle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::signed_angle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f);
    EXPECT_FLOAT_EQ(Vector3::signed_angle(Vector3::forward(), Vector3::right(), Vector3::down()), -90.0f);
}

TEST(Vector3Test, MoveTowardsNeverOvershoots) {
    const Vector3 target{0.0f, 0.0f, 10.0f};
    Vector3 p = Vector3::zero();
    // The steps reach 3, 6 and 9; the fourth has only 1 left to go and must land on 10 exactly,
    // not 12.
    for (int i = 0; i < 4; ++i) {
        p = Vector3::move_towards(p, target, 3.0f);
    }
    EXPECT_TRUE(exactly_equal(p, target));
    EXPECT_EQ(Vector3::move_towards(Vector3::zero(), Vector3(0.0f, 3.0f, 4.0f), 2.5f), Vector3(0.0f, 1.5f, 2.0f));
}

TEST(Vector3Test, ProjectionsAndClamp) {
    const Vector3 v{3.0f, 4.0f, 5.0f};
    // The normal need not have unit length: dot is 8, the squared length is 4, and 8 / 4 * 2
    // removes the full y of 4.
    EXPECT_EQ(Vector3::project_on_plane(v, Vector3(0.0f, 2.0f, 0.0f)), Vector3(3.0f, 0.0f, 5.0f));
    // A zero normal defines no plane, so the vector comes back unchanged, whereas project below
    // gives zero for a zero axis.
    EXPECT_TRUE(exactly_equal(Vector3::project_on_plane(v, Vector3::zero()), v));
    EXPECT_EQ(Vector3::project(v, Vector3(0.0f, 0.0f, 3.0f)), Vector3(0.0f, 0.0f, 5.0f));
    EXPECT_TRUE(exactly_equal(Vector3::project(v, Vector3::zero()), Vector3::zero()));
    EXPECT_EQ(Vector3::clamp_magnitude(Vector3(0.0f, 30.0f, 40.0f), 10.0f), Vector3(0.0f, 6.0f, 8.0f));
    EXPECT_TRUE(exactly_equal(Vector3::scale(v, Vector3(2.0f, 0.5f, -1.0f)), Vector3(6.0f, 2.0f, -5.0f)));
    // Only the part along the normal changes sign.
    EXPECT_EQ(Vector3::reflect(Vector3(1.0f, -1.0f, 0.0f), Vector3::up()), Vector3(1.0f, 1.0f, 0.0f));
}

TEST(Vector3Test, ConvertsToAndFromVector2) {
    // Widening sets z to 0 and narrowing drops it, so a round trip from 3D loses z.
    EXPECT_TRUE(exactly_equal(Vector3(Vector2(1.0f, 2.0f)), Vector3(1.0f, 2.0f, 0.0f)));
    EXPECT_TRUE(exactly_equal(Vector3(1.0f, 2.0f, 3.0f).to_vector2(), Vector2(1.0f, 2.0f)));
}

}  // namespace
}  // namespace engine
