/*
 * Checks rotations through what they do to vectors, through the angle between them and through
 * their Euler angles. Two helpers compare with a tolerance in degrees: same_angle works on the
 * circle, and same_rotation accepts either sign of a quaternion. exactly_equal is kept for results
 * that must carry no rounding, such as the identity returned for input without a direction. A
 * parameterised table covers the Euler getter, and the remaining tests cover facing, blending,
 * stepping, products and turns between directions.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Degrees compared on the circle, so 359.9999 matches 0.
::testing::AssertionResult same_angle(float actual, float expected, float tolerance = 1e-3f) {
    // delta_angle gives the short signed turn, so 359.9999 against 0 counts as 0.0001 rather than
    // almost 360.
    const float d = std::fabs(Mathf::delta_angle(actual, expected));
    if (d <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is " << d << " degrees from " << expected;
}

::testing::AssertionResult same_rotation(Quaternion a, Quaternion b, float tolerance_deg = 1e-2f) {
    // q and -q turn vectors alike, and the angle between them is zero, so a flipped sign does not
    // fail the check.
    const float d = Quaternion::angle(a, b);
    if (d <= tolerance_deg) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "rotations differ by " << d << " degrees";
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    const Quaternion q = Quaternion::from_euler(30.0f, 40.0f, 50.0f);
    // In a product the right factor acts first, so Z stands last and Y first.
    const Quaternion composed = Quaternion::angle_axis(40.0f, Vector3::up()) *
                                Quaternion::angle_axis(30.0f, Vector3::right()) *
                                Quaternion::angle_axis(50.0f, Vector3::forward());
    EXPECT_TRUE(same_rotation(q, composed));
    // Z first turns right into up, then X turns up into forward. Any other
    // order leaves a different vector.
    EXPECT_EQ(Quaternion::from_euler(90.0f, 0.0f, 90.0f) * Vector3::right(), Vector3::forward());
    EXPECT_EQ(Quaternion::from_euler(0.0f, 90.0f, 0.0f) * Vector3::forward(), Vector3::right());
    EXPECT_EQ(Quaternion::from_euler(90.0f, 0.0f, 0.0f) * Vector3::forward(), Vector3::down());
}

// in and out may differ because several triples of angles describe one rotation, and the getter
// has to settle on one of them.
struct EulerCase {
    const char* name;
    Vector3 in;
    Vector3 out;
};

class QuaternionEulerTest : public ::testing::TestWithParam<EulerCase> {};

TEST_P(QuaternionEulerTest, GetterNormalisesIntoZeroTo360) {
    const EulerCase& c = GetParam();
    const Quaternion q = Quaternion::from_euler(c.in);
    const Vector3 e = q.euler_angles();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The range is half open: a full turn must come back as 0, never as 360.
        EXPECT_GE(e[i], 0.0f);
        EXPECT_LT(e[i], 360.0f);
        EXPECT_TRUE(same_angle(e[i], c.out[i]));
    }
    // Feeding the angles back proves the chosen triple right even where it looks unlike the input,
    // such as 100, 0, 0 read as 80, 180, 180.
    EXPECT_TRUE(same_rotation(Quaternion::from_euler(e), q)) << "the getter must describe the same rotation";
}

// A pitch of 100 passes the pole, so it reads as 180 - 100 = 80 with yaw and roll turned half
// round. At a pitch of 90 yaw and roll turn about the same axis, so roll is reported as 0 and yaw
// takes both: 30 - 20 = 10. At -90 they add up instead: 30 + 20 = 50.
INSTANTIATE_TEST_SUITE_P(
    Table, QuaternionEulerTest,
    ::testing::Values(EulerCase{"Identity", {0, 0, 0}, {0, 0, 0}},
                      EulerCase{"Mixed", {10, 20, 30}, {10, 20, 30}},
                      EulerCase{"Yaw350", {0, 350, 0}, {0, 350, 0}},
                      EulerCase{"TwoFullTurns", {0, 720, 0}, {0, 0, 0}},
                      EulerCase{"Negatives", {-10, -20, -30}, {350, 340, 330}},
                      EulerCase{"OverOneTurn", {45, 400, -45}, {45, 40, 315}},
                      EulerCase{"Pitch370", {370, 0, 0}, {10, 0, 0}},
                      EulerCase{"PitchPast90Flips", {100, 0, 0}, {80, 180, 180}},
                      EulerCase{"PoleFoldsRollIntoYaw", {90, 30, 20}, {90, 10, 0}},
                      EulerCase{"SouthPole", {-90, 30, 20}, {270, 50, 0}},
                      EulerCase{"Weapon", {17.6f, 126.5f, -72.3f}, {17.6f, 126.5f, 287.7f}}),
    [](const ::testing::TestParamInfo<EulerCase>& info) { return std::string(info.param.name); });

TEST(QuaternionTest, LookRotation) {
    // A zero vector has no direction to face, so the result is the identity rather than NaN from a
    // division by zero length.
    EXPECT_TRUE(exactly_equal(Quaternion::look_rotation(Vector3::zero()), Quaternion::identity()));
    EXPECT_TRUE(same_rotation(Quaternion::look_rotation(Vector3::forward()), Quaternion::identity()));
    EXPECT_EQ(Quaternion::look_rotation(Vector3(5.0f, 0.0f, 0.0f)) * Vector3::forward(), Vector3::right());

    struct Case {
        Vector3 forward;
        Vector3 up;
        Vector3 euler;
    };
    // A positive pitch turns forward down, so looking up by 45 degrees reads 315. With up along +X
    // the roll is a quarter turn backwards, which reads 270.
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 90, 0}},
        {{0, 0, -1}, {0, 1, 0}, {0, 180, 0}},
        {{0, 1, 1}, {0, 1, 0}, {315, 0, 0}},
        {{0, 0, 1}, {1, 0, 0}, {0, 0, 270}},
        {{-1, 0, -1}, {0, 1, 0}, {0, 225, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "forward " << c.forward.x << "," << c.forward.y << "," << c.forward.z);
        const Quaternion q = Quaternion::look_rotation(c.forward, c.up);
        // Some of the directions are not unit length, while a rotated unit vector stays unit,
        // hence the normalised comparison.
        EXPECT_EQ(q * Vector3::forward(), c.forward.normalized());
        EXPECT_TRUE(same_rotation(q, Quaternion::from_euler(c.euler)));
    }
    // Up parallel to forward: still faces forward.
    EXPECT_EQ(Quaternion::look_rotation(Vector3::up()) * Vector3::forward(), Vector3::up());
    // With up along the view line the roll is left open, so only the facing is checked.
    EXPECT_EQ(Quaternion::look_rotation(Vector3::down()) * Vector3::forward(), Vector3::down());
}

TEST(QuaternionTest, SlerpAndLerpFollowTheShorterArc) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::angle_axis(90.0f, Vector3::up());
    EXPECT_TRUE(same_rotation(Quaternion::slerp(a, b, 0.5f), Quaternion::angle_axis(45.0f, Vector3::up())));
    EXPECT_TRUE(same_rotation(Quaternion::slerp(a, b, 0.25f), Quaternion::angle_axis(22.5f, Vector3::up())));
    EXPECT_TRUE(same_rotation(Quaternion::slerp(a, b, 3.0f), b)) << "t is clamped";
    EXPECT_TRUE(same_rotation(Quaternion::slerp_unclamped(a, b, 1.5f), Quaternion::angle_axis(135.0f, Vector3::up())));
    // Halfway, the normalised straight blend meets the arc by symmetry; at other values of t the
    // two can differ.
    EXPECT_TRUE(same_rotation(Quaternion::lerp(a, b, 0.5f), Quaternion::angle_axis(45.0f, Vector3::up())));
    EXPECT_TRUE(same_rotation(Quaternion::lerp(a, b, -1.0f), a));
    // A straight blend of two unit quaternions falls inside the unit sphere, so it has to be
    // normalised again. The dot with itself is the squared length.
    EXPECT_FLOAT_EQ(Quaternion::dot(Quaternion::lerp(a, b, 0.3f), Quaternion::lerp(a, b, 0.3f)), 1.0f);

    // 270 one way is 90 the other: the blend turns backwards through -45.
    const Quaternion far = Quaternion::angle_axis(270.0f, Vector3::up());
    // At 270 degrees w is cos 135, about -0.707, so the dot with the identity is negative. One end
    // has to change sign for the blend to take the short way.
    EXPECT_TRUE(same_rotation(Quaternion::slerp(a, far, 0.5f), Quaternion::angle_axis(-45.0f, Vector3::up())));
    EXPECT_TRUE(same_rotation(Quaternion::lerp(a, far, 0.5f), Quaternion::angle_axis(-45.0f, Vector3::up())));
    // Nearly equal inputs take the straight blend and stay unit.
    const Quaternion close = Quaternion::angle_axis(0.01f, Vector3::up());
    // For a tiny angle the arc formula divides by a sine close to zero, which is why this case
    // needs the straight blend.
    EXPECT_FLOAT_EQ(Quaternion::dot(Quaternion::slerp(a, close, 0.5f), Quaternion::slerp(a, close, 0.5f)), 1.0f);
}

TEST(QuaternionTest, RotateTowardsCapsTheStep) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::angle_axis(90.0f, Vector3::up());
    EXPECT_TRUE(same_rotation(Quaternion::rotate_towards(from, to, 30.0f), Quaternion::angle_axis(30.0f, Vector3::up())));
    // The full 90 degrees is less than the allowed 120, so the turn stops at the target.
    EXPECT_TRUE(same_rotation(Quaternion::rotate_towards(from, to, 120.0f), to));
    // With no angle left, a step divided by that angle would have no meaning; the target must come
    // back unchanged.
    EXPECT_TRUE(exactly_equal(Quaternion::rotate_towards(to, to, 5.0f), to));
}

TEST(QuaternionTest, ProductInverseAngleAndEquality) {
    const Quaternion q = Quaternion::from_euler(12.0f, 34.0f, 56.0f);
    // The product carries rounding, so it is compared with == rather than exactly_equal.
    EXPECT_EQ(q * Quaternion::inverse(q), Quaternion::identity());
    // The inner brackets turn the vector first, and the inverse then has to bring it back.
    EXPECT_EQ(Quaternion::inverse(q) * (q * Vector3(1.0f, 2.0f, 3.0f)), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_FLOAT_EQ(Quaternion::angle(Quaternion::identity(), Quaternion::angle_axis(90.0f, Vector3::right())), 90.0f);
    EXPECT_EQ(Quaternion::angle(q, q), 0.0f);
    EXPECT_EQ(Quaternion::angle_axis(90.0f, Vector3::up()) * Vector3::forward(), Vector3::right());
    // A zero axis cannot be normalised, so no turn is made, whatever the angle.
    EXPECT_TRUE(exactly_equal(Quaternion::angle_axis(45.0f, Vector3::zero()), Quaternion::identity()));
    EXPECT_EQ(Quaternion::angle_axis(90.0f, Vector3(0.0f, 5.0f, 0.0f)), Quaternion::angle_axis(90.0f, Vector3::up()))
        << "the axis is normalised";

    // Negating all four parts gives another quaternion but the same rotation. Code that asks
    // whether two rotations match should therefore use the angle, not ==.
    const Quaternion neg{-q.x, -q.y, -q.z, -q.w};
    EXPECT_NE(q, neg) << "equality is by dot product, so q and -q differ";
    EXPECT_TRUE(same_rotation(q, neg));
    // A zero quaternion has no length to divide by, so the identity stands in for it.
    EXPECT_TRUE(exactly_equal(Quaternion::normalize({0.0f, 0.0f, 0.0f, 0.0f}), Quaternion::identity()));
    EXPECT_EQ(Quaternion::normalize({0.0f, 0.0f, 0.0f, 4.0f}), Quaternion::identity());
}

TEST(QuaternionTest, FromToRotationHandlesOppositeDirections) {
    EXPECT_EQ(Quaternion::from_to_rotation(Vector3::forward(), Vector3::right()) * Vector3::forward(), Vector3::right());
    // Opposite vectors have a zero cross product, which gives no axis. Any axis at right angles
    // makes the half turn, so only the landing point is checked.
    EXPECT_EQ(Quaternion::from_to_rotation(Vector3::right(), Vector3::left()) * Vector3::right(), Vector3::left());
    EXPECT_EQ(Quaternion::from_to_rotation(Vector3::up(), Vector3::down()) * Vector3::up(), Vector3::down());
}

}  // namespace
}  // namespace engine
