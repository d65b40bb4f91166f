/*
 * Pins down the easing curves and what is built on them, using exact float comparison wherever
 * rounding is part of the contract. One table of expected values is run through both ways of
 * reaching a curve, lookup by type and the function array, so the two cannot drift apart. Later
 * tests join two curves into one and sample curves into animation keys; their expected numbers
 * follow from the same single-curve values. Inputs outside the usual range are covered too: ratios
 * are passed through unclamped, while type values outside the enumeration throw.
 */
#include "framework/tween/EaseUtil.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/math/AnimationCurve.h"

namespace Kavendro::Util {
namespace {

// The quarter points are exact in binary, while 0.1 and 0.9 are not, so those two expose
// differences in rounding. Position i here pairs with expected[i] in each table row, so the two
// lists must change together.
constexpr std::array<float, 7> kPoints = {0.0f, 0.1f, 0.25f, 0.5f, 0.75f, 0.9f, 1.0f};

// A row's place in the table matters as well as its type, because the test uses the row index to
// pick from EaseUtil::Functions.
struct CurveCase {
    EaseType type;
    const char* name;
    std::array<float, 7> expected;  // at kPoints, bit-exact
};

// Worked out independently of this code, following each curve's mix of float
// and double steps; a curve that drifts to the other precision fails here.
constexpr CurveCase kCurves[] = {
    {EaseType::Linear, "Linear", {0.0f, 0.100000001f, 0.25f, 0.5f, 0.75f, 0.899999976f, 1.0f}},
    {EaseType::SineIn, "SineIn", {0.0f, 0.0123116598f, 0.076120466f, 0.292893231f, 0.617316544f, 0.843565524f, 1.0f}},
    {EaseType::SineOut, "SineOut", {0.0f, 0.156434461f, 0.382683426f, 0.707106769f, 0.923879504f, 0.987688363f, 1.0f}},
    {EaseType::QuadIn, "QuadIn", {0.0f, 0.0100000007f, 0.0625f, 0.25f, 0.5625f, 0.809999943f, 1.0f}},
    {EaseType::QuadOut, "QuadOut", {0.0f, 0.189999998f, 0.4375f, 0.75f, 0.9375f, 0.99000001f, 1.0f}},
    {EaseType::CubicIn, "CubicIn", {0.0f, 0.00100000005f, 0.015625f, 0.125f, 0.421875f, 0.728999913f, 1.0f}},
    {EaseType::CubicOut, "CubicOut", {0.0f, 0.271000087f, 0.578125f, 0.875f, 0.984375f, 0.999000013f, 1.0f}},
    {EaseType::QuartIn, "QuartIn", {0.0f, 0.000100000005f, 0.00390625f, 0.0625f, 0.31640625f, 0.656099916f, 1.0f}},
    {EaseType::QuartOut, "QuartOut", {-0.0f, 0.343900084f, 0.68359375f, 0.9375f, 0.99609375f, 0.999899983f, 1.0f}},
    {EaseType::QuintIn, "QuintIn", {0.0f, 1.00000007e-05f, 0.0009765625f, 0.03125f, 0.237304688f, 0.590489924f, 1.0f}},
    {EaseType::QuintOut, "QuintOut", {0.0f, 0.409510076f, 0.762695312f, 0.96875f, 0.999023438f, 0.999989986f, 1.0f}},
    {EaseType::ExpoIn, "ExpoIn", {0.0009765625f, 0.001953125f, 0.00552427163f, 0.03125f, 0.176776692f, 0.499999911f, 1.0f}},
    {EaseType::ExpoOut, "ExpoOut", {0.0f, 0.5f, 0.823223293f, 0.96875f, 0.994475722f, 0.998046875f, 0.999023438f}},
    {EaseType::CircIn, "CircIn", {-0.0f, 0.00501255831f, 0.0317541622f, 0.133974597f, 0.338562161f, 0.564110041f, 1.0f}},
    {EaseType::CircOut, "CircOut", {0.0f, 0.435889959f, 0.661437809f, 0.866025388f, 0.968245864f, 0.994987428f, 1.0f}},
    {EaseType::BackIn, "BackIn", {-0.0f, -0.0143142212f, -0.0641365647f, -0.087697506f, 0.182590306f, 0.59117192f, 1.0f}},
    {EaseType::BackOut, "BackOut", {0.0f, 0.40882808f, 0.817409694f, 1.08769751f, 1.06413651f, 1.01431417f, 1.0f}},
    {EaseType::ElasticIn, "ElasticIn", {-0.000488280552f, 0.001953125f, -0.00552427163f, -0.0156250112f, 0.0883883163f, -0.250000149f, 1.0f}},
    {EaseType::ElasticOut, "ElasticOut", {0.0f, 1.25f, 0.911611676f, 1.015625f, 1.00552428f, 0.998046875f, 1.00048828f}},
    {EaseType::BounceIn, "BounceIn", {-2.38418579e-07f, 0.0118752718f, 0.0273435712f, 0.234374702f, 0.52734375f, 0.924374938f, 1.0f}},
    {EaseType::BounceOut, "BounceOut", {0.0f, 0.0756250024f, 0.47265625f, 0.765625298f, 0.972656429f, 0.988124728f, 1.00000024f}},
};

TEST(EaseUtilTest, EveryCurveGivesItsExactValueAtFixedPoints)
{
    // Adding a curve without a row here stops the build instead of leaving the curve untested.
    static_assert(std::size(kCurves) == EaseUtil::kCount);
    for (std::size_t index = 0; index < std::size(kCurves); ++index) {
        const CurveCase& curve = kCurves[index];
        SCOPED_TRACE(curve.name);
        // Functions is indexed by position below, so a misplaced row would compare one curve with
        // another's numbers. The fatal assert ends the test before that happens.
        ASSERT_EQ(static_cast<int>(curve.type), static_cast<int>(index)) << "table order follows the enumeration";
        for (std::size_t i = 0; i < kPoints.size(); ++i) {
            SCOPED_TRACE(kPoints[i]);
            // The comparison has no tolerance, but it treats -0.0f and 0.0f as equal.
            EXPECT_EQ(EaseUtil::Interpolate(curve.type, kPoints[i]), curve.expected[i]);
            EXPECT_EQ(EaseUtil::Functions[index](kPoints[i]), curve.expected[i]);
        }
    }
}

TEST(EaseUtilTest, EndPointsKeepTheirTunedOffsets)
{
    // The exponential curves stop 2^-10 short of their ideal ends: ExpoIn starts at 1/1024 and
    // ExpoOut finishes at 1 - 1/1024. Snapping these to 0 and 1 would change the values callers
    // get.
    EXPECT_EQ(EaseUtil::ExpoIn(0.0f), 0.0009765625f);
    EXPECT_EQ(EaseUtil::ExpoOut(1.0f), 0.9990234375f);
    EXPECT_NEAR(EaseUtil::ElasticOut(1.0f), 1.000488f, 1e-6f);
    EXPECT_NEAR(EaseUtil::ElasticIn(0.0f), -0.000488f, 1e-6f);
    // The six-decimal breakpoints leave the bounce a hair past its ends.
    EXPECT_EQ(EaseUtil::Interpolate(EaseType::BounceOut, 1.0f), 1.0000002f);
    // BounceIn mirrors BounceOut, so the overshoot at 1 comes back here with its sign turned: 1 -
    // 1.00000024 is about -0.00000024.
    EXPECT_EQ(EaseUtil::Interpolate(EaseType::BounceIn, 0.0f), -0x1p-22f);  // about -0.0000002
    EXPECT_GT(EaseUtil::BounceOut(1.0f), 1.0f);
    EXPECT_NEAR(EaseUtil::Interpolate(EaseType::BackIn, 0.5f), -0.0877f, 1e-4f);
}

TEST(EaseUtilTest, RatiosOutsideTheRangeAreNotClamped)
{
    EXPECT_EQ(EaseUtil::Interpolate(EaseType::QuadIn, 2.0f), 4.0f);
    EXPECT_EQ(EaseUtil::Interpolate(EaseType::Linear, -0.5f), -0.5f);
    // CircIn takes the square root of 1 - t * t. At 1.5 that is -1.25, so the result is NaN, not a
    // clamped 1.
    EXPECT_TRUE(std::isnan(EaseUtil::Interpolate(EaseType::CircIn, 1.5f)));
}

TEST(EaseUtilTest, JoinedAtTheMiddleTheSecondCurveWinsTheTie)
{
    for (float t : {0.0f, 0.2f, 0.5f, 0.7f, 1.0f}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(EaseUtil::Interpolate(EaseType::Linear, EaseType::Linear, t), t);
    }
    EXPECT_EQ(EaseUtil::Interpolate(EaseType::QuadIn, EaseType::QuadOut, 0.25f), 0.125f);
    EXPECT_EQ(EaseUtil::Interpolate(EaseType::QuadIn, EaseType::QuadOut, 0.75f), 0.875f);
    // At exactly 0.5 the second curve runs from its start: 0.5 * ExpoIn(0) + 0.5.
    EXPECT_EQ(EaseUtil::Interpolate(EaseType::Linear, EaseType::ExpoIn, 0.5f), 0.5f * 0.0009765625f + 0.5f);
}

TEST(EaseUtilTest, JoinedAtAPointSplitsTheRangeThere)
{
    // Up to p the first curve is squeezed into [0, p]...
    EXPECT_FLOAT_EQ(EaseUtil::Interpolate(EaseType::QuadIn, EaseType::Linear, 0.125f, 0.25f), 0.25f * 0.25f);
    // ...after it the second fills [p, 1], and the tie at p goes to the second.
    EXPECT_EQ(EaseUtil::Interpolate(EaseType::ExpoIn, EaseType::Linear, 0.25f, 0.25f), 0.25f);
    // The second curve sees (0.625 - 0.25) / 0.75 = 0.5, and QuadIn makes that 0.25. Scaling by
    // 0.75 and adding 0.25 gives 0.4375.
    EXPECT_FLOAT_EQ(EaseUtil::Interpolate(EaseType::Linear, EaseType::QuadIn, 0.625f, 0.25f),
                    0.75f * 0.25f + 0.25f);
    // With the join at 1 the first curve has the whole range. At t = 1 the tie still goes to the
    // second curve, whose span is empty, so its ratio is 0 / 0 and the next check expects NaN.
    EXPECT_EQ(EaseUtil::Interpolate(EaseType::QuadIn, EaseType::QuadIn, 0.5f, 1.0f), 0.25f);
    EXPECT_TRUE(std::isnan(EaseUtil::Interpolate(EaseType::QuadIn, EaseType::QuadIn, 1.0f, 1.0f)));
}

TEST(EaseUtilTest, UnknownTypeRaisesAnIndexError)
{
    // The enumeration runs from 0 to 20, so 21 is the first value past its end.
    EXPECT_THROW((void)EaseUtil::Interpolate(static_cast<EaseType>(21), 0.5f), std::out_of_range);
    EXPECT_THROW((void)EaseUtil::Interpolate(static_cast<EaseType>(-1), 0.5f), std::out_of_range);
    // At 0.5 the second curve is the one in use, so the bad type sits where it is needed.
    EXPECT_THROW((void)EaseUtil::Interpolate(EaseType::Linear, static_cast<EaseType>(99), 0.5f), std::out_of_range);
}

std::vector<float> key_times(const engine::AnimationCurve& curve)
{
    std::vector<float> times;
    for (const engine::Keyframe& key : curve.keys()) {
        times.push_back(key.time);
    }
    return times;
}

TEST(EaseUtilTest, SamplerSpacesKeysByOneOverCountWithTheLastAtOne)
{
    // Keys are spaced 1 / key_count apart, not 1 / (key_count - 1), and the last is moved to 1.
    // Four keys therefore give 0, 0.25, 0.5 and 1, with none at 0.75. Counts of 0 and 1 are raised
    // to two keys.
    struct Case {
        std::uint16_t key_count;
        std::vector<float> times;
    };
    const Case cases[] = {
        {0, {0.0f, 1.0f}},
        {1, {0.0f, 1.0f}},
        {3, {0.0f, static_cast<float>(1.0 / 3.0), 1.0f}},
        {4, {0.0f, 0.25f, 0.5f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key_count);
        // The curve arrives with content of its own, so an exact match of the key times shows that
        // sampling replaces the old keys.
        engine::AnimationCurve curve = engine::AnimationCurve::linear(0.0f, 5.0f, 2.0f, 7.0f);
        EaseUtil::ToAnimationCurve(curve, EaseType::QuadIn, c.key_count);
        EXPECT_EQ(key_times(curve), c.times);
        for (const engine::Keyframe& key : curve.keys()) {
            EXPECT_EQ(key.value, EaseUtil::QuadIn(key.time));
            EXPECT_EQ(key.in_tangent, 0.0f);
            EXPECT_EQ(key.out_tangent, 0.0f);
            // The call above names no weighting, so Both is the default being checked.
            EXPECT_EQ(key.weighted_mode, engine::WeightedMode::Both);
        }
    }
}

TEST(EaseUtilTest, SamplerWritesJoinedCurvesAndTheChosenWeighting)
{
    engine::AnimationCurve curve = engine::AnimationCurve::constant(0.0f, 1.0f, 0.0f);
    EaseUtil::ToAnimationCurve(curve, EaseType::QuadIn, EaseType::QuadOut, 4, engine::WeightedMode::None);
    ASSERT_EQ(curve.length(), 4);
    // Key 1 of 4 lies at 0.25, where the joined curve gives 0.125.
    EXPECT_EQ(curve.key(1).value, 0.125f);
    EXPECT_EQ(curve.key(1).weighted_mode, engine::WeightedMode::None);

    // Here 0.25 is the join point and 2 the key count. The second call also shrinks the curve from
    // four keys to two.
    EaseUtil::ToAnimationCurve(curve, EaseType::Linear, EaseType::Linear, 0.25f, 2);
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.key(1).value, 1.0f);
}

TEST(EaseUtilTest, SamplerFillsAFreshCurveThatHasNoKeysYet)
{
    // The usual call hands in a newly made curve; it must come back sampled.
    engine::AnimationCurve curve;
    EXPECT_NO_THROW(EaseUtil::ToAnimationCurve(curve, EaseType::BounceOut, 8));
    ASSERT_EQ(curve.length(), 8);
    // Even spacing would put the eighth key at 7/8; it is moved to 1. Its value is compared with
    // BounceOut(1.0f), which is slightly above 1.
    EXPECT_EQ(curve.key(7).time, 1.0f);
    EXPECT_EQ(curve.key(7).value, EaseUtil::BounceOut(1.0f));
}

}  // namespace
}  // namespace Kavendro::Util
