// The pads of one placement on the plain test pad in the shipped game: the
// time a pad gets when shown, refreshed or moved, the rotation hook, the
// expiry and the popup wait, and the warden standing on a pad (the screen
// touches set as a test sets them: the engine's pointer gestures do not).

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Input.h"
#include "engine/world/BoxCollider.h"
#include "game/boosts/BoostFixtures.h"
#include "game/boosts/PlainPlatform.h"
#include "game/boosts/PlatformController.h"
#include "game/world/character/PlayableCharacter.h"
#include "support/game/GameTest.h"

namespace {

using boosttest::FakePopup;
using boosttest::Pad;
using engine::Vector3;
using Zuzeze::RV::PlatformBase;
using Zuzeze::RV::PlatformController;

// Shows, moves and hides pads through a PlatformController and counts what it calls back. Make
// gives the controller a generator that clones the test pad, so pads from its pool report to the
// same counters. A hidden pad stops being visible at once but returns to the pool only when its
// hide clip has ended, which is why many tests run on for a second before looking at `hides`. The
// later tests put the pad under the warden, where standing still with the screen released fills a
// gauge. The two spots lie 4 units apart, far more than the distance that counts as the same
// place.
constexpr Vector3 kSpotA{20.0f, 0.0f, 20.0f};
constexpr Vector3 kSpotB{24.0f, 0.0f, 20.0f};

class PlatformControllerTest : public testsupport::GameTest {
protected:
    void SetUp() override
    {
        rt();
        run_for(1.0);
    }

    // Must be called before a test uses `controller`. Passing `withUpdate` does more than record
    // times: with an update callback, showing the pad at the same spot keeps the remaining time
    // instead of refilling it.
    void Make(float duration, bool withUpdate = false)
    {
        // Called by the controller for the pads it needs. Init comes before the pad is handed
        // over, so its two callbacks are in place by its first Show.
        auto generator = [this](const Pad& origin) -> Pad {
            const engine::Handle<engine::GameObject> clone = engine::instantiate(origin->game_object_handle());
            Pad pad = clone->get_handle<PlatformBase>();
            pad->Init([this] { ++interactions; }, [this] { ++hides; });
            return pad;
        };
        // Stays an empty function unless asked for, and the controller behaves differently in the
        // two cases.
        std::function<void(float)> onUpdate;
        if (withUpdate) {
            onUpdate = [this](float left) { updates.push_back(left); };
        }
        controller = std::make_unique<PlatformController>(boosttest::TestPadTemplate(), generator, duration,
                                                          [this] { ++inactives; }, onUpdate, nullptr);
        // The flag is true for a new placement and false for a move; a refresh at the same spot
        // does not call it.
        controller->RegisterActiveAction([this](bool isNew) { actives.push_back(isNew); });
    }

    [[nodiscard]] static Vector3 WardenAt()
    {
        return Zuzeze::Playable::PlayableCharacter::Instance()->transform().position();
    }

    // One resting finger. It stays down until clear_touches is called, so a test that uses it has
    // to lift it again.
    static void TouchScreen() { engine::Input::set_touches({engine::Touch{0, {200, 200}, {}, engine::TouchPhase::Stationary}}); }

