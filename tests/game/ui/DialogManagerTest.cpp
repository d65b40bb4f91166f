// The story dialog on the shipped game (after the opening's welcome dialog
// was closed): a fixed dialog holds IsDone false until the player closes
// it, aims the camera at the opening position meanwhile and runs the
// caller's callback before the camera goes back and IsDone turns true; the
// skip button brings the close button at once; a kind without a text shows
// nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/RichLabel.h"
#include "game/ui/DialogManager.h"
#include "game/ui/DialogView.h"
#include "game/world/WorldManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/camera/Tracker.h"
#include "game/world/common/ELocation.h"
#include "support/game/GameTest.h"

namespace {

using Zuzeze::UI::DialogManager;
using B = DialogManager::BasicDialog;

// Runs against the started game. View() asks the manager again on each call, so no test holds a
// view handle of its own.
class DialogManagerTest : public testsupport::GameTest {
protected:
    void SetUp() override { rt(); }
    [[nodiscard]] static engine::Handle<Zuzeze::UI::DialogView> View() { return DialogManager::View(); }
};

TEST_F(DialogManagerTest, AFixedDialogWaitsForTheCloseButtonAndRunsTheCallerFirst)
{
    ASSERT_TRUE(DialogManager::IsDone());
    std::vector<std::string> order;
    DialogManager::ShowDialog(B::FirstOpenWorldMap, [&order] {
        // The callback records what IsDone says at the moment it runs. One comparison of the list
        // later proves both the order and the number of calls, since a second call would add
        // another entry.
        order.push_back(DialogManager::IsDone() ? "done" : "caller while open");
    });
    EXPECT_FALSE(DialogManager::IsDone());
    const auto opening = Zuzeze::WorldManager::Instance().GetWorldLocation(Zuzeze::Common::ELocation::OpeningStartPos);
    // Checked before the first step, so ShowDialog itself has to move the camera target rather
    // than a later frame.
    EXPECT_EQ(Zuzeze::CameraController::GetTracker()->Target(), opening) << "the camera at the opening position";
    step();
    EXPECT_EQ(View()->_textFiled->text(), DialogManager::DialogText(B::FirstOpenWorldMap)) << "whole from the first frame";
    EXPECT_FALSE(View()->BTN_Close->active_self());
    ASSERT_TRUE(rt().run_until([] { return View()->BTN_Skip->active_self(); }, 120)) << "once the open animation is 95 % done";
    // The interval is measured in frames from the sighting of the skip button. At 60 frames a
    // second 0.5 s is 30 frames, and the tolerance of 1.5 frames lets 29 to 31 pass.
    const int skipShown = engine::time::frame_count();
    ASSERT_TRUE(rt().run_until([] { return View()->BTN_Close->active_self(); }, 120));
    EXPECT_NEAR((engine::time::frame_count() - skipShown) / 60.0, 0.5, 1.5 / 60.0) << "the close button 0.5 s later";
    EXPECT_FALSE(View()->BTN_Skip->active_self());
    tap(View()->BTN_Close);
    EXPECT_EQ(order, (std::vector<std::string>{"caller while open"}));
    EXPECT_TRUE(DialogManager::IsDone());
    EXPECT_TRUE(Zuzeze::Common::Tracker::IsTacking()) << "the camera heads back to the warden";
}

TEST_F(DialogManagerTest, SkippingBeforeTheOpenAnimationEndsShowsTheCloseButtonAtOnce)
{
    DialogManager::ShowDialog(B::NewStage_2);
    step();
    // Called directly rather than through a tap, because one frame after opening the skip button
    // is not expected to be up yet.
    View()->SkipTyping();
    EXPECT_TRUE(View()->BTN_Close->active_self());
    EXPECT_FALSE(View()->BTN_Skip->active_self());
    EXPECT_EQ(View()->_textFiled->text(), DialogManager::DialogText(B::NewStage_2));
    tap(View()->BTN_Close);
    EXPECT_TRUE(DialogManager::IsDone());
}

TEST_F(DialogManagerTest, AKindWithoutATextShowsNothing)
{
    for (B kind : {B::None, B::Max}) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_TRUE(DialogManager::DialogText(kind).empty());
        int callbacks = 0;
        // The callback count is checked without a step in between, so a kind without a text has to
        // run its callback inside ShowDialog. A caller that chains its next action on the close
        // would otherwise be stuck.
        DialogManager::ShowDialog(kind, [&callbacks] { ++callbacks; });
        EXPECT_TRUE(DialogManager::IsDone()) << "a caller waiting for the close goes on";
        EXPECT_EQ(callbacks, 1);
        // Two seconds leave room for a delayed opening or a late second callback to show itself.
        run_for(2.0);
        EXPECT_FALSE(View()->_rayCastBlocker->active_self());
        EXPECT_FALSE(View()->BTN_Close->active_self());
        EXPECT_EQ(callbacks, 1);
    }
}

