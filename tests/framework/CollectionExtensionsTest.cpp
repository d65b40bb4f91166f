/*
 * Exercises the text parsers, list splitters, range helpers and shuffles of CollectionExtensions.
 * The parsing tests run tables of inputs against a fallback, so a refused text shows up as that
 * fallback instead of a number. The range tests work on pointers, since an absent list or map is a
 * case of its own. The shuffle tests need the runtime fixture: an unseeded shuffle takes its seed
 * from the runtime's clock, and every shuffle has to leave the runtime's shared generator where it
 * found it.
 */
#include "framework/CollectionExtensions.h"

#include "support/RuntimeFixture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace {

using Kavendro::Util::CollectionExtensions;

// The zero-length text and the exact word "null" both count as empty; a capital letter or a
// leading blank makes it ordinary text. The splitter test below meets the same rule: a whole text
// of "null" gives an empty list.
TEST(CollectionExtensionsTest, NullTextCountsAsEmptyOnlyInLowerCase)
{
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(std::string_view("")));
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(std::string_view("null")));
    EXPECT_FALSE(CollectionExtensions::IsNullOrEmpty(std::string_view("Null")));
    EXPECT_FALSE(CollectionExtensions::IsNullOrEmpty(std::string_view("NULL")));
    EXPECT_FALSE(CollectionExtensions::IsNullOrEmpty(std::string_view(" null")));
}

// The fallback 7 is no row's parsed value, so an expected 7 means the text was refused.
struct IntCase {
    const char* text;
    std::int32_t expected;  // with fallback 7
};

