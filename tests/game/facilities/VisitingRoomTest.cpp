// The visiting room with pooled visitors: the spawner's calls and their
// limit, visitor sides before waiting seats, the end of a visit (the visitor
// sent away, one more called, the first waiting visitor moving up, else a
// search every frame), and a visitor back from the pool at another seat.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/pool/PoolManager.h"
#include "game/characters/PrisonerManager.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/characters/states/PrisonerStateVisit.h"
#include "game/characters/visitor/Visitor.h"
#include "game/characters/visitor/VisitorStates.h"
#include "game/facilities/FacilitySheet.h"
#include "game/facilities/PrisonerFlowTest.h"
#include "game/facilities/VisitaionFacility.h"
#include "game/facilities/VisitationRoomSeat.h"
#include "game/facilities/VisitorSpawner.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector3;
using Zuzeze::Common::ForFacility::EFacility;
using Zuzeze::Common::ForFacility::VisitaionFacility;
using Zuzeze::Common::ForFacility::VisitationRoomSeat;
using Zuzeze::Common::ForFacility::VisitationWatingSeatInfo;
using Zuzeze::Pool::EPool;
using Zuzeze::Pool::PoolManager;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::EPrisonerState;
using Zuzeze::Prisoner::PrisonerBase;
using Zuzeze::Visit::EVisitState;
using Zuzeze::Visit::Visitor;
using Zuzeze::Visit::VisitorSpawner;
using PrisonerHandle = Handle<PrisonerBase>;
using VisitorHandle = Handle<Visitor>;

constexpr int kFps = 60;

class VisitingRoomTest : public flowtest::PrisonerFlowTest {
protected:
    void SetUp() override
    {
        PrisonerFlowTest::SetUp();
        Zuzeze::Prisoner::PrisonerStateHelper::Initialize();
        std::vector<facilitytest::Row> rows = facilitytest::StageRows();
        // The change has to come before PlantRows, which hands the rows over; a visit is then over
        // within the 8 s that the tests wait for it.
        rows[6].action_time = "3";
        facilitytest::PlantRows(rows);
        facilitytest::Open(EPrisonerCondition::Visit, facilitytest::kVisitId);
        Zuzeze::Prisoner::PrisonerManager::MaxPrisonerCount(100);
        spawnPoint = Make("VisitorSpawn");
        spawnPoint->transform().set_position({8, 0, 14});
    }

    /// A seat at x with its two sides across the table, not yet open.
    Handle<VisitationRoomSeat> MakeSeat(const std::string& name, float x)
    {
        Handle<GameObject> obj = Make(name);
        obj->transform().set_position({x, 0, 10});
        Handle<VisitationRoomSeat> seat = obj->add<VisitationRoomSeat>();
        Handle<GameObject> visitorSide = Make(name + "_Visitor");
        visitorSide->transform().set_position({x, 0, 11});
        Handle<GameObject> prisonerSide = Make(name + "_Prisoner");
        prisonerSide->transform().set_position({x, 0, 9});
        seat->_info = VisitationRoomSeat::SeatInfo(visitorSide, prisonerSide);
        seat->GetFacilityType(EFacility::Visitation);
        seat->GetFacilityID(facilitytest::kVisitId);
        return seat;
    }

    /// A room of `seats` seats (the first `open` of them bought) and `waiting` waiting seats.
    void MakeRoom(int seats, int open, int waiting)
    {
        room = Make("VisitingRoom")->add<VisitaionFacility>();
        for (int k = 0; k < seats; ++k) {
            Handle<VisitationRoomSeat> seat = MakeSeat("Seat_" + std::to_string(k), 2.0f * static_cast<float>(k));
            if (k < open) seat->Initialize();
            // A seat that isn't open yet is still listed, so it counts towards the spawner's
            // maximum: with two seats, one of them open, and three waiting places it is 5.
            room->_visitationRoomSeats.push_back(seat);
        }
        for (int k = 0; k < waiting; ++k) {
            Handle<GameObject> place = Make("Wating_" + std::to_string(k));
            place->transform().set_position({1.2f * static_cast<float>(k), 0, 13});
            room->_watingSeatsInfo.push_back(std::make_shared<VisitationWatingSeatInfo>(place));
        }
        room->_spwaner._spawnTR = spawnPoint;
    }

