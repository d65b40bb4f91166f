/*
 * Checks the digests, text conversions and date helpers of StringExtensions, then the copying of a
 * record to and from JSON. Row stands for such a record: the fields named in its PRISON_RECORD
 * line are what DecodeTo, EncodeToJsonClass and Obj2String go through. Reading and writing do not
 * cover the same field types, so a round trip does not restore everything. The record tests run on
 * the runtime fixture, whose log one of them inspects.
 */
#include "framework/StringExtensions.h"

#include "support/RuntimeFixture.h"

namespace stringext_test {

// The values are single bits, so "First, Fourth" can combine to 5, which is no member itself.
enum class EKind : std::int32_t { None = 0, First = 1, Second = 2, Fourth = 4 };

inline const engine::compat::EnumNames<EKind>& enum_names(EKind)
{
    static const engine::compat::EnumNames<EKind> names{
        "EKind", {{"None", EKind::None}, {"First", EKind::First}, {"Second", EKind::Second}, {"Fourth", EKind::Fourth}}};
    return names;
}

// Has no name table, so it can only be read as a number.
enum class ERaw : std::int32_t { A = 0 };
// Its 64-bit base is what sets it apart: decoding leaves such a field alone.
enum class EWide : std::int64_t { A = 0 };

// Defaults such as -1 and "keep" differ from the zero values, which tells a field that was reset
// from one that was not touched.
struct Row {
    int id = -1;
    float rate = -1.0f;
    bool on = false;
    EKind kind = EKind::None;
    std::int64_t big = -1;
    std::string name = "keep";
    double weight = 2.5;
    std::int16_t small = 3;
    std::vector<int> list{1};
    ERaw raw = ERaw::A;
    EWide wide = EWide::A;
};
// The order given here is the order of the encoded members.
PRISON_RECORD(Row, id, rate, on, kind, big, name, weight, small, list, raw, wide)

}  // namespace stringext_test

