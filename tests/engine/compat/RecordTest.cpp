/*
 * Checks that a struct listed with PRISON_RECORD can be written as JSON text, read back, walked
 * field by field and set from text cells. The structs in recordtest supply the shapes: nesting, an
 * inherited member, narrow integers, an empty record and one with sixty fields. Several tests
 * start from sample_profile, whose values differ from the Profile defaults, so a member skipped by
 * a read or wrongly overwritten becomes visible. expect_same then compares member by member, since
 * the structs define no equality operator.
 */
#include "engine/compat/Record.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

// Records live in their own namespace, as game records do, to show the field
// list is found by argument-dependent lookup.
namespace recordtest {

// Gold jumps to 5 so that its value and its position differ. The expected text holds "tier":5, and
// a writer that emitted the position would give 2.
enum class Tier : int { Bronze = 0, Silver = 1, Gold = 5 };

struct Reward {
    int coins = 0;
    std::vector<int> items;
};
PRISON_RECORD(Reward, coins, items)

struct Profile {
    // Non-zero defaults let the missing-member test tell a kept default from a member that was
    // reset to zero.
    int level = 1;
    std::string name = "guest";
    float volume = 0.5f;
    double play_time = 0.0;
    bool muted = false;
    std::int64_t total_money = 0;
    Tier tier = Tier::Bronze;
    std::vector<std::string> tags;
    Reward reward;
    std::vector<Reward> history;
};
// The order here is the order of the written text and of field visits. Adding or moving a name
// also changes the literal in CompactTextHasDeclaredOrderAndNoWhiteSpace and the count and list in
// FieldTableVisitsInDeclaredOrder.
PRISON_RECORD(Profile, level, name, volume, play_time, muted, total_money, tier, tags, reward, history)

struct Base {
    int id = 0;
};
struct Derived : Base {
    std::string label;
};
// id is inherited, and Base has no field list of its own, so Derived has to name it for it to be
// written.
PRISON_RECORD(Derived, id, label)

struct Empty {};
// The macro must also accept a type with no field names; such a record is written as {}.
PRISON_RECORD(Empty)

struct Narrow {
    // The default 7 shows whether a rejected value such as 256 left the member alone or was
    // wrapped to 0.
    std::uint8_t small = 7;
    unsigned big = 0;
    float f = 1.0f;
    // Elements of vector<bool> are reached through proxy objects, so a reader that binds a bool&
    // to an element would not compile for this member.
    std::vector<bool> flags;
};
PRISON_RECORD(Narrow, small, big, f, flags)

struct Wide {
    // Each default equals the field's own index, so a value that lands in the wrong field can be
    // recognised.
    int f0 = 0; int f1 = 1; int f2 = 2; int f3 = 3; int f4 = 4; int f5 = 5; int f6 = 6; int f7 = 7; int f8 = 8; int f9 = 9;
    int f10 = 10; int f11 = 11; int f12 = 12; int f13 = 13; int f14 = 14; int f15 = 15; int f16 = 16; int f17 = 17; int f18 = 18; int f19 = 19;
    int f20 = 20; int f21 = 21; int f22 = 22; int f23 = 23; int f24 = 24; int f25 = 25; int f26 = 26; int f27 = 27; int f28 = 28; int f29 = 29;
    int f30 = 30; int f31 = 31; int f32 = 32; int f33 = 33; int f34 = 34; int f35 = 35; int f36 = 36; int f37 = 37; int f38 = 38; int f39 = 39;
    int f40 = 40; int f41 = 41; int f42 = 42; int f43 = 43; int f44 = 44; int f45 = 45; int f46 = 46; int f47 = 47; int f48 = 48; int f49 = 49;
    int f50 = 50; int f51 = 51; int f52 = 52; int f53 = 53; int f54 = 54; int f55 = 55; int f56 = 56; int f57 = 57; int f58 = 58; int f59 = 59;
};
// Sixty fields: the field macro must expand every one of them.
PRISON_RECORD(Wide, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14,
              f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29,
              f30, f31, f32, f33, f34, f35, f36, f37, f38, f39, f40, f41, f42, f43, f44,
              f45, f46, f47, f48, f49, f50, f51, f52, f53, f54, f55, f56, f57, f58, f59)

struct Row {
    int id = 0;
    std::string path;
    float rate = 0;
    Tier tier = Tier::Bronze;
    Reward reward;   // no cell converter for this one
};
PRISON_RECORD(Row, id, path, rate, tier, reward)

} // namespace recordtest

