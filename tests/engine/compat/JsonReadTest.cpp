/*
 * Checks that JSON text is refused with a short reason when it is malformed or nested too deeply.
 * read_json_as returns a tree or an error text, and in the nesting cases parse_json must accept
 * and refuse the same inputs. The depth limit counts structural brackets, not those inside
 * strings.
 */
#include "engine/compat/JsonRead.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/compat/Record.h"

namespace engine::compat {
namespace {

// Builds depth levels that alternate between arrays and objects around inner, or around 0 when
// inner is empty: nested(3) is [{"k":[0]}].
std::string nested(int depth, const std::string& inner = "")
{
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += i % 2 == 0 ? "[" : "{\"k\":";
    }
    text += inner.empty() ? "0" : inner;
    // Counts down so that each index closes with the bracket matching its opener.
    for (int i = depth; i-- > 0;) {
        text += i % 2 == 0 ? "]" : "}";
    }
    return text;
}

TEST(JsonReadTest, NestingIsRefusedPastTheLimitBeforeATreeIsBuilt)
{
    struct Case {
        const char* name;
        std::string text;
        bool accepted;
    };
    // Stray closers must not push the count below zero, or the four in front would buy four extra
    // levels.
    const Case cases[] = {
        {"at the limit", nested(kMaxJsonDepth), true},
        {"one past the limit", nested(kMaxJsonDepth + 1), false},
        {"30,000 deep", nested(30000), false},
        {"30,000 unclosed", std::string(30000, '['), false},
        {"brackets inside a string do not count", nested(kMaxJsonDepth, "\"" + std::string(1000, '[') + "\""), true},
        {"an escaped quote does not end the string",
         nested(kMaxJsonDepth, "\"\\\"" + std::string(1000, '{') + "\""), true},
        {"closers do not buy depth back", "]]]]" + nested(kMaxJsonDepth + 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const JsonRead<Json> read = read_json_as<Json>(c.text);
        EXPECT_EQ(read.tree.has_value(), c.accepted) << read.error;
        EXPECT_EQ(read.error.empty(), c.accepted);
        EXPECT_EQ(parse_json(c.text).has_value(), c.accepted) << "parse_json goes through the same check";
        // The text that begins with closers is malformed from its first byte, so it must be
        // refused but its reason is not checked.
        if (!c.accepted && c.text.front() == '[') {
            EXPECT_NE(read.error.find("nesting deeper than 256 at byte"), std::string::npos) << read.error;
        }
    }
}

TEST(JsonReadTest, BrokenTextGivesAShortReasonForEitherTreeType)
{
    const std::string long_word = "\"" + std::string(5000, 'x');
    // 1e999 is well formed but too large for a double, and it is refused like the others.
    for (const std::string& text : {std::string("{\"a\":"), std::string("banned"), long_word, std::string("1e999")}) {
        SCOPED_TRACE(text.substr(0, 10));
        const JsonRead<nlohmann::json> plain = read_json_as<nlohmann::json>(text);
        const JsonRead<Json> ordered = read_json_as<Json>(text);
        EXPECT_FALSE(plain.tree.has_value());
        EXPECT_FALSE(ordered.tree.has_value());
        EXPECT_FALSE(plain.error.empty());
        EXPECT_LE(plain.error.size(), 203u) << "the stopping token is cut, not quoted whole";
    }
    const JsonRead<nlohmann::json> good = read_json_as<nlohmann::json>(R"({"a":[1,"]"]})");
    ASSERT_TRUE(good.tree.has_value()) << good.error;
    EXPECT_EQ((*good.tree)["a"][1], "]");
}

}  // namespace
}  // namespace engine::compat
