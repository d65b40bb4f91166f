// Stage 1 from a fresh install, played with the joystick and taps: the
// warden stands on the money pad, the offer opens, a watched video pays
// the amount the pad showed, the pad leaves and the safe comes next; a
// ride's pad gives the ride and remembers which one it was.

#include <gtest/gtest.h>

#include <string>

#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "game/ads/AdsHelper.h"
#include "game/boosts/BuffManager.h"
#include "game/boosts/MoneyHandler.h"
#include "game/boosts/RVPlatformHelper.h"
#include "game/boosts/RVPlatformManager.h"
#include "game/boosts/VehicleHandler.h"
#include "game/characters/PrisonEventManager.h"
#include "game/facilities/StageOneScenario.h"
#include "game/ui/UIManager.h"

namespace {

using Kavendro::Ads::AdsHelper;
using Zuzeze::Buff::BuffManager;
using Zuzeze::Buff::EBuffType;
using Zuzeze::Data::UserStageData;
using Zuzeze::RV::EPlatformType;
using Zuzeze::RV::RVPlatformManager;

// Plays two paid offers from start to finish in a running stage 1, with real walking, taps and a
// scripted video result. StandOn brings the warden to a pad and waits for its popup; the test then
// taps the reward button and follows the payment or the ride back into the saved data. The result
// has to be scripted before that tap. Handlers come from the static RVPlatformManager, and their
// index ties a pad to its popup: Placement(1) goes with Popup(1).
class PaidBoostScenarioTest : public scenario::StageOneScenario {
protected:
    PaidBoostScenarioTest()
    {
        // Set in the constructor, which runs before SetUp, so the level and the remote values are
        // in place before the fixture's setup can start the game.
        user_level = 4;
        set_remote_default("RV_P_M_CT_MS", "10000");
        set_remote_default("RV_P_V_CT_MS", "10000");
    }

