#pragma once
// The framework's ease curves: ratio in (0 at the start, 1 at the end), eased
// ratio out. The precision of each curve is part of its contract: tweens and
// the stack swing of carried items must land on the same floats on every
// device, so some curves go through double and some stay in float on purpose.
// Nothing is clamped: a ratio outside 0..1 gives the curve's extension.

#include <array>
#include <cstdint>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Keyframe.h"

namespace Kavendro::Util {

enum class EaseType : int {
    Linear = 0,
    SineIn = 1,
    SineOut = 2,
    QuadIn = 3,
    QuadOut = 4,
    CubicIn = 5,
    CubicOut = 6,
    QuartIn = 7,
    QuartOut = 8,
    QuintIn = 9,
    QuintOut = 10,
    ExpoIn = 11,
    ExpoOut = 12,
    CircIn = 13,
    CircOut = 14,
    BackIn = 15,
    BackOut = 16,
    ElasticIn = 17,
    ElasticOut = 18,
    BounceIn = 19,
    BounceOut = 20,
};

class EaseUtil {
public:
    EaseUtil() = delete;

    using Function = float (*)(float);
    static constexpr int kCount = 21;

    [[nodiscard]] static float Linear(float t);
    [[nodiscard]] static float SineIn(float t);
    [[nodiscard]] static float SineOut(float t);
    [[nodiscard]] static float QuadIn(float t);
    [[nodiscard]] static float QuadOut(float t);
    [[nodiscard]] static float CubicIn(float t);
    [[nodiscard]] static float CubicOut(float t);
    [[nodiscard]] static float QuartIn(float t);
    [[nodiscard]] static float QuartOut(float t);
    [[nodiscard]] static float QuintIn(float t);
    [[nodiscard]] static float QuintOut(float t);
    [[nodiscard]] static float ExpoIn(float t);
    [[nodiscard]] static float ExpoOut(float t);
    [[nodiscard]] static float CircIn(float t);
    [[nodiscard]] static float CircOut(float t);
    [[nodiscard]] static float BackIn(float t);
    [[nodiscard]] static float BackOut(float t);
    [[nodiscard]] static float ElasticIn(float t);
    [[nodiscard]] static float ElasticOut(float t);
    [[nodiscard]] static float BounceIn(float t);
    [[nodiscard]] static float BounceOut(float t);

    /// The curve of each EaseType at the index of its value.
    static const std::array<Function, kCount> Functions;

    /// Throws std::out_of_range for a type outside 0..20.
    [[nodiscard]] static Function Get(EaseType type);

    [[nodiscard]] static float Interpolate(EaseType type, float t);
    /// A over the first half, B over the second; t == 0.5 already uses B.
    [[nodiscard]] static float Interpolate(EaseType typeA, EaseType typeB, float t);
    /// A up to p, B after it; t == p already uses B. p == 1 gives NaN from t >= 1.
    [[nodiscard]] static float Interpolate(EaseType typeA, EaseType typeB, float t, float p);

    /// Replaces every key of the curve, a fresh keyless one included, by
    /// keyCount samples (at least 2) at times i / keyCount and a last key at
    /// exactly 1.
    static void ToAnimationCurve(engine::AnimationCurve& curve, EaseType type, std::uint16_t keyCount,
                                 engine::WeightedMode weightedMode = engine::WeightedMode::Both);
    static void ToAnimationCurve(engine::AnimationCurve& curve, EaseType typeA, EaseType typeB,
                                 std::uint16_t keyCount,
                                 engine::WeightedMode weightedMode = engine::WeightedMode::Both);
    static void ToAnimationCurve(engine::AnimationCurve& curve, EaseType typeA, EaseType typeB, float p,
                                 std::uint16_t keyCount,
                                 engine::WeightedMode weightedMode = engine::WeightedMode::Both);

private:
    template <class F>
    static void Sample(engine::AnimationCurve& curve, std::uint16_t keyCount, engine::WeightedMode weightedMode,
                       F&& f);

    static constexpr double PI_HALF = 1.5707963267948966;
    static constexpr double TAU = 6.283185307179586;
};

}  // namespace Kavendro::Util