    std::unique_ptr<PlatformController> controller;
    std::vector<bool> actives;
    std::vector<float> updates;
    int interactions = 0;
    // One for each pad whose hide clip has ended, while `inactives` goes up when the controller's
    // placement ends. A move therefore raises this one only.
    int hides = 0;
    int inactives = 0;
};

TEST_F(PlatformControllerTest, TheFirstPadGetsTheFullTimeAndTheSameSpotRefreshesIt)
{
    Make(30.0f);
    controller->Show(kSpotA);
    ASSERT_TRUE(controller->IsVisible());
    ASSERT_TRUE(controller->CurrentPlatform());
    EXPECT_EQ(controller->CurrentPlatform()->transform().position(), kSpotA);
    EXPECT_FLOAT_EQ(controller->CurDuration(), 30.0f);
    EXPECT_EQ(actives, (std::vector<bool>{true}));

    run_for(10.0);
    EXPECT_NEAR(controller->CurDuration(), 20.0f, 0.05f);
    // Floats near 20 are about 0.0000019 apart, so the sum really differs from kSpotA, yet stays
    // well within 0.00001.
    controller->Show(kSpotA + Vector3{0.000001f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(controller->CurDuration(), 30.0f) << "closer than 1e-5 is the same spot";
    EXPECT_EQ(actives, (std::vector<bool>{true})) << "a refresh is not a new placement";
    EXPECT_EQ(controller->Pool().ActiveCount(), 1);
}

struct MoveCase {
    const char* name;
    double shownFor;
    // With at most 3 seconds left, the rest plus 3: shown for 28 of 30 seconds gives 2 + 3 = 5,
    // and 27.1 gives 2.9 + 3 = 5.9. With more left the pad gets the full time, so 20 gives 30.
    float expected;
};

class PlatformMoveTest : public PlatformControllerTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(PlatformMoveTest, AMovedPadGetsThreeMoreSecondsOnlyWhenAtMostThreeWereLeft)
{
    Make(30.0f);
    controller->Show(kSpotA);
    run_for(GetParam().shownFor);
    // Kept from before the move, because CurrentPlatform answers with the second pad afterwards.
    const Pad first = controller->CurrentPlatform();
    controller->Show(kSpotB);
    EXPECT_NEAR(controller->CurDuration(), GetParam().expected, 0.05f);
    EXPECT_EQ(actives, (std::vector<bool>{true, false}));
    ASSERT_TRUE(controller->CurrentPlatform());
    EXPECT_NE(controller->CurrentPlatform(), first) << "a second pad while the first plays its hide clip";
    EXPECT_EQ(controller->CurrentPlatform()->transform().position(), kSpotB);
    // Already not visible, although its object stays active until the clip is over.
    EXPECT_FALSE(first->IsVisible());
    EXPECT_EQ(inactives, 0) << "a move is not a hide";
    // Lets the first pad's hide clip end, which runs its hide callback and returns it to the pool.
    run_for(1.0);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(first->game_object().active_self()) << "back in the pool after its clip";
}

INSTANTIATE_TEST_SUITE_P(Moves, PlatformMoveTest,
                         ::testing::Values(MoveCase{"TwoSecondsLeft", 28.0, 5.0f},
                                           MoveCase{"JustUnderThreeSecondsLeft", 27.1, 5.9f},
                                           MoveCase{"TenSecondsLeft", 20.0, 30.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlatformControllerTest, WithAnUpdateCallbackTheSameSpotKeepsTheTime)
{
    Make(30.0f, true);
    controller->Show(kSpotA);
    run_for(10.0);
    controller->Show(kSpotA);
    EXPECT_NEAR(controller->CurDuration(), 20.0f, 0.05f);
    // Ten seconds at 60 frames make about 600 calls; 500 leaves some slack.
    ASSERT_GT(updates.size(), 500u);
    EXPECT_LT(updates.back(), updates.front()) << "the callback hears the remaining time every frame";
}

TEST_F(PlatformControllerTest, TheRotationHookHidesInsteadOfMoving)
{
    Make(30.0f);
    int rotations = 0;
    // Once registered, the hook takes the place of the move: a Show at another spot calls it and
    // hides the current pad.
    controller->RegistPlatformUpdate([&rotations] { ++rotations; });
    controller->Show(kSpotA);
    const Pad first = controller->CurrentPlatform();
    controller->Show(kSpotB);
    EXPECT_EQ(rotations, 1);
    EXPECT_FALSE(controller->CurrentPlatform()) << "no new pad in that call";
    EXPECT_FALSE(controller->IsVisible());
    EXPECT_FALSE(first->IsVisible());
    EXPECT_EQ(actives, (std::vector<bool>{true}));
    // Longer than the 30 seconds the pad had, so a show routine still running would have expired
    // by now and raised `inactives`.
    run_for(40.0);
    EXPECT_EQ(inactives, 0) << "the cancelled show routine ends nothing";
}

TEST_F(PlatformControllerTest, AnExpiredPadHidesAndAGrowingPoolKeepsUp)
{
    Make(2.0f);
    controller->Show(kSpotA);
    run_for(1.9);
    EXPECT_TRUE(controller->IsVisible());
    run_for(0.2);
    EXPECT_FALSE(controller->IsVisible());
    EXPECT_EQ(inactives, 1);
    run_for(1.0);
    // The expiry counts in `inactives` at once; `hides` and the pool follow after the clip.
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(controller->Pool().ActiveCount(), 0);

    // No frame passes between these three calls, so neither hiding pad can come back in time and
    // the pool has to supply a third.
    controller->Show(kSpotA);
    controller->Show(kSpotB);
    controller->Show(kSpotA);
    EXPECT_EQ(controller->Pool().ActiveCount(), 3) << "two hiding and one shown";
    EXPECT_EQ(controller->Pool().Capacity(), 3);
}

TEST_F(PlatformControllerTest, AnExpiredPadWaitsForItsRegisteredPopupToClose)
{
    Make(1.0f);
    FakePopup popup;
    // A visible popup holds the expiry back: the pad's one second is long over after five, and it
    // still stands.
    popup.visible = true;
    controller->RegistPopup(&popup);
    controller->Show(kSpotA);
    run_for(5.0);
    EXPECT_TRUE(controller->IsVisible());
    EXPECT_EQ(inactives, 0);
    popup.visible = false;
    // The waiting routine looks at the popup from frame to frame, so two steps are enough for it
    // to end the placement.
    step();
    step();
    EXPECT_FALSE(controller->IsVisible());
    EXPECT_EQ(inactives, 1);
}

TEST_F(PlatformControllerTest, HideWithoutAPadOnlyLogs)
{
    Make(30.0f);
    // Both forms of Hide are tried with no pad shown; neither may report the placement as ended.
    controller->Hide();
    controller->Hide(true);
    EXPECT_TRUE(logged_fragment("현재 발판이 존재하지 않습니다."));
    EXPECT_EQ(inactives, 0);
    controller->Show(kSpotA);
    // With a pad on show the same call ends the placement within the call and sets the remaining
    // time to zero.
    controller->Hide();
    EXPECT_EQ(inactives, 1);
    EXPECT_FALSE(controller->IsVisible());
    EXPECT_FLOAT_EQ(controller->CurDuration(), 0.0f);
}

// --- the warden on the pad ----------------------------------------------------------

TEST_F(PlatformControllerTest, StandingStillOnThePadFiresOnceAfterHalfASecondAndStopsTheClock)
{
    Make(30.0f);
    controller->Show(WardenAt());
    // Enough for the pad to notice the warden, but short of the half second that opens the offer;
    // the next 0.4 seconds take it past that.
    run_for(0.2);
    const Pad pad = controller->CurrentPlatform();
    ASSERT_TRUE(pad->IsReadyInteract()) << "the warden stands on it with the screen released";
    EXPECT_EQ(interactions, 0);
    run_for(0.4);
    EXPECT_EQ(interactions, 1);
    EXPECT_TRUE(pad->IsInteracted());
    // Several more gauge lengths on the same pad must not fire it again, as the warden has not
    // left it.
    run_for(3.0);
    EXPECT_EQ(interactions, 1) << "once per visit";
}

TEST_F(PlatformControllerTest, TheClockStopsWhileTheWardenStandsReady)
{
    Make(30.0f);
    // The finger is down before the pad appears, so the warden counts as walking and the pad never
    // becomes ready.
    TouchScreen();
    controller->Show(WardenAt());
    run_for(5.0);
    EXPECT_NEAR(controller->CurDuration(), 25.0f, 0.1f) << "counting while the screen is touched";
    EXPECT_FALSE(controller->CurrentPlatform()->IsReadyInteract());
    EXPECT_TRUE(logged_fragment("터치중임"));
    EXPECT_EQ(interactions, 0);

    engine::Input::clear_touches();
    run_for(0.3);
    ASSERT_TRUE(controller->CurrentPlatform()->IsReadyInteract());
    const float held = controller->CurDuration();
    TouchScreen();
    // About 0.45 seconds since the finger was lifted, still under the half second, so the stopped
    // clock is checked before the offer fires; 0.2 more take it over.
    run_for(0.15);
    EXPECT_FLOAT_EQ(controller->CurDuration(), held) << "no countdown while ready";
    run_for(0.2);
    EXPECT_EQ(interactions, 1) << "once ready, a touch does not stop the gauge";
    // Touches are held in static input state and would otherwise reach the next test.
    engine::Input::clear_touches();
}

TEST_F(PlatformControllerTest, APadHiddenWhileTheWardenStoodReadyComesBackClean)
{
    Make(30.0f);
    // Kept so that the pad comes back to exactly the same place under the warden.
    const Vector3 here = WardenAt();
    controller->Show(here);
    run_for(0.3);
    const Pad pad = controller->CurrentPlatform();
    ASSERT_TRUE(pad->IsReadyInteract());
    controller->Hide();
    EXPECT_FALSE(pad->IsReadyInteract());
    // The gauge had run for 0.3 seconds at the Hide. A full second more would have finished it,
    // had the hiding pad gone on counting.
    run_for(1.0);
    ASSERT_FALSE(pad->game_object().active_self());
    EXPECT_EQ(interactions, 0) << "a pad playing its hide clip opens nothing";

    controller->Show(here);
    ASSERT_EQ(controller->CurrentPlatform(), pad) << "the pool hands the same pad out again";
    EXPECT_FALSE(pad->IsReadyInteract());
    EXPECT_FLOAT_EQ(pad->_imgProgress->fill_amount(), 0.0f);
    // A gauge left at 0.3 would reach 0.6 here and fire; from zero it is still short, and the next
    // 0.4 seconds complete it.
    run_for(0.3);
    EXPECT_EQ(interactions, 0) << "the gauge starts over";
    run_for(0.4);
    EXPECT_EQ(interactions, 1);
}

TEST_F(PlatformControllerTest, SomeoneElseLeavingThePadLeavesTheWardensGaugeRunning)
{
    Make(30.0f);
    const Vector3 here = WardenAt();
    const engine::Handle<engine::GameObject> passer = rt().create_object("Passer");
    passer->transform().set_position(here);
    // The box is what makes the pad notice the passer, so that his leaving reaches it as an exit
    // while the warden is still standing there.
    passer->add<engine::BoxCollider>()->set_size({0.5f, 2.0f, 0.5f});
    controller->Show(here);
    run_for(0.3);
    const Pad pad = controller->CurrentPlatform();
    ASSERT_TRUE(pad->IsReadyInteract());
    passer->transform().set_position(here + Vector3{10.0f, 0.0f, 0.0f});
    // Gives the moved box time to be seen leaving before the gauge is checked.
    step();
    step();
    EXPECT_TRUE(pad->IsReadyInteract());
    EXPECT_GT(pad->_imgProgress->fill_amount(), 0.0f);
    // 0.3 seconds, two frames and 0.3 again make about 0.63, past the half second only if the
    // gauge was never reset.
    run_for(0.3);
    EXPECT_EQ(interactions, 1) << "on time";
}

}  // namespace

namespace {

TEST_F(PlatformControllerTest, APadWithoutItsClipsLogsAndAMissingHideClipLeavesItInTheWorld)
{
    const engine::Handle<engine::GameObject> obj = rt().create_object("BarePad");
    const auto pad = obj->add<Zuzeze::RV::PlainPlatform>();
    // A clip player with no clips in it, so looking up either clip by name fails and logs.
    pad->_animation = obj->add<engine::ClipPlayer>();
    int hidden = 0;
    pad->Init([] {}, [&hidden] { ++hidden; });
    pad->Show(kSpotA);
    EXPECT_TRUE(logged_fragment("컴포넌트(BarePad)에 (Platform_Show) 클립이 존재하지 않습니다."));
    EXPECT_TRUE(pad->IsVisible()) << "shown all the same";
    pad->Hide();
    run_for(2.0);
    EXPECT_TRUE(logged_fragment("컴포넌트(BarePad)에 (Platform_Hide) 클립이 존재하지 않습니다."));
    // The callback hangs on the end of the hide clip. With no clip there is no end, and the pad is
    // not handed back.
    EXPECT_EQ(hidden, 0) << "no hide callback";
    EXPECT_TRUE(obj->active_self()) << "left in the world";
}

}  // namespace

namespace {

TEST_F(PlatformControllerTest, AControllerEndedWhileItsPadHidesTakesThePadWithIt)
{
    Make(5.0f);
    controller->Show(kSpotA);
    run_for(0.6);
    const Pad pad = controller->CurrentPlatform();
    ASSERT_TRUE(pad);
    controller->Hide();
    // Still alive after Hide, because the clip is only just starting.
    ASSERT_TRUE(pad);
    // The pad is still playing its hide clip, which ends by handing the pad
    // back to the pool being ended here.
    controller.reset();
    // The hide clip would have ended within this second; its ending must not reach the pool that
    // is gone.
    run_for(1.0);
    // A handle tests false once its object has been destroyed, so the local copy does not keep the
    // pad alive.
    EXPECT_FALSE(pad) << "ended with its pool";
    EXPECT_EQ(hides, 0) << "its hide callback never ran for an ended pool";
}

}  // namespace
