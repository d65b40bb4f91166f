/*
 * Implements colour arithmetic in pairs, one overload for float colours and one for byte colours.
 * Float results are returned as computed, with no limit to 0..1 unless a clamp is called. Byte
 * results that pass through float arithmetic go through to_byte, which drops the fraction, so they
 * can differ slightly from the float versions. The brightness measures ignore alpha; the
 * channel-wise operations take a flag that decides whether alpha takes part.
 */
#include "framework/util/ColorExtensions.h"

#include "engine/compat/Integers.h"

namespace Kavendro::Util {

using engine::Color;
using engine::Color32;

namespace {

// Truncates instead of rounding: 183.6 becomes 183. Going through a 32-bit unsigned value makes
// the last step a well-defined cut to the low 8 bits, whereas converting an out-of-range float
// straight to a byte is undefined in C++.
std::uint8_t to_byte(float value)
{
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(engine::compat::trunc_to_i32(value)));
}

float fmin3(float a, float b, float c) { return std::min(std::min(a, b), c); }
float fmax3(float a, float b, float c) { return std::max(std::max(a, b), c); }

// The low bound is tested first and the bounds are not sorted: with lo 200 and hi 100, a value of
// 150 gives 200 and a value of 250 gives 100. A float NaN fails both tests and is returned
// unchanged.
template <class V>
V clamp_channel(V value, V lo, V hi)
{
    if (value < lo) {
        return lo;
    }
    if (value > hi) {
        return hi;
    }
    return value;
}

}  // namespace

Color ColorExtensions::Complementary(Color c) { return {1.0f - c.r, 1.0f - c.g, 1.0f - c.b, c.a}; }

Color32 ColorExtensions::Complementary(Color32 c)
{
    // The subtraction is done in int and stays within 0..255; the casts are needed because brace
    // initialisation refuses a narrowing conversion.
    return {static_cast<std::uint8_t>(255 - c.r), static_cast<std::uint8_t>(255 - c.g),
            static_cast<std::uint8_t>(255 - c.b), c.a};
}

float ColorExtensions::GetAverage(Color c) { return (c.r + c.g + c.b) * Div3; }

std::uint8_t ColorExtensions::GetAverage(Color32 c)
{
    // The bytes are added as int, so a sum of up to 765 does not overflow before the scaling.
    return to_byte(static_cast<float>(c.r + c.g + c.b) * Div3);
}

float ColorExtensions::GetLightness(Color c) { return (fmax3(c.r, c.g, c.b) + fmin3(c.r, c.g, c.b)) / 2.0f; }

std::uint8_t ColorExtensions::GetLightness(Color32 c)
{
    const int hi = std::max(std::max(c.r, c.g), c.b);
    const int lo = std::min(std::min(c.r, c.g), c.b);
    // The sum is an int, at most 510, and the halving drops a remainder: 255 and 0 give 127.
    return static_cast<std::uint8_t>((hi + lo) / 2);
}

namespace {

float weighted(Color c, float wr, float wg, float wb) { return wr * c.r + wg * c.g + wb * c.b; }

// Sums in float and truncates once at the end. With weights 0.21, 0.72 and 0.07, (9, 9, 5) gives
// 1.89 + 6.48 + 0.35 = 8.72, so 8; truncating each term would give 7.
std::uint8_t weighted(Color32 c, float wr, float wg, float wb)
{
    return to_byte(wr * static_cast<float>(c.r) + wg * static_cast<float>(c.g) + wb * static_cast<float>(c.b));
}

}  // namespace

