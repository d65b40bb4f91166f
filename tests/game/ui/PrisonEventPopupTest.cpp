// The prison-event popups of the shipped game, as the event manager made
// them, on the frame clock: the notify popup's wobbles and its jump onto
// the HUD's event-alert button, a second event during the first one's
// wobble, the clear popup's stage icon and coin spread, and the onboarding
// text view.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "game/characters/PrisonEventManager.h"
#include "game/ui/CoinHUD.h"
#include "game/ui/CurrencyEffector.h"
#include "game/ui/OnboardTextView.h"
#include "game/ui/PrisonEventClearPopupView.h"
#include "game/ui/PrisonEventNotifyPopupView.h"
#include "game/ui/UIManager.h"
#include "game/world/GenerateManager.h"
#include "support/game/GameTest.h"

namespace {

using engine::Handle;
using Zuzeze::PrisonEvent::PrisonEventManager;
using Zuzeze::UI::PrisonEventClearPopupView;
using Zuzeze::UI::PrisonEventNotifyPopupView;
using Zuzeze::UI::UIManager;

// Drives the prison-event popups frame by frame and checks when the HUD's alert counter, the
// popup's visibility and the coin effect change. The shared fixture takes both popups from the
// event manager, and FramesUntil steps the clock until a condition holds, so durations are
// compared as frame counts at 60 frames per second. The alert counter belongs to the HUD and not
// to the popup, so the tests record it first and check differences from that value.
constexpr int kFps = 60;

class PopupTest : public testsupport::GameTest {
protected:
    void SetUp() override
    {
        rt();
        notify = PrisonEventManager::NotifyPopup();
        clear = PrisonEventManager::ClearPopup();
        // A fatal failure in SetUp keeps the test body from running, so the tests use both handles
        // without checking them again.
        ASSERT_TRUE(notify);
        ASSERT_TRUE(clear);
        ASSERT_NE(Hud().GetEventAlertPosition(), nullptr);
    }

    [[nodiscard]] static UIManager& Hud() { return *UIManager::Instance(); }
    [[nodiscard]] static int Alerts() { return Hud().EventAlertCount(); }

    /// Frames until `done`; -1 when not within `limit` frames.
    int FramesUntil(const std::function<bool()>& done, int limit)
    {
        // The condition is tested before the first step, so a state that already holds gives 0.
        // Callers compare with a lower bound or a near value, which the -1 of a timeout fails.
        for (int f = 0; f <= limit; ++f) {
            if (done()) return f;
            step();
        }
        return -1;
    }

