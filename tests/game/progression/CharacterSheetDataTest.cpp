/*
 * Checks the per-character upgrade tables, which are built from the upgrade sheet and answer
 * costs, unlock levels and abilities by level. The fixture parses a small map sheet and upgrade
 * sheet and selects stage 1; a table then takes the rows of its character kind in the group that
 * the stage's map row names. The stage and sheets must therefore be set before a table is
 * constructed. Expected errors are read from the runtime's log, which tests clear first when
 * earlier lines would disturb the count.
 */
#include "game/progression/CharacterSheetData.h"
#include "game/progression/CharacterUpgradeManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/DataBase.h"
#include "data/save/UserData.h"
#include "data/sheets/CharUpgradeData.h"
#include "data/sheets/MapData.h"
#include "support/RuntimeFixture.h"

namespace {

using Kavendro::Statics::CharUpgradeData;
using Kavendro::Statics::DataBase;
using Kavendro::Statics::ECharacterType;
using Kavendro::Statics::MapData;
using Zuzeze::UI::Upgrade::CharacterSheetData;
using Zuzeze::UI::Upgrade::CharacterUpgradeManager;
using Zuzeze::UI::Upgrade::EUpgradeType;

// Stands in costs, cost types and lists of unlock levels for "no further level".
constexpr std::int32_t kMax = CharacterSheetData::MAX_VALUE;

class CharacterSheetDataTest : public testsupport::RuntimeTest {
protected:
    // Stage 1 leads through map row 1 to group 1000. Row 5 belongs to group 2000 and must not show
    // up, which its values 999 and 9 would make plain.
    void SetUp() override
    {
        rt();
        DataBase::Parse<MapData>(R"([{"id":"id"},
            {"id":1,"stage_group":1000,"character_upgrade_data_group":1000},
            {"id":2,"stage_group":2000,"character_upgrade_data_group":2000}])");
        // The warden's speed in three levels and capacity in two, a jailer's
        // capacity, rows of another group and a row of an unknown kind (42,
        // which counts as the warden's).
        DataBase::Parse<CharUpgradeData>(R"([{"id":"id"},
            {"id":1,"character_type":0,"map_id":1000,"upgrade_type":0,"upgrade_cost":0,"upgrade_ability":"1.0","upgrade_unlock_level":1,"upgrade_cost_type":1},
            {"id":2,"character_type":0,"map_id":1000,"upgrade_type":1,"upgrade_cost":0,"upgrade_ability":"3","upgrade_unlock_level":1},
            {"id":3,"character_type":0,"map_id":1000,"upgrade_type":0,"upgrade_cost":60,"upgrade_ability":"1.1","upgrade_unlock_level":2,"upgrade_cost_type":2},
            {"id":4,"character_type":1,"map_id":1000,"upgrade_type":1,"upgrade_cost":0,"upgrade_ability":"2","upgrade_unlock_level":1},
            {"id":5,"character_type":0,"map_id":2000,"upgrade_type":0,"upgrade_cost":999,"upgrade_ability":"9","upgrade_unlock_level":9},
            {"id":6,"character_type":42,"map_id":1000,"upgrade_type":0,"upgrade_cost":240,"upgrade_ability":"1.2","upgrade_unlock_level":3,"upgrade_cost_type":3},
            {"id":7,"character_type":0,"map_id":1000,"upgrade_type":1,"upgrade_cost":80,"upgrade_ability":"4.7","upgrade_unlock_level":2}])");
        Zuzeze::Data::UserData::LoadData();
        Zuzeze::Data::UserData::Stage(1);
    }

    // Counts the error lines captured since the last clearing, so a test that clears the log
    // counts only its own.
    [[nodiscard]] std::size_t Errors() { return rt().log().count(engine::LogType::Error); }
};