namespace engine::compat {
namespace {

using namespace recordtest;

Profile sample_profile()
{
    Profile p;
    p.level = 12;
    // Quotes need escaping while the Korean letter must pass through as plain UTF-8, so one string
    // covers both paths.
    p.name = "Warden \"K\" 김";
    // 0.1f widened to double is about 0.100000001490116, so the expected text 0.1 fails if the
    // float is printed as a double.
    p.volume = 0.1f;
    p.play_time = 1234.5;
    p.muted = true;
    // Nine billion is above the 32-bit limit of 4294967295, which exposes any narrowing on the way
    // out or back.
    p.total_money = 9000000000LL;
    p.tier = Tier::Gold;
    p.tags = {"a", "b"};
    p.reward = {50, {1, 2, 3}};
    p.history = {{1, {}}, {2, {9}}};
    return p;
}

// Floating-point members are compared exactly, because the text form must restore the same value
// and not merely a close one.
void expect_same(const Profile& a, const Profile& b)
{
    EXPECT_EQ(a.level, b.level);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.volume, b.volume);
    EXPECT_EQ(a.play_time, b.play_time);
    EXPECT_EQ(a.muted, b.muted);
    EXPECT_EQ(a.total_money, b.total_money);
    EXPECT_EQ(a.tier, b.tier);
    EXPECT_EQ(a.tags, b.tags);
    EXPECT_EQ(a.reward.coins, b.reward.coins);
    EXPECT_EQ(a.reward.items, b.reward.items);
    // The loop indexes both lists, so differing sizes must stop here. ASSERT_EQ returns from this
    // helper alone; the calling test carries on.
    ASSERT_EQ(a.history.size(), b.history.size());
    for (std::size_t i = 0; i < a.history.size(); ++i) {
        EXPECT_EQ(a.history[i].coins, b.history[i].coins);
        EXPECT_EQ(a.history[i].items, b.history[i].items);
    }
}

TEST(RecordTest, CompactTextHasDeclaredOrderAndNoWhiteSpace)
{
    EXPECT_EQ(to_compact_text(sample_profile()),
              R"({"level":12,"name":"Warden \"K\" 김","volume":0.1,"play_time":1234.5,"muted":true,)"
              R"("total_money":9000000000,"tier":5,"tags":["a","b"],"reward":{"coins":50,"items":[1,2,3]},)"
              R"("history":[{"coins":1,"items":[]},{"coins":2,"items":[9]}]})");
    EXPECT_EQ(to_compact_text(Empty{}), "{}");
}

TEST(RecordTest, PrettyTextIndentsByFourSpaces)
{
    // Nested values go one level deeper: the list elements stand on their own lines at eight
    // spaces.
    Reward r{3, {1, 2}};
    EXPECT_EQ(to_pretty_text(r), "{\n    \"coins\": 3,\n    \"items\": [\n        1,\n        2\n    ]\n}");
    Profile p = sample_profile();
    // Comparing parsed values checks the content of a large record without fixing its whole
    // indented layout.
    const auto reparsed = parse_json(to_pretty_text(p));
    ASSERT_TRUE(reparsed.has_value());
    EXPECT_EQ(*reparsed, to_json(p));
}

TEST(RecordTest, RoundTripsThroughBothTextForms)
{
    const Profile original = sample_profile();
    for (const std::string& text : {to_compact_text(original), to_pretty_text(original)}) {
        SCOPED_TRACE(text);
        // Reading starts from a default Profile, so each member that expect_same compares must
        // really have come from the text.
        Profile read;
        const ReadResult result = from_text(text, read);
        EXPECT_TRUE(result.ok());
        expect_same(read, original);
    }
}