// Each set of three weights in this group adds up to 1, so a grey keeps its level apart from float
// rounding and byte truncation.
float ColorExtensions::GetLuminosity(Color c) { return weighted(c, 0.21f, 0.72f, 0.07f); }
std::uint8_t ColorExtensions::GetLuminosity(Color32 c) { return weighted(c, 0.21f, 0.72f, 0.07f); }
float ColorExtensions::GetLuminosity_BT709(Color c) { return weighted(c, 0.2125f, 0.7154f, 0.0721f); }
std::uint8_t ColorExtensions::GetLuminosity_BT709(Color32 c) { return weighted(c, 0.2125f, 0.7154f, 0.0721f); }
float ColorExtensions::GetLuminosity_RMY(Color c) { return weighted(c, 0.5f, 0.419f, 0.081f); }
std::uint8_t ColorExtensions::GetLuminosity_RMY(Color32 c) { return weighted(c, 0.5f, 0.419f, 0.081f); }
float ColorExtensions::GetLuminosity_Y(Color c) { return weighted(c, 0.299f, 0.587f, 0.114f); }
std::uint8_t ColorExtensions::GetLuminosity_Y(Color32 c) { return weighted(c, 0.299f, 0.587f, 0.114f); }

float ColorExtensions::MinChannel(Color c, bool withAlpha)
{
    const float m = fmin3(c.r, c.g, c.b);
    return withAlpha ? std::min(m, c.a) : m;
}

std::uint8_t ColorExtensions::MinChannel(Color32 c, bool withAlpha)
{
    const std::uint8_t m = std::min(std::min(c.r, c.g), c.b);
    return withAlpha ? std::min(m, c.a) : m;
}

float ColorExtensions::MaxChannel(Color c, bool withAlpha)
{
    const float m = fmax3(c.r, c.g, c.b);
    return withAlpha ? std::max(m, c.a) : m;
}

std::uint8_t ColorExtensions::MaxChannel(Color32 c, bool withAlpha)
{
    const std::uint8_t m = std::max(std::max(c.r, c.g), c.b);
    return withAlpha ? std::max(m, c.a) : m;
}

Color ColorExtensions::Min(Color a, Color b, bool withAlpha)
{
    return {std::min(a.r, b.r), std::min(a.g, b.g), std::min(a.b, b.b), withAlpha ? std::min(a.a, b.a) : 1.0f};
}

Color32 ColorExtensions::Min(Color32 a, Color32 b, bool withAlpha)
{
    // The cast keeps both branches a byte; a plain 255 would turn the conditional into an int and
    // make it a narrowing initialiser.
    return {std::min(a.r, b.r), std::min(a.g, b.g), std::min(a.b, b.b),
            withAlpha ? std::min(a.a, b.a) : static_cast<std::uint8_t>(255)};
}

Color ColorExtensions::Max(Color a, Color b, bool withAlpha)
{
    return {std::max(a.r, b.r), std::max(a.g, b.g), std::max(a.b, b.b), withAlpha ? std::max(a.a, b.a) : 1.0f};
}

Color32 ColorExtensions::Max(Color32 a, Color32 b, bool withAlpha)
{
    return {std::max(a.r, b.r), std::max(a.g, b.g), std::max(a.b, b.b),
            withAlpha ? std::max(a.a, b.a) : static_cast<std::uint8_t>(255)};
}

Color ColorExtensions::Clamp(Color c, Color min, Color max, bool withAlpha)
{
    // Each channel has its own pair of bounds, so min and max need not be greys. With the flag
    // off, min.a and max.a are not read.
    return {clamp_channel(c.r, min.r, max.r), clamp_channel(c.g, min.g, max.g), clamp_channel(c.b, min.b, max.b),
            withAlpha ? clamp_channel(c.a, min.a, max.a) : c.a};
}

Color32 ColorExtensions::Clamp(Color32 c, Color32 min, Color32 max, bool withAlpha)
{
    return {clamp_channel(c.r, min.r, max.r), clamp_channel(c.g, min.g, max.g), clamp_channel(c.b, min.b, max.b),
            withAlpha ? clamp_channel(c.a, min.a, max.a) : c.a};
}

Color ColorExtensions::Clamp01(Color c, bool withAlpha)
{
    // The alpha bounds 0 and 1 are passed in any case, but Clamp applies them only when withAlpha
    // is set.
    return Clamp(c, Color{0.0f, 0.0f, 0.0f, 0.0f}, Color{1.0f, 1.0f, 1.0f, 1.0f}, withAlpha);
}

}  // namespace Kavendro::Util
