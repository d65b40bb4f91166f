/*
 * Computes the ease curves and serves them through a table indexed by EaseType. Get checks the
 * type and returns a plain function pointer; the Interpolate overloads call one curve or join two,
 * and ToAnimationCurve samples the result into keys through Sample. Nothing here keeps mutable
 * state, so every result depends on the arguments alone.
 */
#include "framework/tween/EaseUtil.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Kavendro::Util {

namespace {

// Widening a float is exact, so curves that use this round to float only where they cast back.
double as_double(float v) { return static_cast<double>(v); }

}  // namespace

// The order must follow the EaseType values, since Get indexes by them. An initialiser one entry
// short would still compile and leave a null pointer at the end.
const std::array<EaseUtil::Function, EaseUtil::kCount> EaseUtil::Functions = {
    &EaseUtil::Linear,   &EaseUtil::SineIn,    &EaseUtil::SineOut,    &EaseUtil::QuadIn,    &EaseUtil::QuadOut,
    &EaseUtil::CubicIn,  &EaseUtil::CubicOut,  &EaseUtil::QuartIn,    &EaseUtil::QuartOut,  &EaseUtil::QuintIn,
    &EaseUtil::QuintOut, &EaseUtil::ExpoIn,    &EaseUtil::ExpoOut,    &EaseUtil::CircIn,    &EaseUtil::CircOut,
    &EaseUtil::BackIn,   &EaseUtil::BackOut,   &EaseUtil::ElasticIn,  &EaseUtil::ElasticOut, &EaseUtil::BounceIn,
    &EaseUtil::BounceOut,
};

float EaseUtil::Linear(float t) { return t; }

float EaseUtil::SineIn(float t) { return static_cast<float>(1.0 - std::cos(as_double(t) * PI_HALF)); }

float EaseUtil::SineOut(float t) { return static_cast<float>(std::sin(as_double(t) * PI_HALF)); }

float EaseUtil::QuadIn(float t) { return t * t; }

float EaseUtil::QuadOut(float t) { return -(t - 2.0f) * t; }

float EaseUtil::CubicIn(float t) { return static_cast<float>(std::pow(as_double(t), 3.0)); }

float EaseUtil::CubicOut(float t)
{
    const float u = t - 1.0f;
    return u * u * u + 1.0f;
}

float EaseUtil::QuartIn(float t) { return static_cast<float>(std::pow(as_double(t), 4.0)); }

// The cube is rounded to float before the last product, so folding this into one pow could change
// the final bits. For t = 0.5, u is -0.5, the cube -0.125 and the result 0.9375.
float EaseUtil::QuartOut(float t)
{
    const float u = t - 1.0f;
    const float cube = static_cast<float>(std::pow(as_double(u), 3.0));
    return -(u * cube - 1.0f);
}

float EaseUtil::QuintIn(float t) { return static_cast<float>(std::pow(as_double(t), 5.0)); }

float EaseUtil::QuintOut(float t)
{
    const float u = t - 1.0f;
    const float fourth = static_cast<float>(std::pow(as_double(u), 4.0));
    return u * fourth + 1.0f;
}

// Ends at exactly 1 but starts at 2^-10, about 0.00098, not at 0.
float EaseUtil::ExpoIn(float t)
{
    const float exponent = 10.0f * (t - 1.0f);
    return static_cast<float>(std::pow(2.0, as_double(exponent)));
}

float EaseUtil::ExpoOut(float t)
{
    const float exponent = -10.0f * t;
    const float power = static_cast<float>(std::pow(2.0, as_double(exponent)));
    return 1.0f - power;
}

// Real only for t in -1..1; beyond that the root's argument is negative and the result is NaN. For
// t = 0.6 the root is about 0.8 and the result about 0.2.
float EaseUtil::CircIn(float t)
{
    const float inner = 1.0f - t * t;
    return static_cast<float>(-(std::sqrt(as_double(inner)) - 1.0));
}

float EaseUtil::CircOut(float t)
{
    const float u = t - 1.0f;
    return std::sqrt(1.0f - u * u);
}

// Dips below 0 until t is about 0.63, then climbs to 1; t = 0.5 gives about -0.088.
float EaseUtil::BackIn(float t) { return t * t * (2.70158f * t - 1.70158f); }

float EaseUtil::BackOut(float t)
{
    const float u = t - 1.0f;
    return u * u * (2.70158f * u + 1.70158f) + 1.0f;
}

// Period and shift are float constants widened to double, as the curve was
// tuned with them; the exact decimals would move the end points.
float EaseUtil::ElasticIn(float t)
{
    const double period = as_double(0.3f);
    const double shift = as_double(0.075f);
    // u runs from -1 to 0. The shift is a quarter of the period, so at u = 0 the sine is at its
    // peak of 1 and the curve ends at 1.
    const double u = as_double(t) - 1.0;
    return static_cast<float>(std::sin((u - shift) * -TAU / period) * std::pow(2.0, 10.0 * u));
}

