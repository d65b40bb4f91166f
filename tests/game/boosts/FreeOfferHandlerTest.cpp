// The one-time free offers in the shipped game: each opens once (the gifts
// remember it across restarts, the guard's offer for the run), taking a gift
// reports the free reward and grants the boost after the hide clip, the
// grants add to a running boost, and a gifted boost's end leads once to its
// paid twin's pad.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "framework/util/CallJournal.h"
#include "game/ads/AdsHelper.h"
#include "game/boosts/BuffManager.h"
#include "game/boosts/FreeOfferHandlers.h"
#include "game/boosts/IPopup.h"
#include "game/boosts/PlayerCapacityHandler.h"
#include "game/boosts/RVPlatformManager.h"
#include "game/boosts/VehiclePopup_Base.h"
#include "game/characters/PrisonEventManager.h"
#include "game/world/WorldManager.h"
#include "game/world/platform/BuildingPlatform.h"
#include "game/world/purchase/PurchasePlaceBase.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::Ads::AdsHelper;
using Kavendro::Util::CallJournal;
using Zuzeze::Buff::BuffManager;
using Zuzeze::Buff::EBuffType;
using Zuzeze::RV::EPlatformType;
using Zuzeze::RV::FreeOfferHandler;
using Zuzeze::RV::RVPlatformManager;

// Gives null when the handler is missing or is not a free offer, since the cast passes null
// through. Widgets() and Open() build on this, so a missing offer reads as not open.
FreeOfferHandler* Offer(EPlatformType type)
{
    return dynamic_cast<FreeOfferHandler*>(RVPlatformManager::GetHandler(type));
}

Zuzeze::RV::VehiclePopup_Base* Widgets(EPlatformType type)
{
    // Null when there is no offer, no popup, or a popup of another class. Tests that use a widget
    // directly rely on the popup being there.
    FreeOfferHandler* offer = Offer(type);
    return offer != nullptr ? dynamic_cast<Zuzeze::RV::VehiclePopup_Base*>(offer->Popup()) : nullptr;
}

bool Open(EPlatformType type)
{
    const Zuzeze::RV::VehiclePopup_Base* popup = Widgets(type);
    return popup != nullptr && popup->game_object().active_self();
}

// Each test starts the shipped game, opens an offer through RVPlatformManager::ShowPopup, taps its
// real buttons, and checks the result in the boost timers, the preferences, the log and the call
// journal.
class FreeOfferHandlerTest : public testsupport::GameTest {
protected:
    // Set in the constructor because that runs before SetUp, where rt() starts the game. The
    // derived fixtures set their remote values in constructors for the same reason.
    FreeOfferHandlerTest() { user_level = 3; }

    void SetUp() override
    {
        rt();
        // Cleared after the start, so calls journalled while the game was loading don't enter a
        // test's counts.
        CallJournal::Clear();
    }

    bool RunUntil(const std::function<bool()>& done, double seconds)
    {
        // The limit is turned into frames at 60 a second, so 3.0 s allows 180 frames.
        return engine::runtime().run_until(done, static_cast<int>(seconds * 60.0));
    }

    /// Shows the gift, taps its reward button and waits for it to close.
    void TakeGift(EPlatformType type)
    {
        // A failed ASSERT in here leaves only this helper; the test that called it goes on to its
        // next line.
        RVPlatformManager::ShowPopup(type);
        ASSERT_TRUE(Open(type)) << Zuzeze::RV::ToString(type);
        run_for(0.4);
        tap(Widgets(type)->BTN_Reward);
        ASSERT_TRUE(RunUntil([type] { return !Open(type); }, 3.0)) << "the gift closes";
    }
};

// One gift: its platform, the preference that marks it as shown, the boost it grants and the text
// its analytics arguments start with.
struct GiftRow {
    EPlatformType type;
    const char* preference;
    EBuffType buff;
    const char* placement;
};

