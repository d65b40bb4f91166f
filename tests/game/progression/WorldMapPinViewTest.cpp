// The pin map's own drawing on the shipped game: the area tints and the
// progress text of a pin, the pins an unlock level opens, the onboarding
// pointer's target, and a newly opened pin's effect from the map's opening
// to its zoom back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Animator.h"
#include "framework/util/CallJournal.h"
#include "game/progression/MapInfoPopupView.h"
#include "game/progression/WorldMapManager.h"
#include "game/progression/WorldMapPopupView.h"
#include "game/ui/DialogManager.h"
#include "game/ui/DialogView.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::Util::CallJournal;
using Zuzeze::Data::UserData;
using Zuzeze::UI::DialogManager;
using Zuzeze::WorldMap::WorldMapManager;
using Zuzeze::WorldMap::WorldMapPopupView;

// The handle is tested first, so an empty handle counts as inactive and is never dereferenced. An
// EXPECT_FALSE on this therefore also passes when the view has no such object.
bool Active(const engine::Handle<engine::GameObject>& obj) { return obj && obj->active_self(); }

// Exact float comparison is enough here, because the expected colours are read from the same view
// that hands them to its images and are not recomputed.
bool SameColour(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

class WorldMapPinViewTest : public testsupport::GameTest {
protected:
    [[nodiscard]] static WorldMapPopupView& Map() { return *WorldMapManager::WorldView(); }
    // The lookup is bounds-checked, so an expected index outside the palette fails the test
    // instead of reading a stray colour.
    [[nodiscard]] static engine::Color Colour(std::size_t i) { return Map().colors.at(i); }
    [[nodiscard]] static bool BoolSet(const engine::Animator& anim, const std::string& name)
    {
        // Matches the name of any recorded write and ignores the written value. Once a parameter
        // has been written this stays true, so a test of timing must check for false before it
        // checks for true.
        for (const auto& write : anim.parameter_writes()) {
            if (write.name == name) return true;
        }
        return false;
    }
};

// --- tints --------------------------------------------------------------------------------

struct Tint {
    const char* name;
    float progress;
    // Index into the map's colours, which in these rows is progress times 20: 0.5 gives 10 and 1.0
    // gives 20. 1.3 would give 26 and is held at 23.
    std::size_t target;
    // The start index in these rows is progress times 10, half the target's step. For 0.5 that is
    // 5, plus the first area's 1, which makes 6; for 1.3 it is 13 + 1 = 14.
    std::size_t firstNear;  ///< the start index plus the first area's default index
    const char* text;
};

class PinTintTest : public WorldMapPinViewTest, public ::testing::WithParamInterface<Tint> {};

TEST_P(PinTintTest, TheAreasTakeTheirStepsAndTheTextThePercentage)
{
    rt();
    const Tint& c = GetParam();
    const auto* pin = Map().Pin(1);
    // An ASSERT, because the lines below index both nearby areas and must not run with fewer than
    // two.
    ASSERT_GE(pin->nearbyArea.size(), 2u);
    Map().UpdateMapInfo(1, c.progress);
    EXPECT_TRUE(SameColour(pin->targetArea->color(), Colour(c.target)));
    // A running sum: the second area adds its own default index to the first's.
    const std::size_t second = c.firstNear + static_cast<std::size_t>(pin->nearAreaDefaultIndex[1]);
    EXPECT_TRUE(SameColour(pin->nearbyArea[0]->color(), Colour(c.firstNear)));
    // With a second default of 2 the sums are 8, 3, 13 and 16 for the four rows. The min keeps the
    // expected index inside the palette if a template's defaults grow.
    EXPECT_TRUE(SameColour(pin->nearbyArea[1]->color(), Colour(std::min(second, Map().colors.size() - 1))));
    EXPECT_EQ(pin->StageProgress->text(), c.text);
}

// The template's first nearby area steps 1 past the start, the second 2 more.
INSTANTIATE_TEST_SUITE_P(Progress, PinTintTest,
                         ::testing::Values(Tint{"Half", 0.5f, 10, 6, "50%"}, Tint{"Zero", 0.0f, 0, 1, "0%"},
                                           Tint{"Full", 1.0f, 20, 11, "100%"},
                                           // Past the last colour: the last one, no abort.
                                           Tint{"PastTheEnd", 1.3f, 23, 14, "130%"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldMapPinViewTest, FullProgressKeepsTheMaximumTextColourAfterALowerValue)
{
    rt();
    const auto* pin = Map().Pin(1);
    Map().UpdateMapInfo(1, 0.4f);
    // Shows that the maximum colour is not there from the start; without this the last colour
    // check would prove nothing.
    EXPECT_FALSE(SameColour(pin->StageProgress->color(), Map()._maxProgressTextColor));
    Map().UpdateMapInfo(1, 1.0f);
    EXPECT_TRUE(SameColour(pin->StageProgress->color(), Map()._maxProgressTextColor));
    // Falling back to 40% changes the text but not its colour: UpdateMapInfo sets the maximum
    // colour at full progress and does not take it back for a lower value.
    Map().UpdateMapInfo(1, 0.4f);
    EXPECT_TRUE(SameColour(pin->StageProgress->color(), Map()._maxProgressTextColor));
    EXPECT_EQ(pin->StageProgress->text(), "40%");
}

// --- unlock level and pointer -------------------------------------------------------------

class ThreeStagesOpenTest : public WorldMapPinViewTest {
protected:
    // Set in the constructor so that the level is in place before the test body first calls rt().
    ThreeStagesOpenTest() { unlocked_stage = 3; }
};

TEST_F(ThreeStagesOpenTest, PinsOneToThreeOpenFourLockedFiveUntouched)
{
    rt();
    for (int stage = 1; stage <= 3; ++stage) {
        SCOPED_TRACE(stage);
        EXPECT_TRUE(Active(Map().Pin(stage)->PinGroup));
        EXPECT_FALSE(Active(Map().Pin(stage)->IMG_Unlock));
        EXPECT_TRUE(Map().Pin(stage)->pinButton->interactable());
    }
    // The stage right after the unlock level is shown as a locked preview: its root is on, but the
    // lock image and the overlay ground stand in for the pin body and the base ground. Stage 5,
    // one further, has its whole root off.
    EXPECT_TRUE(Active(Map().Pin(4)->Root));
    EXPECT_FALSE(Active(Map().Pin(4)->PinGroup));
    EXPECT_TRUE(Active(Map().Pin(4)->IMG_Unlock));
    EXPECT_FALSE(Map().Pin(4)->pinButton->interactable());
    EXPECT_FALSE(Map().Pin(4)->baseGroundImage->enabled());
    EXPECT_TRUE(Map().Pin(4)->overlayGroundImage->enabled());
    EXPECT_FALSE(Active(Map().Pin(5)->Root));
}

TEST_F(ThreeStagesOpenTest, ThePointerShowsTheNewestPinUntilItIsChosen)
{
    rt();
    EXPECT_EQ(Map().OnboardPin(), -1);
    Map().OpenWorldMap();
    // OnboardPin counts from zero and gives -1 for no pointer, while Pin and SelectPin take the
    // stage number from one. Stage 3 is therefore 2 here.
    EXPECT_EQ(Map().OnboardPin(), 2) << "pin of stage 3, its onboarding unplayed";
    // Opening again changes nothing.
    const int points = CallJournal::Count("WorldMapPopupView.PointOnboard");
    // The map is still open at this point, so this second call must return without pointing again;
    // the journal count would show a repeat that the pin index alone would hide.
    Map().OpenWorldMap();
    EXPECT_EQ(CallJournal::Count("WorldMapPopupView.PointOnboard"), points);

    Map().SelectPin(3);
    EXPECT_EQ(Map().OnboardPin(), -1);
    EXPECT_TRUE(UserData::WorldMapOnboard::GetPlayedWorldOnboard(3)) << "stored under the stage last asked about";
    // The panel opened by the choice and the map are both closed before the map is reopened, so
    // the -1 below comes from the stored flag and not from the opening that is already over.
    WorldMapManager::InfoView()->Hide();
    Map().CloseWorldMap();
    Map().OpenWorldMap();
    EXPECT_EQ(Map().OnboardPin(), -1) << "played: no pointer";
}

// --- the opening effect -------------------------------------------------------------------

TEST_F(WorldMapPinViewTest, ANewPinZoomsOpensSoundsTellsItsStoryAndZoomsBack)
{
    rt();
    WorldMapPopupView& map = Map();
    const auto* pin = map.Pin(2);
    engine::UiRect& world = *map._rectTrWorldView;
    const engine::Vector2 start = world.anchored_position();
    // The zoom doubles the world's scale, which also doubles a pin's distance from the view's
    // origin. Moving the world by minus twice the pin's position brings the pin to the middle: a
    // pin at (100, -50) needs the world at (-200, 100).
    const engine::Vector2 target = pin->rectTransform->anchored_position() * -2.0f;
    const int sounds = CallJournal::Count("WorldMapPopupView.UnlockSound");

    map.Unlock(2);
    EXPECT_TRUE(map.IsOpen());
    EXPECT_TRUE(map.IsEffectRunning());
    EXPECT_TRUE(map.Pin(2)->pinButton->interactable()) << "the pin opens at once";
    // The map's own opening first; then the pin body hides for the zoom.
    step();
    EXPECT_EQ(world.anchored_position().x, start.x);
    // From here the waits add up to a timeline after the unlock: the pin body is hidden at about
    // 0.4 s, the zoom has arrived at 1.2 s, the pin opens before 1.45 s, and sound and story have
    // come by 2.45 s. A changed duration in the effect shifts every later check.
    run_for(0.4);
    EXPECT_FALSE(Active(pin->PinGroup));
    run_for(0.8);
    EXPECT_NEAR(world.anchored_position().x, target.x, 0.01f);
    EXPECT_NEAR(world.anchored_position().y, target.y, 0.01f);
    EXPECT_FLOAT_EQ(world.game_object().transform().local_scale().x, 2.0f);
    EXPECT_FALSE(BoolSet(*pin->pinAnimator, WorldMapPopupView::PinUnlock)) << "0.2 s before the pin opens";

    run_for(0.25);
    EXPECT_TRUE(BoolSet(*pin->pinAnimator, WorldMapPopupView::PinUnlock));
    EXPECT_TRUE(Active(pin->PinGroup));
    run_for(1.0);
    EXPECT_EQ(CallJournal::Count("WorldMapPopupView.UnlockSound"), sounds + 1) << "once, past the middle";
    ASSERT_FALSE(DialogManager::IsDone()) << "the story of prison 2";
    // The story must be the last call journalled, so a new journal entry made after ShowDialog
    // would break this line. Its argument counts from zero: 1 stands for prison 2.
    EXPECT_EQ(CallJournal::Entries().back().call, "DialogManager.ShowDialog");
    EXPECT_EQ(CallJournal::Entries().back().args, "1");
    run_for(2.0);
    EXPECT_NEAR(world.anchored_position().x, target.x, 0.01f) << "the zoom back waits for the dialog";

    const auto dialog = DialogManager::View();
    // The close button is not there at once, so the test runs on until it can be tapped. The limit
    // turns a dialog that never offers the button into a failure instead of an endless loop.
    ASSERT_TRUE(rt().run_until([&] { return dialog->BTN_Close && dialog->BTN_Close->active_in_hierarchy(); }, 60 * 5));
    finger.tap(dialog->BTN_Close);
    ASSERT_TRUE(rt().run_until([] { return DialogManager::IsDone(); }, 60 * 3));
    // The effect is still running when the dialog ends, because the zoom back starts only then.
    // The position is compared with the start after that.
    ASSERT_TRUE(rt().run_until([&] { return !map.IsEffectRunning(); }, 60 * 2));
    EXPECT_NEAR(world.anchored_position().x, start.x, 0.01f);
    EXPECT_NEAR(world.anchored_position().y, start.y, 0.01f);
    EXPECT_EQ(map.OnboardPin(), 1) << "stage 2's onboarding is unplayed";
    EXPECT_EQ(CallJournal::Count("WorldMapPopupView.UnlockSound"), sounds + 1);
}

TEST_F(WorldMapPinViewTest, TheFirstPinHasNoStoryAndItsEffectStillEnds)
{
    rt();
    const int dialogs = CallJournal::Count("DialogManager.ShowDialog");
    Map().Unlock(1);
    // Pin 1 starts no dialog, so an effect that waited for one regardless would run into this
    // limit.
    ASSERT_TRUE(rt().run_until([] { return !Map().IsEffectRunning(); }, 60 * 5));
    EXPECT_EQ(CallJournal::Count("DialogManager.ShowDialog"), dialogs);
    EXPECT_TRUE(DialogManager::IsDone());
    EXPECT_TRUE(Active(Map().Pin(1)->PinGroup));
}

TEST_F(WorldMapPinViewTest, ASecondUnlockDuringAnEffectOpensItsPinWithoutAnotherEffect)
{
    rt();
    Map().Unlock(2);
    // Half a second in, the running effect has hidden pin 2's body and not yet shown it again,
    // which is the state the second unlock must leave alone.
    run_for(0.5);
    Map().Unlock(3);
    EXPECT_TRUE(Map().Pin(3)->pinButton->interactable());
    // The lock preview moves on with the new level: after stage 3 opens it stands on pin 4.
    EXPECT_TRUE(Active(Map().Pin(4)->IMG_Unlock));
    EXPECT_FALSE(Active(Map().Pin(2)->PinGroup)) << "the running effect goes on with pin 2";
    // Three seconds after the first unlock the sound of pin 2 has long played, so a second effect
    // for pin 3 would have had time to start and show itself.
    run_for(2.5);
    EXPECT_TRUE(Active(Map().Pin(3)->PinGroup)) << "no effect hid pin 3";
    EXPECT_EQ(CallJournal::Count("WorldMapPopupView.UnlockSound"), 1);
}

}  // namespace