    /// A prisoner with the Visit need sent to the room's seat as the room gives it.
    PrisonerHandle SeatedAt(const Handle<VisitationRoomSeat>& seat)
    {
        // The prisoner is placed on its side of the table at once, without a walk, so frames are
        // spent on the visit alone. The steps then go in order: need, check by the seat, link in
        // both directions, and last the change to the Visit state.
        PrisonerHandle p = Take(EPool::Common_Prisoner, seat->Info().TR_PrisonerSeat()->transform().position());
        EXPECT_TRUE(p);
        p->Spawn(EPool::Common_Prisoner, Make("Desk"), seat->Info().TR_PrisonerSeat()->transform().position());
        p->ChangeCondition(EPrisonerCondition::Visit);
        EXPECT_EQ(seat->CheckUseSeat(p), seat->Info().TR_PrisonerSeat());
        p->GetFacilitySeat(seat);
        seat->UseSeatFindPrisoner(p);
        p->ChangeFSM(EPrisonerState::Visit, seat->Info().TR_PrisonerSeat(),
                     seat->Info().TR_PrisonerSeat()->transform().position());
        return p;
    }

    static bool Served(const PrisonerHandle& p) { return p->ReleaseCondition() == EPrisonerCondition::Release_Visit; }

    // Leaving the Visit state is what ends the visit for the seat. The effects, such as sending
    // the visitor away or asking for the next, come within this call, before a frame runs.
    void PickUp(const PrisonerHandle& p) { p->ChangeFSM(EPrisonerState::Follow, Make("Warden"), {0, 0, 0}); }

    [[nodiscard]] static VisitorHandle SeatVisitor(const Handle<VisitationRoomSeat>& seat)
    {
        // The seat may still name a visitor that has gone back to the pool, so a result here
        // doesn't prove that somebody sits there.
        return seat->Info().Interaction_Visitor ? seat->Info().Interaction_Visitor->self<Visitor>() : VisitorHandle{};
    }

    [[nodiscard]] static bool InState(const VisitorHandle& v, EVisitState state)
    {
        // Compares with the state object that this same visitor gives for the value. An empty
        // handle or a visitor without a state machine counts as false.
        return v && v->FSM() != nullptr && v->FSM()->CurrentState() == v->GetState(state);
    }

    [[nodiscard]] int WaitingTaken() const
    {
        int taken = 0;
        // A waiting seat counts as taken from the moment a visitor is called to it, not from when
        // it sits down; the checks one frame after a call rely on that.
        for (const auto& seat : room->WatingSeats()) taken += seat->IsUse ? 1 : 0;
        return taken;
    }

    Handle<VisitaionFacility> room;
    Handle<GameObject> spawnPoint;
};

// --- the spawner's calls ---------------------------------------------------------------------

struct CallCase {
    const char* name;
    int openSeats;
    std::vector<int> people;   ///< visitors alive after the calls at 2, 4, 6, 8 and 10 s
    std::vector<int> waiting;  ///< waiting seats taken after those calls
};

class VisitingRoomCalls : public VisitingRoomTest, public ::testing::WithParamInterface<CallCase> {};

