#pragma once
// One key of an AnimationCurve.

namespace engine {

/// Which sides of a key use their weight; an unweighted side behaves as
/// weight 1/3, which is exactly the plain Hermite segment.
enum class WeightedMode { None, In, Out, Both };

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float in_tangent = 0.0f;   ///< slope arriving at this key (value per time)
    float out_tangent = 0.0f;  ///< slope leaving this key
    float in_weight = 1.0f / 3.0f;
    float out_weight = 1.0f / 3.0f;
    WeightedMode weighted_mode = WeightedMode::None;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float in_tangent_, float out_tangent_)
        : time(time_), value(value_), in_tangent(in_tangent_), out_tangent(out_tangent_) {}
    constexpr Keyframe(float time_, float value_, float in_tangent_, float out_tangent_, float in_weight_,
                       float out_weight_, WeightedMode mode = WeightedMode::None)
        : time(time_),
          value(value_),
          in_tangent(in_tangent_),
          out_tangent(out_tangent_),
          in_weight(in_weight_),
          out_weight(out_weight_),
          weighted_mode(mode) {}

    [[nodiscard]] constexpr bool in_weighted() const {
        return weighted_mode == WeightedMode::In || weighted_mode == WeightedMode::Both;
    }
    [[nodiscard]] constexpr bool out_weighted() const {
        return weighted_mode == WeightedMode::Out || weighted_mode == WeightedMode::Both;
    }

    friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

}  // namespace engine