float EaseUtil::ElasticOut(float t)
{
    const double period = as_double(0.3f);
    const double shift = as_double(0.075f);
    // At v = 0 the sine is -1, which the final + 1.0 lifts to 0. The swing around 1 halves with
    // every 0.1 of t.
    const double v = as_double(t);
    return static_cast<float>(std::sin((v - shift) * TAU / period) * std::pow(2.0, -10.0 * v) + 1.0);
}

float EaseUtil::BounceIn(float t) { return 1.0f - BounceOut(1.0f - t); }

// The six-decimal breakpoints are the tuned values, not 1/2.75 and its kin.
float EaseUtil::BounceOut(float t)
{
    // Each arc is the same parabola, moved to its own centre and floor. For t = 0.5 the second arc
    // applies: u is about -0.0455 and the result about 0.766.
    constexpr float factor = 7.5625f;
    if (t < 0.363636f) {
        return factor * t * t;
    }
    if (t < 0.727273f) {
        const float u = t - 0.545455f;
        return factor * u * u + 0.75f;
    }
    if (t < 0.909091f) {
        const float u = t - 0.818182f;
        return factor * u * u + 0.9375f;
    }
    const float u = t - 0.954545f;
    return factor * u * u + 0.984375f;
}

EaseUtil::Function EaseUtil::Get(EaseType type)
{
    const int index = static_cast<int>(type);
    if (index < 0 || index >= kCount) {
        throw std::out_of_range("EaseUtil : ease type " + std::to_string(index) + " is outside the table");
    }
    return Functions[static_cast<std::size_t>(index)];
}

float EaseUtil::Interpolate(EaseType type, float t) { return Get(type)(t); }

float EaseUtil::Interpolate(EaseType typeA, EaseType typeB, float t)
{
    // Both types are looked up first, so a bad typeB throws even when t falls in A's half.
    const Function a = Get(typeA);
    const Function b = Get(typeB);
    if (t < 0.5f) {
        return 0.5f * a(2.0f * t);
    }
    return 0.5f * b(2.0f * t - 1.0f) + 0.5f;
}

float EaseUtil::Interpolate(EaseType typeA, EaseType typeB, float t, float p)
{
    const Function a = Get(typeA);
    const Function b = Get(typeB);
    // p is both the time and the value of the join. With p = 0.25, t = 0.625 and QuadIn as B, the
    // inner ratio is 0.5, B gives 0.25 and the result is 0.4375.
    if (t < p) {
        return p * a(t / p);
    }
    return (1.0f - p) * b((t - p) / (1.0f - p)) + p;
}

template <class F>
void EaseUtil::Sample(engine::AnimationCurve& curve, std::uint16_t keyCount, engine::WeightedMode weightedMode,
                      F&& f)
{
    const int n = keyCount < 2 ? 2 : static_cast<int>(keyCount);
    // Spaced by 1/n, not 1/(n - 1): the last gap is twice the others, as the
    // curves shipped with the game were sampled.
    const double step = 1.0 / static_cast<double>(n);
    std::vector<engine::Keyframe> keys;
    keys.reserve(static_cast<std::size_t>(n));
    // With n = 4 the loop makes keys at 0, 0.25 and 0.5, and the last key is added at 1.
    for (int i = 0; i < n - 1; ++i) {
        const float time = static_cast<float>(step * static_cast<double>(i));
        engine::Keyframe key(time, f(time));
        key.weighted_mode = weightedMode;
        keys.push_back(key);
    }
    engine::Keyframe last(1.0f, f(1.0f));
    last.weighted_mode = weightedMode;
    keys.push_back(last);
    // The keys are built aside and set in one call, so a throw while sampling leaves the curve as
    // it was.
    curve.set_keys(std::move(keys));
}

void EaseUtil::ToAnimationCurve(engine::AnimationCurve& curve, EaseType type, std::uint16_t keyCount,
                                engine::WeightedMode weightedMode)
{
    const Function ease = Get(type);
    Sample(curve, keyCount, weightedMode, [ease](float t) { return ease(t); });
}

void EaseUtil::ToAnimationCurve(engine::AnimationCurve& curve, EaseType typeA, EaseType typeB,
                                std::uint16_t keyCount, engine::WeightedMode weightedMode)
{
    (void)Get(typeA);
    (void)Get(typeB);
    Sample(curve, keyCount, weightedMode, [typeA, typeB](float t) { return Interpolate(typeA, typeB, t); });
}

// Keep p below 1: the last key is sampled at t = 1, where p == 1 divides zero by zero.
void EaseUtil::ToAnimationCurve(engine::AnimationCurve& curve, EaseType typeA, EaseType typeB, float p,
                                std::uint16_t keyCount, engine::WeightedMode weightedMode)
{
    (void)Get(typeA);
    (void)Get(typeB);
    Sample(curve, keyCount, weightedMode,
           [typeA, typeB, p](float t) { return Interpolate(typeA, typeB, t, p); });
}

}  // namespace Kavendro::Util
