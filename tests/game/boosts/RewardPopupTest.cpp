// The reward popups made from their shipped templates: their texts, Show
// with the reward button against ShowInfo with only the close button, the
// order in which the timed kinds and the guard grant, and the count of the
// boost's time left.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "framework/util/CallJournal.h"
#include "game/boosts/BoostPopupSupport.h"
#include "game/boosts/BuffManager.h"
#include "game/boosts/PlayerCapacityRewardPopup.h"
#include "game/boosts/PrisonEventGuardRewardPopup.h"
#include "game/boosts/VehicleRewardPopup.h"
#include "game/boosts/WorkerSpeedRewardPopup.h"
#include "game/characters/PrisonEventManager.h"
#include "support/game/GameTest.h"
#include "world/BoostKindTemplates.h"

namespace {

using boosttest::MakePopup;
using boosttest::SoundCount;
using boosttest::StepUntil;
using Kavendro::Util::CallJournal;
using Zuzeze::Buff::BuffManager;
using Zuzeze::Buff::EBuffType;
using Zuzeze::PrisonEvent::PrisonEventManager;
using Zuzeze::RV::RewardPopupCore;
using Zuzeze::Sound::ESFX;

// Reward popups are made from their templates and stepped frame by frame, and what they write,
// play and grant is read back. The callback handed to Init notes reward ids in the fixture's list,
// so a test can tell at which point of the sequence a grant came. Show raises PrisonEventManager's
// block flag and Hide drops it at once, before the hide clip has run, so the tests use that flag
// to mark where the receive clip ends and the hiding begins. The flag, the call journal and the
// buff durations are static and have to be put back between uses.
class RewardPopupTest : public testsupport::GameTest {
protected:
    void SetUp() override
    {
        // The flag and the journal are reset after rt(), so that nothing blocked or journaled by
        // an earlier test or during rt() itself is counted.
        rt();
        PrisonEventManager::BlockEvent(false);
        CallJournal::Clear();
    }

    /// Every distinct text the label shows while `seconds` pass, in order.
    std::vector<std::string> Watch(const engine::RichLabel& label, double seconds)
    {
        // Only neighbouring repeats are dropped: a text that went away and came back would be
        // listed twice, which is how a count writing over another would show.
        std::vector<std::string> seen;
        const int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < frames; ++i) {
            // The label is read before the step, so the text standing at the call comes first in
            // the list and the result of the last step is not in it.
            if (seen.empty() || seen.back() != label.text()) {
                seen.push_back(label.text());
            }
            step();
        }
        return seen;
    }

    // The callbacks hold a reference to this list, so it has to outlive the popups that may still
    // call them.
    std::vector<int> granted;
};

// One popup kind with the buff running beforehand and the texts expected from it. A null effect or
// buffItem leaves that label unchecked.
struct RewardTextRow {
    const char* name;
    EBuffType running;
    // Seconds for a timed kind but charges for the guard, whose 2 running charges and 3 new ones
    // make the expected item text 5.
    float runningFor;
    std::function<RewardPopupCore*(std::vector<int>&)> make;
    int amount;
    const char* number;
    const char* effect;
    const char* buffItem;
};