TEST_F(DialogManagerTest, ASecondHideOrAResetDoesNotEndTheDialogAgain)
{
    int callbacks = 0;
    DialogManager::ShowDialog(B::NewStage_3, [&callbacks] { ++callbacks; });
    step();
    View()->SkipTyping();
    tap(View()->BTN_Close);
    ASSERT_EQ(callbacks, 1);
    ASSERT_TRUE(DialogManager::IsDone());
    // A new dialog shown after the first: the stale callback must not end it.
    DialogManager::ShowDialog(B::NewStage_4);
    // The second dialog was given no callback. Hiding it must still turn IsDone true, while the
    // count stays at 1 because the first dialog's callback was used up by its own close.
    View()->Hide();
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(DialogManager::IsDone());
    View()->Hide();
    // Reset on a view that is already hidden must not count as another close either.
    View()->Reset();
    EXPECT_EQ(callbacks, 1);
}

TEST_F(DialogManagerTest, SeveralTextsFollowEachOtherWithTheNextButton)
{
    int closed = 0;
    // Goes to the view directly with a list, which takes the next-button path instead of the
    // manager's fixed dialogs.
    View()->Show(std::vector<std::string>{"first", "second"}, [&closed] { ++closed; }, 0.0f);
    step();
    EXPECT_FALSE(View()->_rayCastBlocker->active_self()) << "several texts come without the blocker";
    EXPECT_EQ(View()->_textFiled->text(), "first");
    // With another text still to come, skipping leads to the next button, not to the close button
    // as it does for a single text.
    View()->SkipTyping();
    ASSERT_TRUE(rt().run_until([] { return View()->BTN_Next->active_self(); }, 10));
    EXPECT_EQ(View()->_textFiled->text(), "first") << "the first stays until next";
    tap(View()->BTN_Next);
    EXPECT_FALSE(View()->BTN_Next->active_self());
    // The new text is checked two frames after the tap, not in the tap itself.
    step();
    step();
    EXPECT_EQ(View()->_textFiled->text(), "second");
    EXPECT_EQ(View()->LastText(), "second");
    // The second ends by itself once the open animation is through.
    ASSERT_TRUE(rt().run_until([] { return View()->BTN_Next->active_self(); }, 240));
    tap(View()->BTN_Next);
    step();
    EXPECT_TRUE(View()->BTN_Close->active_self());
    EXPECT_FALSE(View()->BTN_Skip->active_self());
    EXPECT_FALSE(View()->BTN_Next->active_self());
    tap(View()->BTN_Close);
    EXPECT_EQ(closed, 1);
}

TEST_F(DialogManagerTest, AFreeTextAndHideDialogLeaveTheCameraAlone)
{
    // Remembered before the call, so the later comparison shows that a free text did not retarget
    // the camera.
    const auto before = Zuzeze::CameraController::GetTracker()->Target();
    DialogManager::ShowDialog(std::string{"a free line"}, 1.0f);
    step();
    // A free text does not hold IsDone false, unlike the fixed kind shown further down, so nobody
    // waits for it.
    EXPECT_TRUE(DialogManager::IsDone());
    EXPECT_EQ(View()->_textFiled->text(), "a free line");
    EXPECT_EQ(Zuzeze::CameraController::GetTracker()->Target(), before);
    DialogManager::ShowDialog(B::FirstAppOpen);
    ASSERT_FALSE(DialogManager::IsDone());
    // Ends the fixed dialog without a tap on the close button. The checks follow with no step
    // between, so both the flag and the blocker have to change within the call.
    DialogManager::HideDialog();
    EXPECT_TRUE(DialogManager::IsDone());
    EXPECT_FALSE(View()->_rayCastBlocker->active_self());
}

}  // namespace