namespace {

using engine::compat::Json;
using Kavendro::Util::StringExtensions;
using stringext_test::EKind;
using stringext_test::Row;

TEST(StringExtensionsTest, DigestsOfUtf8Bytes)
{
    EXPECT_EQ(StringExtensions::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(StringExtensions::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // SHA-256 comes out as Base64 while MD5 above is lower-case hex. The digest is always 32
    // bytes, hence 44 characters whatever the input.
    EXPECT_EQ(StringExtensions::ToSha256("abc"), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
    EXPECT_EQ(StringExtensions::ToSha256(""), "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=");
    EXPECT_EQ(StringExtensions::ToSha256("한").size(), 44u);
}

TEST(StringExtensionsTest, TextHelpers)
{
    EXPECT_EQ(StringExtensions::ConvertClassString("stage_open_count"), "StageOpenCount");
    // A leading underscore is kept and the letter after it stays small, while a doubled one inside
    // the text disappears like a single one.
    EXPECT_EQ(StringExtensions::ConvertClassString("_a_b"), "_aB");
    EXPECT_EQ(StringExtensions::ConvertClassString("a__b"), "AB");
    EXPECT_EQ(StringExtensions::ConvertClassString(""), "");
    EXPECT_EQ(StringExtensions::Short("abcdefghij"), "abcdefg...");
    EXPECT_EQ(StringExtensions::Short("abc"), "abc");
    EXPECT_EQ(StringExtensions::Short("abcdefg"), "abcdefg");
    // The limit counts characters, not bytes: each of these takes three bytes in UTF-8, yet two of
    // them are kept whole. A text exactly at the limit, as above, gets no dots.
    EXPECT_EQ(StringExtensions::Short("가나다라", 2), "가나...");
    // The Base64 covers UTF-16 little-endian bytes, so each of these letters is followed by a zero
    // byte. Base64 of plain UTF-8 would give a different text.
    EXPECT_EQ(StringExtensions::EncodeToBase64("UserData"), "VQBzAGUAcgBEAGEAdABhAA==");
    EXPECT_EQ(StringExtensions::DecodeFromBase64("YQBiAGMA"), "abc");
    EXPECT_FALSE(StringExtensions::DecodeFromBase64("a!").has_value());
    EXPECT_EQ(StringExtensions::UTF8("a\"b\n한"), "a\"b\\u000a\\ud55c");
    EXPECT_EQ(StringExtensions::Unicode("ok 한"), "ok 한");
    // A byte that is not valid UTF-8 is replaced by U+FFFD, which takes the three bytes EF BF BD.
    EXPECT_EQ(StringExtensions::Unicode("a\xFF"), "a\xEF\xBF\xBD");
    const std::vector<std::string> parts{"a", "b", "c"};
    EXPECT_EQ(StringExtensions::Join(parts), "a,b,c");
    EXPECT_EQ(StringExtensions::Join(parts, " | "), "a | b | c");
    EXPECT_EQ(StringExtensions::Join(std::vector<std::string>{}), "");
}

TEST(StringExtensionsTest, ReplaceCharVisitsFromLastToFirst)
{
    std::u16string seen;
    // Returning nothing drops the character. A callback that keeps state must expect the text back
    // to front, as the recorded order shows.
    const std::string out = StringExtensions::ReplaceChar("a-b_c", [&](char16_t c) -> std::optional<char16_t> {
        seen += c;
        if (c == u'-') {
            return std::nullopt;
        }
        return c == u'_' ? u' ' : c;
    });
    EXPECT_EQ(out, "ab c");
    EXPECT_EQ(seen, u"c_b-a");
    EXPECT_EQ(StringExtensions::ReplaceChar("abc", nullptr), "abc");
}

TEST(StringExtensionsTest, DatesUseTheExactDefaultFormat)
{
    const auto parsed = StringExtensions::ToDateTime("2024/03/05 14:07:09");
    EXPECT_EQ(StringExtensions::DateTimeToString(parsed), "2024/03/05 14:07:09");
    // The month and day need two digits. Failure is signalled by the minimum date and not by an
    // exception, so callers have to compare with it.
    EXPECT_EQ(StringExtensions::ToDateTime("2024/3/5 14:07:09"), engine::compat::DateTime::min_value());
    EXPECT_EQ(StringExtensions::ToDateTime("garbage"), engine::compat::DateTime::min_value());
    EXPECT_EQ(StringExtensions::DateTimeToString(StringExtensions::ToDateTime("05-03-2024", "dd-MM-yyyy")),
              "2024/03/05 00:00:00");
}

class DecodeToTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { rt(); }

    static Row decode(const Json& json)
    {
        Row row;
        // Not fatal, so the row comes back even when decoding fails and the caller's checks still
        // run.
        EXPECT_TRUE(StringExtensions::DecodeTo(json, row));
        return row;
    }
};

TEST_F(DecodeToTest, SheetTextsBecomeTypedFields)
{
    const Row row = decode({{"id", "12"}, {"rate", "0.5"}, {"on", "1"}, {"kind", "Second"}});
    // "1" reads as true here, whereas CollectionExtensions refuses it and returns the fallback.
    // The two readings of a boolean are not interchangeable.
    EXPECT_EQ(row.id, 12);
    EXPECT_EQ(row.rate, 0.5f);
    EXPECT_TRUE(row.on) << "a non-empty text the boolean grammar rejects reads as true";
    EXPECT_EQ(row.kind, EKind::Second);
}

TEST_F(DecodeToTest, EachFieldKindFollowsItsReadingRules)
{
    struct Case {
        const char* name;
        Json json;
        std::function<void(const Row&)> check;
    };
    // Integers accept decimals here and cut them toward zero, and 1e20 stops at the 32-bit maximum
    // instead of wrapping. Enums follow the same path, so "2.5" becomes 2, Second. In the last row
    // "ID" matches no field, so id counts as missing and is reset to 0 from its default -1.
    const Case cases[] = {
        {"int truncates a decimal", {{"id", "2.9"}}, [](const Row& r) { EXPECT_EQ(r.id, 2); }},
        {"int truncates toward zero", {{"id", "-2.9"}}, [](const Row& r) { EXPECT_EQ(r.id, -2); }},
        {"int saturates far decimals", {{"id", "1e20"}}, [](const Row& r) { EXPECT_EQ(r.id, INT32_MAX); }},
        {"int of garbage", {{"id", "abc"}}, [](const Row& r) { EXPECT_EQ(r.id, 0); }},
        {"int of a JSON number", {{"id", 41}}, [](const Row& r) { EXPECT_EQ(r.id, 41); }},
        {"long beyond int", {{"big", "99999999999"}}, [](const Row& r) { EXPECT_EQ(r.big, 99999999999LL); }},
        {"long of a decimal", {{"big", "3.7"}}, [](const Row& r) { EXPECT_EQ(r.big, 3); }},
        {"float of a JSON number", {{"rate", 0.25}}, [](const Row& r) { EXPECT_EQ(r.rate, 0.25f); }},
        {"float of garbage", {{"rate", "1,5"}}, [](const Row& r) { EXPECT_EQ(r.rate, 0.0f); }},
        {"bool false", {{"on", "FALSE"}}, [](const Row& r) { EXPECT_FALSE(r.on); }},
        {"bool empty", {{"on", ""}}, [](const Row& r) { EXPECT_FALSE(r.on); }},
        {"bool of a JSON boolean", {{"on", true}}, [](const Row& r) { EXPECT_TRUE(r.on); }},
        {"enum by number", {{"kind", "7"}}, [](const Row& r) { EXPECT_EQ(static_cast<int>(r.kind), 7); }},
        {"enum by names", {{"kind", "First, Fourth"}}, [](const Row& r) { EXPECT_EQ(static_cast<int>(r.kind), 5); }},
        {"enum name case counts", {{"kind", "second"}}, [](const Row& r) { EXPECT_EQ(r.kind, EKind::None); }},
        {"enum of a decimal", {{"kind", "2.5"}}, [](const Row& r) { EXPECT_EQ(r.kind, EKind::Second); }},
        {"enum without names", {{"raw", "3"}}, [](const Row& r) { EXPECT_EQ(static_cast<int>(r.raw), 3); }},
        {"text of a number", {{"name", 12.5}}, [](const Row& r) { EXPECT_EQ(r.name, "12.5"); }},
        {"text kept byte for byte", {{"name", "간수 "}}, [](const Row& r) { EXPECT_EQ(r.name, "간수 "); }},
        {"names are case-sensitive", {{"ID", "5"}}, [](const Row& r) { EXPECT_EQ(r.id, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.check(decode(c.json));
    }
}

TEST_F(DecodeToTest, MissingMembersResetReadFieldsAndOtherTypesStayAlone)
{
    // Not a merge: a readable field without a member falls back to zero or empty text, even if it
    // held something before. The four fields named here keep their defaults although a member is
    // present, because their types are not read.
    const Row row = decode({{"weight", "9"}, {"small", "9"}, {"list", "9"}, {"wide", "9"}, {"extra", "1"}});
    EXPECT_EQ(row.id, 0);
    EXPECT_EQ(row.rate, 0.0f);
    EXPECT_FALSE(row.on);
    EXPECT_EQ(row.kind, EKind::None);
    EXPECT_EQ(row.big, 0);
    EXPECT_EQ(row.name, "");
    EXPECT_EQ(row.weight, 2.5) << "doubles are not read back";
    EXPECT_EQ(row.small, 3);
    EXPECT_EQ(row.list, std::vector<int>{1});
    EXPECT_EQ(row.wide, stringext_test::EWide::A);
}

TEST_F(DecodeToTest, AbsentObjectLogsAndLeavesTheRecord)
{
    Row row;
    // A null pointer differs from an empty object: the record keeps its values, where an empty
    // object would reset its readable fields.
    const Json* absent = nullptr;
    EXPECT_FALSE(StringExtensions::DecodeTo(absent, row));
    EXPECT_EQ(row.id, -1);
    EXPECT_EQ(rt().log().lines_of(engine::LogType::Log), std::vector<std::string>{"Not JsonClass!!!"});
}

TEST_F(DecodeToTest, EncodeWritesScalarsAndNonEmptyTextsInFieldOrder)
{
    Row row;
    row.id = 3;
    row.rate = 0.1f;
    row.kind = EKind::Fourth;
    // The text "null" counts as empty, so the member is left out altogether.
    row.name = "null";
    const Json json = StringExtensions::EncodeToJsonClass(row);
    // big, small, list and wide are not written. The float appears as 0.1, not as the longer
    // decimal it would have once widened to a double.
    EXPECT_EQ(engine::compat::dump_compact(json),
              R"({"id":3,"rate":0.1,"on":false,"kind":4,"weight":2.5,"raw":0})");
    row.name = "n";
    EXPECT_EQ(StringExtensions::EncodeToJsonClass(row)["name"], "n");

    Row back;
    // big is read but not written, so after this trip it is 0 and not -1; weight is written but
    // not read, so it keeps the default. Only fields covered both ways are compared.
    ASSERT_TRUE(StringExtensions::DecodeTo(StringExtensions::EncodeToJsonClass(row), back));
    EXPECT_EQ(back.id, 3);
    EXPECT_EQ(back.rate, 0.1f);
    EXPECT_EQ(back.kind, EKind::Fourth);
    EXPECT_EQ(back.name, "n");
}

TEST_F(DecodeToTest, Obj2StringListsEveryFieldOnItsOwnLine)
{
    Row row;
    row.kind = EKind::Second;
    const std::string text = StringExtensions::Obj2String(row);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix:
    // the qualified type name on the first line.
    EXPECT_EQ(text.rfind("stringext_test::Row\n", 0), 0u) << text;
    // The line breaks on both sides pin the match to a whole line, so neither a longer field name
    // nor a longer value can satisfy it.
    EXPECT_NE(text.find("\nid:-1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nrate:-1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\non:False\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nkind:Second\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nweight:2.5\n"), std::string::npos) << text;
}

}  // namespace
