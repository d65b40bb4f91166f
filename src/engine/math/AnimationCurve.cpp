/*
 * Stores keys in time order and computes the curve between them. The constructors and factories
 * pass through set_keys, and add_key and move_key insert at the sorted position, because evaluate
 * finds its segment by binary search. evaluate settles times at or outside the end keys itself and
 * hands the rest to evaluate_segment, which holds the left value, blends by Hermite or solves a
 * Bezier.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// With both weights at one third, x(u) reduces to u and the Bezier matches the Hermite form.
constexpr float kDefaultWeight = 1.0f / 3.0f;

bool earlier(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// Bezier parameter u with x(u) = s for the normalised x control points
// 0, a, 1 - b, 1. With a and b in [0, 1] x is monotonic, so the root is
// unique; Newton converges fast and bisection guards it where x' is flat.
double solve_bezier_x(double s, double a, double b) {
    const double c1 = 3.0 * a;
    const double c2 = 3.0 * (1.0 - b);
    auto x_at = [&](double u) {
        const double v = 1.0 - u;
        return c1 * v * v * u + c2 * v * u * u + u * u * u;
    };
    auto dx_at = [&](double u) {
        const double v = 1.0 - u;
        return c1 * (v * v - 2.0 * u * v) + c2 * (2.0 * u * v - u * u) + 3.0 * u * u;
    };
    // The root stays between lo and hi: x runs from 0 to 1 and rises, so a positive error means u
    // is too large.
    double lo = 0.0;
    double hi = 1.0;
    double u = s;
    for (int i = 0; i < 64; ++i) {
        const double err = x_at(u) - s;
        if (std::fabs(err) < 1e-12) {
            break;
        }
        if (err > 0.0) {
            hi = u;
        } else {
            lo = u;
        }
        const double slope = dx_at(u);
        // On a flat slope, lo - 1 is a deliberate out-of-bracket value that makes the next test
        // fall back to halving.
        double next = slope > 1e-12 ? u - err / slope : lo - 1.0;
        if (!(next > lo && next < hi)) {
            next = 0.5 * (lo + hi);
        }
        u = next;
    }
    return u;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { set_keys(std::move(keys)); }

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
    // Equal times would make the slope divide by zero.
    if (t1 == t0) {
        return AnimationCurve({Keyframe{t0, v1}});
    }
    const float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe{t0, v0, 0.0f, slope}, Keyframe{t1, v1, slope, 0.0f}});
}

AnimationCurve AnimationCurve::ease_in_out(float t0, float v0, float t1, float v1) {
    return AnimationCurve({Keyframe{t0, v0}, Keyframe{t1, v1}});
}

AnimationCurve AnimationCurve::constant(float t0, float t1, float value) {
    return AnimationCurve({Keyframe{t0, value}, Keyframe{t1, value}});
}

void AnimationCurve::set_keys(std::vector<Keyframe> keys) {
    // Keys sharing a time are kept here, in their given order, unlike in add_key. They form a
    // jump: with values 2 and 5 at an inner time, the curve approaches 2 and reads 5 from that
    // time on.
    std::stable_sort(keys.begin(), keys.end(), earlier);
    keys_ = std::move(keys);
}

int AnimationCurve::add_key(const Keyframe& key) {
    // Finds the first key not earlier than the new one, so a key with the same time can only be at
    // this position.
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key, earlier);
    if (at != keys_.end() && at->time == key.time) {
        return -1;
    }
    // Insertion may move the storage, so spans from keys() and references from key() do not
    // survive it.
    const auto inserted = keys_.insert(at, key);
    return static_cast<int>(inserted - keys_.begin());
}

int AnimationCurve::move_key(std::size_t index, const Keyframe& key) {
    if (index >= keys_.size()) {
        return -1;
    }
    // Checked before the erase, so a refusal leaves the curve intact. Skipping the key's own index
    // lets it keep its time while its value changes. With times 0, 1 and 2, moving index 0 to 1.5
    // returns 1.
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (i != index && keys_[i].time == key.time) {
            return -1;
        }
    }
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(index));
    return add_key(key);
}

void AnimationCurve::remove_key(std::size_t index) {
    if (index < keys_.size()) {
        keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

float AnimationCurve::evaluate(float t) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    // NaN fails every comparison, so the search below would run to the end and leave no right-hand
    // key.
    if (std::isnan(t) || t <= keys_.front().time) {
        return keys_.front().value;
    }
    if (t >= keys_.back().time) {
        return keys_.back().value;
    }
    // First key strictly after t; keys sharing a time are thereby skipped,
    // so the segment found always has a positive length.
    const auto right = std::upper_bound(keys_.begin(), keys_.end(), t,
                                        [](float time, const Keyframe& k) { return time < k.time; });
    return evaluate_segment(*(right - 1), *right, t);
}

float AnimationCurve::evaluate_segment(const Keyframe& k0, const Keyframe& k1, float t) {
    // A non-finite tangent on either facing side turns the segment into a step.
    if (!std::isfinite(k0.out_tangent) || !std::isfinite(k1.in_tangent)) {
        return k0.value;
    }
    const float dt = k1.time - k0.time;
    const float s = (t - k0.time) / dt;
    // Tangents are per unit of time, so they are scaled to the 0 to 1 range of s: slope 2 over a
    // length of 0.5 becomes 1.
    const float m0 = k0.out_tangent * dt;
    const float m1 = k1.in_tangent * dt;

    if (!k0.out_weighted() && !k1.in_weighted()) {
        const float s2 = s * s;
        const float s3 = s2 * s;
        const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
        const float h10 = s3 - 2.0f * s2 + s;
        const float h01 = -2.0f * s3 + 3.0f * s2;
        const float h11 = s3 - s2;
        return h00 * k0.value + h10 * m0 + h01 * k1.value + h11 * m1;
    }

    // Clamping keeps x monotonic, which solve_bezier_x needs for a single root.
    const float a = Mathf::clamp01(k0.out_weighted() ? k0.out_weight : kDefaultWeight);
    const float b = Mathf::clamp01(k1.in_weighted() ? k1.in_weight : kDefaultWeight);
    const double u = solve_bezier_x(s, a, b);
    const double v = 1.0 - u;
    const double y0 = k0.value;
    // The inner control points lie along the tangents at the weighted distance: slope 2, length 4
    // and weight 0.5 put y1 at 4 above y0.
    const double y1 = static_cast<double>(k0.value) + static_cast<double>(a) * m0;
    const double y2 = static_cast<double>(k1.value) - static_cast<double>(b) * m1;
    const double y3 = k1.value;
    return static_cast<float>(v * v * v * y0 + 3.0 * v * v * u * y1 + 3.0 * v * u * u * y2 + u * u * u * y3);
}

}  // namespace engine