// The first call fills the open sides. With both open, the call at 2 s brings two visitors and the
// next three bring one waiting visitor each: 2, 3, 4, 5. With one open, the first call brings one
// to the side and one to a waiting seat, and the count stops at 4, below the maximum of 5, since
// no place is left.
TEST_P(VisitingRoomCalls, VisitorsComeEveryTwoSecondsToTheSidesFirstThenTheWaitingSeats)
{
    const CallCase& c = GetParam();
    MakeRoom(2, c.openSeats, 3);
    room->OnStart();
    const int start = engine::time::frame_count();
    EXPECT_EQ(room->Spawner().Maximum(), 5) << "waiting seats + room seats";

    // Every change of the count, with its frame after the start.
    std::vector<int> changes;
    int last = 0;
    for (int frame = 1; frame <= 11 * kFps; ++frame) {
        rt().run_frames(1);
        const int now = room->Spawner().CurrentPeople();
        if (now != last) changes.push_back(engine::time::frame_count() - start);
        last = now;
        for (int call = 0; call < 5; ++call) {
            // One frame after each call: frames 121, 241, 361, 481 and 601.
            if (engine::time::frame_count() - start == (call + 1) * 2 * kFps + 1) {
                SCOPED_TRACE(call);
                EXPECT_EQ(now, c.people[static_cast<std::size_t>(call)]);
                EXPECT_EQ(WaitingTaken(), c.waiting[static_cast<std::size_t>(call)]);
            }
        }
    }
    for (const int at : changes) {
        // The count may change on the call's frame or the one after: 120 gives 0 and 121 gives 1.
        // The frame before, 119, leaves 119 and fails.
        EXPECT_NEAR(at % (2 * kFps), 0, 1) << "only at a call, frame " << at;
        EXPECT_LE(at, 8 * kFps + 1) << "nobody after the limit";
    }
    // The sides are taken by seated visitors; the closed seat has none.
    for (int k = 0; k < 2; ++k) {
        const auto& seat = room->_visitationRoomSeats[static_cast<std::size_t>(k)];
        SCOPED_TRACE(k);
        EXPECT_EQ(static_cast<bool>(SeatVisitor(seat)), k < c.openSeats);
        EXPECT_EQ(seat->Info().IsInteractionVisitor, k < c.openSeats) << "it walked there and sat";
        if (k < c.openSeats) EXPECT_EQ(SeatVisitor(seat)->VisitorSeatInfo(), seat.get());
    }
    // Waiting visitors sit in arrival order and are queued in that order.
    const auto& queue = room->Spawner().VisitorQueue();
    ASSERT_EQ(static_cast<int>(queue.size()), c.waiting.back());
    for (std::size_t k = 0; k < queue.size(); ++k) {
        // The queue and the waiting seats have to agree both ways, place k with queue entry k,
        // since moving up takes the queue's front and frees that visitor's seat.
        EXPECT_EQ(room->WatingSeats()[k]->OwnerVisitor, queue[k]);
        EXPECT_EQ(queue[k]->WatingSeatInfo(), room->WatingSeats()[k]);
        EXPECT_TRUE(queue[k]->AnimationController()._animator->get_bool("is_sit"));
    }
    // The pool's own count has to match the spawner's, so that no visitor is drawn without being
    // counted.
    EXPECT_EQ(PoolManager::SpawnedCount(EPool::Visitor), static_cast<std::size_t>(c.people.back()));
}

INSTANTIATE_TEST_SUITE_P(
    TwoSeatsThreeWaiting, VisitingRoomCalls,
    ::testing::Values(CallCase{"BothSeatsBought", 2, {2, 3, 4, 5, 5}, {0, 1, 2, 3, 3}},
                      // The last seat gives no side: every call also fills a waiting seat.
                      CallCase{"LastSeatNotBought", 1, {2, 3, 4, 4, 4}, {1, 2, 3, 3, 3}}),
    [](const ::testing::TestParamInfo<CallCase>& info) { return std::string(info.param.name); });