TEST_F(FreeOfferHandlerTest, EachGiftOpensOnceGrantsItsBoostAndIsNotOfferedAgainAfterARestart)
{
    const GiftRow rows[] = {
        {EPlatformType::FreeVehicle, "firstFreeVehicle", EBuffType::Vehicle, "pink_scooter"},
        {EPlatformType::FreeCapacity, "firstFreeCapacity", EBuffType::PlayerCapacityUp, "additional_cap"},
        {EPlatformType::FreeWorkerSpeed, "firstFreeWorkerSpeed", EBuffType::WorkerSpeedUp, "guard_speed"},
        {EPlatformType::FreePrisonCleaner, "IsFirstFreeCleaner", EBuffType::PrisonCleaner, "waste_cleaner"},
    };
    for (const GiftRow& row : rows) {
        SCOPED_TRACE(row.preference);
        ASSERT_NE(Offer(row.type), nullptr);
        EXPECT_TRUE(Offer(row.type)->IsFirst());
        // The default is 1, so a preference that was never written reads as not yet offered; 0 is
        // the mark.
        EXPECT_EQ(engine::prefs().get_int(row.preference, 1), 1);
        EXPECT_FALSE(Widgets(row.type)->BTN_Close->game_object().active_self()) << "a gift can only be taken";

        // Cleared for each gift, so a count of 1 below means this gift's report and not the sum of
        // the rows.
        CallJournal::Clear();
        TakeGift(row.type);
        EXPECT_EQ(engine::prefs().get_int(row.preference, 1), 0) << "marked when shown";
        EXPECT_GT(BuffManager::GetBuffCurrentDuration(row.buff), 0.0f) << "granted";
        EXPECT_EQ(CallJournal::Count("AnalyticsHelper.SendFreeRewardComplete"), 1);
        // Finding the placement at position 0 means the arguments begin with it; whatever follows
        // is not checked.
        EXPECT_EQ(CallJournal::LastArgs("AnalyticsHelper.SendFreeRewardComplete").rfind(row.placement, 0), 0u);
        EXPECT_EQ(CallJournal::Count("AdsHelper.RewardedVideo.Show"), 0) << "no video for a gift";
        EXPECT_FALSE(Zuzeze::PrisonEvent::PrisonEventManager::BlockEvent());

        RVPlatformManager::ShowPopup(row.type);
        EXPECT_FALSE(Open(row.type)) << "only once";
    }
    EXPECT_EQ(log().count(engine::LogType::Error), 0u);

    // The restart comes after all four gifts were taken, so the loop below sees only marks that
    // were saved.
    graceful_restart();
    for (const GiftRow& row : rows) {
        SCOPED_TRACE(row.preference);
        EXPECT_FALSE(Offer(row.type)->IsFirst()) << "remembered across the restart";
        RVPlatformManager::ShowPopup(row.type);
        EXPECT_FALSE(Open(row.type));
    }
    EXPECT_TRUE(log().contains("User has FirstFreeVehicle"));
}

TEST_F(FreeOfferHandlerTest, AGiftOpenedWhileItsBoostRunsShowsAPlusAndAddsItsTime)
{
    // In seconds, while the popup shows whole minutes: 120 would read as 2. At least 60 is needed
    // for the text to show a figure other than 0.
    const int gift = Zuzeze::RVPlatform::Helper::GetFreeCapacityDuration();
    ASSERT_GE(gift, 60);
    BuffManager::ActiveBuff(EBuffType::PlayerCapacityUp, 100.0f, 1.0f);
    RVPlatformManager::ShowPopup(EPlatformType::FreeCapacity);
    EXPECT_EQ(Widgets(EPlatformType::FreeCapacity)->TMP_Number->text(),
              "+" + std::to_string(gift / 60) + "<size=30> MIN</size>");
    EXPECT_EQ(Widgets(EPlatformType::FreeCapacity)->TMP_Effect->text(),
              "CAPACITY +" + std::to_string(static_cast<int>(Zuzeze::RVPlatform::Helper::GetPlayerCapacity())));
    EXPECT_TRUE(Zuzeze::PrisonEvent::PrisonEventManager::BlockEvent()) << "no event while a gift is open";
    // Read after the popup opens and before the wait, so the 0.4 s wait and roughly 0.8 s of clips
    // make up the 1.2 s taken off below. With 100 s left and a gift of 60, about 158.8 s are
    // expected.
    const float before = BuffManager::GetBuffCurrentDuration(EBuffType::PlayerCapacityUp);
    run_for(0.4);
    tap(Widgets(EPlatformType::FreeCapacity)->BTN_Reward);
    ASSERT_TRUE(RunUntil([] { return !Open(EPlatformType::FreeCapacity); }, 3.0));
    // The 0.4 s wait and the receive and hide clips ran off the boost meanwhile.
    EXPECT_NEAR(BuffManager::GetBuffCurrentDuration(EBuffType::PlayerCapacityUp), before + gift - 1.2f, 0.3f);
}

