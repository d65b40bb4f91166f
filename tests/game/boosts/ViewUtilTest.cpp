// The value text of the boost icons.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/boosts/ViewUtil.h"
#include "support/RuntimeFixture.h"

namespace {

using Zuzeze::RV::EPlatformType;
using Zuzeze::RV::ViewUtil;

// Checks the text that ViewUtil::ConvertText makes of a boost kind and its value, and the warning
// logged for a kind that has none.
class ViewUtilTest : public testsupport::RuntimeTest {};

TEST_F(ViewUtilTest, KindsFormatTheirValue)
{
    rt();
    struct Row {
        EPlatformType type;
        float value;
        // An empty optional means the kind has no text at all, which is not the same as an empty
        // text.
        std::optional<std::string> text;
    };
    // Whole values lose their decimals, so 250.0 gives +250, while 1.5 keeps its fraction. The
    // cleaner's text leaves its 42 out.
    const std::vector<Row> rows = {
        {EPlatformType::Money, 250.0f, "+250"},
        {EPlatformType::PlayerCapacity, 1.5f, "+1.5"},
        {EPlatformType::Vehicle, 250.0f, "+250%"},
        {EPlatformType::WorkerSpeed, 300.0f, "+300%"},
        {EPlatformType::PrisonEventGuard, 5.0f, "5 TIMES"},
        {EPlatformType::PrisonCleaner, 42.0f, "Auto Clean"},
        {EPlatformType::WorkerCapacity, 3.0f, std::nullopt},
        {EPlatformType::VipPrisoner, 3.0f, std::nullopt},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(ViewUtil::ConvertText(r.type, r.value), r.text) << Zuzeze::RV::ToString(r.type);
    }
}

TEST_F(ViewUtilTest, AKindWithoutTextWarns)
{
    rt();
    EXPECT_EQ(ViewUtil::ConvertText(EPlatformType::WorkerCapacity, 1.0f), std::nullopt);
    EXPECT_TRUE(logged_fragment("PlatformType(WorkerCapacity)에 대응되는 텍스트를 불러오지 못했습니다."));
}

}  // namespace