    Handle<PrisonEventNotifyPopupView> notify;
    Handle<PrisonEventClearPopupView> clear;
};

struct NotifyCase {
    const char* name;
    bool breakOut;
    /// Seconds from the show to the counter's rise: the mark's wobble to 95
    /// percent (for a break-out the whole mark wobble, then the timer's to
    /// 95 percent), then the 0.35 s jump.
    double rise;
};

class NotifyPopupTest : public PopupTest, public ::testing::WithParamInterface<NotifyCase> {};

TEST_P(NotifyPopupTest, TheCounterRisesWhenTheJumpLandsOnTheAlertThenThePopupHides)
{
    const NotifyCase& c = GetParam();
    // Alerts may already be counted, so each expectation below is relative to this value.
    const int before = Alerts();
    int hidden = 0;
    notify->Show([&hidden] { ++hidden; }, c.breakOut);
    EXPECT_TRUE(notify->game_object().active_self());
    EXPECT_EQ(notify->IsTimerIcon(), c.breakOut) << "the timer mark only for a break-out";
    EXPECT_EQ(notify->_popupAnimator->get_bool("IsPrisonBreak"), c.breakOut);
    EXPECT_EQ(Alerts(), before) << "not before the jump";
    EXPECT_EQ(notify->GetTargetPosition(), Hud().GetEventAlertPosition());

    // A riot should take 1.30 s, or 78 frames, and a break-out 2.30 s, or 138 frames. Both fit the
    // limit of 240 frames, with three frames of tolerance for rounding to whole frames.
    const int rise = FramesUntil([&] { return Alerts() == before + 1; }, 4 * kFps);
    EXPECT_NEAR(rise, c.rise * kFps, 3);
    EXPECT_FALSE(notify->_popupAnimator->get_bool("IsPrisonBreak")) << "cleared once the jump starts";
    EXPECT_EQ(notify->_rtContents->game_object().transform().position(),
              Hud().GetEventAlertPosition()->game_object().transform().position())
        << "the content landed on the alert";
    const int hide = FramesUntil([&] { return !notify->game_object().active_self(); }, 2 * kFps);
    EXPECT_GE(hide, 0) << "the popup hides at the end of its hide clip";
    EXPECT_EQ(hidden, 1) << "the hide callback runs once";
    EXPECT_TRUE(notify->LockedButtons());
    EXPECT_EQ(Alerts(), before + 1);

    // Landing on the alert added one to the counter and hiding the popup left it there; this call
    // takes that one away when the event ends.
    notify->DecreaseIconValue();
    EXPECT_EQ(Alerts(), before) << "the event done";
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotifyPopupTest,
                         ::testing::Values(NotifyCase{"Riot", false, 0.95 + 0.35},
                                           NotifyCase{"BreakOut", true, 1.0 + 0.95 + 0.35}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupTest, ASecondEventDuringTheWobbleRaisesTheCounterAtOnceAndTheFirstAfterItsJump)
{
    const int before = Alerts();
    notify->Show({}, false);
    // Half a second is still inside the 0.95 s wobble, so the second Show meets a running icon
    // routine.
    run_for(0.5);
    ASSERT_TRUE(notify->IsIconRoutineRunning());
    notify->Show({}, false);
    EXPECT_EQ(Alerts(), before + 1) << "the second at once";
    const int first = FramesUntil([&] { return Alerts() == before + 2; }, 3 * kFps);
    EXPECT_GE(first, 0) << "the first after its jump";
    // The extra 3 s would reveal a late third count, for example if the second Show had also
    // started a jump of its own.
    run_for(3.0);
    EXPECT_EQ(Alerts(), before + 2) << "two events, two counts";
}

TEST_F(PopupTest, HiddenAtAStageLoadDuringItsWobbleThePopupRaisesNothing)
{
    const int before = Alerts();
    notify->Show({}, true);
    // A break-out would raise the counter 2.30 s after Show. Hiding at 0.5 s and then waiting 3 s
    // passes that moment, so an unstopped routine would show up in the last check.
    run_for(0.5);
    notify->Hide();
    EXPECT_FALSE(notify->IsIconRoutineRunning());
    run_for(3.0);
    EXPECT_EQ(Alerts(), before);
}

class ClearPopupTest : public PopupTest {
protected:
    // The stage is chosen in the constructor because the inherited SetUp already calls rt().
    ClearPopupTest() { stage = 3; }
};

TEST_F(ClearPopupTest, OnStageThreeItShowsTheThirdIconAndSpreadsTheCoinsFromItsCentreAfterTheCleared)
{
    Zuzeze::UI::CoinHUD* coins = Zuzeze::UI::CoinHUD::Focused();
    ASSERT_NE(coins, nullptr);
    ASSERT_TRUE(coins->_fx && coins->_fx->_spread_CenterPoint);
    // The flag is cleared first, so finding it true later shows that the clear popup switched it
    // on.
    coins->UseAbsorbFx(false);
    int hidden = 0;
    clear->Show([&hidden] { ++hidden; });
    ASSERT_EQ(clear->_iconSprites.size(), 5u);
    // Stages count from 1 and the sprite list from 0, so stage 3 uses index 2.
    EXPECT_EQ(clear->_icon->sprite, clear->_iconSprites[2]) << "the third stage's icon";
    const auto spread = [&] { return coins->_fx->_spread_CenterPoint->position(); };
    const auto at = [](const Handle<engine::GameObject>& obj) { return obj->get<engine::UiRect>()->position(); };
    step();
    EXPECT_TRUE(coins->UseAbsorbFx()) << "the coins fly";
    EXPECT_EQ(spread(), at(clear->_reward)) << "from the reward icon first";

    // The cleared step to 95 percent of its 1.5 s, then 3 s.
    const int done = FramesUntil([&] { return !clear->IsIconRoutineRunning(); }, 6 * kFps);
    // The expected time is 0.95 * 1.5 + 3.0 = 4.425 s, or 265.5 frames, well inside the limit of
    // 360.
    EXPECT_NEAR(done, (0.95 * 1.5 + 3.0) * kFps, 3);
    EXPECT_EQ(spread(), at(clear->_originCenter)) << "then from the popup's centre";
    ASSERT_GE(FramesUntil([&] { return !clear->game_object().active_self(); }, 2 * kFps), 0)
        << "\"effectDone\" plays the closing step, which hides it";
    EXPECT_EQ(hidden, 1);
}

TEST_F(PopupTest, TheOnboardTextViewShowsItsLineAndHidesIt)
{
    Handle<Zuzeze::UI::OnboardTextView> view = Zuzeze::GenerateManager::GenerateObject<Zuzeze::UI::OnboardTextView>(
        "OnboardTextView", Zuzeze::UI::OnboardTextView::PATH, {});
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->IsShown());
    view->View("감방을 구매하세요");
    EXPECT_TRUE(view->IsShown());
    EXPECT_EQ(view->_onboard_TMP->text(), "감방을 구매하세요");
    view->Hide();
    EXPECT_FALSE(view->IsShown());
    EXPECT_TRUE(view->game_object().active_self()) << "only the label hides";
}

}  // namespace
