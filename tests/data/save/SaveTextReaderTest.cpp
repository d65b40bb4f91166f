/*
 * Checks the reading half of the save-text format together with the lenient typed access on top of
 * it. Parse has three outcomes: a tree, neither tree nor error for blank text, or a rejection with
 * an error and no tree. Scalars that the writer stored come back as text, and SaveNode turns them
 * into numbers and flags when asked, falling back to a plain value where the text does not fit.
 */
#include "data/save/SaveTextReader.h"

#include "data/save/SaveNode.h"
#include "data/save/SaveTextWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::compat::Json;
using Zuzeze::Data::SaveNode;
using Zuzeze::Data::SaveTextReader;
using Zuzeze::Data::SaveTextWriter;

// Uses EXPECT because gtest's ASSERT macros need a function returning void. On failure it goes on
// with a null tree, which value_or supplies.
Json parse_ok(const std::string& text)
{
    SaveTextReader::Result result = SaveTextReader::Parse(text);
    EXPECT_FALSE(result.Rejected()) << result.error;
    EXPECT_TRUE(result.tree.has_value());
    return result.tree.value_or(Json());
}

TEST(SaveTextReaderTest, ReadsBackEveryByteTheWriterWrites)
{
    std::string all;
    // The counter is an int because an unsigned char would wrap before reaching 256. Byte 0 is
    // left out; the rest include quotes, control characters and bytes that are not valid UTF-8,
    // used as both name and value.
    for (int c = 1; c < 256; ++c) {
        all += static_cast<char>(c);
    }
    Json object = Json::object();
    object[all] = all;
    object["n"] = -7;
    object["list"] = Json::array({Json::object(), Json::array(), "x"});
    const std::string text = SaveTextWriter::Write(object);

    const Json back = parse_ok(text);
    ASSERT_TRUE(back.is_object());
    EXPECT_EQ(back.at(all), all);
    // The writer quotes numbers, so the -7 returns as text and not as a number.
    EXPECT_EQ(back.at("n"), "-7");
    EXPECT_EQ(SaveTextWriter::Write(back), text) << "a second round must give the same bytes";
}

TEST(SaveTextReaderTest, EmptyTextGivesNoTreeAndNoError)
{
    for (const char* text : {"", "   ", "\r\n\t "}) {
        // PrintToString shows blanks and line breaks as escapes, so a failing case can be told
        // from the others.
        SCOPED_TRACE(testing::PrintToString(text));
        const SaveTextReader::Result result = SaveTextReader::Parse(text);
        EXPECT_FALSE(result.tree.has_value());
        EXPECT_FALSE(result.Rejected());
    }
}

TEST(SaveTextReaderTest, TakesHandWrittenJson)
{
    const Json tree = parse_ok(" {\n\t\"a\" : 12 , \"b\":true, \"c\":null, \"d\":\"\\u00e9\\ud83d\\ude00\\/\", \"e\":1.5,"
                               " \"f\":123456789012345678901234567890} ");
    EXPECT_EQ(tree.at("a"), 12);
    EXPECT_EQ(tree.at("b"), true);
    EXPECT_TRUE(tree.at("c").is_null());
    EXPECT_EQ(tree.at("d"), "é😀/");
    EXPECT_EQ(SaveNode::Float(&tree, "e"), 1.5f);
    EXPECT_EQ(SaveNode::Int(&tree, "f"), INT32_MAX) << "a huge number saturates, it does not wrap or crash";
}

TEST(SaveTextReaderTest, RepeatedNameKeepsItsPlaceAndTakesTheLaterValue)
{
    const Json tree = parse_ok(R"({"a":"1", "b":"2", "a":"3"})");
    EXPECT_EQ(SaveTextWriter::Write(tree), R"({"a":"3", "b":"2"})");
}

TEST(SaveTextReaderTest, RejectsDamagedTextWithoutThrowing)
{
    // A parser that recursed once per bracket could exhaust the stack on this, so nesting has to
    // be refused at some depth.
    const std::string deep(100000, '[');
    const std::string cases[] = {
        R"({"a":"1")",          // truncated
        R"({"a":"1)",           // unclosed quote
        R"({"a":"1"}})",        // unmatched closing bracket
        R"(])",
        R"({"a" "1"})",         // no colon
        R"({a:"1"})",           // unquoted name
        R"({"a":"1",})",        // dangling comma
        R"({"a":"1"} x)",       // text after the end
        "not json at all",
        R"({"a":tru})",
        "\\",
        deep,                   // nesting bomb
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        SaveTextReader::Result result;
        EXPECT_NO_THROW(result = SaveTextReader::Parse(text));
        EXPECT_TRUE(result.Rejected());
        EXPECT_FALSE(result.tree.has_value());
    }
}

TEST(SaveTextReaderTest, ReadingRules)
{
    const Json tree = parse_ok(R"({"i":" 42 ", "f":"12.7", "neg":"-12.7", "abc":"abc", "exp":"1.5E+03", )"
                               R"("T":"TRUE", "one":"1", "empty":"", "no":"False", "obj":{"x":"5"}, "s":"txt"})");
    struct IntCase {
        const char* key;
        int value;
    };
    // Blanks around a number are ignored, fractions are cut towards zero (12.7 to 12, -12.7 to
    // -12) and exponents are applied. Other text, an absent name and an object read as 0.
    for (const IntCase c : {IntCase{"i", 42}, {"f", 12}, {"neg", -12}, {"abc", 0}, {"exp", 1500}, {"missing", 0},
                            {"obj", 0}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(SaveNode::Int(&tree, c.key), c.value);
    }
    struct BoolCase {
        const char* key;
        bool value;
    };
    // Case does not matter, and text that is no known word, such as "abc", counts as true. Empty
    // text and an absent name are false.
    for (const BoolCase c : {BoolCase{"T", true}, {"one", true}, {"empty", false}, {"no", false}, {"abc", true},
                             {"missing", false}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(SaveNode::Bool(&tree, c.key), c.value);
    }
    EXPECT_EQ(SaveNode::Float(&tree, "f"), 12.7f);
    EXPECT_EQ(SaveNode::Float(&tree, "abc"), 0.0f);

    // A missing member reads as an empty object; only a node that is not an
    // object at all has no members.
    const Json* missing = SaveNode::Member(&tree, "missing");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->is_object() && missing->empty());
    EXPECT_EQ(SaveNode::Member(&tree.at("s"), "x"), nullptr);
    // Use Find to tell an absent member from an empty one, since Member gives an empty object for
    // both.
    EXPECT_EQ(SaveNode::Find(&tree, "missing"), nullptr);
    EXPECT_EQ(SaveNode::Int(SaveNode::Member(&tree, "obj"), "x"), 5);
}

}  // namespace
