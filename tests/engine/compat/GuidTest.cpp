/*
 * Checks a 16-byte identifier and its hexadecimal text. The first three groups print their bytes
 * in reverse and the last two as stored, and parse must undo that. counting_guid sets each byte to
 * its own index, so the text shows where each one went.
 */
#include "engine/compat/Guid.h"

#include <gtest/gtest.h>

namespace engine::compat {
namespace {

Guid counting_guid()
{
    Guid::Bytes bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(i);
    }
    return Guid(bytes);
}

TEST(GuidTest, TextReversesTheFirstThreeGroups)
{
    EXPECT_EQ(counting_guid().to_string(), "03020100-0504-0706-0809-0a0b0c0d0e0f");
    EXPECT_EQ(Guid().to_string(), "00000000-0000-0000-0000-000000000000");
    EXPECT_TRUE(Guid().is_empty());
    EXPECT_FALSE(counting_guid().is_empty());

    Guid::Bytes high{};
    high.fill(0xAB);
    EXPECT_EQ(Guid(high).to_string(), "abababab-abab-abab-abab-abababababab");
}

TEST(GuidTest, ParseAcceptsTheUsualFormsAndRestoresTheBytes)
{
    // Upper case, braces, parentheses, missing hyphens and outer spaces are accepted. Comparing
    // bytes shows that the group order was restored.
    for (std::string_view text : {"03020100-0504-0706-0809-0a0b0c0d0e0f", "03020100-0504-0706-0809-0A0B0C0D0E0F",
                                  "{03020100-0504-0706-0809-0a0b0c0d0e0f}", "(03020100-0504-0706-0809-0a0b0c0d0e0f)",
                                  "030201000504070608090a0b0c0d0e0f", "  03020100-0504-0706-0809-0a0b0c0d0e0f "}) {
        SCOPED_TRACE(text);
        const std::optional<Guid> parsed = Guid::parse(text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->to_bytes(), counting_guid().to_bytes());
    }
}

TEST(GuidTest, ParseRejectsMalformedText)
{
    // After the empty text come a missing digit, a non-hex g, a hyphen one place early, mismatched
    // brackets, and a plus sign in place of a hyphen.
    for (std::string_view text : {"", "03020100-0504-0706-0809-0a0b0c0d0e0", "03020100-0504-0706-0809-0a0b0c0d0e0g",
                                  "0302010-00504-0706-0809-0a0b0c0d0e0f", "{03020100-0504-0706-0809-0a0b0c0d0e0f)",
                                  "03020100+0504-0706-0809-0a0b0c0d0e0f"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Guid::parse(text).has_value());
    }
}

}  // namespace
}  // namespace engine::compat