TEST(CollectionExtensionsTest, IntegersTakeDigitsWithSignAndWhiteSpaceOnly)
{
    // Whole numbers in another notation ("1.0", "1e3", "0x10") are refused, as is the last row, a
    // digit outside ASCII. 2147483648 is one past the 32-bit maximum and gives the fallback
    // instead of wrapping to a negative number. The lowest value is written as -2147483647 - 1
    // because 2147483648 does not fit an int, so negating that literal would give another type.
    const IntCase cases[] = {
        {"  42 ", 42},       {"-17", -17},   {"+5", 5},          {"\t9\r\n", 9},       {"4.2", 7},
        {"1.0", 7},          {"1e3", 7},     {"1,000", 7},       {"0x10", 7},          {"", 7},
        {" ", 7},            {"-", 7},       {"99999999999", 7}, {"2147483647", 2147483647},
        {"2147483648", 7},   {"-2147483648", -2147483647 - 1},   {"-2147483649", 7},   {"00012", 12},
        {"1 2", 7},          {"٣", 7},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CollectionExtensions::IntValue(c.text, 7), c.expected);
    }
    EXPECT_EQ(CollectionExtensions::IntValue("x"), 0) << "fallback defaults to 0";
    // The text that overflowed 32 bits above fits here. One past the 64-bit maximum falls back,
    // and so does a text with far more digits, so the length of the input does not make it wrap.
    EXPECT_EQ(CollectionExtensions::LongValue("99999999999", 7), 99999999999LL);
    EXPECT_EQ(CollectionExtensions::LongValue("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(CollectionExtensions::LongValue("9223372036854775808", 3), 3);
    EXPECT_EQ(CollectionExtensions::LongValue("99999999999999999999999", 3), 3);
}

// Values just past a limit must give the fallback 1 and not a wrapped number: cast down, 256 would
// become 0 as an unsigned byte and 128 would become -128 as a signed one.
TEST(CollectionExtensionsTest, NarrowAndUnsignedIntegersCheckTheirRange)
{
    EXPECT_EQ(CollectionExtensions::SbyteValue("127", 1), 127);
    EXPECT_EQ(CollectionExtensions::SbyteValue("128", 1), 1);
    EXPECT_EQ(CollectionExtensions::SbyteValue("-128", 1), -128);
    EXPECT_EQ(CollectionExtensions::ShortValue("-32769", 1), 1);
    EXPECT_EQ(CollectionExtensions::ByteValue("255", 1), 255);
    EXPECT_EQ(CollectionExtensions::ByteValue("256", 1), 1);
    EXPECT_EQ(CollectionExtensions::ByteValue("-1", 1), 1);
    // A minus sign alone does not rule out an unsigned type. "-0" has the value 0, which is in
    // range, while "-1" above is not.
    EXPECT_EQ(CollectionExtensions::ByteValue("-0", 1), 0);
    EXPECT_EQ(CollectionExtensions::UshortValue("65535", 1), 65535);
    EXPECT_EQ(CollectionExtensions::UintValue("4294967295", 1), 4294967295u);
    EXPECT_EQ(CollectionExtensions::UintValue("4294967296", 1), 1u);
    EXPECT_EQ(CollectionExtensions::UlongValue("18446744073709551615", 1), UINT64_MAX);
    EXPECT_EQ(CollectionExtensions::UlongValue("18446744073709551616", 1), 1u);
}

TEST(CollectionExtensionsTest, BooleansAcceptOnlyTrueAndFalseInAnyCase)
{
    struct Case {
        const char* text;
        // Empty when the text is neither word, so that a refusal stays distinct from a parsed
        // false.
        std::optional<bool> expected;
    };
    const Case cases[] = {
        {"true", true},  {" TRUE ", true}, {"False", false}, {"fAlSe", false}, {"1", std::nullopt},
        {"0", std::nullopt}, {"yes", std::nullopt}, {"", std::nullopt}, {"truex", std::nullopt},
        {"\ttrue\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CollectionExtensions::TryBool(c.text), c.expected);
        // Both fallbacks are needed to tell parsed from refused: "False" gives false with either,
        // while "1" simply returns whichever fallback was passed.
        EXPECT_EQ(CollectionExtensions::BoolValue(c.text, true), c.expected.value_or(true));
        EXPECT_EQ(CollectionExtensions::BoolValue(c.text, false), c.expected.value_or(false));
    }
    // The explicit length 6 keeps the NUL characters at both ends in the view; built from the
    // pointer alone, it would stop at the first NUL and be empty. They are trimmed like white
    // space.
    EXPECT_TRUE(CollectionExtensions::BoolValue(std::string_view("\0true\0", 6)));
}

TEST(CollectionExtensionsTest, DecimalsUseThePointWhateverTheLanguage)
{
    struct Case {
        const char* text;
        float expected;  // with fallback 9
    };
    // A comma is refused both as a thousands mark and as a decimal mark, so "1,5" gives 9 and not
    // 1.5 or 15. Digits may be missing on one side of the point but not on both. "1e39" is well
    // formed but exceeds the float range, which ends near 3.4e38.
    const Case cases[] = {
        {"1e3", 1000.0f}, {".5", 0.5f},    {"5.", 5.0f},     {"-2.25", -2.25f}, {" +1E-2 ", 0.01f},
        {"1,000", 9.0f},  {"1,5", 9.0f},   {"$1", 9.0f},     {"(1)", 9.0f},     {".", 9.0f},
        {"1e", 9.0f},     {"e3", 9.0f},    {"NaN", 9.0f},    {"Infinity", 9.0f}, {"1e39", 9.0f},
        {"0x1p3", 9.0f},  {"", 9.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CollectionExtensions::FloatValue(c.text, 9.0f), c.expected);
    }
    // The text that was too large for a float fits a double, whose own range ends near 1.8e308;
    // 1e309 therefore falls back rather than becoming infinity.
    EXPECT_EQ(CollectionExtensions::DoubleValue("1e39", 9.0), 1e39);
    EXPECT_EQ(CollectionExtensions::DoubleValue("1e309", 9.0), 9.0);
    EXPECT_EQ(CollectionExtensions::DoubleValue("0.1"), 0.1);
    EXPECT_EQ(CollectionExtensions::FloatValue("0.1"), 0.1f);
}

TEST(CollectionExtensionsTest, SplittersKeepOrSkipPiecesByTheirRules)
{
    using V = std::vector<std::string>;
    // One input, two rules. The string list keeps all five pieces, with the blank before the 2.
    // The integer list skips the empty piece and "null" but keeps a place for the unreadable "x"
    // as 0, which leaves 1, 0, 2. Positions in the two lists therefore need not match.
    EXPECT_EQ(CollectionExtensions::ToStringList("1,,x, 2,null"), (V{"1", "", "x", " 2", "null"}));
    EXPECT_EQ(CollectionExtensions::ToIntList("1,,x, 2,null"), (std::vector<std::int32_t>{1, 0, 2}));
    EXPECT_EQ(CollectionExtensions::ToStringList(","), (V{"", ""}));
    EXPECT_EQ(CollectionExtensions::ToStringList("a,,b"), (V{"a", "", "b"}));
    EXPECT_TRUE(CollectionExtensions::ToIntList(",").empty());
    EXPECT_TRUE(CollectionExtensions::ToIntList("null").empty());
    // "null" is emptiness only as the whole text here; as one piece among others the string list
    // kept it above.
    EXPECT_TRUE(CollectionExtensions::ToStringList("null").empty());
    // A NUL separator yields an empty list, not one unsplit piece.
    EXPECT_TRUE(CollectionExtensions::ToStringList("a,b", '\0').empty());
    EXPECT_EQ(CollectionExtensions::ToIntList("5"), (std::vector<std::int32_t>{5}));
    EXPECT_EQ(CollectionExtensions::ToIntList("1;2;3", ';'), (std::vector<std::int32_t>{1, 2, 3}));
    // Pieces go through the strict parsers, so "1" is no boolean and reads as false. In the same
    // way 300 is out of range for a byte two lines down and becomes 0.
    EXPECT_EQ(CollectionExtensions::ToBoolList("true,1,FALSE"), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(CollectionExtensions::ToFloatList("0.5,x"), (std::vector<float>{0.5f, 0.0f}));
    EXPECT_EQ(CollectionExtensions::ToByteList("1,300"), (std::vector<std::uint8_t>{1, 0}));
    // The converter must not be handed the skipped pieces: had "null" reached it, a length of 4
    // would stand between 2 and 3.
    const auto lengths = CollectionExtensions::ToList<std::size_t>(
        "ab,,null,cde", [](std::string_view s) { return s.size(); });
    EXPECT_EQ(lengths, (std::vector<std::size_t>{2, 3}));
}

// With no list, both range questions answer false. One is therefore not the negation of the other,
// and a caller that must tell an absent list apart has to ask IsNullOrEmpty or check the pointer.
TEST(CollectionExtensionsTest, RangeHelpersTreatAnAbsentListAsNeitherInNorOut)
{
    const std::vector<int> list{4, 5};
    const std::vector<int>* absent = nullptr;
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(absent));
    EXPECT_FALSE(CollectionExtensions::IsNullOrEmpty(&list));
    EXPECT_FALSE(CollectionExtensions::IsWithinRange(absent, 0));
    EXPECT_FALSE(CollectionExtensions::IsOutOfRange(absent, 0));
    EXPECT_TRUE(CollectionExtensions::IsWithinRange(&list, 1));
    EXPECT_TRUE(CollectionExtensions::IsOutOfRange(&list, 2));
    EXPECT_TRUE(CollectionExtensions::IsOutOfRange(&list, -1));

    // Starts at a value found nowhere in the list, so the reset to 0 on a failed lookup is
    // visible.
    int value = 99;
    EXPECT_FALSE(CollectionExtensions::TryGetValue(&list, 2, value));
    EXPECT_EQ(value, 0) << "the out value is reset first";
    EXPECT_TRUE(CollectionExtensions::TryGetValue(&list, 1, value));
    EXPECT_EQ(value, 5);

    std::map<std::string, int> map{{"a", 1}};
    std::map<std::string, std::vector<int>> arrays;
    EXPECT_EQ(*CollectionExtensions::GetOrNew(&map, "a"), 1);
    // Asking for a missing key inserts a default value, which is why the map then holds two
    // entries.
    EXPECT_EQ(*CollectionExtensions::GetOrNew(&map, "b"), 0);
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(CollectionExtensions::GetOrNew(static_cast<decltype(map)*>(nullptr), "a"), nullptr);
    EXPECT_EQ(CollectionExtensions::GetOrNewArray(&arrays, "x", 3)->size(), 3u);
    (*CollectionExtensions::GetOrNewArray(&arrays, "x", 5))[0] = 8;
    // The length counts only when the array is created: the second call asked for 5 but got the
    // existing three elements. The 8 written through the returned pointer shows that it points
    // into the map.
    EXPECT_EQ(arrays["x"], (std::vector<int>{8, 0, 0}));
}

class ShuffleTest : public testsupport::RuntimeTest {
protected:
    // The shuffles take no runtime as an argument, so it is brought up before each test body.
    void SetUp() override { rt(); }

    static std::vector<int> iota(int n)
    {
        std::vector<int> v(static_cast<std::size_t>(n));
        std::iota(v.begin(), v.end(), 0);
        return v;
    }

    // The next draw of the shared generator after `action`, compared with
    // the draw it gives without it.
    template <class F>
    void expect_generator_untouched(F action)
    {
        engine::Random& random = rt().random();
        // Takes the state, draws once to learn the next number, rewinds, runs the action and draws
        // again. Without the rewind the second draw would come one step later and differ even for
        // an action that touches nothing.
        const engine::Random::State before = random.state();
        const std::int32_t expected = random.range_int(0, 1000000);
        random.set_state(before);
        action();
        EXPECT_EQ(random.range_int(0, 1000000), expected);
    }
};

TEST_F(ShuffleTest, SameSeedSamePermutationAndTheSharedGeneratorGoesOn)
{
    // Both shuffles owe the same guarantees, so one body runs for each through the lambda below.
    for (const bool fisherYates : {false, true}) {
        SCOPED_TRACE(fisherYates ? "FisherYatesShuffle" : "Shuffle");
        const auto shuffle = [&](std::vector<int>& v, std::optional<std::int32_t> seed) {
            if (fisherYates) {
                CollectionExtensions::FisherYatesShuffle(v, seed);
            } else {
                CollectionExtensions::Shuffle(v, seed);
            }
        };
        std::vector<int> a = iota(10);
        std::vector<int> b = iota(10);
        std::vector<int> c = iota(10);
        expect_generator_untouched([&] { shuffle(a, 42); });
        expect_generator_untouched([&] { shuffle(b, 42); });
        shuffle(c, 43);
        EXPECT_EQ(a, b);
        // Without this, a shuffle that did nothing would pass the equality above, and the
        // permutation check below as well.
        EXPECT_NE(a, iota(10));
        EXPECT_NE(a, c);
        // The iterator points into a temporary vector, which lives until the end of the full
        // expression and so outlasts the call.
        EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), iota(10).begin()));

        std::vector<int> unseeded = iota(10);
        expect_generator_untouched([&] { shuffle(unseeded, std::nullopt); });
        EXPECT_TRUE(std::is_permutation(unseeded.begin(), unseeded.end(), iota(10).begin()));
    }
}

