/*
 * Checks that EnumUtil draws random values from the members an enum lists in its name table. The
 * enums here supply that table through enum_names overloads. To know which member is due, the
 * tests save the shared generator's state, draw an index themselves, restore the state and then
 * let EnumUtil draw from the same point. The last test covers draws with no candidate left, which
 * are logged as errors.
 */
#include "framework/EnumUtil.h"

#include "support/RuntimeFixture.h"

#include <set>

namespace enumutil_test {

// Declared out of numeric order on purpose of the order test: by value it runs Green 1, Red 5,
// Blue 9, which differs from the declared order.
enum class EColor : std::int32_t { Red = 5, Green = 1, Blue = 9 };
enum class EEmpty : std::int32_t {};
// Holds negative values and the 32-bit maximum. Compared as unsigned numbers, -2 and -1 would sort
// after Huge instead of first.
enum class ESigned : std::int32_t { None = -1, First = 0, Second = 1, Huge = 0x7FFFFFFF, Lowest = -2 };

// The unnamed parameter only selects the overload. It stands in the enum's own namespace so that
// argument-dependent lookup can find it, and the static table outlives the returned reference.
inline const engine::compat::EnumNames<EColor>& enum_names(EColor)
{
    static const engine::compat::EnumNames<EColor> names{
        "EColor", {{"Red", EColor::Red}, {"Green", EColor::Green}, {"Blue", EColor::Blue}}};
    return names;
}

inline const engine::compat::EnumNames<EEmpty>& enum_names(EEmpty)
{
    static const engine::compat::EnumNames<EEmpty> names{"EEmpty", {}};
    return names;
}

inline const engine::compat::EnumNames<ESigned>& enum_names(ESigned)
{
    static const engine::compat::EnumNames<ESigned> names{"ESigned",
                                                          {{"None", ESigned::None},
                                                           {"First", ESigned::First},
                                                           {"Second", ESigned::Second},
                                                           {"Huge", ESigned::Huge},
                                                           {"Lowest", ESigned::Lowest}}};
    return names;
}

}  // namespace enumutil_test

namespace {

using enumutil_test::EColor;
using enumutil_test::EEmpty;
using enumutil_test::ESigned;
using Kavendro::Util::EnumUtil;

class EnumUtilTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { rt(); }
};

TEST_F(EnumUtilTest, DrawsEveryDefinedValueAndAdvancesTheSharedGenerator)
{
    std::set<EColor> seen;
    for (int i = 0; i < 200; ++i) {
        const engine::Random::State before = rt().random().state();
        const EColor drawn = EnumUtil<EColor>::GetRandomValue();
        // Unlike the shuffles, a draw here must consume the shared generator, so it shifts
        // whatever is drawn from it afterwards.
        EXPECT_NE(rt().random().state(), before);
        seen.insert(drawn);
    }
    EXPECT_EQ(seen, (std::set<EColor>{EColor::Red, EColor::Green, EColor::Blue}));
}

TEST_F(EnumUtilTest, DrawsIndexTheValuesInAscendingOrder)
{
    const engine::Random::State before = rt().random().state();
    // The upper bound is exclusive, so the index is 0, 1 or 2. Index 0 must give Green, the
    // smallest value, though Red is listed first.
    const std::int32_t index = rt().random().range_int(0, 3);
    rt().random().set_state(before);
    const EColor ascending[] = {EColor::Green, EColor::Red, EColor::Blue};
    EXPECT_EQ(EnumUtil<EColor>::GetRandomValue(), ascending[index]);
}

TEST_F(EnumUtilTest, NegativeMembersComeFirstInTheDrawOrder)
{
    // Each index the generator can give, checked against the signed order.
    const ESigned ascending[] = {ESigned::Lowest, ESigned::None, ESigned::First, ESigned::Second, ESigned::Huge};
    std::set<std::int32_t> indices;
    // Stops as soon as all five indices have come up; 200 is only a cap. The final count then
    // proves that no position went unchecked.
    for (int i = 0; i < 200 && indices.size() < 5; ++i) {
        const engine::Random::State before = rt().random().state();
        const std::int32_t index = rt().random().range_int(0, 5);
        rt().random().set_state(before);
        indices.insert(index);
        EXPECT_EQ(EnumUtil<ESigned>::GetRandomValue(), ascending[index]) << "index " << index;
    }
    EXPECT_EQ(indices.size(), 5u);
}

TEST_F(EnumUtilTest, IgnoredValuesAreNeverReturned)
{
    for (int i = 0; i < 100; ++i) {
        EXPECT_NE(EnumUtil<EColor>::GetRandomValueWithIgnoreValue(EColor::Red), EColor::Red);
        EXPECT_EQ(EnumUtil<EColor>::GetRandomValueWithIgnoreValues({EColor::Red, EColor::Blue}), EColor::Green);
    }
    // Leaving out some members is a normal draw and must not log an error.
    EXPECT_EQ(rt().log().count(engine::LogType::Error), 0u);
}

TEST_F(EnumUtilTest, NothingToDrawLogsTheErrorAndGivesZero)
{
    const std::string prefix = "[EnumUtil.GetRandomValue] 해당 enum 은 값이 하나도 없습니다. enum: ";
    // Zero is returned even where it is no member: EColor starts at 1, so after a failed draw a
    // caller can hold a value without a name.
    EXPECT_EQ(static_cast<int>(EnumUtil<EEmpty>::GetRandomValue()), 0);
    EXPECT_TRUE(logged(prefix + "EEmpty"));

    // The exact comparison below allows a single error line, so the one from the empty enum has to
    // go first.
    rt().log().clear_capture();
    const EColor all = EnumUtil<EColor>::GetRandomValueWithIgnoreValues({EColor::Red, EColor::Green, EColor::Blue});
    EXPECT_EQ(static_cast<int>(all), 0);
    EXPECT_EQ(rt().log().lines_of(engine::LogType::Error), std::vector<std::string>{prefix + "EColor"});
}

}  // namespace