    /// Walks onto the pad and stands still until its offer opens.
    void StandOn(const Zuzeze::RV::PlatformController& controller, const engine::GameObject& popup)
    {
        // ASSERT macros need a function that returns void, and a failure here leaves this helper,
        // not the calling test.
        ASSERT_TRUE(controller.CurrentPlatform());
        WalkTo(controller.CurrentPlatform()->transform().position(), 60.0);
        // A pad fires after about half a second of standing still, so two seconds leave room for
        // the warden to settle.
        ASSERT_TRUE(RunUntil([&popup] { return popup.active_self(); }, 2.0)) << "the offer opens";
        EXPECT_TRUE(Zuzeze::UI::UIManager::Instance()->GetRVPlatformPopupView()->RTF_Dimd->game_object().active_self())
            << "the HUD is dimmed behind it";
        // Gives the popup's show clip time to play before the test taps a button.
        run_for(0.5);
    }
};

TEST_F(PaidBoostScenarioTest, AWatchedMoneyVideoPaysTheShownAmountAndTheSafeComesNext)
{
    auto* money = dynamic_cast<Zuzeze::RV::MoneyHandler*>(RVPlatformManager::GetHandler(EPlatformType::Money));
    ASSERT_NE(money, nullptr);
    ASSERT_TRUE(RunUntil([money] { return money->CurRv()->Controller().IsVisible(); }, 15.0)) << "the money pad";
    EXPECT_EQ(money->MoneyboxId(), 0);

    const auto pad = money->CurRv()->Controller().CurrentPlatform();
    // Read once, before the warden steps on the pad; the pad's label, the popup's label and the
    // payment are all held against this one number.
    const int amount = money->GetRewardMoney();
    EXPECT_EQ(amount, Zuzeze::RVPlatform::Helper::GetRewardMoneyAmount()) << "what the economy gives now";
    // The two labels differ by a space: for 250 the pad says "+ 250" and the popup "+250".
    const auto* label = dynamic_cast<const Zuzeze::RV::MoneyPlatform*>(pad.get())->_tmpAmount.get();
    EXPECT_EQ(label->text(), "+ " + std::to_string(amount));

    StandOn(money->CurRv()->Controller(), money->Popup(0)->game_object());
    EXPECT_EQ(money->Popup(0)->TMP_Effect->text(), "+" + std::to_string(amount));
    EXPECT_TRUE(Zuzeze::PrisonEvent::PrisonEventManager::BlockEvent());

    AdsHelper::RewardedVideo::ScriptResult(true);
    // Money is compared as a difference, so whatever the stage starts with does not matter.
    const int before = UserStageData::Money();
    tap(money->Popup(0)->BTN_Reward);
    // Waits for any change at all; the exact amount is checked next, so a wrong payment fails
    // there instead of timing out here.
    ASSERT_TRUE(RunUntil([before] { return UserStageData::Money() != before; }, 3.0)) << "paid";
    EXPECT_EQ(UserStageData::Money(), before + amount);
    EXPECT_FALSE(money->Placement(0)->Controller().IsVisible()) << "the pad leaves";
    EXPECT_FALSE(money->Popup(0)->game_object().active_self());
    EXPECT_FALSE(Zuzeze::PrisonEvent::PrisonEventManager::BlockEvent());
    EXPECT_FALSE(Zuzeze::UI::UIManager::Instance()->GetRVPlatformPopupView()->RTF_Dimd->game_object().active_self());
    // The payment itself moves the handler from box 0 to box 1, before the second pad is on show.
    EXPECT_EQ(money->MoneyboxId(), 1) << "the safe is current";

    // Walk away so the next pad is not stood on at once.
    WalkTo(Warden()->transform().position() + engine::Vector3{5.0f, 0.0f, 0.0f});
    ASSERT_TRUE(RunUntil([money] { return money->Placement(1)->Controller().IsVisible(); }, 15.0)) << "the safe";
    // Taken only after the pad is visible, as the controller has no current pad before that.
    const auto safe = money->Placement(1)->Controller().CurrentPlatform();
    const engine::GameObject* model = safe->game_object().find("Safe_1");
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->active_self()) << "the stage's safe model";
    EXPECT_FALSE(money->Placement(0)->Controller().IsVisible());
}

TEST_F(PaidBoostScenarioTest, AWatchedRideVideoGivesTheRideAndStoresIt)
{
    auto* rides = dynamic_cast<Zuzeze::RV::VehicleHandler*>(RVPlatformManager::GetHandler(EPlatformType::Vehicle));
    ASSERT_NE(rides, nullptr);
    ASSERT_EQ(rides->CurRv(), rides->Placement(1)) << "a fresh install offers the skate first";
    ASSERT_TRUE(RunUntil([rides] { return rides->CurRv()->Controller().IsVisible(); }, 15.0)) << "the ride's pad";

    // Pad and popup must belong to the same ride: the current placement is number 1, so its popup
    // is number 1 too.
    StandOn(rides->CurRv()->Controller(), rides->Popup(1)->game_object());
    AdsHelper::RewardedVideo::ScriptResult(true);
    tap(rides->Popup(1)->BTN_Reward);
    ASSERT_TRUE(RunUntil([] { return BuffManager::GetBuffCurrentDuration(EBuffType::Vehicle) > 0.0f; }, 3.0));
    EXPECT_EQ(Zuzeze::Data::UserData::Buff::BuffVehicleIdx(), 1) << "the skate is remembered";
    // The buff is seen first; the warden gets a further half second to mount.
    run_for(0.5);
    EXPECT_EQ(Warden()->CurrentVehicleIdx(), 1) << "the warden rides the skate";
    EXPECT_FALSE(rides->Placement(1)->Controller().IsVisible());
    // Taking the ride moves the offer on from 1 to 2.
    EXPECT_EQ(rides->CurRv(), rides->Placement(2)) << "the bike is offered next";
}

}  // namespace