TEST_F(CharacterSheetDataTest, TablesHoldTheStageRowsOfTheKindInSheetOrderAndAnswerByLevel)
{
    const CharacterSheetData warden(ECharacterType::Player);
    EXPECT_EQ(warden.UpgradeCharacter(), "Player");
    // Rows 1, 3 and 6 make up the three speed levels; row 6 is the one of the unknown kind 42.
    ASSERT_EQ(warden.MaxLevel(EUpgradeType::Speed), 3);
    EXPECT_EQ(warden.UpgradeOf(EUpgradeType::Speed).Ability, (std::vector<float>{1.0f, 1.1f, 1.2f}));
    EXPECT_EQ(warden.GetAbilityMaxLevel(EUpgradeType::Capacity), 2);

    struct Case {
        int level;
        std::int32_t cost;
        std::int32_t costType;
        std::int32_t unlock;
        // Abilities are read by position, one below the level, while costs are read by the level
        // itself and so give the price of the next one. At level 1 the ability is 1.0 and the cost
        // is 60, from the row of level 2.
        float ability;  // at position level - 1
        std::vector<std::int32_t> costs;
        std::vector<std::int32_t> unlocks;
    };
    // From the highest level on, the answers stop moving. The single unlock level stays at the
    // last row's 3, whereas the list of unlock levels turns into kMax.
    const Case cases[] = {
        {1, 60, 2, 2, 1.0f, {60, 240}, {2, 3}},
        {2, 240, 3, 3, 1.1f, {240}, {3}},
        {3, kMax, kMax, 3, 1.2f, {kMax}, {kMax}},
        {4, kMax, kMax, 3, 1.2f, {kMax}, {kMax}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(warden.Cost(EUpgradeType::Speed, c.level), c.cost);
        EXPECT_EQ(warden.CostType(EUpgradeType::Speed, c.level), c.costType);
        EXPECT_EQ(warden.UnlockLevel(EUpgradeType::Speed, c.level), c.unlock);
        EXPECT_EQ(warden.Ability(EUpgradeType::Speed, c.level - 1), c.ability);
        EXPECT_EQ(warden.Costs(EUpgradeType::Speed, c.level), c.costs);
        EXPECT_EQ(warden.UnLockLevels(EUpgradeType::Speed, c.level), c.unlocks);
    }
    // The fraction is kept: a capacity of 4.7 is not cut to 4.
    EXPECT_EQ(warden.Ability(EUpgradeType::Capacity, 1), 4.7f);
    EXPECT_EQ(Errors(), 0u);

    const CharacterSheetData jailer(ECharacterType::Jailer);
    EXPECT_EQ(jailer.UpgradeCharacter(), "Jailer");
    EXPECT_EQ(jailer.UpgradeOf(EUpgradeType::Capacity).Ability, std::vector<float>{2.0f});
    EXPECT_EQ(CharacterSheetData(ECharacterType::RestaurantStaff).UpgradeCharacter(), "Chef");
}

TEST_F(CharacterSheetDataTest, AnEmptyTableLogsAnErrorAndAnswersTheFirstLevelsValue)
{
    // No speed rows for the jailer: its speed, read at level 1, is position 0.
    const CharacterSheetData jailer(ECharacterType::Jailer);
    ASSERT_EQ(jailer.MaxLevel(EUpgradeType::Speed), 0);
    // Clears earlier lines, because the whole list of errors is compared below.
    rt().log().clear_capture();
    EXPECT_EQ(jailer.Ability(EUpgradeType::Speed, 0), CharacterSheetData::DEFAULT_ABILITY);
    EXPECT_EQ(jailer.UnlockLevel(EUpgradeType::Speed, 0), CharacterSheetData::DEFAULT_UNLOCK_LEVEL);
    // The list must match exactly, one line per read and in the order of the reads.
    EXPECT_EQ(rt().log().lines_of(engine::LogType::Error),
              (std::vector<std::string>{
                  "[CharacterSheetData.Ability] Jailer has no Speed rows; the first level answers 1",
                  "[CharacterSheetData.UnlockLevel] Jailer has no Speed rows; the first level answers 1"}));
    EXPECT_EQ(jailer.Cost(EUpgradeType::Speed, 1), kMax) << "an empty table is at its highest level";
    // The list form holds one kMax instead of being empty.
    EXPECT_EQ(jailer.Costs(EUpgradeType::Speed, 0), std::vector<std::int32_t>{kMax});

    // A stored level of 0 (a save without the key) asks for position -1.
    const CharacterSheetData warden(ECharacterType::Player);
    rt().log().clear_capture();
    // A position below the table is answered with the first row: speed 1.0, and the capacity cost
    // 0 of row 2. Each of the two reads logs one error, which gives the count of 2.
    EXPECT_EQ(warden.Ability(EUpgradeType::Speed, -1), 1.0f);
    EXPECT_EQ(warden.Cost(EUpgradeType::Capacity, -1), 0);
    EXPECT_EQ(Errors(), 2u);
    // The list starts at the first row too, so it holds both capacity costs.
    EXPECT_EQ(warden.Costs(EUpgradeType::Capacity, -1), (std::vector<std::int32_t>{0, 80}));
}

TEST_F(CharacterSheetDataTest, AStageWithoutAMapRowGivesEmptyTablesWithAnErrorLine)
{
    // The map sheet has rows for stages 1 and 2 only. The stage is changed before the table is
    // built, since the constructor looks up the row.
    Zuzeze::Data::UserData::Stage(9);
    rt().log().clear_capture();
    const CharacterSheetData warden(ECharacterType::Player);
    EXPECT_EQ(warden.MaxLevel(EUpgradeType::Speed), 0);
    EXPECT_TRUE(logged("[CharacterSheetData.CharacterSheetData] no map row for stage 9; Player has no upgrades"));
    EXPECT_EQ(warden.Ability(EUpgradeType::Speed, 0), CharacterSheetData::DEFAULT_ABILITY);
}

TEST_F(CharacterSheetDataTest, TheAbilityOfAKindWithoutRowsIsLoggedAndIsZero)
{
    // The jailer has capacity rows but no speed rows.
    rt().log().clear_capture();
    // A missing table answers 0 here, unlike CharacterSheetData, which answers its default ability
    // for the same jailer.
    EXPECT_EQ(CharacterUpgradeManager::SetCharacterAbility(ECharacterType::Jailer, EUpgradeType::Speed), 0.0f);
    EXPECT_TRUE(logged("[CharacterUpgradeManager.SetCharacterAbility] Jailer has no Speed rows; answers 0"));
    EXPECT_EQ(CharacterUpgradeManager::SetCharacterAbility(ECharacterType::Jailer, EUpgradeType::Capacity), 2.0f);
    EXPECT_EQ(CharacterUpgradeManager::SetCharacterAbility(ECharacterType::Player, EUpgradeType::Speed), 1.0f);
    // The one error belongs to the jailer's speed; the two reads that found rows added none.
    EXPECT_EQ(Errors(), 1u);
}

}  // namespace