TEST_F(FreeOfferHandlerTest, EachGiftShowsItsMinutesAndItsFigure)
{
    struct Row {
        EPlatformType type;
        int seconds;
        const char* effect;
    };
    using Zuzeze::RVPlatform::Helper;
    const Row rows[] = {
        {EPlatformType::FreeVehicle, Helper::GetFreeVehicleDuration(), "+250%"},
        {EPlatformType::FreeWorkerSpeed, Helper::GetFreeWorkerSpeedDuration(), "+300%"},
        {EPlatformType::FreePrisonCleaner, Helper::GetFreeCleanerDuration(), nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Zuzeze::RV::ToString(row.type));
        RVPlatformManager::ShowPopup(row.type);
        // No boost runs in this test, so the minutes come without the plus that a running boost
        // adds.
        EXPECT_EQ(Widgets(row.type)->TMP_Number->text(), std::to_string(row.seconds / 60) + "<size=30> MIN</size>");
        // The cleaner's row has no figure, so its effect text is not checked.
        if (row.effect != nullptr) {
            EXPECT_EQ(Widgets(row.type)->TMP_Effect->text(), row.effect);
        }
    }
}

TEST_F(FreeOfferHandlerTest, TheFreeRideIsAlwaysTheFirstVariant)
{
    // A stored choice other than the first, so that reading 0 afterwards proves the gift overwrote
    // it.
    Zuzeze::Data::UserData::Buff::BuffVehicleIdx(2);
    TakeGift(EPlatformType::FreeVehicle);
    EXPECT_EQ(Zuzeze::Data::UserData::Buff::BuffVehicleIdx(), 0);
    EXPECT_GT(BuffManager::GetBuffCurrentDuration(EBuffType::Vehicle), 0.0f);
}

// Replaces the gift's remote setting before the game starts; the test needs a gifted boost that
// runs out within its 4 s wait.
class FreeOfferEndTest : public FreeOfferHandlerTest {
protected:
    FreeOfferEndTest() { set_remote_default("FREE_RV_C_DR_MS", "2000"); }
};

TEST_F(FreeOfferEndTest, TheFreeCapacitysEndShowsThePaidPadOnceARun)
{
    auto* paid = dynamic_cast<Zuzeze::RV::PlayerCapacityHandler*>(RVPlatformManager::GetHandler(EPlatformType::PlayerCapacity));
    ASSERT_NE(paid, nullptr);
    // The pad has to be hidden beforehand, otherwise seeing it later would prove nothing about the
    // gift's end.
    ASSERT_FALSE(paid->Placement()->Controller().IsVisible());
    TakeGift(EPlatformType::FreeCapacity);
    ASSERT_TRUE(RunUntil([] { return BuffManager::GetBuffCurrentDuration(EBuffType::PlayerCapacityUp) <= 0.0f; }, 4.0));
    run_frames(2);
    EXPECT_TRUE(paid->Placement()->Controller().IsVisible()) << "the paid pad at once, without its level gate";
    EXPECT_EQ(Offer(EPlatformType::FreeCapacity)->ActiveCount(), 1);

    // Hidden by hand so that a second forced showing could be noticed. The next boost comes
    // straight from BuffManager and ends like the gift did, yet the pad must stay hidden.
    paid->Placement()->Hide();
    ASSERT_FALSE(paid->Placement()->Controller().IsVisible());
    BuffManager::ActiveBuff(EBuffType::PlayerCapacityUp, 1.0f, 1.0f);
    ASSERT_TRUE(RunUntil([] { return BuffManager::GetBuffCurrentDuration(EBuffType::PlayerCapacityUp) <= 0.0f; }, 3.0));
    run_frames(2);
    EXPECT_FALSE(paid->Placement()->Controller().IsVisible()) << "a later end forces nothing";
}

