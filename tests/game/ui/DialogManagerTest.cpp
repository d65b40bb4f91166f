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
        order.push_back(DialogManager::IsDone() ? "done" : "caller while open");
    });
    EXPECT_FALSE(DialogManager::IsDone());
    const auto opening = Zuzeze::WorldManager::Instance().GetWorldLocation(Zuzeze::Common::ELocation::OpeningStartPos);
    EXPECT_EQ(Zuzeze::CameraController::GetTracker()->Target(), opening) << "the camera at the opening position";
    step();
    EXPECT_EQ(View()->_textFiled->text(), DialogManager::DialogText(B::FirstOpenWorldMap)) << "whole from the first frame";
    EXPECT_FALSE(View()->BTN_Close->active_self());
    ASSERT_TRUE(rt().run_until([] { return View()->BTN_Skip->active_self(); }, 120)) << "once the open animation is 95 % done";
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
        DialogManager::ShowDialog(kind);
        run_for(2.0);
        EXPECT_FALSE(View()->_rayCastBlocker->active_self());
        EXPECT_FALSE(View()->BTN_Close->active_self());
    }
}

}  // namespace