TEST(RecordTest, FloatsUseShortestRoundTripText)
{
    struct Case {
        float value;
        const char* text;
    };
    // The table covers the edges of float. 16777217 is 2^24 + 1, which a 24-bit significand cannot
    // hold, so the value is already 16777216 before writing. 3.4028235e38 is the largest float and
    // 1e-45 rounds to the smallest subnormal. Whole values lose their fraction, as in 250, but
    // negative zero keeps it, since a bare -0 read as an integer would drop the sign.
    const Case cases[] = {
        {0.1f, "0.1"},    {0.3f, "0.3"},       {1.1f, "1.1"},   {250.0f, "250"},
        {1e7f, "1e+07"},  {1.0f / 3.0f, "0.33333334"},          {16777217.0f, "16777216"},
        {3.4028235e38f, "3.4028235e+38"},      {1e-45f, "1e-45"}, {-0.0f, "-0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Narrow n;
        n.f = c.value;
        const std::string text = to_compact_text(n);
        EXPECT_EQ(text, std::string(R"({"small":7,"big":0,"f":)") + c.text + R"(,"flags":[]})");
        Narrow back;
        // 99 matches no case, so a read that skips the field cannot pass by accident.
        back.f = 99.0f;
        EXPECT_TRUE(from_text(text, back).ok());
        // Bits are compared because == treats -0.0 and 0.0 as equal and would miss a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back.f), std::bit_cast<std::uint32_t>(c.value));
    }
}

TEST(RecordTest, NonFiniteFloatsAreWrittenAsNullAndReadAsMismatch)
{
    Narrow n;
    // JSON has no notation for infinity, so the writer falls back to null. Reading that null
    // counts as one mismatch and leaves f at its default 1.0, which means such a value does not
    // survive a round trip.
    n.f = std::numeric_limits<float>::infinity();
    const std::string text = to_compact_text(n);
    EXPECT_EQ(text, R"({"small":7,"big":0,"f":null,"flags":[]})");
    Narrow back;
    EXPECT_EQ(from_text(text, back).wrong_types, 1);
    EXPECT_EQ(back.f, 1.0f);
}

TEST(RecordTest, MissingMembersKeepDefaultsAndUnknownAreIgnored)
{
    Profile p;
    // The unknown member holds a nested array and object, so the reader has to pass over a whole
    // subtree without counting a mismatch.
    const ReadResult result = from_text(R"({"name":"x","unknown":[1,{"deep":true}],"reward":{"items":[4]}})", p);
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(p.name, "x");
    EXPECT_EQ(p.level, 1);
    EXPECT_EQ(p.volume, 0.5f);
    EXPECT_EQ(p.tier, Tier::Bronze);
    EXPECT_EQ(p.reward.coins, 0) << "a nested record keeps its own missing members";
    EXPECT_EQ(p.reward.items, (std::vector<int>{4}));
}

TEST(RecordTest, WrongTypesKeepValuesAndAreReportedWithPaths)
{
    struct Case {
        const char* json;
        const char* path;
        const char* expected;
    };
    // Each input holds exactly one mismatch. Range counts as type: 3000000000 exceeds the int
    // maximum 2147483647, and 1e39 exceeds the float maximum of about 3.4e38. 1e3 is a whole
    // number but its exponent makes it a floating-point literal, so an integer member refuses it.
    // Paths join members with dots and use zero-based list indexes, so history[1].items[1] is the
    // "x".
    const Case cases[] = {
        {R"({"level":"12"})", "level", "integer"},
        {R"({"level":1.5})", "level", "integer"},
        {R"({"level":3000000000})", "level", "integer"},
        {R"({"level":null})", "level", "integer"},
        {R"({"name":5})", "name", "string"},
        {R"({"volume":"loud"})", "volume", "number"},
        {R"({"volume":1e39})", "volume", "number"},
        {R"({"play_time":true})", "play_time", "number"},
        {R"({"muted":1})", "muted", "boolean"},
        {R"({"total_money":1e3})", "total_money", "integer"},
        {R"({"tier":"Gold"})", "tier", "integer"},
        {R"({"tags":"a,b"})", "tags", "array"},
        {R"({"reward":[50]})", "reward", "object"},
        {R"({"reward":{"coins":false}})", "reward.coins", "integer"},
        {R"({"history":[{"coins":1},{"items":[1,"x"]}]})", "history[1].items[1]", "integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Profile p = sample_profile();
        // The callback receives views, so the reports copy them into strings that stay valid after
        // from_text returns.
        std::vector<std::pair<std::string, std::string>> reports;
        const ReadResult result = from_text(c.json, p, [&](std::string_view path, std::string_view expected) {
            reports.emplace_back(path, expected);
        });
        // A mismatch inside an object does not undo the parse: parsed stays true and wrong_types
        // carries the problem.
        EXPECT_TRUE(result.parsed);
        EXPECT_EQ(result.wrong_types, 1);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].first, c.path);
        EXPECT_EQ(reports[0].second, c.expected);
    }
}

