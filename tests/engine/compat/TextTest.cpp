/*
 * Checks helpers that keep text as UTF-8 while counting and cutting it in UTF-16 code units,
 * together with Base64, trimming, splitting, ASCII case mapping and enum name tables. Ill-formed
 * text is expected to turn into U+FFFD, held in fffd, whereas malformed Base64 gives no value at
 * all. jailer_names is shared by two of the enum tests, and its entry order is part of what they
 * check.
 */
#include "engine/compat/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::compat {
namespace {

const std::string fffd = "\xEF\xBF\xBD";

TEST(TextTest, Utf16RoundTripAndCodeUnitCounts)
{
    struct Case {
        std::string utf8;
        std::size_t units;
    };
    // The emoji literal is split before b because b is a hex digit and would extend the escape.
    // The last string passes its length, since the embedded zero would otherwise end it after a.
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"파싱 실패", 5},
        {"\xC3\xA9", 1},               // é, two bytes, one unit
        {"a\xF0\x9F\x98\x80" "b", 4},  // an emoji is a surrogate pair
        {std::string("a\0b", 3), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        const std::u16string units = utf8_to_utf16(c.utf8);
        EXPECT_EQ(units.size(), c.units);
        // utf16_length must agree with the size of a real conversion.
        EXPECT_EQ(utf16_length(c.utf8), c.units);
        EXPECT_EQ(utf16_to_utf8(units), c.utf8);
    }
    // U+1F600 less 0x10000 is 0xF600. Its upper ten bits, 0x3D, give 0xD83D and its lower ten,
    // 0x200, give 0xDE00.
    EXPECT_EQ(utf8_to_utf16("a\xF0\x9F\x98\x80"), (std::u16string{u'a', 0xD83D, 0xDE00}));
}

// Each maximal ill-formed subsequence is one U+FFFD, and the length counts agree.
TEST(TextTest, IllFormedUtf8BecomesReplacementCharacters)
{
    struct Case {
        const char* name;
        std::string input;
        std::string decoded;
    };
    // The number of replacements depends on how far a valid prefix reaches. E2 82 could still
    // begin a character, so it counts once. After E0 a byte of at least A0 is required, after ED
    // at most 9F and after F4 at most 8F, so in those cases the lead fails alone and each
    // following byte is replaced separately.
    const Case cases[] = {
        {"lone continuation", "a\x80" "b", "a" + fffd + "b"},
        {"overlong two-byte", "\xC0\x80", fffd + fffd},
        {"overlong three-byte", "\xE0\x80\x80", fffd + fffd + fffd},
        {"truncated at end", "\xE2\x82", fffd},
        {"truncated before ASCII", "\xE2\x82z", fffd + "z"},
        {"encoded surrogate", "\xED\xA0\x80", fffd + fffd + fffd},
        {"above U+10FFFF", "\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},
        {"invalid lead", "\xFF", fffd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf16_to_utf8(utf8_to_utf16(c.input)), c.decoded);
        EXPECT_EQ(utf16_length(c.input), utf8_to_utf16(c.decoded).size());
    }
}

TEST(TextTest, UnpairedSurrogatesBecomeReplacementCharacters)
{
    EXPECT_EQ(utf16_to_utf8(std::u16string{u'a', 0xD800}), "a" + fffd);
    EXPECT_EQ(utf16_to_utf8(std::u16string{0xDC00, u'b'}), fffd + "b");
    // The first high surrogate is followed by another high one and is replaced alone. The second
    // must not be consumed with it, because it pairs with 0xDC00 to form U+10000.
    EXPECT_EQ(utf16_to_utf8(std::u16string{0xD800, 0xD800, 0xDC00}), fffd + "\xF0\x90\x80\x80");
}

TEST(TextTest, Utf16SubstringCountsCodeUnitsAndClamps)
{
    const std::string text = "a\xF0\x9F\x98\x80" "b한";   // units: a, hi, lo, b, 한
    struct Case {
        std::size_t start, length;
        std::string expected;
    };
    // The emoji fills units 1 and 2, so a cut may fall inside it. With npos as the length, start +
    // length would wrap around (3 + npos is 2), so the length has to be clamped against what
    // remains. Starting at the end, 5, or beyond it gives empty text.
    const Case cases[] = {
        {0, 1, "a"},
        {1, 2, "\xF0\x9F\x98\x80"},
        {3, std::u16string::npos, "b한"},
        {4, 1, "한"},
        {2, 1, fffd},   // the low half of the pair alone
        {4, 100, "한"},
        {5, 1, ""},
        {99, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + "+" + std::to_string(c.length));
        EXPECT_EQ(utf16_substring(text, c.start, c.length), c.expected);
    }
}

TEST(TextTest, Base64MatchesRfc4648Vectors)
{
    // The last entry holds the bytes 00 FF FE, which split into the six-bit values 0, 15, 63 and
    // 62. That reaches both / and + and shows that a zero byte does not end the input.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
        {std::string("\0\xff\xfe", 3), "AP/+"},
    };
    for (const auto& [plain, encoded] : cases) {
        SCOPED_TRACE(encoded);
        EXPECT_EQ(base64_encode(plain), encoded);
        EXPECT_EQ(base64_decode(encoded), plain);
    }
}

