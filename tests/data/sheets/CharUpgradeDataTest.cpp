/*
 * Checks how upgrade rows become an ordered list of staff kinds for the stage being played, and
 * how single cells are converted. The map sheet ties each stage group to its rows, so changing the
 * stage changes the list.
 */
#include "data/sheets/CharUpgradeData.h"

#include "support/SheetTest.h"
#include "data/sheets/MapData.h"

using namespace Kavendro::Statics;

namespace {

class CharUpgradeDataTest : public sheettest::SheetTest {};

TEST_F(CharUpgradeDataTest, KindOrderListsOnlyStaffKindsOnce)
{
    DataBase::Parse<MapData>(R"([{"id":"id"},{"id":1,"stage_group":1000,"prison_event_group":1000},
                                             {"id":2,"stage_group":2000,"prison_event_group":2000}])");
    DataBase::Parse<CharUpgradeData>(R"([{"id":"id"},
        {"id":1,"map_id":1000,"character_type":1,"upgrade_ability":"1.5"},
        {"id":2,"map_id":1000,"character_type":5},
        {"id":3,"map_id":1000,"character_type":0},
        {"id":4,"map_id":1000,"character_type":9},
        {"id":5,"map_id":1000,"character_type":1},
        {"id":6,"map_id":1000,"character_type":42}])");

    PlayStage(1);
    // Six rows give two kinds, and type 1 having two rows adds no duplicate.
    EXPECT_EQ(CharUpgradeData::GetOrder(), (std::vector<ECharacterType>{ECharacterType::Doctor, ECharacterType::Jailer}));
    EXPECT_EQ(DataBase::Get<CharUpgradeData>(6)->CharacterType(), ECharacterType::Player) << "42 is no kind";
    EXPECT_EQ(DataBase::Get<CharUpgradeData>(6)->Order(), 0);
    EXPECT_EQ(DataBase::Get<CharUpgradeData>(1)->Order(), 3);
    // The sheet holds this number as the text "1.5".
    EXPECT_EQ(DataBase::Get<CharUpgradeData>(1)->upgrade_ability, 1.5f);

    Zuzeze::Data::UserData::Stage(2);
    // All the upgrade rows belong to map 1000, so stage 2 finds none. The result is then no list
    // instead of an empty one, which callers must check before use.
    EXPECT_EQ(CharUpgradeData::GetOrder(), std::nullopt) << "a theme without rows";
}

}  // namespace
