/*
 * Checks a value holder that remembers whether it has changed since it was last confirmed.
 * Construction and a differing assignment raise the flag, and Confirm lowers it and hands back the
 * value.
 */
#include "framework/util/BufferedValue.h"

#include <gtest/gtest.h>

#include <string>

namespace Kavendro::Util {
namespace {

TEST(BufferedValueTest, ChangesOnlyOnADifferentValueUntilConfirmed)
{
    BufferedValue<int> value(5);
    EXPECT_TRUE(value.IsChanged()) << "a new value counts as changed";
    EXPECT_EQ(value.Confirm(), 5);
    EXPECT_FALSE(value.IsChanged());
    value.Value(5);
    EXPECT_FALSE(value.IsChanged()) << "an equal value changes nothing";
    value.Value(6);
    EXPECT_TRUE(value.IsChanged());
    EXPECT_EQ(value.Value(), 6);
    // The text form is the value followed by the changed flag.
    EXPECT_EQ(value.ToString(), "6, True");
    value.Confirm();
    EXPECT_EQ(value.ToString(), "6, False");
}

TEST(BufferedValueTest, TextUsesTheRuntimeFormsOfEachType)
{
    EXPECT_EQ(BufferedValue<float>(1.5f).ToString(), "1.5, True");
    EXPECT_EQ(BufferedValue<bool>(false).ToString(), "False, True");
    EXPECT_EQ(BufferedValue<std::string>("warden").ToString(), "warden, True");

    BufferedValue<std::string> copy = BufferedValue<std::string>("a");
    // Confirmed before it is copied, so both objects start unchanged and only the later assignment
    // can tell them apart.
    copy.Confirm();
    BufferedValue<std::string> other = copy;
    other.Value("b");
    EXPECT_FALSE(copy.IsChanged()) << "a copy is a value of its own";
    EXPECT_TRUE(other.IsChanged());
}

}  // namespace
}  // namespace Kavendro::Util
