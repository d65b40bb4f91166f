/*
 * Checks how a curve of keyframes is built, kept in order and evaluated. Evaluation is tested from
 * the simple cases outward: clamping outside the keys, plain Hermite segments, steps made by
 * infinite tangents, then weighted segments that follow a Bezier. Most expected values are worked
 * out by hand, and the weighted tests also compare curves with each other. The last tests cover
 * editing, where indices shift as keys are sorted, and keys that share a time.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(AnimationCurveTest, KeyFromTimeAndValueIsFlatWithThirdWeights) {
    const Keyframe k{2.0f, 5.0f};
    EXPECT_EQ(k.in_tangent, 0.0f);
    EXPECT_EQ(k.out_tangent, 0.0f);
    EXPECT_EQ(k.in_weight, 1.0f / 3.0f);
    EXPECT_EQ(k.out_weight, 1.0f / 3.0f);
    EXPECT_EQ(k.weighted_mode, WeightedMode::None);
}

TEST(AnimationCurveTest, FewKeysAndOutsideTimesClamp) {
    // A curve without keys evaluates to 0, and one with a single key holds that value at every
    // time.
    EXPECT_EQ(AnimationCurve().evaluate(0.5f), 0.0f);
    const AnimationCurve single({Keyframe{1.0f, 7.0f}});
    for (float t : {-10.0f, 1.0f, 10.0f}) {
        EXPECT_EQ(single.evaluate(t), 7.0f) << t;
    }
    const AnimationCurve line = AnimationCurve::linear(1.0f, 2.0f, 3.0f, 6.0f);
    EXPECT_EQ(line.evaluate(-5.0f), 2.0f);
    EXPECT_EQ(line.evaluate(1.0f), 2.0f);
    EXPECT_EQ(line.evaluate(3.0f), 6.0f);
    EXPECT_EQ(line.evaluate(50.0f), 6.0f) << "no wrapping past the last key";
    // NaN is neither before nor after a key, so no segment fits it. The first key's value comes
    // back instead of NaN.
    EXPECT_EQ(line.evaluate(std::numeric_limits<float>::quiet_NaN()), 2.0f);
}

TEST(AnimationCurveTest, HermiteUsesTangentsScaledBySegmentLength) {
    // dt = 2, so the tangents 2 and -1 become 4 and -2 on the unit segment:
    // at s = 0.5: 0.5 * 0 + 0.125 * 4 + 0.5 * 1 - 0.125 * -2 = 1.25.
    const AnimationCurve c({Keyframe{0.0f, 0.0f, 0.0f, 2.0f}, Keyframe{2.0f, 1.0f, -1.0f, 0.0f}});
    EXPECT_FLOAT_EQ(c.evaluate(1.0f), 1.25f);
    // at s = 0.25: h10 = 0.140625, h01 = 0.15625, h11 = -0.046875 -> 0.5625 + 0.15625 + 0.09375.
    EXPECT_FLOAT_EQ(c.evaluate(0.5f), 0.8125f);
}

TEST(AnimationCurveTest, FactoryCurves) {
    const AnimationCurve line = AnimationCurve::linear(0.0f, 0.0f, 2.0f, 1.0f);
    const AnimationCurve ease = AnimationCurve::ease_in_out(0.0f, 0.0f, 2.0f, 1.0f);
    const AnimationCurve flat = AnimationCurve::constant(0.0f, 1.0f, 3.0f);
    struct Case {
        float t;
        float line;
        float ease;
    };
    // The ease column is s * s * (3 - 2s) with s = t / 2: at t = 0.5, s = 0.25 and 0.0625 * 2.5 =
    // 0.15625. The line column is s itself.
    const Case cases[] = {{0.5f, 0.25f, 0.15625f}, {1.0f, 0.5f, 0.5f}, {1.5f, 0.75f, 0.84375f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_FLOAT_EQ(line.evaluate(c.t), c.line);
        EXPECT_FLOAT_EQ(ease.evaluate(c.t), c.ease);
        EXPECT_EQ(flat.evaluate(c.t), 3.0f);
    }
    EXPECT_EQ(AnimationCurve::linear(1.0f, 4.0f, 1.0f, 4.0f).length(), 1) << "equal times keep one key";
}

TEST(AnimationCurveTest, InfiniteTangentHoldsTheLeftValue) {
    // An infinite slope cannot enter the Hermite sum, so the segment holds its left value, 1,
    // right up to the next key. At time 1 exactly the new key's 5 applies.
    const AnimationCurve out_step({Keyframe{0.0f, 1.0f, 0.0f, kInf}, Keyframe{1.0f, 5.0f}, Keyframe{2.0f, 3.0f}});
    EXPECT_EQ(out_step.evaluate(0.3f), 1.0f);
    EXPECT_EQ(out_step.evaluate(0.999f), 1.0f);
    EXPECT_EQ(out_step.evaluate(1.0f), 5.0f);
    // Flat tangents between 5 and 3 put the midpoint at 4.
    EXPECT_GT(out_step.evaluate(1.5f), 3.0f) << "the next segment is smooth again";

    // One infinite tangent on either side of the segment is enough, and a negative one steps just
    // as a positive one does.
    const AnimationCurve in_step({Keyframe{0.0f, 1.0f}, Keyframe{1.0f, 5.0f, -kInf, 0.0f}});
    EXPECT_EQ(in_step.evaluate(0.5f), 1.0f);
}

TEST(AnimationCurveTest, ClickAnimationCurvePeaksAtItsMiddleKey) {
    // The fields run time, value, in tangent, out tangent, in weight, out weight.
    const AnimationCurve c({Keyframe{0.0f, 1.0f, 1.485121f, 1.485121f, 0.0f, 0.1287549f},
                            Keyframe{0.2984212f, 1.200003f, 0.01557483f, 0.01557483f, 0.3333333f, 0.05951206f},
                            Keyframe{1.0f, 1.0f, -0.5665656f, -0.5665656f, 0.09043368f, 0.0f}});
    EXPECT_NEAR(c.evaluate(0.2984212f), 1.2f, 1e-4f);
    EXPECT_EQ(c.evaluate(0.0f), 1.0f);
    EXPECT_EQ(c.evaluate(1.0f), 1.0f);
    // Weighted mode none: the stored weights are ignored, so the first
    // segment is plain Hermite. Hand-computed at s = 0.5 with dt = 0.2984212.
    const float dt = 0.2984212f;
    // At s = 0.5 both values weigh 0.5 and the tangents 0.125 and -0.125, each tangent scaled by
    // dt. The sum is about 1.1548.
    const float expected = 0.5f * 1.0f + 0.125f * 1.485121f * dt + 0.5f * 1.200003f - 0.125f * 0.01557483f * dt;
    EXPECT_FLOAT_EQ(c.evaluate(dt * 0.5f), expected);
    for (float t = 0.0f; t <= 1.0f; t += 0.05f) {
        EXPECT_GE(c.evaluate(t), 0.99f) << t;
        EXPECT_LE(c.evaluate(t), 1.21f) << t;
    }
}

TEST(AnimationCurveTest, WeightedSidesFollowTheBezier) {
    // Control points (0,0) (0.5,0) (0.5,1) (1,1). At u = 0.25 the Bezier is
    // at x = 0.296875, y = 0.15625; plain Hermite there would give 0.2120743.
    Keyframe k0{0.0f, 0.0f, 0.0f, 0.0f, 1.0f / 3.0f, 0.5f, WeightedMode::Out};
    // An out weight of 0.5 puts the second control point at x = 0.5, and an in weight of 0.5 puts
    // the third at 1 - 0.5. The zero tangents leave their heights at 0 and 1.
    Keyframe k1{1.0f, 1.0f, 0.0f, 0.0f, 0.5f, 1.0f / 3.0f, WeightedMode::In};
    const AnimationCurve both({k0, k1});
    // The time passed in is the Bezier's x, not its parameter, so evaluate has to find u = 0.25
    // from x before it can read y.
    EXPECT_NEAR(both.evaluate(0.296875f), 0.15625f, 1e-6f);
    EXPECT_NEAR(both.evaluate(0.5f), 0.5f, 1e-6f);

    // Only the out side weighted: the in side acts as weight 1/3 whatever it stores.
    k1.weighted_mode = WeightedMode::None;
    // A weight far from 1/3 would show in the result if it were read despite the mode.
    k1.in_weight = 0.9f;
    const AnimationCurve out_only({k0, k1});
    Keyframe k1_third = k1;
    k1_third.in_weight = 1.0f / 3.0f;
    k1_third.weighted_mode = WeightedMode::In;
    const AnimationCurve out_only_explicit({k0, k1_third});
    EXPECT_NEAR(out_only.evaluate(0.4f), out_only_explicit.evaluate(0.4f), 1e-6f);
    // The third control point now sits at x = 2/3 instead of 0.5, so the two curves part.
    EXPECT_NE(out_only.evaluate(0.4f), both.evaluate(0.4f));
}

TEST(AnimationCurveTest, ThirdWeightsReproduceHermite) {
    const Keyframe h0{0.0f, 1.0f, 0.0f, 3.0f};
    const Keyframe h1{2.0f, -1.0f, 0.5f, 0.0f};
    Keyframe w0 = h0;
    Keyframe w1 = h1;
    // With both weights at 1/3 the control points lie at even thirds, x equals u, and the Bezier
    // becomes the Hermite cubic. Only rounding from solving for u may remain, hence the tolerance.
    w0.weighted_mode = WeightedMode::Both;
    w1.weighted_mode = WeightedMode::Both;
    const AnimationCurve hermite({h0, h1});
    const AnimationCurve weighted({w0, w1});
    for (float t : {0.1f, 0.5f, 0.77f, 1.3f, 1.95f}) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(weighted.evaluate(t), hermite.evaluate(t), 1e-5f);
    }
}

TEST(AnimationCurveTest, KeysStaySortedAndDuplicateTimesAreRefused) {
    AnimationCurve c;
    // add_key returns the index at which the key lands after sorting. Time 0 goes in before time
    // 2, and time 1 then goes between them.
    EXPECT_EQ(c.add_key(2.0f, 20.0f), 0);
    EXPECT_EQ(c.add_key(0.0f, 0.0f), 0);
    EXPECT_EQ(c.add_key(1.0f, 10.0f), 1);
    EXPECT_EQ(c.add_key(1.0f, 99.0f), -1);
    ASSERT_EQ(c.length(), 3);
    EXPECT_EQ(c.key(1).value, 10.0f);
    // The result is the key's index after the move: times 0, 1, 2 become 1, 2, 3, so the moved key
    // ends at 2.
    EXPECT_EQ(c.move_key(0, Keyframe{3.0f, 30.0f}), 2);
    EXPECT_EQ(c.key(0).time, 1.0f);
    EXPECT_EQ(c.move_key(0, Keyframe{2.0f, 0.0f}), -1) << "time taken by another key";
    EXPECT_EQ(c.move_key(9, Keyframe{5.0f, 0.0f}), -1);
    // An index out of range is ignored, so the two calls together take away one key.
    c.remove_key(9);
    c.remove_key(0);
    EXPECT_EQ(c.length(), 2);

    c.set_keys({Keyframe{5.0f, 1.0f}, Keyframe{-1.0f, 2.0f}, Keyframe{2.0f, 3.0f}});
    EXPECT_EQ(c.key(0).time, -1.0f);
    EXPECT_EQ(c.key(2).time, 5.0f);
    EXPECT_EQ(c.evaluate(-2.0f), 2.0f);
    EXPECT_EQ(c.evaluate(2.0f), 3.0f);
}

TEST(AnimationCurveTest, KeysSharingATimeJumpWithoutDividingByZero) {
    // Unlike add_key, the constructor keeps both keys at time 1. The first ends the ramp, giving
    // 0.5 at its middle, and the second supplies the value from time 1 on.
    const AnimationCurve c({Keyframe{0.0f, 0.0f}, Keyframe{1.0f, 1.0f}, Keyframe{1.0f, 5.0f}, Keyframe{2.0f, 5.0f}});
    EXPECT_FLOAT_EQ(c.evaluate(0.5f), 0.5f);
    EXPECT_EQ(c.evaluate(1.0f), 5.0f);
    EXPECT_EQ(c.evaluate(1.5f), 5.0f);
}

}  // namespace
}  // namespace engine
