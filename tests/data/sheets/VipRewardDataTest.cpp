/*
 * Checks that the VIP reward is picked by the current stage's group and the expansion number, and
 * is 0 when either has no match.
 */
#include "data/sheets/VipRewardData.h"

#include "support/SheetTest.h"
#include "data/sheets/MapData.h"

using namespace Kavendro::Statics;

namespace {

class VipRewardDataTest : public sheettest::SheetTest {};

TEST_F(VipRewardDataTest, RewardOfTheCurrentStageGroupByExpansion)
{
    DataBase::Parse<MapData>(R"([{"id":"id"},{"id":1,"stage_group":1000},{"id":2,"stage_group":2000}])");
    // No id column: the rows live only in the group index.
    DataBase::Parse<VipRewardData>(R"([{"map_id":"map_id"},
        {"map_id":1000,"reward_expand":"1","reward_amount":30},
        {"map_id":1000,"reward_expand":"2.0","reward_amount":45},
        {"map_id":1000,"reward_expand":"2","reward_amount":99},
        {"map_id":2000,"reward_expand":"1","reward_amount":90}])");

    PlayStage(1);
    // "2.0" and "2" both read as expansion 2, and the earlier row wins, so 45 and not 99.
    EXPECT_EQ(VipRewardData::GetCurrentReward(2), 45);
    EXPECT_EQ(VipRewardData::GetCurrentReward(3), 0);
    // Only the stage changes, so the same kind of call now reads group 2000.
    Zuzeze::Data::UserData::Stage(2);
    EXPECT_EQ(VipRewardData::GetCurrentReward(1), 90);
    Zuzeze::Data::UserData::Stage(4);
    EXPECT_EQ(VipRewardData::GetCurrentReward(1), 0);
    EXPECT_EQ(CountLines(engine::LogType::Warning, "GetCurrentReward: MapData 4"), 1);
}

}  // namespace
