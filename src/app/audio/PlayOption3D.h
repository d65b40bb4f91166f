#pragma once
// The 3D placement of an effect. Two options are equal (==) when their
// positions lie closer than 0.01 and every other field is exactly equal;
// Equals and the hash compare every field exactly.

#include <cstddef>

#include "engine/math/Vector3.h"
#include "engine/world/AudioSource.h"

namespace Kavendro::Core::Audio {

struct PlayOption3D {
    engine::Vector3 WorldPosition{};
    float SpatialBlend = 0.0f;
    float DopplerLevel = 0.0f;
    int Spread = 0;
    engine::AudioRolloffMode RolloffMode = engine::AudioRolloffMode::Logarithmic;
    float MinDistance = 0.0f;
    float MaxDistance = 0.0f;

    /// The all-zero option: "no 3D settings given", played with the default option.
    static const PlayOption3D Empty;
    /// 2D at the origin, Doppler 1, distances 1 to 500.
    [[nodiscard]] static PlayOption3D GenerateDefaultOption();

    [[nodiscard]] bool Equals(const PlayOption3D& other) const;
    [[nodiscard]] std::size_t GetHashCode() const;

    friend bool operator==(const PlayOption3D& a, const PlayOption3D& b);
    friend bool operator!=(const PlayOption3D& a, const PlayOption3D& b) { return !(a == b); }
};

}  // namespace Kavendro::Core::Audio
