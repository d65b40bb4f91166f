/*
 * Pins the exact text the save writer produces, since saved files are compared byte for byte in
 * other tests. Scalars become quoted text, members keep their insertion order, and a blank follows
 * each comma but no colon.
 */
#include "data/save/SaveTextWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using engine::compat::Json;
using Zuzeze::Data::SaveTextWriter;

TEST(SaveTextWriterTest, WritesMembersInOrderWithQuotedScalars)
{
    Json object = Json::object();
    object["stage"] = 2;
    object["unlock_stage_level"] = 3;
    object["version"] = 5;
    EXPECT_EQ(SaveTextWriter::Write(object), R"({"stage":"2", "unlock_stage_level":"3", "version":"5"})");
}

TEST(SaveTextWriterTest, ScalarsAreQuotedText)
{
    struct Case {
        const char* name;
        Json value;
        const char* text;
    };
    const Case cases[] = {
        {"negative int", -7, R"("-7")"},
        {"zero", 0, R"("0")"},
        {"int min", INT32_MIN, R"("-2147483648")"},
        {"unsigned", std::uint64_t{18446744073709551615ULL}, R"("18446744073709551615")"},
        {"true", true, R"("true")"},
        {"false", false, R"("false")"},
        {"text", "abc", R"("abc")"},
        {"empty text", "", R"("")"},
        {"float 0.1", static_cast<double>(0.1f), R"("0.1")"},
        {"float 0.5", 0.5, R"("0.5")"},
        {"float 3600.25", 3600.25, R"("3600.25")"},
        {"float 12345.678 rounds to 7 digits", static_cast<double>(12345.678f), R"("12345.68")"},
        {"float 100 has no point", 100.0, R"("100")"},
        {"float 12345678 takes the exponent", 12345678.0, R"("1.234568E+07")"},
        {"float 1e7 exponent", 10000000.0, R"("1E+07")"},
        {"float small exponent", static_cast<double>(0.00001f), R"("1E-05")"},
        {"negative float", -2.5, R"("-2.5")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SaveTextWriter::Write(c.value), c.text);
    }
}

TEST(SaveTextWriterTest, FloatTextIsTheSevenDigitForm)
{
    // FloatText returns the bare number, without the quotes Write puts around it. Eight digits do
    // not fit in seven, so 12345678 is rounded and takes an exponent.
    EXPECT_EQ(SaveTextWriter::FloatText(12345678.0f), "1.234568E+07");
    EXPECT_EQ(SaveTextWriter::FloatText(0.1f), "0.1");
    EXPECT_EQ(SaveTextWriter::FloatText(3600.25f), "3600.25");
}

TEST(SaveTextWriterTest, EscapesOnlyTheSevenCharacters)
{
    // Quote, backslash, tab, backspace, form feed, newline and carriage return are escaped.
    // Vertical tab, byte 1, the slash and non-ASCII letters go out raw, and names follow the same
    // rule as values.
    const std::string value = std::string("q\"b\\t\tbs\bff\fnl\ncr\rvt\v") + '\x01' + "/é한";
    Json object = Json::object();
    object["k\"ey"] = value;
    const std::string expected = std::string(R"({"k\"ey":"q\"b\\t\tbs\bff\fnl\ncr\rvt)") + '\v' + '\x01' + "/é한\"}";
    EXPECT_EQ(SaveTextWriter::Write(object), expected);
}

TEST(SaveTextWriterTest, ContainersHaveTheirBlanks)
{
    Json object = Json::object();
    object["empty_array"] = Json::array();
    object["empty_object"] = Json::object();
    object["list"] = Json::array({1, "a", Json::array()});
    Json inner = Json::object();
    inner["x"] = true;
    object["inner"] = inner;
    // Arrays have a blank inside each bracket, so an empty one shows two, while objects have none.
    EXPECT_EQ(SaveTextWriter::Write(object),
              R"({"empty_array":[  ], "empty_object":{}, "list":[ "1", "a", [  ] ], "inner":{"x":"true"}})");
    EXPECT_EQ(SaveTextWriter::Write(Json::object()), "{}");
}

}  // namespace