TEST_F(VisitingRoomTest, NoPrisonerGetsASeatBeforeTheRoomStarts)
{
    MakeRoom(1, 1, 0);
    const PrisonerHandle p = Take(EPool::Common_Prisoner, {});
    EXPECT_FALSE(room->GetPrisonerSeat(p));
    room->OnStart();
    // The same call that failed above now not only answers with the side but records the prisoner
    // at the seat and the seat at the prisoner.
    EXPECT_EQ(room->GetPrisonerSeat(p), room->_visitationRoomSeats[0]->Info().TR_PrisonerSeat());
    EXPECT_EQ(room->_visitationRoomSeats[0]->Info().Interaction_Prisoner, p) << "the seat records it";
    EXPECT_EQ(p->FacilitySeat(), room->_visitationRoomSeats[0]);
}

// --- the spawner's limit ---------------------------------------------------------------------

TEST_F(VisitingRoomTest, ASixthVisitorIsRefusedAtMaximumFiveUntilOneLeaves)
{
    VisitorSpawner spawner;
    spawner._spawnTR = spawnPoint;
    spawner.Init(5, {});
    Handle<GameObject> side = Make("Side");
    side->transform().set_position({0, 0, 11});
    std::vector<VisitorHandle> out;
    for (int k = 0; k < 5; ++k) {
        out.push_back(spawner.SpawnVisitor(side));
        ASSERT_TRUE(out.back()) << k;
    }
    EXPECT_FALSE(spawner.SpawnVisitor(side)) << "the sixth";
    EXPECT_EQ(spawner.CurrentPeople(), 5);

    // An empty waiting entry cannot be made good at the limit either.
    spawner.GetWatingVisitor({});
    // The empty entry queued just before gives no one to move up. The spawner then tries to make a
    // new visitor, which the limit refuses, so the answer is an empty handle and one warning.
    EXPECT_FALSE(spawner.NextVisitorSeatPlace(side));
    EXPECT_EQ(CountLines(engine::LogType::Warning, "Spawn Visitor Fail"), 1);

    // Releasing takes the count from 5 to 4 at once, so exactly one more can be made before the
    // limit holds again.
    spawner.ReleaseVisitor(out.front()->game_object_handle());
    EXPECT_EQ(spawner.CurrentPeople(), 4);
    EXPECT_FALSE(out.front()->game_object().active_self()) << "back in the pool";
    EXPECT_TRUE(spawner.SpawnVisitor(side)) << "room for one again";
    EXPECT_FALSE(spawner.SpawnVisitor(side));

    // Queued before any Init: logged, nothing queued.
    VisitorSpawner fresh;
    fresh.GetWatingVisitor(out.back());
    EXPECT_TRUE(fresh.VisitorQueue().empty());
    EXPECT_EQ(CountLines(engine::LogType::Log, "큐가 초기화되지 않았습니다."), 1);
}

// --- the end of a visit ----------------------------------------------------------------------

