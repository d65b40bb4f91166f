// The world map as a player meets it on stage 1: a claimed stage reward is
// still claimed after a restart, the map's pin of the current prison only
// closes the map, and the pin of prison 2 with its panel's agree button
// covers the screen with the transition and builds prison 2.

#include <gtest/gtest.h>

#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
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
    // Stage 1's money reward, claimed as the info panel's reward row does.
    const int money = UserStageData::Money();
    WorldProgressRewardData::GetReward(1101, {});
    restart();  // a kill
    EXPECT_TRUE(WorldProgressRewardData::IsRewarded(1101));
    EXPECT_FALSE(WorldProgressRewardData::IsRewarded(1102));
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
    EXPECT_TRUE(WorldProgressRewardData::IsRewarded(1101));
    EXPECT_EQ(log().count(engine::LogType::Exception), 0u);
}

}  // namespace
