// A visiting-room seat with a stand-in visitor: the prisoner sits, waits
// for its visitor, both are shown the same drawn interaction, the prisoner
// talks for 0 to 2 s plus the seat's service time, is served and pays, and
// leaving frees the seat and sends the visitor away.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/world/BoxCollider.h"
#include "framework/util/BehaviourBase.h"
#include "framework/util/CallJournal.h"
#include "game/characters/PrisonerManager.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/characters/looks/PrisonerAnimations.h"
#include "game/characters/states/PrisonerStateVisit.h"
#include "game/facilities/FacilitySheet.h"
#include "game/facilities/IInteractionable.h"
#include "game/facilities/PrisonerFlowTest.h"
#include "game/facilities/VisitationRoomSeat.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector3;
using Zuzeze::Common::ForFacility::EFacility;
using Zuzeze::Common::ForFacility::VisitationRoomSeat;
using Zuzeze::Pool::EPool;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::EPrisonerState;
using Zuzeze::Prisoner::PrisonerBase;
using Zuzeze::Prisoner::PrisonerStateVisit;
using VisitAni = Zuzeze::Prisoner::PrisonerAnimations::VisitAni;
using PrisonerHandle = Handle<PrisonerBase>;

/// Stands in for a visitor: it keeps what it was shown.
class StandInVisitor final : public Kavendro::Util::BehaviourBase, public Zuzeze::Common::IInteractionable {
public:
    void ShowInteraction(int value) override { shown.push_back(value); }
    // Kept in call order, so front() is the drawn interaction, back() the latest value, such as
    // the end signal, and size() the number of showings.
    std::vector<int> shown;
};

// Sets up one open seat between two sides of a table. Seated() and VisitorSits() bring in the two
// people separately, so a test decides who arrives first, or that one of them stays away.
class VisitingSeatTest : public flowtest::PrisonerFlowTest {
protected:
    void SetUp() override
    {
        PrisonerFlowTest::SetUp();
        Zuzeze::Prisoner::PrisonerStateHelper::Initialize();
        std::vector<facilitytest::Row> rows = facilitytest::StageRows();
        // The row is picked by position, so it depends on the order of StageRows(). Its 3 s are
        // the 180 frames the timing tests subtract at 60 frames a second; change both together.
        rows[6].action_time = "3";
        facilitytest::PlantRows(rows);
        facilitytest::Open(EPrisonerCondition::Visit, facilitytest::kVisitId);
        Zuzeze::Prisoner::PrisonerManager::MaxPrisonerCount(100);

        Handle<GameObject> obj = Make("VisitSeat");
        obj->transform().set_position({0, 0, 10});
        seat = obj->add<VisitationRoomSeat>();
        visitorSide = Make("VisitorSide");
        visitorSide->transform().set_position({0, 0, 11});
        prisonerSide = Make("PrisonerSide");
        prisonerSide->transform().set_position({0, 0, 9});
        // Visitor's side first, prisoner's side second. Both are plain object handles, so swapping
        // them would still compile, and CheckUseSeat() would then offer the wrong side.
        seat->_info = VisitationRoomSeat::SeatInfo(visitorSide, prisonerSide);
        seat->GetFacilityType(EFacility::Visitation);
        seat->GetFacilityID(facilitytest::kVisitId);
        seat->Initialize();
        // Not known to the seat yet; VisitorSits() hands it over.
        visitor = Make("Visitor")->add<StandInVisitor>();
    }

    /// A prisoner with the Visit need at its side of the seat, in its Visit state.
    PrisonerHandle Seated()
    {
        // Taking, spawning and the state's target all use the same position, so the prisoner
        // starts at its place and the tests need no walk.
        PrisonerHandle p = Take(EPool::Common_Prisoner, prisonerSide->transform().position());
        EXPECT_TRUE(p);
        p->Spawn(EPool::Common_Prisoner, Make("Desk"), prisonerSide->transform().position());
        p->ChangeCondition(EPrisonerCondition::Visit);
        // More than a check: this call also claims the seat, and a second prisoner asking
        // afterwards is refused. Dropping the line would leave the seat unclaimed.
        EXPECT_EQ(seat->CheckUseSeat(p), prisonerSide);
        // Prisoner and seat are linked in both directions before the state changes, because the
        // Visit state works with the prisoner's seat. Entered without one, it logs an error and
        // does not talk.
        p->GetFacilitySeat(seat);
        seat->UseSeatFindPrisoner(p);
        p->ChangeFSM(EPrisonerState::Visit, prisonerSide, prisonerSide->transform().position());
        return p;
    }

