// The prisoner kinds from the shipped pools: their state tables, the pick-up
// gauge by picker and prisoner, the VIP's purse and its dropped piles, the
// follow bands, and the release run.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/world/BoxCollider.h"
#include "game/world/currency/AcquireableMoney.h"
#include "framework/util/CallJournal.h"
#include "game/characters/PrisonerHelper.h"
#include "game/characters/kinds/PrisonerCommon.h"
#include "game/characters/kinds/PrisonerVip.h"
#include "game/characters/states/PrisonerLaterStates.h"
#include "game/characters/states/PrisonerStateFollow.h"
#include "game/characters/states/PrisonerStateRelease.h"
#include "game/characters/states/VipStates.h"
#include "game/facilities/PrisonerFlowTest.h"
#include "game/facilities/ReleaseZone.h"
#include "game/world/character/CharacterBase.h"
#include "settings/LayerNames.h"

namespace {

using engine::Handle;
using engine::Vector3;
using Kavendro::Statics::ECharacterType;
using Zuzeze::Character::CharacterBase;
using Zuzeze::Pool::EPool;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::EPrisonerState;
using Zuzeze::Prisoner::PrisonerBase;
using Zuzeze::Prisoner::PrisonerManager;
using Zuzeze::Prisoner::PrisonerVip;
using PrisonerHandle = Handle<PrisonerBase>;

// Base for every suite here that needs a live prisoner. The gauge and follow-band suites derive
// from it as well, so all of them start from the same arrival step.
class PrisonerKindsTest : public flowtest::PrisonerFlowTest {
protected:
    /// A prisoner of `kind` set up as a new arrival at `at`.
    PrisonerHandle Arrival(EPool kind, Vector3 at = {})
    {
        PrisonerHandle p = Take(kind, at);
        // EXPECT is used because gtest's ASSERT macros return without a value and can't stand in a
        // function that returns a handle. After a failed take, the guard below skips Spawn and the
        // caller gets the empty handle.
        EXPECT_TRUE(p);
        if (p) p->Spawn(kind, Make("Desk"), at);
        return p;
    }

};

// --- state tables -------------------------------------------------------------------------

TEST_F(PrisonerKindsTest, EachKindFillsItsTableAndAVipRefusesTheStatesItLacks)
{
    const PrisonerHandle common = Arrival(EPool::Common_Prisoner);
    const PrisonerHandle vip = Arrival(EPool::Vip_Prisoner);
    ASSERT_NE(dynamic_cast<Zuzeze::Prisoner::PrisonerCommon*>(common.get()), nullptr);
    ASSERT_NE(dynamic_cast<PrisonerVip*>(vip.get()), nullptr);
    // The common kind has to answer all fifteen keys, 0 to 14, with a state.
    for (int key = 0; key <= 14; ++key) {
        EXPECT_NE(common->GetState(static_cast<EPrisonerState>(key)), nullptr) << "common key " << key;
    }
    // The six keys a VIP has. Event_1_sub is among them but Event_1 is not, which the refused
    // change at the end of this test depends on.
    const std::vector<EPrisonerState> vipKeys{EPrisonerState::Idle, EPrisonerState::Wating, EPrisonerState::Follow,
                                              EPrisonerState::Release, EPrisonerState::Event_1_sub,
                                              EPrisonerState::Event_3_sub};
    for (int key = 0; key <= 14; ++key) {
        const auto k = static_cast<EPrisonerState>(key);
        const bool has = std::find(vipKeys.begin(), vipKeys.end(), k) != vipKeys.end();
        // Comparing "has a state" with "is listed" fails both ways: for a listed key without a
        // state and for an unlisted key that has one.
        EXPECT_EQ(vip->GetState(k) != nullptr, has) << "VIP key " << key;
    }
    // A filled key is not enough. These two casts check that the VIP waits with its own state
    // class and that Event_1_sub holds the riot one.
    EXPECT_NE(dynamic_cast<Zuzeze::Prisoner::VipStateWait*>(vip->GetState(EPrisonerState::Wating)), nullptr);
    EXPECT_NE(dynamic_cast<Zuzeze::Prisoner::PrisonerStateEvent_Riot_sub*>(vip->GetState(EPrisonerState::Event_1_sub)),
              nullptr);

    // The state pointer is kept so that the refused change can be shown to leave the very same
    // state object running.
    auto* before = vip->GetFSM()->CurrentState();
    vip->ChangeFSM(EPrisonerState::Event_1, {}, {});
    EXPECT_EQ(vip->GetFSM()->CurrentState(), before) << "a missing key changes nothing";
    // The Korean text says that no Event_1 value is registered in the dictionary. It must be
    // logged exactly once, with the name of the missing key in it.
    EXPECT_EQ(Errors("딕셔너리에 등록된 Event_1 값이 없습니다"), 1);
}

// --- pick-up gauge ---------------------------------------------------------------------------

struct GaugeCase {
    // Becomes the end of the generated test's name, so it must be unique and, by gtest's rules,
    // made of letters and digits.
    const char* name;
    ECharacterType picker;
    EPrisonerCondition condition;
    // When true, the picker is made with 0 as its second argument instead of 3 and has no room for
    // a follower.
    bool fullTrain;
    // Expected time from the touch to the outcome, in game seconds at 60 frames each.
    float seconds;
    // True when the prisoner should join the picker's train, false when the touch should only end
    // the event it leads.
    bool taken;
};

// WithParamInterface adds the parameter to a fixture that is already a gtest Test. TestWithParam
// would bring in a second Test base.
class PrisonerGaugeTest : public PrisonerKindsTest, public ::testing::WithParamInterface<GaugeCase> {};

TEST_P(PrisonerGaugeTest, TheGaugeFillsInItsTimeAndTakesThePrisonerOrEndsItsEvent)
{
    const GaugeCase& c = GetParam();
    const PrisonerHandle p = Arrival(EPool::Common_Prisoner);
    run_for(0.6);
    p->ChangeCondition(c.condition);
    // One flag serves three purposes: it marks the prisoner as leading an event, tells the wait
    // below which outcome to accept, and must agree with the condition set above.
    const bool leader = c.condition == EPrisonerCondition::Event_1;
    p->SetPrisonEvent(leader);
    const Handle<CharacterBase> picker = Picker(c.picker, c.fullTrain ? 0 : 3);
    // The cast is unchecked, so it relies on the Common_Prisoner pool handing out a kind that
    // derives from TouchPickUpPrisoner.
    auto& touch = static_cast<Zuzeze::Prisoner::TouchPickUpPrisoner&>(*p);
    // Read before the touch, so every frame of the gauge is counted.
    const int start = engine::time::frame_count();
    touch.on_trigger_enter(BodyOf(picker));
    // Either outcome ends the wait. The leader test is needed because an ordinary arrival has its
    // event flag set to false above, and without it the wait would be over at once. Five seconds
    // leaves room beyond the slowest case of 3.
    ASSERT_TRUE(RunUntil([&] { return InTrain(picker, p) || (leader && !p->GetPrisonEvent()); }, 5.0))
        << "the gauge completes";
    const float took = static_cast<float>(engine::time::frame_count() - start) / 60.0f;
    // The tolerance is three frames: a 0.3 second gauge is 18 frames, and 15 to 21 frames are
    // about what passes.
    EXPECT_NEAR(took, c.seconds, 0.05f);
    EXPECT_EQ(InTrain(picker, p), c.taken);
    if (c.taken) {
        EXPECT_EQ(p->Condition(), EPrisonerCondition::Room) << "a new arrival taken along needs a cell";
        // A follower is set a little slower than the speed its picker's train gives: a train speed
        // of 4 would make it 3.8.
        EXPECT_NEAR(p->AgentTargetSpeed(), 0.95f * picker->FollowingSystem().FollowerMoveSpeed(), 1e-4f);
    } else {
        EXPECT_FALSE(p->GetPrisonEvent()) << "the hits end the event";
    }
}

// A guard ends a riot leader's event in a third of the time the warden or a jailer needs. The last
// row shows that a full train doesn't matter there: nobody is taken along, so the time stays 3
// seconds.
INSTANTIATE_TEST_SUITE_P(
    Pickers, PrisonerGaugeTest,
    ::testing::Values(GaugeCase{"WardenAtANewArrival", ECharacterType::Player, EPrisonerCondition::Arrest, false, 0.3f, true},
                      GaugeCase{"WardenAtARiotLeader", ECharacterType::Player, EPrisonerCondition::Event_1, false, 3.0f, false},
                      GaugeCase{"GuardAtARiotLeader", ECharacterType::Guard, EPrisonerCondition::Event_1, false, 1.0f, false},
                      GaugeCase{"JailerAtARiotLeader", ECharacterType::Jailer, EPrisonerCondition::Event_1, false, 3.0f, false},
                      GaugeCase{"FullTrainAtARiotLeader", ECharacterType::Player, EPrisonerCondition::Event_1, true, 3.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Two pickers touch the same prisoner in turn, so the test also shows that being refused by the
// first leaves it free for the second.
TEST_F(PrisonerKindsTest, AFullTrainPlaysItsCueAndLeavingCancelsTheGauge)
{
    const PrisonerHandle p = Arrival(EPool::Common_Prisoner);
    run_for(0.6);
    auto& touch = static_cast<Zuzeze::Prisoner::TouchPickUpPrisoner&>(*p);
    const Handle<CharacterBase> full = Picker(ECharacterType::Player, 0);
    touch.on_trigger_enter(BodyOf(full));
    EXPECT_FALSE(p->IsFollowing) << "a full train takes nobody";

    const Handle<CharacterBase> warden = Picker(ECharacterType::Player, 3);
    touch.on_trigger_enter(BodyOf(warden));
    // Half of the 0.3 second gauge the warden has at a new arrival.
    run_for(0.15);
    touch.on_trigger_exit(BodyOf(warden));
    // More than three times the full gauge, so one that kept running after the exit would have
    // finished by now.
    run_for(1.0);
    EXPECT_FALSE(InTrain(warden, p)) << "leaving halfway cancels";
    EXPECT_FALSE(p->IsFollowing);
    touch.on_trigger_enter(BodyOf(warden));
    // Long enough for a whole gauge from the start, so the second try needs nothing left over from
    // the first.
    run_for(0.5);
    EXPECT_TRUE(InTrain(warden, p)) << "and it can be picked up again";
}

TEST_F(PrisonerKindsTest, AVipTakenByTheWardenSavesTheWardensKey)
{
    const PrisonerHandle p = Arrival(EPool::Vip_Prisoner);
    run_for(0.6);
    auto& vip = static_cast<PrisonerVip&>(*p);
    // Starts from a different id, so finding 999999 afterwards proves that the pick-up wrote it.
    vip._platformId = 1000101;
    const Handle<CharacterBase> warden = Picker(ECharacterType::Player, 3);
    vip.on_trigger_enter(BodyOf(warden));
    run_for(0.5);
    EXPECT_TRUE(InTrain(warden, p));
    EXPECT_EQ(vip._platformId, 999999);
    EXPECT_EQ(vip.LastCondition, EPrisonerCondition::Room);
}

TEST_F(PrisonerKindsTest, SitJumpLandsOnTheTargetAndWithoutOneSaysSo)
{
    const PrisonerHandle p = Arrival(EPool::Common_Prisoner, {0, 0, 0});
    run_for(0.6);
    auto& touch = static_cast<Zuzeze::Prisoner::TouchPickUpPrisoner&>(*p);
    // Setting the current state again with an empty target keeps the state but leaves Sit_Jump
    // nowhere to go.
    p->GetFSM()->SetCurrentState(p->GetFSM()->CurrentState(), {}, {});
    touch.Sit_Jump(1.0f);
    EXPECT_EQ(CountLines(engine::LogType::Warning, Zuzeze::Prisoner::TouchPickUpPrisoner::NO_FSM_TARGET), 1);
    EXPECT_EQ(p->transform().position(), (Vector3{0, 0, 0})) << "without a cell it stays";

    Handle<engine::GameObject> seat = Make("Seat");
    seat->transform().set_position({1, 0, 1});
    // The same state again, now with the seat as its target and the seat's position as its point.
    p->GetFSM()->SetCurrentState(p->GetFSM()->CurrentState(), seat, {1, 0, 1});
    touch.Sit_Jump(1.0f);
    // The jump has to be over within 0.35 seconds, whatever argument of 1 means to it.
    run_for(0.35);
    EXPECT_LE((p->transform().position() - Vector3{1, 0, 1}).magnitude(), 0.01f);
    // The agent must be off once the prisoner has landed, so that path following doesn't move it
    // off the seat.
    EXPECT_FALSE(p->Agent()->enabled());
}

// --- VIP purse ------------------------------------------------------------------------------

struct PurseCase {
    const char* name;
    int purse;
    // Expected piles in the order they are dropped.
    std::vector<int> piles;
};

// Needs no stage or prisoner, because ReleaseDropAmounts is static and works from the purse alone.
class VipPurseTest : public ::testing::TestWithParam<PurseCase> {};

TEST_P(VipPurseTest, TheReleaseDeskDropUsesLargePilesOnlyAboveFifty)
{
    // Vectors compare element by element, so the order of the piles counts as well as their
    // amounts.
    EXPECT_EQ(PrisonerVip::ReleaseDropAmounts(GetParam().purse), GetParam().piles);
}

// Writes out runs of equal piles: {100, 2}, {10, 3}, {1, 7} becomes two hundreds, three tens and
// seven ones, twelve piles worth 237.
std::vector<int> Piles(std::initializer_list<std::pair<int, int>> runs)
{
    std::vector<int> piles;
    // The count must not be negative, as the cast to an unsigned size would turn it into a huge
    // one.
    for (const auto& [amount, times] : runs) piles.insert(piles.end(), static_cast<std::size_t>(times), amount);
    return piles;
}

// The rows 51 and 50 sit on both sides of the limit: 51 breaks into five tens and a one, while 50
// falls entirely into ones.
INSTANTIATE_TEST_SUITE_P(Purses, VipPurseTest,
                         ::testing::Values(PurseCase{"TwoThirtySeven", 237, Piles({{100, 2}, {10, 3}, {1, 7}})},
                                           PurseCase{"FiftyOne", 51, Piles({{10, 5}, {1, 1}})},
                                           PurseCase{"Fifty", 50, Piles({{1, 50}})},
                                           PurseCase{"Empty", 0, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrisonerKindsTest, WalkingDropsSingleCoinsAtMostAFifthOfThePursePlusOne)
{
    const PrisonerHandle p = Arrival(EPool::Vip_Prisoner);
    auto& vip = static_cast<PrisonerVip&>(*p);
    run_for(1.0);  // its walk to the line has ended, which stops the drops
    // Purse and full purse are both 20, so the first coin is recorded at index 0.
    vip.SetPurse(20, 20);
    vip.StartDropVipCurrency();
    // Ample time for the allowed drops, so a coin beyond the limit would show in both checks
    // below.
    run_for(10.0);
    // A fifth of 20 plus one is 5 coins of 1, which leaves 15.
    EXPECT_EQ(vip.Money(), 20 - PrisonerVip::MaxWalkDrops(20)) << "five drops of a purse of 20";
    std::vector<int> indexes;
    for (const auto& info : vip.AcquireableMoneys()) indexes.push_back(info.index);
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 3, 4})) << "full purse minus the purse before each drop";
}

TEST_F(PrisonerKindsTest, TheReleaseDeskDropRecordsEachPileAtItsPursePosition)
{
    const PrisonerHandle p = Arrival(EPool::Vip_Prisoner, {0, 0, 0});
    auto& vip = static_cast<PrisonerVip&>(*p);
    vip.SetPurse(237, 237);
    // No frame runs between the arrival and this call, so walking has no time to add coins to the
    // list.
    vip.DropAllVipCurrency();
    EXPECT_EQ(vip.Money(), 0);
    std::vector<int> got;
    for (const auto& info : vip.AcquireableMoneys()) got.push_back(info.index);
    // Each index is the sum of the piles before it: two hundreds give 0 and 100, three tens 200,
    // 210 and 220, and seven ones 230 to 236.
    EXPECT_EQ(got, (std::vector<int>{0, 100, 200, 210, 220, 230, 231, 232, 233, 234, 235, 236}));
}

TEST_F(PrisonerKindsTest, CollectingAPileRemovesExactlyItsRecord)
{
    const PrisonerHandle p = Arrival(EPool::Vip_Prisoner, {0, 0, 0});
    auto& vip = static_cast<PrisonerVip&>(*p);
    vip.SetPurse(30, 30);
    std::vector<Handle<Zuzeze::Currency::AcquireableMoney>> bills;
    // The index is the part of the purse already spent. Each pile takes 10 out of the 30, so the
    // three are recorded at 0, 10 and 20.
    for (int k = 0; k < 3; ++k) bills.push_back(vip.DropVipCurrency(30 - vip.Money(), {static_cast<float>(k), 0, 2}, 10));
    ASSERT_TRUE(bills[1]);
    run_for(1.0);  // they land
    const Handle<engine::GameObject> collector = Make("Collector");
    // The middle pile is collected, so removing the first or the last record by mistake would be
    // noticed.
    bills[1]->PickUpMoney(collector);
    run_for(2.0);
    std::vector<int> left;
    for (const auto& info : vip.AcquireableMoneys()) left.push_back(info.index);
    EXPECT_EQ(left, (std::vector<int>{0, 20})) << "only the collected pile's record goes";
}

// --- follow bands -------------------------------------------------------------------------------

struct BandCase {
    const char* name;
    float d;             // distance to the followed slot
    Vector3 slot;        // where the slot stands
    Vector3 oldDest;     // the agent's destination before
    // Whether the agent should be moving after a single distance check.
    bool walks;
    // Read only in cases that walk.
    bool fast;
};

class FollowBandTest : public PrisonerKindsTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(FollowBandTest, EachBandWalksOrStands)
{
    const BandCase& c = GetParam();
    const PrisonerHandle p = Arrival(EPool::Common_Prisoner, {0, 0, 0});
    run_for(0.1);
    Handle<engine::GameObject> slot = Make("Slot");
    slot->transform().set_position(c.slot);
    p->ChangeFSM(EPrisonerState::Follow, slot, c.slot);
    // From here the agent is put into a known state: enabled, heading for the old destination, but
    // stopped. Whatever entering Follow started is undone, so only the distance check can set it
    // moving.
    p->StopMove();
    p->Agent()->set_enabled(true);
    (void)p->Agent()->set_destination(c.oldDest);
    p->Agent()->set_is_stopped(true);
    auto* follow = dynamic_cast<Zuzeze::Prisoner::PrisonerStateFollow*>(p->GetFSM()->CurrentState());
    // Fails here if the change to Follow was refused, before the pointer is used.
    ASSERT_NE(follow, nullptr);
    // One check of the distance routine, as Execute's routine makes each frame.
    follow->FollowerDistance(c.d);
    EXPECT_EQ(!p->Agent()->is_stopped(), c.walks);
    if (c.walks) {
        EXPECT_FLOAT_EQ(p->Agent()->speed, c.fast ? 1.5f * p->AgentTargetSpeed() : p->AgentTargetSpeed());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bands, FollowBandTest,
    ::testing::Values(
        // Within 0.25 nothing changes: the stopped agent stays stopped.
        BandCase{"AtTheSlot", 0.2f, {0.2f, 0, 0}, {5, 0, 0}, false, false},
        BandCase{"JustOutsideTheQuarter", 0.3f, {0.3f, 0, 0}, {5, 0, 0}, false, false},
        BandCase{"AtOneAndAHalf", 1.5f, {1.5f, 0, 0}, {5, 0, 0}, false, false},
        BandCase{"BeyondOneAndAHalfWalks", 1.6f, {1.6f, 0, 0}, {5, 0, 0}, true, false},
        BandCase{"BeyondButStandingAtTheOldDestination", 1.6f, {1.6f, 0, 0}, {0.2f, 0, 0}, false, false},
        BandCase{"SquaredEightWalksAtTheTargetSpeed", 2.8f, {2.8f, 0, 0}, {5, 0, 0}, true, false},
        BandCase{"AboveSquaredEightWalksFaster", 2.9f, {2.9f, 0, 0}, {5, 0, 0}, true, true},
        BandCase{"SquaredHundredStillWalks", 10.0f, {10.0f, 0, 0}, {5, 0, 0}, true, true},
        BandCase{"AboveSquaredHundredStands", 10.1f, {10.1f, 0, 0}, {5, 0, 0}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- release ------------------------------------------------------------------------------------

TEST_F(PrisonerKindsTest, TheReleaseRunMovesTheDesksLineAfterHalfASecondAndRunsAtFive)
{
    Handle<Zuzeze::Common::ReleaseZone> desk = Make("ReleaseDesk")->add<Zuzeze::Common::ReleaseZone>();
    // The desk is registered before the release state starts, so the run has a line to move.
    Zuzeze::Prisoner::PrisonerHelper::SetReleaseZone(desk);
    const PrisonerHandle p = Arrival(EPool::Common_Prisoner, {0, 0, 0});
    run_for(0.6);
    p->ChangeFSM(EPrisonerState::Release, Make("LookAt"), {0, 0, 0});
    p->ExecuteFSM();
    // The two waits end at 0.45 and 0.55 seconds, on either side of the half second, so the line
    // must move between them and only once.
    run_for(0.45);
    EXPECT_EQ(Kavendro::Util::CallJournal::Count("ReleaseZone.UpdateLine"), 0);
    run_for(0.1);
    EXPECT_EQ(Kavendro::Util::CallJournal::Count("ReleaseZone.UpdateLine"), 1);
    EXPECT_FLOAT_EQ(p->AgentTargetSpeed(), 5.0f);
}

TEST_F(PrisonerKindsTest, APrisonerDueForReleaseJoiningATrainLowersThePrisonCount)
{
    const PrisonerHandle p = Arrival(EPool::Common_Prisoner);
    run_for(0.6);
    // The argument is a change, not a total: the count goes from 0 to 5, and the pick-up brings it
    // to 4.
    PrisonerManager::ChangedCurrentPrisonerCount(5);
    p->ChangeCondition(EPrisonerCondition::Release);
    const Handle<CharacterBase> warden = Picker(ECharacterType::Player, 3);
    static_cast<Zuzeze::Prisoner::TouchPickUpPrisoner&>(*p).on_trigger_enter(BodyOf(warden));
    run_for(0.5);
    ASSERT_TRUE(InTrain(warden, p));
    EXPECT_EQ(PrisonerManager::CurrentPrisonerCount(), 4);
    // In the gauge test the same pick-up turns Arrest into Room. Here the condition has to
    // survive.
    EXPECT_EQ(p->Condition(), EPrisonerCondition::Release) << "only new arrivals change to Room";
}

}  // namespace
