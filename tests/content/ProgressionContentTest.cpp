// The content of the level bar and the first-loop tutorial: the level-up
// popup's template has a slot for every item the most generous level of any
// stage unlocks and a marker for every stage-progress reward of any stage,
// three bar variants each with a colour, every widget the popup drives, and
// a sprite at every unlock row's path and at the money icon; every stage
// puts its first-loop step on its first cell, pointing at that cell, the
// pick-up zone and the release desk.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "data/DataBase.h"
#include "data/sheets/MapData.h"
#include "data/sheets/StageCompleteRewardData.h"
#include "data/sheets/UserLevelUnlockData.h"
#include "engine/Engine.h"
#include "engine/ui/Sprite.h"
#include "game/facilities/FollowZone.h"
#include "game/facilities/ReleaseZone.h"
#include "game/progression/FlowOnboard.h"
#include "game/progression/LevelUnlockData.h"
#include "game/progression/PlayablePrograssController.h"
#include "game/progression/PlayablePrograssView.h"
#include "game/progression/RewardView.h"
#include "game/world/World.h"
#include "game/world/platform/BuildingPlatform.h"
#include "support/game/GameTest.h"
#include "world/StageLayout.h"

namespace {

using Kavendro::Statics::DataBase;
using Zuzeze::Progress::RewardView;

// Measures fixed content against what the sheets can ask of it. The popup test first counts the
// unlock rows per stage and level and the progress rewards per stage, then requires the one shared
// popup to be large enough for the biggest of them. The step test loads the world of each stage
// and checks where its single first-loop step sits and what it points at. Templates are inspected
// as loaded; no stage is started.
class ProgressionContentTest : public testsupport::GameTest {
protected:
    void SetUp() override { rt(); }
};

TEST_F(ProgressionContentTest, TheLevelUpPopupHoldsEverySlotMarkerAndWidgetItDrives)
{
    auto* view = rt().resources().load_component<Zuzeze::Progress::PlayablePrograssView>(
        Zuzeze::Progress::PlayablePrograssController::VIEW_PATH);
    ASSERT_NE(view, nullptr);
    const RewardView* popup = view->GetRewardView();
    ASSERT_NE(popup, nullptr);

    // Counts rows by map and user level, as one level-up shows the items of one such pair. Three
    // rows for map 2, level 4 give a count of 3, so the popup needs at least three slots.
    std::map<std::pair<int, int>, std::size_t> items;
    for (const int id : DataBase::GetIds<Kavendro::Statics::UserLevelUnlockData>()) {
        const auto* row = DataBase::Get<Kavendro::Statics::UserLevelUnlockData>(id);
        // A pair met for the first time starts at 0, so this counts it as 1.
        ++items[{row->map_id, row->user_level}];
        EXPECT_TRUE(engine::resources().load<engine::Sprite>(row->reward_img_path))
            << "row " << id << ": no sprite at " << row->reward_img_path;
    }
    for (const auto& [level, count] : items) {
        // More slots than needed are fine; only too few would leave an unlocked item without a
        // place.
        EXPECT_GE(popup->_popups.size(), count) << "group " << level.first << " level " << level.second;
    }
    for (const RewardView::RewardPopup& slot : popup->_popups) {
        EXPECT_TRUE(slot.GO_Popup && slot.IMG_Popup && slot.TMP_Popup);
    }
    EXPECT_TRUE(engine::resources().load<engine::Sprite>(Zuzeze::Progress::LevelUnlockData::MONEY_SPRITE_PATH));

    for (const int stage : DataBase::GetIds<Kavendro::Statics::MapData>()) {
        const auto* rows = Kavendro::Statics::StageCompleteRewardData::GetCompleteData(stage);
        // A stage without progress rewards is skipped altogether, its icon checks included.
        if (rows == nullptr) continue;
        EXPECT_GE(popup->_rewardItems.size(), rows->size()) << "stage " << stage;
        // The stage id serves as the needed length: stage 3 asks for at least three sprites. Stage
        // ids therefore have to count up from 1 without large gaps.
        EXPECT_GE(popup->_iconSprites.size(), static_cast<std::size_t>(stage)) << "a coin icon per stage";
        EXPECT_GE(popup->_iconRvSprites.size(), static_cast<std::size_t>(stage));
    }
    for (const RewardView::RewardItem& item : popup->_rewardItems) {
        EXPECT_TRUE(item._rectTransform && item._rewardBox && item._rewardCheck && item._rewardAble);
    }
    // Bars and bubble colours are matched in number, so a new bar variant needs a colour too, and
    // both numbers here have to change.
    EXPECT_EQ(popup->_prograssingBar.size(), 3u);
    EXPECT_EQ(popup->_BubbleColorColors.size(), 3u);
    EXPECT_TRUE(popup->_anim && popup->_levelAnimator && popup->_prograssAnimator && popup->_reportAnimator);
    EXPECT_TRUE(popup->_levelGroup && popup->_progressGroup && popup->_progressBar && popup->_tmpProgress);
    EXPECT_TRUE(popup->_rewardGroup && popup->_rectTapToCont && popup->_reportGroup && popup->_reportGift);
    EXPECT_TRUE(popup->_close_BTN && popup->_rv_BTN && popup->_icon && popup->_iconRv && popup->_BubbleColor);
    EXPECT_GT(popup->_timeLength, 0.0f);
}

TEST_F(ProgressionContentTest, EveryStagePutsItsFirstLoopStepOnItsFirstCell)
{
    // Stages are taken from the layout's count and not from the sheet, so a stage that is laid out
    // but has no map row is reported.
    for (int stage = 1; stage <= content::kStageCount; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const auto* map = DataBase::Get<Kavendro::Statics::MapData>(stage);
        ASSERT_NE(map, nullptr);
        auto* world = rt().resources().load_component<Zuzeze::World>(map->stage_path);
        ASSERT_NE(world, nullptr) << map->stage_path;
        const auto steps = world->game_object().get_all_in_children<Zuzeze::Onboard::FlowOnboard>(true);
        // Asserted before front() is called, which is undefined on an empty list; a second step in
        // the same world fails as well.
        ASSERT_EQ(steps.size(), 1u) << "one first-loop step";
        const Zuzeze::Onboard::FlowOnboard& step = *steps.front();
        // The cell is found by searching upwards from the step, so the step may sit at any depth
        // below its platform.
        const auto* cell = step.game_object().get_in_parent<Zuzeze::Building::BuildingPlatform>();
        ASSERT_NE(cell, nullptr);
        for (const auto& platform : world->_arrRooms) {
            // The first cell is the one with the lowest id, not the first in the list. The
            // comparison allows equality because the list includes the cell itself.
            EXPECT_LE(cell->ID(), platform->ID()) << "on the first cell";
        }
        EXPECT_TRUE(step._targetRoom && step._roomTR);
        // The step has to point at the world's own pick-up zone, so a copy of it would fail.
        EXPECT_EQ(step._followZone, world->_followZone);
        EXPECT_TRUE(step._releaseZone) << "the release desk";
    }
}

}  // namespace