    [[nodiscard]] static PrisonerStateVisit* Visit(const PrisonerHandle& p)
    {
        // Gives null if the prisoner's state object is of another type; callers that use the
        // result directly rely on it being the visit state.
        return dynamic_cast<PrisonerStateVisit*>(p->GetState(EPrisonerState::Visit));
    }

    [[nodiscard]] static bool Served(const PrisonerHandle& p)
    {
        return p->ReleaseCondition() == EPrisonerCondition::Release_Visit;
    }

    /// The visitor takes its side of the table and sits.
    void VisitorSits()
    {
        // The visitor is set before the flag that says it sits, since the talk shows its
        // interaction to that visitor. Only the seat's record changes; the visitor object does not
        // move.
        seat->Info().SetVisitor(visitor);
        seat->Info().SetInteractionVisitor(true);
    }

    Handle<VisitationRoomSeat> seat;
    Handle<GameObject> visitorSide;
    // CheckUseSeat() returns this very object when the seat is granted, and an empty handle when
    // it is refused.
    Handle<GameObject> prisonerSide;
    Handle<StandInVisitor> visitor;
};

TEST_F(VisitingSeatTest, ThePrisonerSideIsGivenOnlyWhenOpenAndFree)
{
    // Neither prisoner is spawned or given the Visit need: the answer depends on the seat being
    // open and free.
    const PrisonerHandle a = Take(EPool::Common_Prisoner, {});
    const PrisonerHandle b = Take(EPool::Common_Prisoner, {});
    EXPECT_EQ(seat->CheckUseSeat(a), prisonerSide);
    EXPECT_FALSE(seat->CheckUseSeat(b)) << "one prisoner per seat";
    seat->ReleaseSeat({}, a->PrisonerType, a);
    EXPECT_EQ(seat->CheckUseSeat(b), prisonerSide);

    Handle<VisitationRoomSeat> closed = Make("ClosedSeat")->add<VisitationRoomSeat>();
    EXPECT_FALSE(closed->CheckUseSeat(a)) << "a seat that is not bought";
}

TEST_F(VisitingSeatTest, ThePrisonerWaitsForItsVisitorThenTalksZeroToTwoSecondsPlusTheServiceTime)
{
    const PrisonerHandle p = Seated();
    PrisonerStateVisit* state = Visit(p);
    ASSERT_NE(state, nullptr);
    ASSERT_TRUE(RunUntil([&] { return seat->Info().IsWaitingVisitor(); }, 2.0)) << "it sits and asks for the talk";
    EXPECT_TRUE(seat->Info().IsInteractionPrisoner);
    EXPECT_TRUE(p->PrisonerAnimator()->get_bool(VisitAni::HASH_IS_SIT));
    EXPECT_EQ(state->Seat(), seat);

    // Five seconds, as long as the longest pause and the service time together, so a talk begun
    // without the visitor would show up here.
    rt().run_frames(5 * 60);
    EXPECT_FALSE(state->IsTalking()) << "no talk without the visitor";
    EXPECT_TRUE(visitor->shown.empty());
    EXPECT_FALSE(Served(p));

    VisitorSits();
    rt().run_frames(1);
    // Counted from after the frame in which the talk starts; the tolerance of 2 frames below
    // absorbs this offset.
    const int sat = engine::time::frame_count();
    ASSERT_EQ(visitor->shown.size(), 1u) << "the visitor is shown the interaction";
    const int value = visitor->shown.front();
    EXPECT_GE(value, 0);
    EXPECT_LE(value, 3);
    EXPECT_EQ(p->PrisonerAnimator()->get_int(VisitAni::HASH_INTERACTION_VALUE), value) << "the same on the prisoner";
    EXPECT_TRUE(state->IsTalking());
    EXPECT_FALSE(seat->Info().IsWaitingVisitor());

    ASSERT_TRUE(RunUntil([&] { return Served(p); }, 6.0));
    const int talk = engine::time::frame_count() - sat;
    // Rounds to the nearest whole second: 241 frames give (241 - 180 + 30) / 60 = 1, and the check
    // below then expects 240 within 2. A talk cut short to 100 frames still gives 0 here, but
    // fails that check.
    const int pause = (talk - 180 + 30) / 60;
    EXPECT_GE(pause, 0);
    EXPECT_LE(pause, 2);
    EXPECT_NEAR(talk, 180 + 60 * pause, 2) << "a whole-second pause, then the seat's 3 s";
    EXPECT_FALSE(p->PrisonerAnimator()->get_bool(VisitAni::HASH_IS_INTERACTION));
    EXPECT_EQ(p->FacilityCondition, EPrisonerCondition::Visit);
    EXPECT_EQ(Kavendro::Util::CallJournal::Count("FacilitySeatBase.Pay"), 1);
    EXPECT_TRUE(p->_conditionCol->enabled()) << "ready to be picked up";
    EXPECT_EQ(p->_conditionCol->size(), (Vector3{1.0f, 0.25f, 1.0f}));
    const auto listed = Zuzeze::Prisoner::PrisonerStateHelper::Prisoners(EPrisonerCondition::Release_Visit);
    EXPECT_NE(std::find(listed.begin(), listed.end(), p), listed.end());
    EXPECT_TRUE(seat->Info().IsUseSeat) << "it waits seated";

    // Picked up: the seat is free and its visitor leaves.
    p->ChangeFSM(EPrisonerState::Follow, Make("Warden"), {0, 0, 0});
    // Being served does not free the seat; leaving the Visit state does. The end signal comes
    // after the drawn value, hence back().
    EXPECT_EQ(visitor->shown.back(), VisitationRoomSeat::INTERACTION_END);
    EXPECT_FALSE(seat->Info().IsUseSeat);
    EXPECT_FALSE(seat->Info().Interaction_Visitor);
    EXPECT_FALSE(seat->Info().Interaction_Prisoner);
    EXPECT_FALSE(p->FacilitySeat());
    EXPECT_TRUE(seat->GetPrisonersInPlatform().empty());
}