TEST(RecordTest, MismatchKeepsTheOldValueButOtherMembersStillRead)
{
    Profile p = sample_profile();
    // level and muted have the wrong type, giving the count of 2, while name and tier around them
    // are still assigned. A read is therefore applied member by member and is not rolled back.
    const ReadResult result = from_text(R"({"level":"x","name":"new","muted":"yes","tier":1})", p);
    EXPECT_EQ(result.wrong_types, 2);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(p.level, 12);
    EXPECT_TRUE(p.muted);
    EXPECT_EQ(p.name, "new");
    EXPECT_EQ(p.tier, Tier::Silver);
}

TEST(RecordTest, ListElementMismatchBecomesDefaultElement)
{
    Profile p;
    // The 7 is no object, yet it still takes a slot holding a default Reward. Dropping it would
    // move the third element to index 1 and shift the indexes of what follows.
    EXPECT_EQ(from_text(R"({"history":[{"coins":1},7,{"coins":3}]})", p).wrong_types, 1);
    ASSERT_EQ(p.history.size(), 3u);
    EXPECT_EQ(p.history[0].coins, 1);
    EXPECT_EQ(p.history[1].coins, 0);
    EXPECT_EQ(p.history[2].coins, 3);
}

TEST(RecordTest, TextThatIsNotAnObjectLeavesRecordUntouched)
{
    // The inputs cover empty text, bad syntax, a cut-off object, valid JSON whose top level is not
    // an object, and a string holding the byte FF, which is not valid UTF-8.
    const char* inputs[] = {"", "not json", "{\"level\":", "[1,2]", "12", "null", "\"text\"", "{\"name\":\"\xFF\"}"};
    for (const char* text : inputs) {
        SCOPED_TRACE(text);
        // A fresh sample per input keeps one failing case from affecting the next.
        Profile p = sample_profile();
        const ReadResult result = from_text(text, p);
        EXPECT_FALSE(result.parsed);
        EXPECT_FALSE(result.ok());
        expect_same(p, sample_profile());
    }
}

TEST(RecordTest, IntegerRangesAreCheckedPerMemberType)
{
    Narrow n;
    // 256 is one above the uint8_t maximum and -1 is below the unsigned range, so both are refused
    // instead of wrapped, and the defaults 7 and 0 stay.
    EXPECT_EQ(from_text(R"({"small":256,"big":-1})", n).wrong_types, 2);
    EXPECT_EQ(n.small, 7);
    EXPECT_EQ(n.big, 0u);
    // The exact upper limits 255 and 4294967295 must still be accepted.
    EXPECT_TRUE(from_text(R"({"small":255,"big":4294967295,"flags":[true,false]})", n).ok());
    EXPECT_EQ(n.small, 255);
    EXPECT_EQ(n.big, 4294967295u);
    EXPECT_EQ(n.flags, (std::vector<bool>{true, false}));
    Profile p;
    // The magnitude of this value is one more than INT64_MAX, so a reader that parsed the digits
    // as a positive int64 and then negated would overflow.
    EXPECT_TRUE(from_text(R"({"total_money":-9223372036854775808})", p).ok());
    EXPECT_EQ(p.total_money, INT64_MIN);
}

TEST(RecordTest, StringsAreEscapedAndIllFormedUtf8Replaced)
{
    Derived d;
    // The space after \xFF ends the escape; without it the e of end would be taken as another hex
    // digit.
    d.label = "q\"b\\n\n\t\x01 \xFF end";
    EXPECT_EQ(to_compact_text(d), "{\"id\":0,\"label\":\"q\\\"b\\\\n\\n\\t\\u0001 \xEF\xBF\xBD end\"}");
    Derived back;
    // The round trip is not exact here: the byte FF was replaced by U+FFFD when written, and
    // reading cannot bring it back.
    EXPECT_TRUE(from_text(to_compact_text(d), back).ok());
    EXPECT_EQ(back.label, "q\"b\\n\n\t\x01 \xEF\xBF\xBD end");
}

TEST(RecordTest, BaseClassFieldsCanBeListed)
{
    Derived d;
    d.id = 4;
    d.label = "x";
    EXPECT_EQ(to_compact_text(d), R"({"id":4,"label":"x"})");
}

