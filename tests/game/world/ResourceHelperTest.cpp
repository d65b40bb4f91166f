/*
 * Checks which sprite each prisoner condition gets and how the repair icon behaves when its
 * resource is missing. Expected sprites are loaded through the same resource system by path and
 * compared by pointer, so the first test depends on the shipped icons, while the second replaces
 * the repair icon's path with its own entries.
 */
#include "game/world/ResourceHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "game/world/StageTest.h"

namespace {

using Zuzeze::Prisoner::EPrisonerCondition;
using Icon = Zuzeze::ResourceHelper::PrisonerIcon;

class PrisonerIconTest : public stagetest::StageTest {
protected:
    // Comparing its result with the helper's works only because repeated loads of one path give
    // the same shared sprite.
    std::shared_ptr<engine::Sprite> Asset(const std::string& path)
    {
        return rt().resources().load<engine::Sprite>(path);
    }
};

TEST_F(PrisonerIconTest, EachConditionAnswersItsIconAndTheReleaseValuesNone)
{
    struct Case {
        EPrisonerCondition condition;
        const char* path;  // null: no icon
    };
    // Each event shares the alert icon with its _Sub value. None and the Release_ values have no
    // icon, though Release itself does.
    const Case cases[] = {
        {EPrisonerCondition::None, nullptr},
        {EPrisonerCondition::Arrest, "Sprites/Icons/In"},
        {EPrisonerCondition::Release, "Sprites/Icons/Out"},
        {EPrisonerCondition::Room, "Sprites/Icons/Room"},
        {EPrisonerCondition::Hungry, "Sprites/Icons/Hungry"},
        {EPrisonerCondition::Mining, "Sprites/Icons/Mine"},
        {EPrisonerCondition::Sick, "Sprites/Icons/Sick"},
        {EPrisonerCondition::Health, "Sprites/Icons/Health"},
        {EPrisonerCondition::Visit, "Sprites/Icons/Visitor"},
        {EPrisonerCondition::Event_1_Sub, "Sprites/Icons/Alert"},
        {EPrisonerCondition::Event_1, "Sprites/Icons/Alert"},
        {EPrisonerCondition::Event_2_Sub, "Sprites/Icons/Alert"},
        {EPrisonerCondition::Event_2, "Sprites/Icons/Alert"},
        {EPrisonerCondition::Event_3_Sub, "Sprites/Icons/Alert"},
        {EPrisonerCondition::Event_3, "Sprites/Icons/Alert"},
        {EPrisonerCondition::Release_Hungry, nullptr},
        {EPrisonerCondition::Release_Visit, nullptr},
        {EPrisonerCondition::Release_Event_3_sub, nullptr},
    };
    for (const Case& c : cases) {
        const auto sprite = Icon::GetConditionSprite(c.condition);
        // Printed with a failure to tell which row of the table broke.
        const int value = static_cast<int>(c.condition);
        if (c.path == nullptr) {
            EXPECT_EQ(sprite, nullptr) << value;
        } else {
            // Must stop here on null: if the file were missing, both sides of the next comparison
            // would be null and it would pass.
            ASSERT_NE(sprite, nullptr) << value << ": the shipped content has " << c.path;
            EXPECT_EQ(sprite, Asset(c.path)) << value;
        }
    }
    EXPECT_EQ(Icon::GetConditionSprite(EPrisonerCondition::Event_2),
              Icon::GetConditionSprite(EPrisonerCondition::Event_2_Sub));
    EXPECT_EQ(Icon::GetRoomFixSprite(), Asset(Icon::FIX_PATH));
    // Conditions without an icon must answer null quietly; a failed lookup would have logged an
    // error.
    EXPECT_EQ(log().count(engine::LogType::Error), 0u);
}

// The condition table is built once; the repair icon is looked for again on
// every call while it is missing.
TEST_F(PrisonerIconTest, AMissingRepairIconIsLookedForAgain)
{
    // A loader that returns null makes the path behave as missing, whatever the content folder
    // holds.
    rt().resources().register_asset<engine::Sprite>(Icon::FIX_PATH, [] { return nullptr; });
    EXPECT_EQ(Icon::GetRoomFixSprite(), nullptr);
    EXPECT_TRUE(logged_fragment("해당 경로에 리소스가 존재하지 않습니다 Sprites/Icons/Fix"));
    const auto fix = engine::Sprite::create("fix", 96.0f, 96.0f);
    // Swapped in after a failed lookup, so the next call finds it only if the earlier null was not
    // kept.
    rt().resources().override_asset<engine::Sprite>(Icon::FIX_PATH, fix);
    EXPECT_EQ(Icon::GetRoomFixSprite(), fix);
}

}  // namespace
