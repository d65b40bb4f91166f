/*
 * Compares and hashes 3D placements in two ways: operator== forgives a tiny shift in position,
 * while Equals and GetHashCode take the fields as they are. A hashed container should therefore
 * pair the hash with Equals, as two options that are == can hash differently.
 */
#include "app/audio/PlayOption3D.h"

#include <functional>

namespace Kavendro::Core::Audio {

namespace {

bool SameExceptPosition(const PlayOption3D& a, const PlayOption3D& b)
{
    return a.SpatialBlend == b.SpatialBlend && a.DopplerLevel == b.DopplerLevel && a.Spread == b.Spread &&
           a.RolloffMode == b.RolloffMode && a.MinDistance == b.MinDistance && a.MaxDistance == b.MaxDistance;
}

// Shifting the running seed into each step makes the order of fields count, so swapping x and y
// normally changes the hash.
void Mix(std::size_t& seed, std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); }

}  // namespace

const PlayOption3D PlayOption3D::Empty{};

// Differs from Empty in Doppler level and both distances, so the two never compare equal.
PlayOption3D PlayOption3D::GenerateDefaultOption()
{
    PlayOption3D option;
    option.WorldPosition = engine::Vector3::zero();
    option.SpatialBlend = 0.0f;
    option.DopplerLevel = 1.0f;
    option.Spread = 0;
    option.RolloffMode = engine::AudioRolloffMode::Logarithmic;
    option.MinDistance = 1.0f;
    option.MaxDistance = 500.0f;
    return option;
}

bool operator==(const PlayOption3D& a, const PlayOption3D& b)
{
    const engine::Vector3 d = a.WorldPosition - b.WorldPosition;
    // The limit is on the squared distance: a gap of 0.005 gives 0.000025 and passes, 0.02 gives
    // 0.0004 and fails.
    return d.sqr_magnitude() < 0.0001f && SameExceptPosition(a, b);
}

bool PlayOption3D::Equals(const PlayOption3D& other) const
{
    return WorldPosition.x == other.WorldPosition.x && WorldPosition.y == other.WorldPosition.y &&
           WorldPosition.z == other.WorldPosition.z && SameExceptPosition(*this, other);
}

std::size_t PlayOption3D::GetHashCode() const
{
    std::size_t seed = 0;
    const std::hash<float> f;
    Mix(seed, f(WorldPosition.x));
    Mix(seed, f(WorldPosition.y));
    Mix(seed, f(WorldPosition.z));
    Mix(seed, f(SpatialBlend));
    Mix(seed, f(DopplerLevel));
    Mix(seed, std::hash<int>{}(Spread));
    Mix(seed, std::hash<int>{}(static_cast<int>(RolloffMode)));
    Mix(seed, f(MinDistance));
    Mix(seed, f(MaxDistance));
    return seed;
}

}  // namespace Kavendro::Core::Audio