TEST_F(FreeOfferHandlerTest, TheGuardsOfferClosesWithoutAGrantAndStaysOpenWhenTheVideoFails)
{
    const EPlatformType guard = EPlatformType::FreePrisonerEventGuard;
    RVPlatformManager::ShowPopup(guard);
    ASSERT_TRUE(Open(guard));
    EXPECT_TRUE(Widgets(guard)->BTN_Close->game_object().active_self());
    EXPECT_EQ(Widgets(guard)->TMP_Number->text(), "<size=30>3 </size>TIMES");
    EXPECT_EQ(CallJournal::Count("AnalyticsHelper.SendRewardVideoFunnel"), 1) << "step 2, special_force";
    run_for(0.4);

    // The outcome is scripted before the tap, because the tap is what starts the video.
    AdsHelper::RewardedVideo::ScriptResult(false);
    tap(Widgets(guard)->BTN_Reward);
    run_for(1.5);
    EXPECT_TRUE(Open(guard)) << "a failed video leaves the offer open";
    // For the guard this value holds charges, not seconds, so 0 means that nothing was granted.
    EXPECT_EQ(BuffManager::GetBuffCurrentDuration(EBuffType::PrisonEventGuard), 0.0f);

    tap(Widgets(guard)->BTN_Close);
    ASSERT_TRUE(RunUntil([guard] { return !Open(guard); }, 2.0));
    EXPECT_EQ(BuffManager::GetBuffCurrentDuration(EBuffType::PrisonEventGuard), 0.0f);
    EXPECT_FALSE(Zuzeze::PrisonEvent::PrisonEventManager::BlockEvent());

    // Showing the offer used it up, although the video failed and the player closed it without a
    // reward.
    RVPlatformManager::ShowPopup(guard);
    EXPECT_FALSE(Open(guard)) << "gone for the run";
    EXPECT_TRUE(log().contains("User has FirstFreePrisonEventGuard"));

    graceful_restart();
    EXPECT_TRUE(Offer(guard)->IsFirst()) << "the guard's mark lives in memory only";
}

TEST_F(FreeOfferHandlerTest, AWatchedGuardVideoGrantsTheFreeCharges)
{
    const EPlatformType guard = EPlatformType::FreePrisonerEventGuard;
    RVPlatformManager::ShowPopup(guard);
    run_for(0.4);
    AdsHelper::RewardedVideo::ScriptResult(true);
    tap(Widgets(guard)->BTN_Reward);
    ASSERT_TRUE(RunUntil([guard] { return !Open(guard); }, 3.0));
    // The 3 matches the 3 TIMES on the popup. Charges don't run down with the clock, so an exact
    // comparison works here, unlike for the timed boosts.
    EXPECT_EQ(BuffManager::GetBuffCurrentDuration(EBuffType::PrisonEventGuard), 3.0f);
}

// A text for the remote switch and whether the ride gift should open with it.
struct SwitchRow {
    const char* value;
    bool opens;
};

class FreeOfferSwitchTest : public FreeOfferHandlerTest, public ::testing::WithParamInterface<SwitchRow> {
protected:
    FreeOfferSwitchTest()
    {
        set_remote_default("IS_ON_FREE_RV_V", GetParam().value);
        // Makes the counter's purchase, fired in the test, the one that triggers the ride gift, so
        // only the switch decides whether it opens.
        set_remote_default("FREE_RV_V_TRG_GID", "1000001");
    }
};

TEST_P(FreeOfferSwitchTest, OnlyTheTextTrueSwitchesTheOfferOn)
{
    auto* counter = Zuzeze::WorldManager::Instance().GetPlatform(1000101);
    ASSERT_NE(counter, nullptr);
    // The purchase event is raised directly, without paying or walking there; the two frames after
    // it give the offer time to open.
    counter->PurchasePlace()->PurchaseEvent().invoke();
    run_frames(2);
    EXPECT_EQ(Open(EPlatformType::FreeVehicle), GetParam().opens);
}

// Letter case doesn't matter, as TRUE opens the gift too, but 1 and yes count as off.
INSTANTIATE_TEST_SUITE_P(Switches, FreeOfferSwitchTest,
                         ::testing::Values(SwitchRow{"true", true}, SwitchRow{"TRUE", true}, SwitchRow{"false", false},
                                           SwitchRow{"1", false}, SwitchRow{"yes", false}));

}  // namespace