TEST(TextTest, Base64DecodeRejectsMalformedText)
{
    // The cases cover missing or excess padding, padding before the end, a foreign character, and
    // - and _ from the URL-safe alphabet, which this decoder does not accept.
    const char* bad[] = {"Zg", "Zg=", "Zm9", "Z===", "====", "Zg=a", "=Zm9", "Zg==Zg==", "Zm9v!A==", "Zm-v", "Zm_v"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(base64_decode(text).has_value());
    }
    EXPECT_EQ(base64_decode("Zm9v\r\nYmFy "), "foobar") << "white space is skipped";
}

TEST(TextTest, Base64OfUtf16Text)
{
    // Units are stored low byte first: abc becomes 61 00 62 00 63 00, which encodes to YQBiAGMA.
    const std::pair<std::string, std::string> cases[] = {
        {"abc", "YQBiAGMA"},
        {"UserData", "VQBzAGUAcgBEAGEAdABhAA=="},
        {"Vip_Prisoner_Data", "VgBpAHAAXwBQAHIAaQBzAG8AbgBlAHIAXwBEAGEAdABhAA=="},
        {"", ""},
    };
    for (const auto& [text, encoded] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(base64_utf16(text), encoded);
        EXPECT_EQ(from_base64_utf16(encoded), text);
    }
    const std::string korean = "버프 데이터 \xF0\x9F\x98\x80";
    EXPECT_EQ(from_base64_utf16(base64_utf16(korean)), korean);
    EXPECT_EQ(from_base64_utf16("YQ=="), fffd) << "an odd trailing byte";
    // The ! makes the Base64 itself invalid, so there is no value, unlike the odd byte above,
    // which decodes and is then replaced.
    EXPECT_FALSE(from_base64_utf16("YQB!").has_value());
}

TEST(TextTest, Base64OfUtf8Text)
{
    // Two Korean letters take three bytes each, and six bytes fill eight symbols without padding.
    // Dropping the last symbol leaves seven, which is refused below.
    EXPECT_EQ(base64_utf8("설정"), "7ISk7KCV");
    EXPECT_EQ(from_base64_utf8("7ISk7KCV"), "설정");
    EXPECT_EQ(from_base64_utf8(base64_encode("a\xFF")), "a" + fffd);
    EXPECT_FALSE(from_base64_utf8("7ISk7KC").has_value());
}

TEST(TextTest, TrimRemovesAsciiAndUnicodeWhiteSpace)
{
    // White space is matched by whole characters, not bytes: C2 begins the no-break space but is
    // not white space by itself. Some literals are split because a following a would extend the
    // hex escape.
    const std::pair<std::string, std::string> cases[] = {
        {"  a b  ", "a b"},
        {"\t\r\n\v\fa\n", "a"},
        {"\xC2\xA0" "a\xE3\x80\x80", "a"},           // no-break space, ideographic space
        {"\xE2\x80\x83한\xE2\x80\xA8", "한"},         // em space, line separator
        {"\xE2\x80\x8B" "a", "\xE2\x80\x8B" "a"},     // zero-width space is not white space
        {"   ", ""},
        {"", ""},
        {"\xC2", "\xC2"},                             // a broken byte is kept, not eaten
    };
    for (const auto& [input, expected] : cases) {
        SCOPED_TRACE(input);
        EXPECT_EQ(trim(input), expected);
    }
    EXPECT_EQ(trim_start("  a  "), "a  ");
    EXPECT_EQ(trim_end("  a  "), "  a");
    // The second argument names the characters to strip. Repeats go from both ends, and text made
    // up of them becomes empty.
    EXPECT_EQ(trim("\"quoted\"", "\""), "quoted");
    EXPECT_EQ(trim("xxyxx", "x"), "y");
    EXPECT_EQ(trim("xxx", "x"), "");
}

