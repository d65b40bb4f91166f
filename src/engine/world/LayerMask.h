#pragma once
// A set of the 32 object layers as bits.

#include <cstdint>

namespace engine {

struct LayerMask {
    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t bits) : value(bits) {}

    [[nodiscard]] static constexpr LayerMask everything() { return LayerMask(0xFFFFFFFFu); }
    /// The mask of one layer; empty for a layer outside 0..31 (an unknown name's -1).
    [[nodiscard]] static constexpr LayerMask of_layer(int layer) {
        return layer < 0 || layer > 31 ? LayerMask() : LayerMask(1u << layer);
    }
    [[nodiscard]] constexpr bool has_layer(int layer) const {
        return layer >= 0 && layer <= 31 && (value >> layer & 1u) != 0;
    }
    constexpr LayerMask& operator|=(LayerMask o) { value |= o.value; return *this; }
    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return LayerMask(a.value | b.value); }
    friend constexpr bool operator==(LayerMask a, LayerMask b) = default;
};

}  // namespace engine
