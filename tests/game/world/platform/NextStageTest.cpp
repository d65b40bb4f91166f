// The gate building to the next prison: built or restored it opens its
// stage for good and refreshes the stage-select popup; standing in it fills
// its gauge in 0.5 s and then opens the world map, once per visit.

#include <gtest/gtest.h>

#include <string>

#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "framework/util/CallJournal.h"
#include "game/progression/WorldMapManager.h"
#include "game/progression/WorldMapPopup.h"
#include "game/progression/WorldMapPopupView.h"
#include "game/ui/PopupManager.h"
#include "game/world/building/NextStage.h"
#include "support/game/GameTest.h"

namespace {

using engine::Handle;
using Kavendro::Util::CallJournal;
using Zuzeze::Common::NextStage;
using Zuzeze::Data::UserData;

// The tests build their gates by hand and drive them through Initialize, EnterEvent and ExitEvent.
// Results are read from the save data, the gauge image and the call journal.
class NextStageTest : public testsupport::GameTest {
protected:
    // Sets the stage number and both images directly on the component, so a gate is ready for
    // Initialize or EnterEvent as soon as this returns.
    Handle<NextStage> Gate(int nextStage)
    {
        Handle<engine::GameObject> obj = rt().create_object("Gate");
        Handle<NextStage> gate = obj->add<NextStage>();
        gate->_nextStageLevel = nextStage;
        Handle<engine::GameObject> fill = obj->create_child("Fill");
        fill->add<engine::UiRect>();
        gate->_uiInfo.IMG_Fill = fill->add<engine::Image>();
        gate->_uiInfo.IMG_Background = obj->create_child("Background")->add<engine::Image>();
        return gate;
    }
    // The count runs on since the last CallJournal::Clear, so the gauge tests compare it with a
    // value taken beforehand instead of an absolute number.
    [[nodiscard]] static int MapOpens() { return CallJournal::Count("WorldMapManager.ShowWorldMap"); }
    // Call this after rt(): the popup found is dereferenced at once.
    [[nodiscard]] static Zuzeze::WorldMap::WorldMapPopup& Map()
    {
        return *Zuzeze::UI::Popup::PopupManager::GetPopup<Zuzeze::WorldMap::WorldMapPopup>(
            Zuzeze::UI::Popup::EPopupType::WorldMap);
    }
};

// The expected stage is the larger of the first two numbers: 1 and 2 give 2, while 3 and 2 stay at
// 3.
struct Unlock {
    const char* name;
    int unlockedBefore;
    int gateStage;
    int unlockedAfter;
};

class NextStageUnlockTest : public NextStageTest, public ::testing::WithParamInterface<Unlock> {
protected:
    // Set in the constructor so that it is in place before the body calls rt(); the first
    // assertion of the test confirms the starting stage.
    NextStageUnlockTest() { unlocked_stage = GetParam().unlockedBefore; }
};

TEST_P(NextStageUnlockTest, TheBuiltGateRaisesTheUnlockedStageNeverLowersItAndRefreshesTheMap)
{
    const Unlock& c = GetParam();
    rt();
    ASSERT_EQ(UserData::UnLockStageLevel(), c.unlockedBefore);
    const Handle<NextStage> gate = Gate(c.gateStage);
    gate->game_object().set_active(false);
    // Drops whatever the set-up journaled, so the refresh read below can only come from
    // Initialize.
    CallJournal::Clear();
    gate->Initialize();  // bought: built with its effect
    EXPECT_EQ(UserData::UnLockStageLevel(), c.unlockedAfter);
    // The second argument is the stage unlocked afterwards, not the gate's own: the case 3, 2
    // expects "1, 3".
    EXPECT_EQ(CallJournal::LastArgs("WorldMapPopup.Refresh"), "1, " + std::to_string(c.unlockedAfter));
    EXPECT_EQ(Map().FloorState(c.gateStage), Zuzeze::WorldMap::WorldMapPopup::EViewState::Unlock);
    restart();  // saved at once
    EXPECT_EQ(UserData::UnLockStageLevel(), c.unlockedAfter);
}

INSTANTIATE_TEST_SUITE_P(Gates, NextStageUnlockTest,
                         ::testing::Values(Unlock{"OpensStageTwo", 1, 2, 2}, Unlock{"StageTwoAlreadyOpen", 3, 2, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NextStageTest, LeavingBeforeHalfASecondEmptiesTheGaugeAndTheNextVisitStartsFromZero)
{
    rt();
    const Handle<NextStage> gate = Gate(2);
    const int before = MapOpens();
    gate->EnterEvent();
    // 0.3 s of 0.5 s is a gauge of about 0.6, so the bound of 0.4 leaves room for frame rounding.
    run_for(0.3);
    EXPECT_GT(gate->_uiInfo.IMG_Fill->fill_amount(), 0.4f);
    gate->ExitEvent();
    EXPECT_EQ(gate->_uiInfo.IMG_Fill->fill_amount(), 0.0f);
    EXPECT_FALSE(gate->IsFillStarted());
    // Together with the first 0.3 s this makes 0.8 s, enough to open the map if leaving had not
    // stopped the gauge.
    run_for(0.5);
    EXPECT_EQ(MapOpens(), before) << "the gauge stopped";
    gate->EnterEvent();
    step();
    EXPECT_LT(gate->_uiInfo.IMG_Fill->fill_amount(), 0.1f) << "from 0 again";
    // One step and 0.4 s are still short of 0.5 s. Had the first 0.3 s carried over, the map would
    // have opened by now; the next 0.15 s crosses the limit.
    run_for(0.4);
    EXPECT_EQ(MapOpens(), before);
    run_for(0.15);
    EXPECT_EQ(MapOpens(), before + 1) << "0.5 s after the second entry";
    EXPECT_TRUE(Zuzeze::WorldMap::WorldMapManager::WorldView()->IsOpen()) << "the world map is open";
}

TEST_F(NextStageTest, StayingInTheGateAfterTheMapOpenedOpensItAgainOnlyAfterLeavingAndComingBack)
{
    rt();
    const Handle<NextStage> gate = Gate(2);
    const int before = MapOpens();
    gate->EnterEvent();
    run_for(0.6);
    ASSERT_EQ(MapOpens(), before + 1);
    Zuzeze::WorldMap::WorldMapManager::WorldView()->CloseWorldMap();  // the player closes the map and stays
    gate->EnterEvent();  // another collider of the warden's
    // Four times the filling time: a second entry without an exit must not start another gauge.
    run_for(2.0);
    EXPECT_EQ(MapOpens(), before + 1);
    EXPECT_TRUE(gate->IsFillStarted()) << "the visit's gauge stays set";
    // The exit ends the visit, which is what allows the following entry to fill and open again.
    gate->ExitEvent();
    gate->EnterEvent();
    run_for(0.6);
    EXPECT_EQ(MapOpens(), before + 2);
}

}  // namespace
