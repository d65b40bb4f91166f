#pragma once
// A value over time, as a list of keys joined by cubic segments: Hermite
// from the key tangents, or a cubic Bezier where a side is weighted.

#include <cstddef>
#include <span>
#include <vector>

#include "engine/math/Keyframe.h"

namespace engine {

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in any order; they are sorted by time (stably).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1); both keys carry its slope.
    /// Equal times give the single key (t0, v1).
    [[nodiscard]] static AnimationCurve linear(float t0, float v0, float t1, float v1);
    /// Flat tangents at both ends: slow start, slow finish.
    [[nodiscard]] static AnimationCurve ease_in_out(float t0, float v0, float t1, float v1);
    /// A flat line at `value` between t0 and t1.
    [[nodiscard]] static AnimationCurve constant(float t0, float t1, float value);

    /// Replaces every key; they are sorted by time (stably).
    void set_keys(std::vector<Keyframe> keys);
    [[nodiscard]] std::span<const Keyframe> keys() const { return keys_; }
    [[nodiscard]] const Keyframe& key(std::size_t index) const { return keys_.at(index); }
    /// Number of keys.
    [[nodiscard]] int length() const { return static_cast<int>(keys_.size()); }

    /// Inserts in time order and returns the new key's index; a key at a
    /// time already present is refused with -1, leaving the curve unchanged.
    int add_key(const Keyframe& key);
    int add_key(float time, float value) { return add_key(Keyframe{time, value}); }
    /// Replaces key `index` and re-sorts; returns its new index, or -1 for a
    /// bad index or a time taken by another key.
    int move_key(std::size_t index, const Keyframe& key);
    /// Out-of-range indexes are ignored.
    void remove_key(std::size_t index);

    /// The curve at time t. No keys: 0. One key: its value. Before the first
    /// or after the last key: that key's value (no wrapping). NaN t reads the
    /// first key.
    [[nodiscard]] float evaluate(float t) const;

private:
    [[nodiscard]] static float evaluate_segment(const Keyframe& k0, const Keyframe& k1, float t);

    std::vector<Keyframe> keys_;
};

}  // namespace engine