TEST_F(VisitingSeatTest, AVisitorAlreadySittingStartsTheTalkAsThePrisonerSits)
{
    // The order is reversed here: seating the prisoner must keep the visitor already recorded, and
    // the interaction is still shown just once.
    VisitorSits();
    const PrisonerHandle p = Seated();
    ASSERT_TRUE(RunUntil([&] { return Visit(p)->IsTalking(); }, 2.0));
    EXPECT_EQ(visitor->shown.size(), 1u);
}

TEST_F(VisitingSeatTest, ThePauseBeforeTheTalkIsZeroOneOrTwoWholeSeconds)
{
    std::set<int> pauses;
    // Twenty visits make a missing value unlikely: with three equally likely pauses, one would be
    // absent in about 1 of 1,100 runs.
    for (int visit = 0; visit < 20; ++visit) {
        SCOPED_TRACE(visit);
        const PrisonerHandle p = Seated();
        ASSERT_TRUE(RunUntil([&] { return seat->Info().IsWaitingVisitor(); }, 2.0));
        VisitorSits();
        rt().run_frames(1);
        const int sat = engine::time::frame_count();
        ASSERT_TRUE(RunUntil([&] { return Served(p); }, 6.0));
        const int extra = engine::time::frame_count() - sat - 180;
        // The service time is already taken off, so 121 extra frames give 151 / 60 = 2 and must
        // lie within 2 of 120.
        const int pause = (extra + 30) / 60;
        EXPECT_NEAR(extra, 60 * pause, 2);
        pauses.insert(pause);
        // Leaving frees the seat for the next Seated() and clears its visitor, which is why
        // VisitorSits() is called again on each pass.
        p->ChangeFSM(EPrisonerState::Follow, Make("Warden"), {0, 0, 0});
        p->Release();
        rt().run_frames(1);
    }
    EXPECT_EQ(pauses, (std::set<int>{0, 1, 2}));
}

TEST_F(VisitingSeatTest, APrisonerThatLeavesBeforeItsVisitorSitsIsNotShownTheTalkLater)
{
    const PrisonerHandle p = Seated();
    ASSERT_TRUE(RunUntil([&] { return seat->Info().IsWaitingVisitor(); }, 2.0));
    p->ChangeFSM(EPrisonerState::Follow, Make("Warden"), {0, 0, 0});
    EXPECT_FALSE(seat->Info().IsWaitingVisitor()) << "the wait ends with the visit";
    VisitorSits();
    rt().run_frames(10);
    // Not even the end signal arrives, because the seat had no visitor when the prisoner left.
    EXPECT_TRUE(visitor->shown.empty());
    EXPECT_FALSE(Visit(p)->IsTalking());
}

TEST_F(VisitingSeatTest, AVisitStateWithoutAVisitingSeatLogsAndWaits)
{
    const PrisonerHandle p = Take(EPool::Common_Prisoner, {0, 0, 0});
    p->Spawn(EPool::Common_Prisoner, Make("Desk"), {0, 0, 0});
    p->ChangeFSM(EPrisonerState::Visit, Make("Nowhere"), {0, 0, 0});
    // Sixty frames with a single error expected: the message is logged once for the visit, not on
    // each update.
    rt().run_frames(60);
    EXPECT_EQ(Errors("면회상태 중 참조 할 시트가 없습니다"), 1);
    EXPECT_FALSE(Visit(p)->IsTalking());
}

}  // namespace
