/*
 * Checks the conversion between big integers and short texts such as 1.23B, where a letter unit
 * stands for a number of thousands steps. Formatting is tested on plain values. Parsing needs the
 * runtime fixture, because refused texts are recognised by their logged warning as well as by
 * their zero result. A last test sends values through both directions.
 */
#include "framework/util/BigIntegerUtil.h"

#include <gtest/gtest.h>

#include <string>

#include "support/RuntimeFixture.h"

namespace Kavendro::Util {
namespace {

using engine::compat::BigInt;

// Dereferences the parse result without a test, so digits must be a valid number.
BigInt big(const std::string& digits) { return *BigInt::parse(digits); }

std::string power_of_ten(int zeros) { return "1" + std::string(static_cast<std::size_t>(zeros), '0'); }

TEST(BigIntegerUtilTest, UnitTextKeepsThreeTruncatedDigits)
{
    struct Case {
        std::string value;
        std::string text;
    };
    // Units count like spreadsheet columns: 78 zeros are 26 steps of three, giving Z, and 81 zeros
    // are step 27, giving AA. Step 703 follows the 26 + 676 shorter units and is AAA. Digits are
    // cut, not rounded, so 1999 gives 1.99A.
    const Case cases[] = {
        {"999", "999"},           {"1000", "1.00A"},       {"1234", "1.23A"},       {"1999", "1.99A"},
        {"12345", "12.3A"},       {"123456", "123A"},      {"100000", "100A"},      {"1000000", "1.00B"},
        {"1234567", "1.23B"},     {power_of_ten(78), "1.00Z"}, {power_of_ten(81), "1.00AA"},
        {power_of_ten(3 * 52), "1.00AZ"}, {power_of_ten(3 * 53), "1.00BA"}, {power_of_ten(3 * 703), "1.00AAA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BigIntegerUtil::ToUnitString(big(c.value)), c.text);
    }
}

class BigIntegerParseTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { rt().log().clear_capture(); }
};

TEST_F(BigIntegerParseTest, UnitTextsParseToTheirShownDigitsTimesTheUnit)
{
    struct Case {
        std::string text;
        std::string value;
    };
    // Without a unit the point is simply dropped, so 1.5 reads as 15. For 7AA, substr(1) removes
    // the leading 1 and leaves the 81 zeros.
    const Case cases[] = {
        {"1.5A", "1500"}, {"12.3A", "12300"}, {".123A", "123"},     {"1.23B", "1230000"},
        {"1.99A", "1990"}, {"1.5", "15"},     {"999", "999"},       {"7AA", "7" + power_of_ten(81).substr(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BigIntegerUtil::ParseFromUnitString(c.text), big(c.value));
    }
    EXPECT_EQ(BigIntegerUtil::ParseFromUnitString(""), BigInt{});
    EXPECT_EQ(rt().log().count(), 0u);
}

TEST_F(BigIntegerParseTest, MalformedTextsGiveZeroWithTheirWarning)
{
    for (const char* text : {"A5", "1234A", "1,5A", "1.5a", "-5", "1 2"}) {
        SCOPED_TRACE(text);
        // Cleared for each text, so a warning from an earlier case cannot satisfy this one.
        rt().log().clear_capture();
        EXPECT_EQ(BigIntegerUtil::ParseFromUnitString(text), BigInt{});
        EXPECT_TRUE(logged("[ParseFromDigitString] Is Not Unit String!\n\nValue: " + std::string(text)));
    }
    rt().log().clear_capture();
    // A lone point passes the format check but holds no digits, hence the other message.
    EXPECT_EQ(BigIntegerUtil::ParseFromUnitString("."), BigInt{});
    EXPECT_TRUE(logged("[ParseFromDigitString] Failed to Parse!\n\nValue: ."));
}

TEST_F(BigIntegerParseTest, UnknownUnitsAreRefusedBeforeTheDigitsGrow)
{
    // Each of these used to be read as a unit index: the NULs as a 1.7-billion
    // step unit (5 GB of zeros), ZZZZZ as 12 million steps (seconds).
    const std::string texts[] = {
        "131A" + std::string(15, '\0'), "1ZZZZZ", "1AAAA", "1Aa", "1A!", "7A" + std::string(1, '\xC1'),
    };
    for (const std::string& text : texts) {
        // PrintToString escapes the NUL and non-ASCII bytes, which keeps the trace readable.
        SCOPED_TRACE(::testing::PrintToString(text));
        rt().log().clear_capture();
        EXPECT_EQ(BigIntegerUtil::ParseFromUnitString(text), BigInt{});
        EXPECT_TRUE(logged("[ParseFromDigitString] Is Not Unit String!\n\nValue: " + text));
    }
    // Units of one to three letters number 26 + 676 + 17576 = 18278, each worth three zeros.
    EXPECT_EQ(BigIntegerUtil::ParseFromUnitString("1ZZZ"), big("1" + std::string(3 * 18278, '0')))
        << "the largest known unit still parses";
}

TEST_F(BigIntegerParseTest, EveryUnitTextRoundTripsToItsDigits)
{
    for (const char* value : {"1000", "45678", "987654", "31415926535", "1000000000000000000000000000000"}) {
        SCOPED_TRACE(value);
        const std::string text = BigIntegerUtil::ToUnitString(big(value));
        const std::string back = BigIntegerUtil::ParseFromUnitString(text).to_string();
        // Only three digits survive: 45678 becomes 45.6A and returns as 45600, with the same
        // leading digits and the same length.
        EXPECT_EQ(back.substr(0, 3), std::string(value).substr(0, 3));
        EXPECT_EQ(back.size(), std::string(value).size());
    }
}

}  // namespace
}  // namespace Kavendro::Util