TEST_F(RewardPopupTest, EachRewardPopupWritesItsTexts)
{
    // A plus sign stands before the amount where the buff already runs: the vehicle shows +2,
    // while the capacity with nothing running shows a plain 5. The vehicle's 1.5 is expected as
    // +250%, the base 100% and another 150%.
    const std::vector<RewardTextRow> rows = {
        {"VehicleWhileRiding", EBuffType::Vehicle, 10.0f,
         [](std::vector<int>& got) -> RewardPopupCore* {
             auto p = MakePopup<Zuzeze::RV::VehicleRewardPopup>("RVPlatform/VehicleRewardPopup");
             p->Init(std::function<float()>([] { return 1.5f; }), [&got](int id) { got.push_back(id); });
             return p.get();
         },
         2, "+2<size=30> MIN</size>", "+250%", nullptr},
        {"Capacity", EBuffType::Unknown, 0.0f,
         [](std::vector<int>& got) -> RewardPopupCore* {
             auto p = MakePopup<Zuzeze::RV::PlayerCapacityRewardPopup>("RVPlatform/PlayerCapacityRewardPopup");
             p->Init(std::function<int()>([] { return 10; }), [&got](int id) { got.push_back(id); });
             return p.get();
         },
         5, "5<size=30> MIN</size>", "CAPACITY +10", nullptr},
        {"WorkerSpeed", EBuffType::Unknown, 0.0f,
         [](std::vector<int>& got) -> RewardPopupCore* {
             auto p = MakePopup<Zuzeze::RV::WorkerSpeedRewardPopup>("RVPlatform/WorkerSpeedRewardPopup");
             p->Init(std::function<int()>([] { return 50; }), [&got](int id) { got.push_back(id); });
             return p.get();
         },
         3, "3<size=30> MIN</size>", "+300%", nullptr},
        {"GuardWithCharges", EBuffType::PrisonEventGuard, 2.0f,
         [](std::vector<int>& got) -> RewardPopupCore* {
             auto p = MakePopup<Zuzeze::RV::PrisonEventGuardRewardPopup>("RVPlatform/GuardRewardPopup");
             p->Init(std::function<int()>([] { return 99; }), [&got](int id) { got.push_back(id); });
             return p.get();
         },
         3, "<size=30>+3 </size>TIMES", nullptr, "5"},
        {"GuardWithoutCharges", EBuffType::Unknown, 0.0f,
         [](std::vector<int>& got) -> RewardPopupCore* {
             auto p = MakePopup<Zuzeze::RV::PrisonEventGuardRewardPopup>("RVPlatform/GuardRewardPopup");
             p->Init(std::function<int()>([] { return 99; }), [&got](int id) { got.push_back(id); });
             return p.get();
         },
         3, "<size=30>3 </size>TIMES", nullptr, "3"},
    };
    for (const RewardTextRow& row : rows) {
        SCOPED_TRACE(row.name);
        // This comes before Show because the expected texts depend on what is running when the
        // popup opens.
        if (row.running != EBuffType::Unknown) {
            BuffManager::SetBuffCurrentDurationForTests(row.running, row.runningFor);
        }
        // The handle inside make is gone once it returns, so the popup has to be kept alive by
        // something other than that handle.
        RewardPopupCore* popup = row.make(granted);
        ASSERT_NE(popup, nullptr);
        popup->Show(row.amount, 1101);
        EXPECT_EQ(popup->TMP_Number->text(), row.number);
        if (row.effect != nullptr) {
            EXPECT_EQ(popup->TMP_Effect->text(), row.effect);
        }
        if (row.buffItem != nullptr) {
            EXPECT_EQ(popup->TMP_BuffItem->text(), row.buffItem);
        }
        EXPECT_EQ(popup->RewardId(), 1101);
        EXPECT_TRUE(popup->_animation->is_playing("Popup_Show"));
        EXPECT_TRUE(PrisonEventManager::BlockEvent());
        // No frame passes between Hide and the next check, so the flag must drop in the call
        // itself and not at the end of the clip.
        popup->Hide();
        EXPECT_FALSE(PrisonEventManager::BlockEvent());
        // Without this the later guard row would still find 2 charges and show 5 where it expects
        // 3.
        if (row.running != EBuffType::Unknown) {
            BuffManager::SetBuffCurrentDurationForTests(row.running, 0.0f);
        }
    }
    EXPECT_TRUE(granted.empty()) << "opening grants nothing";
}

