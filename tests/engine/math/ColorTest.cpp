/*
 * Checks float colour arithmetic, blending, the named colours and HTML text in both directions.
 * Arithmetic may leave the 0 to 1 range, and clamping comes in when a colour is turned into text.
 * Color32 serves as the yardstick for named and parsed colours, since bytes can be compared
 * exactly.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include "engine/math/Color32.h"

namespace engine {
namespace {

TEST(ColorTest, ArithmeticIsPerChannelAndUnclamped) {
    // These channels are all exact binary fractions, so sums, products and halves come out without
    // rounding. Alpha takes part like the other channels.
    const Color a{0.5f, 0.25f, 1.0f, 1.0f};
    const Color b{0.75f, 0.5f, 0.5f, 0.5f};
    EXPECT_EQ(a + b, Color(1.25f, 0.75f, 1.5f, 1.5f));
    EXPECT_EQ(a - b, Color(-0.25f, -0.25f, 0.5f, 0.5f));
    EXPECT_EQ(a * b, Color(0.375f, 0.125f, 0.5f, 0.5f));
    EXPECT_EQ(a * 2.0f, Color(1.0f, 0.5f, 2.0f, 2.0f));
    EXPECT_EQ(2.0f * a, a * 2.0f);
    EXPECT_EQ(a / 2.0f, Color(0.25f, 0.125f, 0.5f, 0.5f));
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f) << "three channels mean opaque";
}

TEST(ColorTest, LerpClampsT) {
    EXPECT_EQ(Color::lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    // A t of 2 is cut to 1 and gives white, while the unclamped form carries on to 2 in each
    // channel.
    EXPECT_EQ(Color::lerp(Color::clear(), Color::white(), 2.0f), Color::white());
    EXPECT_EQ(Color::lerp_unclamped(Color::clear(), Color::white(), 2.0f), Color(2.0f, 2.0f, 2.0f, 2.0f));
}

TEST(ColorTest, NamedColoursMatchTheirBytes) {
    struct Case {
        const char* name;
        Color color;
        Color32 bytes;
    };
    const Case cases[] = {
        {"white", Color::white(), {255, 255, 255, 255}},  {"black", Color::black(), {0, 0, 0, 255}},
        {"clear", Color::clear(), {0, 0, 0, 0}},          {"red", Color::red(), {255, 0, 0, 255}},
        {"green", Color::green(), {0, 255, 0, 255}},      {"blue", Color::blue(), {0, 0, 255, 255}},
        {"yellow", Color::yellow(), {255, 235, 4, 255}},  {"cyan", Color::cyan(), {0, 255, 255, 255}},
        {"magenta", Color::magenta(), {255, 0, 255, 255}}, {"gray", Color::gray(), {128, 128, 128, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing as bytes lets a constant differ slightly from byte / 255, as long as it rounds
        // to the right byte.
        EXPECT_EQ(Color32::from_color(c.color), c.bytes);
    }
}

TEST(ColorTest, FromHtmlParsesSixAndEightDigits) {
    const auto teal = Color::from_html("#1F526F");
    ASSERT_TRUE(teal.has_value());
    EXPECT_EQ(Color32::from_color(*teal), Color32(0x1F, 0x52, 0x6F, 255));
    // Each pair of digits is one byte divided by 255: 0x52 is 82.
    EXPECT_EQ(teal->g, 82.0f / 255.0f);

    const auto lower = Color::from_html("#5cff00");
    ASSERT_TRUE(lower.has_value());
    EXPECT_EQ(Color32::from_color(*lower), Color32(92, 255, 0, 255));

    // With eight digits the last pair is alpha, here 0x80 = 128. With six, alpha is full.
    const auto with_alpha = Color::from_html("#FF634780");
    ASSERT_TRUE(with_alpha.has_value());
    EXPECT_EQ(Color32::from_color(*with_alpha), Color32(255, 99, 71, 128));
}

TEST(ColorTest, FromHtmlRejectsMalformedText) {
    // Length, the leading hash and the digits are all strict: 5, 7 or 9 digits fail, and spaces
    // are not trimmed.
    const char* bad[] = {"", "#", "1F526F", "#1F526", "#1F526F0", "#1F526F000", "#1G526F", " #1F526F", "#1F526F "};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Color::from_html(text).has_value());
    }
}

TEST(ColorTest, ToHtmlRoundTripsThroughBytes) {
    EXPECT_EQ(Color(92.0f / 255.0f, 1.0f, 0.0f).to_html(), "#5CFF00");
    // Alpha is written only on request. Here 0.5 * 255 = 127.5 is a tie that goes to the even 128,
    // written 80.
    EXPECT_EQ(Color(1.0f, 0.0f, 0.0f, 0.5f).to_html(true), "#FF000080");
    EXPECT_EQ(Color(2.0f, -1.0f, 0.5f).to_html(), "#FF0080") << "out-of-range channels clamp";
    for (const char* text : {"#1F526F", "#00FF55", "#12345678"}) {
        SCOPED_TRACE(text);
        const auto c = Color::from_html(text);
        ASSERT_TRUE(c.has_value());
        // Nine characters mean a hash and eight digits, so alpha is asked for just when the source
        // text had it.
        EXPECT_EQ(c->to_html(std::string_view(text).size() == 9), text);
    }
}

}  // namespace
}  // namespace engine