TEST(RecordTest, ReadsNonOrderedJsonToo)
{
    // nlohmann::json sorts its keys by default, so from_json has to find members by name and
    // accept this type as well.
    const nlohmann::json j = nlohmann::json::parse(R"({"coins":5,"items":[1]})");
    Reward r;
    EXPECT_TRUE(from_json(j, r).ok());
    EXPECT_EQ(r.coins, 5);
    // With no text to parse, parsed still turns false when the value is not an object.
    EXPECT_FALSE(from_json(nlohmann::json::array(), r).parsed);
}

TEST(RecordTest, FieldTableVisitsInDeclaredOrder)
{
    EXPECT_EQ(field_count<Profile>(), 10u);
    const std::vector<std::string_view> expected{"level", "name", "volume", "play_time", "muted",
                                                 "total_money", "tier", "tags", "reward", "history"};
    EXPECT_EQ(field_names<Profile>(), expected);
    std::vector<std::string_view> visited;
    const Profile p;
    for_each_field(p, [&](std::string_view name, const auto&) { visited.push_back(name); });
    EXPECT_EQ(visited, expected);

    Profile q;
    // The generic lambda is instantiated for the type of each field, so the assignment sits behind
    // if constexpr; m = 77 would not compile for the vector members.
    EXPECT_TRUE(visit_field(q, "level", [](auto& m) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(m)>, int>)
            m = 77;
    }));
    EXPECT_EQ(q.level, 77);
    // Names match by exact case, so "Level" finds no field.
    EXPECT_FALSE(visit_field(q, "Level", [](auto&) {}));
}

TEST(RecordTest, WideRecordsExpandEveryField)
{
    Wide w;
    EXPECT_EQ(field_count<Wide>(), 60u);
    Wide back;
    // The first and last fields are moved off their defaults, so the read must restore them, which
    // shows that the expansion reaches both ends of the list.
    back.f0 = -1;
    back.f59 = -1;
    EXPECT_TRUE(from_json(to_json(w), back).ok());
    EXPECT_EQ(back.f0, 0);
    EXPECT_EQ(back.f59, 59);
    EXPECT_EQ(field_names<Wide>().back(), "f59");
}

// A sheet loader's converters: one overload per member type it reads from a cell.
struct CellConverter {
    // Success needs the whole text to be consumed. For "42x", from_chars stops at the x, the end
    // pointer falls short and the cell is refused; empty text fails through the error code.
    bool operator()(std::string_view text, int& out) const
    {
        const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
        return r.ec == std::errc{} && r.ptr == text.data() + text.size();
    }
    bool operator()(std::string_view text, float& out) const
    {
        // For text such as "fast" from_chars reports an error and leaves out unmodified, which the
        // final check on rate relies on.
        const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
        return r.ec == std::errc{} && r.ptr == text.data() + text.size();
    }
    bool operator()(std::string_view text, std::string& out) const
    {
        out = std::string(text);
        return true;
    }
    // The constraint limits this overload to enums, so Reward matches no converter and its column
    // is reported as rejected. The text goes through the int overload, so "5" becomes Tier::Gold.
    template <class E>
        requires std::is_enum_v<E>
    bool operator()(std::string_view text, E& out) const
    {
        int raw = 0;
        if (!(*this)(text, raw))
            return false;
        out = static_cast<E>(raw);
        return true;
    }
};

TEST(RecordTest, SheetCellsSetFieldsThroughCallerConverters)
{
    struct Case {
        const char* column;
        const char* cell;
        FieldSet expected;
    };
    const Case cases[] = {
        {"id", "42", FieldSet::done},
        {"path", "Prefabs/Cell", FieldSet::done},
        {"rate", "0.25", FieldSet::done},
        {"tier", "5", FieldSet::done},
        {"rate", "fast", FieldSet::rejected},
        {"reward", "{}", FieldSet::rejected},
        {"Id", "1", FieldSet::unknown_field},
    };
    // One row is shared by the cases, so their order matters: "fast" comes after "0.25", and the
    // closing check expects rate to be 0.25 still.
    Row row;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(set_field_from_text(row, c.column, c.cell, CellConverter{}), c.expected);
    }
    EXPECT_EQ(row.id, 42);
    EXPECT_EQ(row.path, "Prefabs/Cell");
    EXPECT_EQ(row.rate, 0.25f);
    EXPECT_EQ(row.tier, Tier::Gold);
}

} // namespace
} // namespace engine::compat
