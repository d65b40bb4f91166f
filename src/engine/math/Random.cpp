/*
 * Advances four words of state in next_uint and shapes its output into floats, ranges, points and
 * rotations. Samplers reach the state only through next_uint, so reordering, adding or dropping a
 * draw changes what every later call returns.
 */
#include "engine/math/Random.h"

#include <cmath>

namespace engine {

void Random::init_state(std::uint32_t seed) {
    // The classic multiplicative seed spread: neighbouring seeds give
    // unrelated words, and word 1 onward can never all be zero.
    auto& w = state_.words_;
    w[0] = seed;
    // Relies on unsigned wrap-around. Seed 0 gives the words 0, 1, 1812433255 and so on.
    for (std::uint32_t i = 1; i < 4; ++i) {
        w[i] = 1812433253u * (w[i - 1] ^ (w[i - 1] >> 30)) + i;
    }
}

void Random::set_state(const State& s) {
    if (s == State{}) {
        init_state(0);
        return;
    }
    state_ = s;
}

std::uint32_t Random::next_uint() {
    auto& w = state_.words_;
    // t must be taken before the shift below overwrites w[0].
    std::uint32_t t = w[0] ^ (w[0] << 11);
    w[0] = w[1];
    w[1] = w[2];
    w[2] = w[3];
    w[3] = w[3] ^ (w[3] >> 19) ^ t ^ (t >> 8);
    return w[3];
}

float Random::value() {
    // 23 bits fit a float exactly; dividing by 2^23 - 1 makes 1 reachable.
    return static_cast<float>(next_uint() & 0x7FFFFFu) / 8388607.0f;
}

float Random::range_float(float min, float max) {
    const float t = value();
    // This form returns min at t = 0 and max at t = 1 exactly.
    return min * (1.0f - t) + max * t;
}

std::int32_t Random::range_int(std::int32_t min, std::int32_t max) {
    const std::uint32_t r = next_uint();
    if (max <= min) {
        return min;
    }
    // The span can exceed int32, hence 64 bits. The high half of r * span is always below span, so
    // max is never returned: r = 2^31 with span 6 gives offset 3.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    const auto offset = static_cast<std::int64_t>((static_cast<std::uint64_t>(r) * span) >> 32);
    return static_cast<std::int32_t>(min + offset);
}

Vector2 Random::inside_unit_circle() {
    const float angle = value() * 2.0f * Mathf::kPI;
    // Area grows with the radius squared, so the root keeps points from crowding the centre: 0.25
    // becomes 0.5.
    const float radius = std::sqrt(value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vector3 Random::on_unit_sphere() {
    const float z = range_float(-1.0f, 1.0f);
    const float angle = value() * 2.0f * Mathf::kPI;
    const float ring = std::sqrt(Mathf::max(0.0f, 1.0f - z * z));
    return {std::cos(angle) * ring, std::sin(angle) * ring, z};
}

Vector3 Random::inside_unit_sphere() {
    const Vector3 dir = on_unit_sphere();
    // Volume grows with the cube, so 0.125 maps to radius 0.5.
    return dir * std::cbrt(value());
}

Quaternion Random::rotation() {
    const float u1 = value();
    const float a2 = value() * 2.0f * Mathf::kPI;
    const float a3 = value() * 2.0f * Mathf::kPI;
    // s1 and s2 squared sum to 1, so the result is unit length before normalize, apart from
    // rounding.
    const float s1 = std::sqrt(1.0f - u1);
    const float s2 = std::sqrt(u1);
    return Quaternion::normalize({s1 * std::sin(a2), s1 * std::cos(a2), s2 * std::sin(a3), s2 * std::cos(a3)});
}

}  // namespace engine
