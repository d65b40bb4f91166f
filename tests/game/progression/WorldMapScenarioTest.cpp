// The world map as a player meets it on stage 1: a stage reward claimed by a
// tap on its row in the stage's panel is still claimed after a restart, the
// map's pin of the current prison only closes the map, and the pin of prison
// 2 with its panel's agree button covers the screen with the transition and
// builds prison 2.

#include <gtest/gtest.h>

#include "data/save/UserData.h"
#include "data/DataBase.h"
#include "data/save/UserStageData.h"
#include "data/sheets/StageCompleteRewardData.h"
#include "engine/compat/Format.h"
#include "engine/ui/RichLabel.h"
#include "game/progression/ProgressRewardItem.h"
#include "engine/Engine.h"
#include "engine/world/ClipPlayer.h"
#include "game/progression/MapInfoPopupView.h"
#include "game/progression/WorldMapManager.h"
#include "game/progression/WorldMapPopupView.h"
#include "game/progression/WorldProgressRewardData.h"
#include "game/world/WorldManager.h"
#include "game/world/transition/TransitionScreen.h"
#include "support/game/GameTest.h"
#include "support/game/MapTraveller.h"

namespace {

using Zuzeze::Data::UserData;
using Zuzeze::Data::UserStageData;
using Zuzeze::TransitionScreen::TransitionScreen;
using Zuzeze::TransitionScreen::TransitionScreenCanvas;
using Zuzeze::WorldMap::WorldMapManager;
using Zuzeze::WorldMap::WorldProgressRewardData;

class WorldMapScenarioTest : public testsupport::GameTest {
protected:
    WorldMapScenarioTest()
    {
        unlocked_stage = 2;
        // The HUD's world-map button from the first level on.
        set_remote_default("WM_ICON_LV", "0");
    }

    [[nodiscard]] static bool ShowClipPlays()
    {
        const auto canvas = TransitionScreen::Instance().Canvas();
        return canvas && canvas->ANI_Animation->is_playing(TransitionScreenCanvas::ANI_SHOW);
    }
};

TEST_F(WorldMapScenarioTest, AClaimedRewardStaysClaimedAndThePinOfPrisonTwoTakesThePlayerThere)
{
    rt();
    // A money reward of stage 1 claimable from the start, ahead of the shipped ones.
    Kavendro::Statics::DataBase::Parse<Kavendro::Statics::StageCompleteRewardData>(R"([{"id":"id"},
        {"id":"1199", "map_id":"1000", "reward_type":"2", "reward_amount":"500", "reward_cost_per":"0"}])");
    const int money = UserStageData::Money();
    // The pin of stage 1 opens its panel with the stage's progress; one tap on the open reward claims it.
    testsupport::OpenWorldMapFromHud(rt(), finger);
    finger.tap(WorldMapManager::WorldView()->Pin(1)->pinButton);
    const auto info = WorldMapManager::InfoView();
    ASSERT_TRUE(info->IsOpen());
    EXPECT_EQ(info->_mapProgress->text(),
              engine::compat::format("{0:0}", WorldMapManager::Info(1)->MapProgress * 100.0f) + "%");
    const auto& row = *info->_progressRewardItems.at(0);
    ASSERT_EQ(row.RewardId(), 1199);
    ASSERT_EQ(row.State(), Zuzeze::WorldMap::ProgressRewardItem::ButtonState::Open);
    finger.tap(row.BTN_Reward);
    EXPECT_EQ(UserStageData::Money(), money + 500);
    EXPECT_EQ(row.State(), Zuzeze::WorldMap::ProgressRewardItem::ButtonState::Rewarded);
    finger.tap(info->BTN_Close);
    finger.tap(WorldMapManager::WorldView()->BTN_Close);
    restart();  // a kill
    EXPECT_TRUE(WorldProgressRewardData::IsRewarded(1199));
    EXPECT_FALSE(WorldProgressRewardData::IsRewarded(1101));
    EXPECT_EQ(UserStageData::Money(), money + 500);

    // The current prison's pin: the map only closes.
    testsupport::ChooseStageOnMap(rt(), finger, 1);
    EXPECT_FALSE(WorldMapManager::WorldView()->IsOpen());
    EXPECT_FALSE(WorldMapManager::InfoView()->IsOpen());
    EXPECT_FALSE(ShowClipPlays());
    run_for(1.0);
    EXPECT_EQ(UserData::Stage(), 1);

    // Prison 2.
    testsupport::ChooseStageOnMap(rt(), finger, 2);
    EXPECT_TRUE(ShowClipPlays()) << "the transition covers the screen";
    EXPECT_FALSE(WorldMapManager::WorldView()->IsOpen()) << "the map closes with the agree button";
    EXPECT_FALSE(WorldMapManager::InfoView()->IsOpen());
    EXPECT_EQ(UserData::Stage(), 1) << "nothing is released before the clip";
    ASSERT_TRUE(rt().run_until([] { return UserData::Stage() == 2 && Zuzeze::WorldManager::Instance().IsBaked(); },
                               60 * 5));
    run_for(1.0);
    EXPECT_FALSE(TransitionScreen::Instance().Canvas()->IsVisible()) << "hidden again";
    EXPECT_TRUE(WorldMapManager::Info(1)->IsOpened);

    graceful_restart();
    EXPECT_EQ(UserData::Stage(), 2);
    EXPECT_TRUE(WorldProgressRewardData::IsRewarded(1199));
    EXPECT_EQ(log().count(engine::LogType::Exception), 0u);
}

}  // namespace