TEST(TextTest, SplitFollowsRuntimeRules)
{
    using V = std::vector<std::string>;
    struct Case {
        const char* name;
        V actual;
        V expected;
    };
    // Empty input still yields one empty piece unless remove_empty is set. Trimming runs before
    // removal, so a piece of blanks disappears when both options are given. Separators are matched
    // from the left, so "b:::c" splits at its first two colons and leaves ":c". split_any treats
    // each listed character as a separator, and an empty separator returns the input whole.
    const Case cases[] = {
        {"plain", split("a,b,,c", ','), V{"a", "b", "", "c"}},
        {"empty input", split("", ','), V{""}},
        {"edges", split(",a,", ','), V{"", "a", ""}},
        {"remove empty", split(",a,,b,", ',', SplitOptions::remove_empty), V{"a", "b"}},
        {"empty input removed", split("", ',', SplitOptions::remove_empty), V{}},
        {"trim entries", split(" a , b ,", ',', SplitOptions::trim_entries), V{"a", "b", ""}},
        {"trim then remove", split(" a ,  , b", ',', SplitOptions::trim_entries | SplitOptions::remove_empty),
         V{"a", "b"}},
        {"any of", split_any("a,b;c", ",;"), V{"a", "b", "c"}},
        {"string separator", split("a::b:::c", "::"), V{"a", "b", ":c"}},
        {"empty separator", split("abc", ""), V{"abc"}},
        {"korean", split("가|나|다", '|'), V{"가", "나", "다"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(TextTest, CaseMappingAndComparisonAreOrdinalAscii)
{
    // Bytes outside ASCII pass through unchanged, so É stays a capital even in to_lower.
    EXPECT_EQ(to_lower("AbC-Z9 \xC3\x89한"), "abc-z9 \xC3\x89한");
    EXPECT_EQ(to_upper("aBc-z9 \xC3\xA9한"), "ABC-Z9 \xC3\xA9한");
    EXPECT_TRUE(equals_ignore_case("TRUE", "true"));
    EXPECT_FALSE(equals_ignore_case("true", "true "));
    // [ is 0x5B and { is 0x7B, the same 0x20 apart as A and a, so a fold that flips that bit
    // without checking for letters would call them equal.
    EXPECT_FALSE(equals_ignore_case("a[", "A{")) << "only letters fold";
    EXPECT_TRUE(starts_with("Level01", "Level"));
    EXPECT_FALSE(starts_with("Lev", "Level"));
    EXPECT_TRUE(ends_with("icon.png", ".png"));
    EXPECT_TRUE(starts_with_ignore_case("LEVEL01", "level"));
    EXPECT_TRUE(ends_with_ignore_case("icon.PNG", ".png"));
    // A suffix longer than the text must give false without reading before its start.
    EXPECT_FALSE(ends_with_ignore_case("g", ".png"));
}

// Guard and Sentry share the value 2, Chief is negative, and the declaration is out of value
// order, so sorting and ties can both be observed.
enum class Jailer : int { Guard = 2, Chief = -1, Rookie = 0, Sentry = 2 };

const EnumNames<Jailer> jailer_names{"Jailer", {
    {"Guard", Jailer::Guard},
    {"Chief", Jailer::Chief},
    {"Rookie", Jailer::Rookie},
    {"Sentry", Jailer::Sentry},
}};

TEST(TextTest, EnumNamesListInUnsignedValueOrder)
{
    using N = std::vector<std::string_view>;
    // As unsigned, -1 is 4294967295, the largest value. Guard and Sentry tie and keep their table
    // order.
    EXPECT_EQ(jailer_names.names(), (N{"Rookie", "Guard", "Sentry", "Chief"})) << "-1 sorts last as unsigned";
    EXPECT_EQ(jailer_names.values(), (std::vector<Jailer>{Jailer::Rookie, Jailer::Guard, Jailer::Guard, Jailer::Chief}));
    EXPECT_EQ(jailer_names.type_name(), "Jailer");
    EXPECT_EQ(jailer_names.size(), 4u);
}

TEST(TextTest, EnumNamesMapBothWays)
{
    EXPECT_EQ(jailer_names.name_of(Jailer::Guard), "Guard") << "first of equal values";
    EXPECT_EQ(jailer_names.to_string(Jailer::Chief), "Chief");
    // A value without a name is printed as its signed decimal number, although the listing sorts
    // as unsigned.
    EXPECT_EQ(jailer_names.to_string(static_cast<Jailer>(7)), "7");
    // The minimum is spelled as a subtraction because 2147483648 does not fit in an int literal.
    EXPECT_EQ(jailer_names.to_string(static_cast<Jailer>(-2147483647 - 1)), "-2147483648");
    EXPECT_FALSE(jailer_names.is_defined(static_cast<Jailer>(7)));

    EXPECT_EQ(jailer_names.parse("Sentry"), Jailer::Sentry);
    EXPECT_EQ(jailer_names.parse("sentry"), std::nullopt) << "parse is case-sensitive";
    EXPECT_EQ(jailer_names.parse_ignore_case("sENTRY"), Jailer::Sentry);
    EXPECT_EQ(jailer_names.parse_ignore_case("Warden"), std::nullopt);
    EXPECT_EQ(jailer_names.parse(""), std::nullopt);
}

TEST(TextTest, EnumNamesExactCaseWinsOverEarlierFold)
{
    enum class Mode : unsigned char { lower = 1, Lower = 2 };
    // "Lower" also matches the earlier entry when case is ignored, so an exact match has to be
    // tried first. "LOWER" has no exact match and takes the first entry that folds to it.
    const EnumNames<Mode> names{"Mode", {{"lower", Mode::lower}, {"Lower", Mode::Lower}}};
    EXPECT_EQ(names.parse_ignore_case("Lower"), Mode::Lower);
    EXPECT_EQ(names.parse_ignore_case("LOWER"), Mode::lower);
}

} // namespace
} // namespace engine::compat