TEST_F(VisitingRoomTest, AtTheEndOfAVisitTheVisitorLeavesAndTheFirstWaitingOneMovesUp)
{
    MakeRoom(2, 2, 3);
    room->OnStart();
    // The third waiting seat is filled at the fourth call, at 8 s, so 9 s are enough.
    ASSERT_TRUE(RunUntil([&] { return WaitingTaken() == 3; }, 9.0));
    rt().run_frames(3 * kFps);  // everyone sits
    const auto seat = room->_visitationRoomSeats[0];
    // Taken before the visit ends, because the end changes both the seat's visitor and the queue.
    const VisitorHandle leaving = SeatVisitor(seat);
    const VisitorHandle first = room->Spawner().VisitorQueue().front();
    const VisitorHandle second = room->Spawner().VisitorQueue()[1];
    ASSERT_TRUE(leaving && first && second);

    const PrisonerHandle p = SeatedAt(seat);
    ASSERT_TRUE(RunUntil([&] { return Served(p); }, 8.0));
    // Confirms that it is the prisoner's leaving that sends the visitor away: the visitor's own
    // stay of 14 s is longer than the visit and hasn't run out yet.
    ASSERT_TRUE(InState(leaving, EVisitState::Visited)) << "still visiting";
    PickUp(p);

    EXPECT_TRUE(InState(leaving, EVisitState::Exit)) << "sent away";
    EXPECT_EQ(SeatVisitor(seat), first) << "the first waiting visitor takes the side";
    EXPECT_EQ(first->VisitorSeatInfo(), seat.get());
    EXPECT_FALSE(first->WatingSeatInfo()) << "its waiting seat is given back at once";
    EXPECT_FALSE(room->WatingSeats()[0]->IsUse);
    // The call for one more came before the move-up, when every waiting seat was taken.
    ASSERT_EQ(room->Spawner().VisitorQueue().size(), 2u);
    // The front of three moved up, and the call found all three waiting seats taken, so two are
    // left and no new one was added.
    EXPECT_EQ(room->Spawner().VisitorQueue().front(), second);
    EXPECT_TRUE(seat->GetPrisonersInPlatform().empty());

    ASSERT_TRUE(RunUntil([&] { return !leaving->game_object().active_self(); }, 30.0)) << "it walks out";
    // The visitor is counted until it is back in the pool. Only this drop from 5 to 4 lets the end
    // of the next visit call somebody new.
    EXPECT_EQ(room->Spawner().CurrentPeople(), 4);
    ASSERT_TRUE(RunUntil([&] { return seat->Info().IsInteractionVisitor; }, 10.0)) << "the new one sits";

    // The next visit's end calls one more to the free waiting seat: the count allows it now.
    const PrisonerHandle q = SeatedAt(seat);
    ASSERT_TRUE(RunUntil([&] { return Served(q); }, 8.0));
    PickUp(q);
    EXPECT_EQ(SeatVisitor(seat), second);
    // The call comes before the move-up here as well: the new visitor finds seat 0 free, and only
    // then does the second one leave seat 1.
    EXPECT_TRUE(room->WatingSeats()[0]->IsUse) << "a fresh visitor takes the first free waiting seat";
    EXPECT_FALSE(room->WatingSeats()[1]->IsUse) << "the one that moved up gave its seat back";
    ASSERT_EQ(room->Spawner().VisitorQueue().size(), 2u);
    EXPECT_EQ(room->Spawner().VisitorQueue().back(), room->WatingSeats()[0]->OwnerVisitor);
}

TEST_F(VisitingRoomTest, AFreedSideIsAskedForAVisitorEveryFrameUntilOneComes)
{
    const Handle<VisitationRoomSeat> seat = MakeSeat("Seat", 0);
    seat->Initialize();
    int asked = 0;
    VisitorHandle ready;
    // The delegate stands in for the room. It answers with whatever ready holds, an empty handle
    // at first, so the test decides in which frame a visitor can be had.
    seat->OnNextVisitorPlaceSeatDelegate.emplace_back([&](const Handle<GameObject>&) {
        ++asked;
        return ready;
    });
    const PrisonerHandle p = SeatedAt(seat);
    PickUp(p);
    // The first question is asked within PickUp itself; the ten frames below add one each, which
    // makes 11.
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(seat->IsLookingForVisitor());
    EXPECT_EQ(seat->GetPrisonersInPlatform().size(), 1u) << "the prisoner stays listed until a visitor comes";
    rt().run_frames(10);
    EXPECT_EQ(asked, 11) << "once a frame";
    EXPECT_FALSE(seat->Info().Interaction_Visitor);

    VisitorSpawner spawner;
    spawner.Init(1, {});
    // From here the delegate has somebody to give. The twelfth question gets that visitor and the
    // search ends, so five more frames leave the count at 12.
    ready = spawner.SpawnVisitor(seat->Info().TR_VisitorSeat());
    rt().run_frames(1);
    EXPECT_EQ(asked, 12);
    EXPECT_FALSE(seat->IsLookingForVisitor());
    EXPECT_EQ(SeatVisitor(seat), ready);
    EXPECT_EQ(ready->VisitorSeatInfo(), seat.get());
    EXPECT_TRUE(seat->GetPrisonersInPlatform().empty());
    rt().run_frames(5);
    EXPECT_EQ(asked, 12);
}

