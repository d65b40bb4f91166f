#pragma once
// The engine's pseudo-random generator: xorshift128 over four 32-bit words.
// Same seed, same sequence, on every machine and run. The runtime owns the
// one shared instance; tests make their own and seed it.
//
// Every draw consumes a fixed number of 32-bit outputs (given per function),
// so a caller's draw count alone decides where the sequence stands.

#include <array>
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Random {
public:
    /// A saved generator position. Opaque: copy it, compare it, hand it back
    /// to set_state; nothing else.
    class State {
    public:
        friend constexpr bool operator==(const State&, const State&) = default;

    private:
        friend class Random;
        std::array<std::uint32_t, 4> words_{};
    };

    /// Seeded with 0.
    Random() { init_state(0); }
    explicit Random(std::uint32_t seed) { init_state(seed); }

    /// Restarts the sequence for `seed` (signed seeds are taken modulo 2^32).
    void init_state(std::uint32_t seed);

    [[nodiscard]] State state() const { return state_; }
    /// Resumes from a position taken by state(). A default-built (all-zero)
    /// State would lock xorshift at zero forever, so it reseeds with 0 instead.
    void set_state(const State& s);

    /// Raw 32-bit output. 1 draw.
    std::uint32_t next_uint();

    /// [0, 1], both ends reachable. 1 draw.
    float value();
    /// [min, max], both ends reachable (max < min is allowed and mirrors). 1 draw.
    float range_float(float min, float max);
    /// [min, max): max exclusive; max <= min returns min. 1 draw, even then.
    std::int32_t range_int(std::int32_t min, std::int32_t max);

    /// A point on the unit circle's disc, uniform by area. 2 draws.
    Vector2 inside_unit_circle();
    /// A unit vector, uniform over the sphere. 2 draws.
    Vector3 on_unit_sphere();
    /// A point in the unit ball, uniform by volume. 3 draws.
    Vector3 inside_unit_sphere();
    /// A rotation, uniform over all rotations. 3 draws.
    Quaternion rotation();

private:
    State state_;
};

}  // namespace engine
