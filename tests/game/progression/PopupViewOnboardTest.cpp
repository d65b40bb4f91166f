// The hand pointing inside popups, on the shipped game: one target at a
// time, and a show that takes effect 0.08 s later unless hidden meanwhile.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/UiRect.h"
#include "game/progression/OnBoardManager.h"
#include "game/progression/PopupViewOnboardView.h"
#include "game/ui/UIManager.h"
#include "support/game/GameTest.h"

namespace {

using Zuzeze::Onboard::PopupViewOnboardManager;

// Drives the popup hand through the static manager and reads the result from its one view: whether
// the hand is shown and where its arrow stands. Targets are real UI rects created under the UI
// manager's own rect, so the arrow's position can be compared with the target's. Game time has to
// be run after a Show, because nothing is visible until its wait has passed.
class PopupViewOnboardTest : public testsupport::GameTest {
protected:
    void SetUp() override { rt(); }

    engine::Handle<engine::UiRect> Control(const char* name, engine::Vector2 at)
    {
        engine::Handle<engine::GameObject> obj = Zuzeze::UI::UIManager::Instance()->Rect()->game_object().create_child(name);
        engine::Handle<engine::UiRect> rect = obj->add<engine::UiRect>();
        rect->set_size_delta({50.0f, 50.0f});
        rect->set_anchored_position(at);
        return rect;
    }
    static bool HandShown() { return PopupViewOnboardManager::View()->IsHandShown(); }
    static engine::Vector3 HandAt() { return PopupViewOnboardManager::View()->_2d_Arrow->position(); }
};

TEST_F(PopupViewOnboardTest, TheHandShowsAfterTheWaitOnTheFirstTargetOnly)
{
    ASSERT_TRUE(PopupViewOnboardManager::View()) << "made at game start";
    EXPECT_FALSE(HandShown());
    const auto first = Control("First", {100.0f, 0.0f});
    const auto second = Control("Second", {-200.0f, 50.0f});
    PopupViewOnboardManager::Show(first);
    EXPECT_FALSE(HandShown()) << "not before 0.08 s";
    run_for(0.12);
    EXPECT_TRUE(HandShown());
    EXPECT_EQ(HandAt(), first->position());
    PopupViewOnboardManager::Show(second);
    run_for(0.12);
    // The refused Show is not relied on later: after Hide the test calls Show(second) again.
    EXPECT_EQ(PopupViewOnboardManager::Target(), first) << "a second target waits for Hide";
    EXPECT_EQ(HandAt(), first->position());
    PopupViewOnboardManager::Hide();
    EXPECT_FALSE(HandShown());
    PopupViewOnboardManager::Show(second);
    run_for(0.12);
    EXPECT_TRUE(HandShown());
    EXPECT_EQ(HandAt(), second->position());
    // An empty handle leaves the current target in place, so clearing the hand takes a Hide.
    PopupViewOnboardManager::Show({});
    EXPECT_EQ(PopupViewOnboardManager::Target(), second) << "none is ignored";
}

TEST_F(PopupViewOnboardTest, AHideWithinTheWaitWins)
{
    const auto target = Control("Target", {0.0f, 0.0f});
    PopupViewOnboardManager::Show(target);
    run_for(0.03);
    PopupViewOnboardManager::Hide();
    // 0.03 s has already passed, so another 0.2 s runs well past the 0.08 s mark and would reveal
    // a show that outlived the Hide.
    run_for(0.2);
    EXPECT_FALSE(HandShown());
    EXPECT_FALSE(PopupViewOnboardManager::Target());
}

}  // namespace
