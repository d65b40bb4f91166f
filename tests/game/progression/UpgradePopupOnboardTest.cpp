// The character-upgrade popup's first-upgrade step on the shipped stage 1:
// it goes ahead of the tutorial with the canvas arrow on its control, a
// bought upgrade marks its type and any upgrade done, a popup closed before
// leaves the marks, and a type already done closes the step with force.

#include <gtest/gtest.h>

#include <algorithm>

#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "engine/ui/UiRect.h"
#include "game/progression/OnBoardManager.h"
#include "game/progression/UpgradePopupOnboard.h"
#include "game/ui/UIManager.h"
#include "game/world/GenerateManager.h"
#include "support/game/GameTest.h"

namespace {

using Zuzeze::Data::UserData;
using Zuzeze::Onboard::EUpgradeType;
using Zuzeze::Onboard::OnBoardManager;
using Zuzeze::Onboard::UpgradePopupOnboard;

class UpgradePopupOnboardTest : public testsupport::GameTest {
protected:
    // Builds a bare popup with one control under the HUD root, then generates the step as the
    // popup's child. The step is not registered here: each test first sets its type and arrow
    // target, which Regist then works with.
    void SetUp() override
    {
        rt();
        engine::GameObject& hud = Zuzeze::UI::UIManager::Instance()->Rect()->game_object();
        popup = hud.create_child("CharacterUpgradePopup");
        popup->add<engine::UiRect>();
        control = popup->create_child("BTN_Upgrade");
        control->add<engine::UiRect>();
        step_ = Zuzeze::GenerateManager::GenerateObject<UpgradePopupOnboard>(UpgradePopupOnboard::OBJECT_NAME,
                                                                             UpgradePopupOnboard::TEMPLATE_PATH, popup);
    }
    // Compares addresses, so it tells whether this very step is in the queue at any position.
    // Which step is at the head is a separate question, answered by Playing().
    [[nodiscard]] bool Queued() const
    {
        const auto& q = OnBoardManager::Queue();
        return std::find(q.begin(), q.end(), step_.get()) != q.end();
    }

    engine::Handle<engine::GameObject> popup;
    engine::Handle<engine::GameObject> control;
    engine::Handle<UpgradePopupOnboard> step_;
};

TEST_F(UpgradePopupOnboardTest, ABoughtUpgradeMarksItsTypeAndTheFirstUpgrade)
{
    struct Case {
        EUpgradeType type;
        bool complete;
        bool capDone, speedDone, anyDone;
    };
    // The rows run in order on one step and one save, so the marks add up: leaving Cap unbought
    // sets nothing, buying Cap sets the cap and any-upgrade marks, and buying Speed finds both
    // still set. Another row order would need other expected values.
    const Case cases[] = {
        {EUpgradeType::Cap, false, false, false, false},
        {EUpgradeType::Cap, true, true, false, true},
        {EUpgradeType::Speed, true, true, true, true},
    };
    for (const Case& c : cases) {
        // Gives each row its own number in a failure message: the type times ten, plus 1 when the
        // upgrade is completed.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + (c.complete ? 1 : 0));
        ASSERT_TRUE(step_);
        step_->eUpgradeType = c.type;
        step_->_onboardTR = control;
        step_->Regist();
        ASSERT_TRUE(Queued());
        EXPECT_EQ(OnBoardManager::Playing(), step_.get()) << "ahead of the tutorial";
        EXPECT_EQ(OnBoardManager::CanvasLocation(), control);
        EXPECT_EQ(step_->Name(), "CharacterUpgradePopup##UpgradePopupOnboard");
        if (c.complete) {
            step_->Complete();
        } else {
            // Stands for a popup closed without a purchase: the step leaves the queue and no mark
            // changes.
            step_->UnRegist();
        }
        EXPECT_FALSE(Queued());
        EXPECT_NE(OnBoardManager::Playing(), step_.get());
        EXPECT_EQ(UserData::OnBoard::IsFirstCharacterCapUpgrade(), c.capDone);
        EXPECT_EQ(UserData::OnBoard::IsFirstCharacterSpeedUpgrade(), c.speedDone);
        EXPECT_EQ(UserData::OnBoard::IsFirstCharacterUpgrade(), c.anyDone);
    }
}

TEST_F(UpgradePopupOnboardTest, ATypeAlreadyDoneClosesWithForceAndTheTutorialGoesOn)
{
    // The argument is not the new value of the mark: after this call the Speed type counts as
    // done, which is why Regist below does not leave the step in the queue.
    UserData::OnBoard::IsFirstCharacterSpeedUpgrade(false);
    Zuzeze::Onboard::IOnboard* tutorial = OnBoardManager::Playing();
    ASSERT_NE(tutorial, nullptr) << "the stage's first step plays";
    step_->eUpgradeType = EUpgradeType::Speed;
    step_->_onboardTR = control;
    step_->Regist();
    EXPECT_FALSE(Queued());
    EXPECT_EQ(OnBoardManager::Playing(), tutorial) << "the next head plays again";
    // The same step is used again with only its type changed. Cap has no mark in this test, so
    // Show can queue the step that Regist turned away as Speed.
    step_->eUpgradeType = EUpgradeType::Cap;
    step_->Show();
    EXPECT_TRUE(Queued()) << "another type still registers";
    step_->UnRegist();
    EXPECT_EQ(OnBoardManager::Playing(), tutorial);
}

}  // namespace