TEST_F(ShuffleTest, WithoutASeedTheClockSeedsIt)
{
    std::vector<int> byClock = iota(12);
    CollectionExtensions::Shuffle(byClock);
    std::vector<int> bySeed = iota(12);
    // The seed is the low 32 bits of the tick count, reinterpreted as signed. The comparison
    // relies on the clock reading the same here as during the unseeded call above, so nothing may
    // advance it in between.
    const auto ticks = static_cast<std::uint32_t>(static_cast<std::uint64_t>(rt().clock().utc_now()));
    CollectionExtensions::Shuffle(bySeed, static_cast<std::int32_t>(ticks));
    EXPECT_EQ(byClock, bySeed);
}

TEST_F(ShuffleTest, HalvesShuffleReversesTwoElementsAndSwapsAcrossHalves)
{
    // Two elements come out swapped for all twenty seeds, so the result there does not hang on the
    // draw.
    for (std::int32_t seed = 0; seed < 20; ++seed) {
        SCOPED_TRACE(seed);
        std::vector<int> two{1, 2};
        CollectionExtensions::Shuffle(two, seed);
        EXPECT_EQ(two, (std::vector<int>{2, 1}));
    }
    std::vector<int> one{1};
    std::vector<int> none;
    // Lists with nothing to exchange must pass through both functions without disturbing the
    // generator.
    expect_generator_untouched([&] {
        CollectionExtensions::Shuffle(one);
        CollectionExtensions::FisherYatesShuffle(none);
    });
    EXPECT_EQ(one, std::vector<int>{1});

    int array[5] = {0, 1, 2, 3, 4};
    CollectionExtensions::ShuffleIntArray(array);
    EXPECT_TRUE(std::is_permutation(std::begin(array), std::end(array), iota(5).begin()));
}

}  // namespace
