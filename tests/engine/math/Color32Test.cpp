/*
 * Checks the conversion between float colours and bytes, and the byte blend. channel_scaling_to
 * builds inputs that land exactly halfway between two bytes, so that the tie rule itself is
 * tested.
 */
#include "engine/math/Color32.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

// A float channel whose product with 255 is exactly `scaled` in float, so
// the conversion meets a true tie rather than a near miss.
float channel_scaling_to(float scaled) {
    // The quotient is rounded, so multiplying back can miss by a bit. Stepping to neighbouring
    // floats, at most eight times, looks for one that hits exactly.
    float c = scaled / 255.0f;
    for (int i = 0; i < 8 && c * 255.0f != scaled; ++i) {
        c = std::nextafter(c, c * 255.0f < scaled ? 1.0f : 0.0f);
    }
    return c;
}

TEST(Color32Test, FloatToByteRoundsTiesToEven) {
    struct Case {
        float scaled;
        std::uint8_t byte;
    };
    const Case cases[] = {
        {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {127.5f, 128}, {128.5f, 128}, {253.5f, 254}, {254.5f, 254},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scaled);
        const float channel = channel_scaling_to(c.scaled);
        ASSERT_EQ(channel * 255.0f, c.scaled) << "no float channel hits this tie";
        EXPECT_EQ(Color32::to_byte(channel), c.byte);
    }
}

TEST(Color32Test, FloatToByteClampsAndRejectsNan) {
    EXPECT_EQ(Color32::to_byte(-0.2f), 0);
    EXPECT_EQ(Color32::to_byte(1.7f), 255);
    // Converting NaN to an integer is undefined in C++, so it needs a defined result, 0.
    EXPECT_EQ(Color32::to_byte(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Color32::to_byte(std::numeric_limits<float>::infinity()), 255);
    EXPECT_EQ(Color32::to_byte(0.6f), 153);
}

TEST(Color32Test, EveryByteSurvivesTheFloatRoundTrip) {
    for (int v = 0; v < 256; ++v) {
        const auto b = static_cast<std::uint8_t>(v);
        const Color32 c{b, b, b, b};
        ASSERT_EQ(Color32::from_color(c.to_color()), c) << "byte " << v;
    }
    EXPECT_EQ(Color32(51, 0, 0, 0).to_color().r, 51.0f / 255.0f);
}

TEST(Color32Test, LerpTruncatesTowardZero) {
    const Color32 a{0, 100, 255, 10};
    const Color32 b{255, 0, 0, 11};
    // Going from 255 to 0, the halfway value 127.5 is cut to 127. Truncating the step of -127.5
    // instead would leave 128, so the cut belongs on the final value.
    EXPECT_EQ(Color32::lerp(a, b, 0.5f), Color32(127, 50, 127, 10));
    EXPECT_EQ(Color32::lerp(a, b, 4.0f), b);
    EXPECT_EQ(Color32::lerp(a, b, -1.0f), a);
}

}  // namespace
}  // namespace engine
