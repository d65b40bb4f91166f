// The world map's two ways to another prison: the stage button of the pin
// map (another stage: the transition, its hide, then the release; the map
// closes in every case) and the floor-list popup, whose floors show the current,
// open and locked prisons and whose click releases the world and then
// hides the transition.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichLabel.h"
#include "framework/util/CallJournal.h"
#include "game/progression/WorldMapManager.h"
#include "game/progression/WorldMapPopup.h"
#include "game/progression/WorldMapPopupView.h"
#include "game/ui/PopupManager.h"
#include "game/world/WorldManager.h"
#include "game/world/transition/TransitionScreen.h"
#include "support/game/GameTest.h"

namespace {

using Zuzeze::Data::UserData;
using Zuzeze::WorldMap::WorldMapManager;
using Zuzeze::WorldMap::WorldMapPopup;
using EViewState = WorldMapPopup::EViewState;

class WorldMapSwitchTest : public testsupport::GameTest {
protected:
    // With three stages open and stage 1 current, the tests have the current prison, two others to
    // switch to, and two locked ones.
    WorldMapSwitchTest() { unlocked_stage = 3; }
    // Boots the game before each test body, so the bodies can use PinMap() and Map() from their
    // first line.
    void SetUp() override { rt(); }

    [[nodiscard]] static Zuzeze::WorldMap::WorldMapPopupView& PinMap() { return *WorldMapManager::WorldView(); }
    // Looks the popup up on every call, so no test keeps a reference to it across a stage load.
    [[nodiscard]] static WorldMapPopup& Map()
    {
        return *Zuzeze::UI::Popup::PopupManager::GetPopup<WorldMapPopup>(Zuzeze::UI::Popup::EPopupType::WorldMap);
    }
    /// The index of the first log line since `mark` starting with `text`; -1 when none.
    [[nodiscard]] long FirstLine(std::size_t mark, const std::string& text)
    {
        // Works on a copy of the log. The returned index counts from the start of the log and not
        // from the mark, so two results can be compared to tell which line came first.
        const std::vector<engine::LogLine> lines = rt().log().lines();
        for (std::size_t i = mark; i < lines.size(); ++i) {
            // A reverse search starting at position 0 can match only at the beginning of the text,
            // which makes this a prefix test.
            if (lines[i].text.rfind(text, 0) == 0) return static_cast<long>(i);
        }
        return -1;
    }
};

struct StageButton {
    const char* name;
    int chosen;
    bool switches;
};

class StageButtonTest : public WorldMapSwitchTest, public ::testing::WithParamInterface<StageButton> {};

TEST_P(StageButtonTest, TheMapClosesAtOnceAndOnlyAnotherStageIsSwitchedToAfterTheHide)
{
    const StageButton& c = GetParam();
    WorldMapManager::ShowWorldMap();
    ASSERT_TRUE(PinMap().IsOpen());
    // Taken after the map has opened and before the choice, so lines logged while booting cannot
    // be mistaken for those of the switch.
    const std::size_t mark = rt().log().lines().size();
    WorldMapManager::SelectStageButtonEvent(c.chosen);
    EXPECT_FALSE(PinMap().IsOpen()) << "closed at once";
    run_for(1.5);
    // For the current stage both branches give 1, so the number alone could not tell a reload from
    // no switch at all. The missing Show and LoadNewStage lines below settle that case.
    EXPECT_EQ(UserData::Stage(), c.switches ? c.chosen : 1);
    EXPECT_EQ(FirstLine(mark, "[Kavendro.TransitionScreen.Show] BEGIN") >= 0, c.switches);
    const long hide = FirstLine(mark, "[Kavendro.TransitionScreen.Hide] BEGIN");
    const long load = FirstLine(mark, "[Kavendro.GameInitializer.LoadNewStage] BEGIN");
    EXPECT_EQ(load >= 0, c.switches);
    if (c.switches) {
        EXPECT_LT(hide, load) << "the hide is asked for before the release";
        EXPECT_TRUE(Zuzeze::WorldManager::Instance().IsBaked());
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, StageButtonTest,
                         ::testing::Values(StageButton{"CurrentStage", 1, false}, StageButton{"AnotherStage", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldMapSwitchTest, TheFloorsShowTheCurrentOpenAndLockedPrisons)
{
    // The first argument is the current stage, the second the highest open one. With 2 and 3,
    // floor 2 is selected, floors 1 and 3 can be chosen, and 4 and 5 are locked.
    Map().Refresh(2, 3);
    const EViewState expected[] = {EViewState::Unlock, EViewState::Select, EViewState::Unlock, EViewState::Lock,
                                   EViewState::Lock};
    for (int stage = 1; stage <= 5; ++stage) {
        SCOPED_TRACE(stage);
        const WorldMapPopup::FloorInfo* floor = Map().Floor(stage);
        ASSERT_NE(floor, nullptr);
        const EViewState state = expected[stage - 1];
        EXPECT_EQ(Map().FloorState(stage), state);
        // The current floor is not clickable either, so a player cannot reload the prison he is
        // already in from this list.
        EXPECT_EQ(floor->Btn_Stage->interactable(), state == EViewState::Unlock) << "only an open floor is chosen";
        EXPECT_EQ(floor->Tmp_Thumnail->game_object().active_self(), state != EViewState::Lock);
        // The name colour is kept as HTML text, and parsing it may give nothing. The ASSERT below
        // stops before the result is dereferenced.
        const auto color = engine::Color::from_html(WorldMapPopup::NameColor(state));
        ASSERT_TRUE(color);
        EXPECT_EQ(floor->Tmp_Stage_Name->color(), *color);
    }
    EXPECT_EQ(Map()._here_TF->parent(), Map().Floor(2)->TF_Here.get()) << "the marker on the current floor";
}

TEST_F(WorldMapSwitchTest, AFloorClickReleasesTheWorldThenHidesTheTransitionAndClosesThePopup)
{
    // Pop opens the popup here; the short run after it gives it time before a floor is tapped.
    Zuzeze::UI::Popup::PopupManager::Pop(Zuzeze::UI::Popup::EPopupType::WorldMap);
    run_for(0.3);
    const std::size_t mark = rt().log().lines().size();
    tap(Map().Floor(3)->Btn_Stage);
    EXPECT_FALSE(Map().game_object().active_self()) << "every popup hidden";
    run_for(1.5);
    EXPECT_EQ(UserData::Stage(), 3);
    const long load = FirstLine(mark, "[Kavendro.GameInitializer.LoadNewStage] BEGIN");
    const long hide = FirstLine(mark, "[Kavendro.TransitionScreen.Hide] BEGIN");
    // FirstLine gives -1 for a missing line, and -1 would pass the order check below without any
    // load. The order is the reverse of the pin map's, where the hide is asked for first.
    ASSERT_GE(load, 0);
    EXPECT_LT(load, hide) << "the listener first, then the hide";
    EXPECT_FALSE(Zuzeze::TransitionScreen::TransitionScreen::Instance().Canvas()->IsVisible());
    EXPECT_EQ(Map().FloorState(3), EViewState::Select) << "refreshed by the stage load";
    EXPECT_EQ(Map().ListenerCount(), 2u) << "added at the start and at the load";
}

TEST_F(WorldMapSwitchTest, TheCheatOpensEveryFloorWithAStageRowAndKeepsTheCurrentOneSelected)
{
    // Starts with only floor 1 open, so that every open floor found below is the work of
    // AllUnlock.
    Map().Refresh(1, 1);
    ASSERT_EQ(Map().FloorState(4), EViewState::Lock);
    Map().AllUnlock(1);
    EXPECT_EQ(Map().FloorState(1), EViewState::Select);
    EXPECT_EQ(Map()._here_TF->parent(), Map().Floor(1)->TF_Here.get());
    for (int stage = 2; stage <= 5; ++stage) {
        EXPECT_EQ(Map().FloorState(stage), EViewState::Unlock) << stage;
        EXPECT_TRUE(Map().Floor(stage)->Btn_Stage->interactable()) << stage;
    }
}

TEST_F(WorldMapSwitchTest, AfterSeveralStageLoadsOneFloorClickSwitchesOnceWithOneSound)
{
    // Stage 1 would play its opening again: prisons 2 and 3 only.
    for (int stage : {2, 3}) {
        Zuzeze::UI::Popup::PopupManager::Pop(Zuzeze::UI::Popup::EPopupType::WorldMap);
        run_for(0.3);
        tap(Map().Floor(stage)->Btn_Stage);
        // Waits for the stage itself instead of a fixed time, since the next round must start from
        // the finished switch. The extra second lets the rest of the transition run out.
        ASSERT_TRUE(rt().run_until([stage] { return UserData::Stage() == stage; }, 60 * 5)) << stage;
        run_for(1.0);
    }
    EXPECT_EQ(Map().ListenerCount(), 3u) << "the start and two loads";
    // Stage listeners add up with each load, but the button's own actions must not: three sets
    // would make 9 entries here, and one click would then switch several times.
    EXPECT_EQ(Map().Floor(2)->Btn_Stage->on_click.size(), 3u) << "one set: transition, popups, sound";

    Zuzeze::UI::Popup::PopupManager::Pop(Zuzeze::UI::Popup::EPopupType::WorldMap);
    run_for(0.3);
    const std::size_t mark = rt().log().lines().size();
    // The loop ended in prison 3, so floor 2 is open and not the current one, and can be tapped.
    tap(Map().Floor(2)->Btn_Stage);
    run_for(2.0);
    EXPECT_EQ(UserData::Stage(), 2);
    int loads = 0;
    const std::vector<engine::LogLine> lines = rt().log().lines();
    for (std::size_t i = mark; i < lines.size(); ++i) {
        // Counts all load lines after the mark, because FirstLine would only show that there was
        // at least one.
        loads += lines[i].text.rfind("[Kavendro.GameInitializer.LoadNewStage] BEGIN", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(loads, 1);
}

}  // namespace