// --- a visitor back from the pool ------------------------------------------------------------

struct ReuseCase {
    const char* name;
    bool backAtAnotherSeat;
};

class VisitingRoomReuse : public VisitingRoomTest, public ::testing::WithParamInterface<ReuseCase> {};

TEST_P(VisitingRoomReuse, OnlyAVisitorStillAtTheSeatIsSentAwayWhenItsPrisonerLeaves)
{
    const Handle<VisitationRoomSeat> a = MakeSeat("SeatA", 0);
    const Handle<VisitationRoomSeat> b = MakeSeat("SeatB", 2);
    a->Initialize();
    b->Initialize();
    VisitorSpawner spawner;
    spawner._spawnTR = spawnPoint;
    // Ten leaves room to draw several other visitors before the pool gives v out again.
    spawner.Init(10, {});
    const VisitorHandle v = spawner.SpawnVisitor(a->Info().TR_VisitorSeat());
    ASSERT_TRUE(a->GetVisitationSeat(v));
    ASSERT_TRUE(RunUntil([&] { return a->Info().IsInteractionVisitor; }, 10.0));

    const PrisonerHandle p = SeatedAt(a);
    ASSERT_TRUE(RunUntil([&] { return Served(p); }, 8.0));
    // The visitor leaves on its own while the prisoner is still at the seat, and the seat goes on
    // naming it. When the prisoner leaves later, the seat therefore has to find out whether that
    // visitor still belongs to it before sending it away.
    ASSERT_TRUE(RunUntil([&] { return !v->game_object().active_self(); }, 30.0)) << "its 14 s are over: it left";
    EXPECT_EQ(a->Info().Interaction_Visitor, v) << "the seat still names it";

    if (GetParam().backAtAnotherSeat) {
        // The pool hands the same object out again, for seat b.
        std::vector<VisitorHandle> others;
        VisitorHandle again;
        for (int k = 0; k < 12 && !again; ++k) {
            // Draws until the same object comes back, twelve times at most, and keeps the others
            // to release them afterwards.
            const VisitorHandle next = spawner.SpawnVisitor(b->Info().TR_VisitorSeat());
            ASSERT_TRUE(next);
            if (next == v) again = next; else others.push_back(next);
        }
        ASSERT_EQ(again, v);
        for (const VisitorHandle& o : others) spawner.ReleaseVisitor(o->game_object_handle());
        ASSERT_TRUE(b->GetVisitationSeat(v));
        ASSERT_TRUE(RunUntil([&] { return b->Info().IsInteractionVisitor; }, 10.0));
    }

    PickUp(p);
    // Seat a lets go of the visitor in both cases; only what happens to the visitor differs.
    EXPECT_FALSE(a->Info().Interaction_Visitor);
    if (GetParam().backAtAnotherSeat) {
        EXPECT_TRUE(InState(v, EVisitState::Visited)) << "not sent away by its former seat";
        EXPECT_EQ(v->VisitorSeatInfo(), b.get());
        EXPECT_TRUE(v->game_object().active_self());
        EXPECT_TRUE(v->AnimationController()._animator->get_bool("is_sit"));
        // One more second, so that an exit started late would show as well.
        rt().run_frames(kFps);
        EXPECT_TRUE(b->Info().IsInteractionVisitor);
        EXPECT_FALSE(v->IsMoving());
    } else {
        EXPECT_FALSE(v->game_object().active_self()) << "still in the pool, untouched";
    }
}

INSTANTIATE_TEST_SUITE_P(Pool, VisitingRoomReuse,
                         ::testing::Values(ReuseCase{"BackAtAnotherSeat", true}, ReuseCase{"StillInThePool", false}),
                         [](const ::testing::TestParamInfo<ReuseCase>& info) { return std::string(info.param.name); });

}  // namespace