TEST_F(RewardPopupTest, TheSoundAndTheFunnelComeFromTheKindsThatSendThem)
{
    struct Row {
        const char* name;
        // Init is not called on these popups, so Show has to manage without a value source or a
        // callback.
        std::function<RewardPopupCore*()> make;
        bool funnel;
    };
    const std::vector<Row> rows = {
        {"Vehicle", [] { return MakePopup<Zuzeze::RV::VehicleRewardPopup>("RVPlatform/VehicleRewardPopup").get(); },
         false},
        {"Capacity",
         [] { return MakePopup<Zuzeze::RV::PlayerCapacityRewardPopup>("RVPlatform/PlayerCapacityRewardPopup").get(); },
         true},
        {"WorkerSpeed",
         [] { return MakePopup<Zuzeze::RV::WorkerSpeedRewardPopup>("RVPlatform/WorkerSpeedRewardPopup").get(); },
         false},
        {"Guard",
         [] { return MakePopup<Zuzeze::RV::PrisonEventGuardRewardPopup>("RVPlatform/GuardRewardPopup").get(); },
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The journal is emptied for each row, so its count can be compared with 1 or 0. The
        // sounds are not reset and are compared with the number taken before Show.
        CallJournal::Clear();
        RewardPopupCore* popup = row.make();
        const int shows = SoundCount(ESFX::RvPopupShow);
        popup->Show(1, 7);
        EXPECT_EQ(SoundCount(ESFX::RvPopupShow), shows + 1) << "one popup sound";
        EXPECT_EQ(CallJournal::Count("AnalyticsHelper.SendRewardVideoFunnel"), row.funnel ? 1 : 0);
        if (row.funnel) {
            // A search from the end that starts at position 0 can match only there, so this asks
            // whether the arguments begin with the given text. What follows it is left open.
            EXPECT_EQ(CallJournal::LastArgs("AnalyticsHelper.SendRewardVideoFunnel").rfind("additional_cap, 2, ", 0), 0u);
        }
        popup->Hide();
    }
}

TEST_F(RewardPopupTest, ShowInfoHasNoRewardButtonAndItsCloseOnlyHides)
{
    auto popup = MakePopup<Zuzeze::RV::WorkerSpeedRewardPopup>("RVPlatform/WorkerSpeedRewardPopup");
    popup->Init(std::function<int()>([] { return 50; }), [this](int id) { granted.push_back(id); });

    popup->Show(2, 5);
    EXPECT_TRUE(popup->BTN_Reward->game_object().active_self());
    EXPECT_FALSE(popup->BTN_Close->game_object().active_self());
    popup->Hide();
    // The hide clip gets half a second before the same popup is opened the other way, so that both
    // button states are tested on one object.
    run_for(0.5);

    popup->ShowInfo(2, 6);
    EXPECT_FALSE(popup->BTN_Reward->game_object().active_self());
    EXPECT_TRUE(popup->BTN_Close->game_object().active_self());
    EXPECT_TRUE(PrisonEventManager::BlockEvent());
    run_for(0.5);
    tap(popup->BTN_Close);
    EXPECT_FALSE(PrisonEventManager::BlockEvent());
    // The popup stays active for the length of its hide clip. The 0.01 s of slack allows for the
    // wait being measured in whole frames.
    ASSERT_GE(StepUntil([&] { return !popup->game_object().active_self(); }), content::kPopupHideSeconds - 0.01);
    EXPECT_TRUE(granted.empty());
}

TEST_F(RewardPopupTest, ATimedRewardGrantsAtTheTapThenCountsItsTimeLeft)
{
    auto popup = MakePopup<Zuzeze::RV::VehicleRewardPopup>("RVPlatform/VehicleRewardPopup");
    // The callback starts the buff itself, so the popup finds 125 s left as soon as the grant is
    // made: 2 times 60 plus 5, written as 2m 05s. Were the label written before the grant, it
    // could not show that time.
    popup->Init(std::function<float()>([] { return 1.5f; }), [this](int id) {
        granted.push_back(id);
        BuffManager::ActiveBuff(EBuffType::Vehicle, 125.0f, 1.5f);
    });
    popup->Show(2, 1102);
    run_for(0.5);
    const int rewarded = SoundCount(ESFX::RvPopupRewardwd);

    tap(popup->BTN_Reward);
    EXPECT_EQ(granted, (std::vector<int>{1102})) << "granted with the tap";
    EXPECT_EQ(popup->TMP_BuffItem->text(), "2m 05s") << "the time left after the grant";
    EXPECT_TRUE(popup->_animation->is_playing("Popup_Receive"));
    EXPECT_FALSE(popup->BTN_Close->game_object().active_self());
    // The animator's state is read one frame later, once it has had an update in which to enter
    // the new state.
    step();
    EXPECT_TRUE(popup->BuffItemAnimator->current_state_info(0).is_name("Show")) << "the buff item pops";

    // The wait runs from the tap to the drop of the block flag, which is the moment the receive
    // clip hands over to the hide.
    const double received = StepUntil([] { return !PrisonEventManager::BlockEvent(); });
    EXPECT_GE(received, content::kPopupReceiveSeconds - 0.01);
    EXPECT_EQ(SoundCount(ESFX::RvPopupRewardwd), rewarded + 1) << "the reward sound when the clip ends";
    EXPECT_TRUE(popup->_animation->is_playing("Popup_Hide"));
    ASSERT_GE(StepUntil([&] { return !popup->game_object().active_self(); }), 0.0);
    EXPECT_EQ(granted.size(), 1u) << "nothing after the hide";
}

TEST_F(RewardPopupTest, TheGuardGrantsOnlyOnceItsPopupHasHidden)
{
    auto popup = MakePopup<Zuzeze::RV::PrisonEventGuardRewardPopup>("RVPlatform/GuardRewardPopup");
    popup->Init(std::function<int()>([] { return 0; }), [this](int id) { granted.push_back(id); });
    popup->Show(3, 1103);
    run_for(0.5);
    const std::string item = popup->TMP_BuffItem->text();

    tap(popup->BTN_Reward);
    EXPECT_TRUE(granted.empty());
    EXPECT_TRUE(popup->_animation->is_playing("Popup_Receive"));
    ASSERT_GE(StepUntil([] { return !PrisonEventManager::BlockEvent(); }), content::kPopupReceiveSeconds - 0.01);
    EXPECT_TRUE(granted.empty()) << "not while hiding";
    // This second wait starts where the flag dropped, so it measures the hide clip alone. The
    // guard's order is tap, receive clip, hide clip, grant, where the timed kinds grant first.
    const double hidden = StepUntil([this] { return !granted.empty(); });
    EXPECT_GE(hidden, content::kPopupHideSeconds - 0.01);
    EXPECT_EQ(granted, (std::vector<int>{1103}));
    EXPECT_FALSE(popup->game_object().active_self());
    EXPECT_EQ(popup->TMP_BuffItem->text(), item) << "the guard counts no time";
}

TEST_F(RewardPopupTest, TheCountWritesFiveTimesOverFourSecondsAndANewCountReplacesIt)
{
    auto popup = MakePopup<Zuzeze::RV::WorkerSpeedRewardPopup>("RVPlatform/WorkerSpeedRewardPopup");
    // Counting is called on a popup that was never shown, so the count has to run without Show.
    // The half second is cut off: 59.5 reads as 59.
    popup->Counting(59.5f);
    EXPECT_EQ(popup->TMP_BuffItem->text(), "0m 59s");
    // The writes fall at 0, 1, 2, 3 and 4 s, and the last one finds 55.5 s left. Watching for 4.5
    // s takes in all five and ends before the count does.
    const std::vector<std::string> seen = Watch(*popup->TMP_BuffItem, 4.5);
    EXPECT_EQ(seen, (std::vector<std::string>{"0m 59s", "0m 58s", "0m 57s", "0m 56s", "0m 55s"}));
    EXPECT_TRUE(popup->IsCounting()) << "a second after the last write";
    // This brings the time to 5.1 s, just past the end of the count at 5 s.
    run_for(0.6);
    EXPECT_FALSE(popup->IsCounting());
    EXPECT_EQ(popup->TMP_BuffItem->text(), "0m 55s");

    // The first count would write 0m 00s at its second 2, which is half a second into the new
    // count. The watch below would list that text if the old count were still alive.
    popup->Counting(2.0f);
    run_for(1.5);
    popup->Counting(125.0f);
    const std::vector<std::string> replaced = Watch(*popup->TMP_BuffItem, 1.5);
    EXPECT_EQ(replaced, (std::vector<std::string>{"2m 05s", "2m 04s"}));
    // 5.5 s after its start the new count is over, and its last write came at 4 s: 125 less 4 is
    // 121, or 2m 01s.
    run_for(4.0);
    EXPECT_EQ(popup->TMP_BuffItem->text(), "2m 01s") << "the old count did not write over the new one";

    // Below zero the count stays at zero.
    popup->Counting(1.0f);
    // The five writes would go 1, 0, -1, -2, -3, so three of them have to be held at zero.
    Watch(*popup->TMP_BuffItem, 4.5);
    EXPECT_EQ(popup->TMP_BuffItem->text(), "0m 00s");
}

}  // namespace
