// The mine as a whole: its start, the seat claim and queue, its onboarding,
// and a miner's road from the rock to the ore sale and on to where it waits
// to be picked up, for both seat kinds.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/save/BuildingDataBase.h"
#include "data/save/UserData.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/MeshFilter.h"
#include "engine/world/Rigidbody.h"
#include "game/characters/PrisonerHelper.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/FacilitySheet.h"
#include "game/facilities/FollowZone.h"
#include "game/facilities/InteractionFootHoleInfo.h"
#include "game/facilities/MineFacility.h"
#include "game/facilities/MineSeat.h"
#include "game/facilities/OreSalePlace.h"
#include "game/facilities/PrisonerFlowTest.h"
#include "game/facilities/WatingLine.h"
#include "game/progression/FacilityOnBoard.h"
#include "game/world/currency/CurrencyPlace.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector3;
using Zuzeze::Common::EType;
using Zuzeze::Common::FollowZone;
using Zuzeze::Common::OreSalePlace;
using Zuzeze::Common::StackableBase;
using Zuzeze::Common::WatingLine;
using Zuzeze::Common::ForFacility::EFacility;
using Zuzeze::Common::ForFacility::FacilityManager;
using Zuzeze::Common::ForFacility::MineFacility;
using Zuzeze::Common::ForFacility::MineSeat;
using Zuzeze::Common::ForFacility::MineSeatEx;
using Zuzeze::Common::ForFacility::Ore;
using Zuzeze::Common::ForFacility::OreDataTable;
using Zuzeze::Common::ForFacility::Piece;
using Zuzeze::Pool::EPool;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::EPrisonerState;
using Zuzeze::Prisoner::PrisonerBase;
using Zuzeze::Prisoner::PrisonerStateHelper;
using PrisonerHandle = Handle<PrisonerBase>;

/// A mine at z = 10 with its entry line, two rock seats of `SeatT` (the
/// first closed unless `bothOpen`), and an ore sale place whose follow zone
/// is the mine's; the mine's action time is `hits`.
class MineFacilityTest : public flowtest::PrisonerFlowTest {
protected:
    // Makes only what does not depend on the sheet. The rows are planted in Build, because each
    // test chooses its own action time there; a test therefore has to call Build before it uses
    // the mine.
    void SetUp() override
    {
        PrisonerFlowTest::SetUp();
        PrisonerStateHelper::Initialize();
        // Both rocks of a mine share this table. Its six meshes have the indices 0 to 5, and index
        // 0 is the one the tests expect on a whole rock.
        table = std::make_shared<OreDataTable>();
        table->_price = 4;
        for (int i = 0; i < 6; ++i) table->_meshs.push_back(std::make_shared<engine::Mesh>("rock_" + std::to_string(i)));
    }

    // The position is set after the parent and is a world position, so the coordinates in Build
    // can be compared directly with each other at every depth.
    Handle<GameObject> At(const std::string& name, Vector3 pos, const Handle<GameObject>& parent = {})
    {
        Handle<GameObject> obj = Make(name);
        if (parent) obj->set_parent(parent);
        obj->transform().set_position(pos);
        return obj;
    }

    // Builds a rock with everything it needs to throw pieces: a mesh filter, a throw point one
    // unit above it, and a template piece with body and collider.
    Handle<Ore> Rock(const Handle<GameObject>& parent, Vector3 at)
    {
        Handle<GameObject> rockObj = At("Rock", at, parent);
        Handle<Ore> ore = rockObj->add<Ore>();
        ore->_fillter = rockObj->add<engine::MeshFilter>();
        ore->_pieceSpawn_TR = At("Throw", at + Vector3{0, 1, 0}, rockObj);
        Handle<GameObject> pieceObj = At("PieceTemplate", {}, rockObj);
        Handle<Piece> piece = pieceObj->add<Piece>();
        piece->_type = EType::Ore;
        piece->_rigid = pieceObj->add<engine::Rigidbody>();
        piece->_collider = pieceObj->add<engine::BoxCollider>();
        // The template is switched off so that it does not lie in the scene as a piece of its own.
        pieceObj->set_active(false);
        ore->_piecePrefab = piece->self<StackableBase>();
        // The data comes last, when the mesh filter and the template are already in place.
        ore->SetOreData(table);
        return ore;
    }

    template <class SeatT = MineSeat>
    void Build(const std::string& hits, bool bothOpen = false, bool zoneUnderMine = false)
    {
        // Index 2 is the mine's row in StageRows, after the counter and the release desk; a row
        // inserted before it would send `hits` to another facility. The rows must be planted
        // before the mine and its seats are initialized, since the rock's hit count comes from
        // this action time.
        std::vector<facilitytest::Row> rows = facilitytest::StageRows();
        rows[2].action_time = hits;
        facilitytest::PlantRows(rows);

        // The mine and, by default, the sale place are siblings under this object. Its name
        // matters: the follow zone test searches the log for it.
        Handle<GameObject> root = At("Platforms", {0, 0, 10});
        Handle<GameObject> mineObj = At("Mine", {0, 0, 10}, root);
        mine = mineObj->add<MineFacility>();
        mine->_recoveryTypeBuilding = EPrisonerCondition::Mining;
        mine->_trPrisonerSpawn = At("Spawn", {2, 0, 6}, mineObj);
        Handle<GameObject> lineObj = At("Line", {4, 0, 6}, mineObj);
        line = lineObj->add<WatingLine>();
        line->_firstLinesTransfoms.push_back(At("Spot", {4, 0, 6}, lineObj));
        line->_axisNewLine = WatingLine::WorldAxis::Right;
        mine->_waitingLine = line;
        for (int k = 0; k < 2; ++k) {
            // Puts the first seat at x = -3 and the second at x = 3. Each spot is at z = 11, in
            // front of its rock at z = 12.5.
            const float x = -3.0f + 6.0f * static_cast<float>(k);
            Handle<GameObject> seatObj = At("MineSeat_" + std::to_string(k + 1), {x, 0, 12}, mineObj);
            Handle<SeatT> seat = seatObj->add<SeatT>();
            seat->_info = MineSeat::SeatInfo(At("SeatSpot", {x, 0, 11}, seatObj), Rock(seatObj, {x, 0, 12.5f}));
            // This and the next call hand the seat its kind and its sheet id; both are made for
            // their effect. The id is how the seat is tied to the row planted above.
            seat->GetFacilityType(EFacility::Mine);
            seat->GetFacilityID(facilitytest::kMineId);
            mine->_tables.push_back(seat);
        }

        // The sale place, with the pile its seller's reward lands on and the
        // follow zone where a plain seat's seller waits.
        Handle<GameObject> saleObj = At("OreSale", {10, 0, 10}, zoneUnderMine ? mineObj : root);
        sale = saleObj->add<OreSalePlace>();
        sale->_destination = At("SellSpot", {10, 0, 8}, saleObj);
        sale->_parent = At("OrePile", {11, 0, 10}, saleObj);
        sale->_moneyplace = At("OreMoney", {12, 0, 10}, saleObj)->add<Zuzeze::Currency::CurrencyPlace>();
        // Only the address is handed over, so the record is a member of the fixture and lives as
        // long as the test.
        sale->_moneyplace->SetData(&record);
        Handle<GameObject> zoneObj = At("OreFollowZone", {10, 0, 6}, saleObj);
        zone = zoneObj->add<FollowZone>();
        Handle<WatingLine> zoneLine = At("ZoneLine", {10, 0, 6}, zoneObj)->add<WatingLine>();
        zoneLine->_firstLinesTransfoms.push_back(At("ZoneSpot", {10, 0, 6}, zoneLine->game_object_handle()));
        zoneLine->_axisNewLine = WatingLine::WorldAxis::Right;
        zone->_watingLine = zoneLine;
        zone->_interactionInfo = At("FootHole", {10, 0, 6}, zoneObj)->add<Zuzeze::Common::InteractionFootHoleInfo>();
        sale->_followZone = zone;
        // With the zone under the mine, the field is left empty on purpose, so that the mine has
        // to find the zone among its children.
        if (!zoneUnderMine) mine->_followZone = zoneObj;

        // Built as the facility platform builds it: the mine, its weight
        // and kind, then its seats.
        mine->Initialize();
        FacilityManager::AddWeightFacility(facilitytest::kMineId);
        FacilityManager::GetFacilityActionCount(facilitytest::kMineId);
        FacilityManager::AddFacility(EFacility::Mine, facilitytest::kMineId);
        for (std::size_t k = 0; k < mine->_tables.size(); ++k) {
            // The second seat, index 1, is opened in every build; the first one only on request.
            // Tests therefore take `_tables[1]` as the seat in use.
            if (bothOpen || k == 1) mine->_tables[k]->Initialize();
        }
        // One frame passes so that the new objects have been updated once before a test acts on
        // them.
        rt().run_frames(1);
    }

    // Takes a prisoner from the pool, spawns it and only then gives it the need for the mine. The
    // check is an EXPECT because GoogleTest's ASSERT cannot be used in a function that returns a
    // value.
    PrisonerHandle Miner(Vector3 at)
    {
        PrisonerHandle p = Take(EPool::Common_Prisoner, at);
        EXPECT_TRUE(p);
        p->Spawn(EPool::Common_Prisoner, Make("Desk"), at);
        p->ChangeCondition(EPrisonerCondition::Mining);
        return p;
    }

    // False for a prisoner without a state machine, so it can be used inside a wait without a
    // check of its own.
    static bool In(const PrisonerHandle& p, EPrisonerState state)
    {
        return p->GetFSM() != nullptr && p->GetFSM()->CurrentState() == p->GetState(state);
    }

    // Distance on the ground, with height ignored: from (3, 0, 11) to (3, 2, 11.5) it is 0.5.
    static float Flat(Vector3 a, Vector3 b)
    {
        const Vector3 d{a.x - b.x, 0.0f, a.z - b.z};
        return d.magnitude();
    }

    std::shared_ptr<OreDataTable> table;
    // The record behind the sale's money pile; Build passes on its address.
    Zuzeze::Data::Building::BuildingDataBase record{facilitytest::kMineId,
                                                    Zuzeze::Data::Building::EBuildingType::Default};
    // These handles point at the latest Build. A second call in the same test replaces them, while
    // the first mine stays in the world.
    Handle<MineFacility> mine;
    Handle<WatingLine> line;
    Handle<OreSalePlace> sale;
    Handle<FollowZone> zone;
};

// Runs both layouts in one world. The zone is given to the mine in the first pass and found below
// it in the second, and the result must be the same object.
TEST_F(MineFacilityTest, OnStartTakesTheFollowZoneAmongItsChildrenElseKeepsTheOneItWasGiven)
{
    for (const bool under : {false, true}) {
        SCOPED_TRACE(under ? "zone under the mine" : "zone given");
        // Taken before each build, so that the warning from the first pass is subtracted in the
        // second and the difference is 1 both times.
        const int warnings = CountLines(engine::LogType::Warning, "Platforms: _followZone");
        Build("2", false, under);
        EXPECT_EQ(mine->_followZone, zone->game_object_handle());
        EXPECT_EQ(CountLines(engine::LogType::Warning, "Platforms: _followZone") - warnings, 1)
            << "the start names the parent object";
        EXPECT_FALSE(mine->IsClearOnboard()) << "a fresh stage has not had the mine's onboarding";
    }
}

// Follows two prisoners through one open seat. TriggerEvent is the arrival; it either claims a
// seat or puts the prisoner in the queue before it returns, as no frame is run before the checks.
TEST_F(MineFacilityTest, ArrivalsTakeTheFirstOpenFreeSeatThenQueueAndTheFirstQueuedTakesAFreedSeat)
{
    Build("2");
    const PrisonerHandle first = Miner({4, 0, 4});
    const PrisonerHandle second = Miner({5, 0, 4});
    mine->TriggerEvent(first);
    EXPECT_EQ(first->FacilitySeat(), mine->_tables[1]) << "the closed first seat is skipped";
    EXPECT_TRUE(In(first, EPrisonerState::Mining));
    // The miner's target is the seat's spot, so it walks there and not to the rock.
    EXPECT_EQ(first->GetFSM()->Target(), mine->_tables[1]->Info().TR_Seat());

    mine->TriggerEvent(second);
    EXPECT_FALSE(second->FacilitySeat());
    EXPECT_TRUE(In(second, EPrisonerState::Follow)) << "no seat: it queues";
    EXPECT_EQ(mine->PrisonerList(), std::vector<PrisonerHandle>{second});
    EXPECT_TRUE(mine->IsWating());
    const std::vector<PrisonerHandle> saved = mine->GetPrisonersInPlatform();
    // The comparison includes the order: the queue comes first, then those at the seats.
    EXPECT_EQ(saved, (std::vector<PrisonerHandle>{second, first})) << "the miner at a seat opened with the mine is saved with it";

    // The first is led away: its seat frees and the queued one takes it.
    first->ChangeFSM(EPrisonerState::Idle, first->game_object_handle(), first->transform().position());
    // Leaving the mining state frees the seat within the same call. The queued prisoner gets it
    // later, which is why the next line has to let frames run.
    EXPECT_FALSE(mine->_tables[1]->Info().IsUseSeat());
    ASSERT_TRUE(RunUntil([&] { return second->FacilitySeat() == mine->_tables[1]; }, 1.0));
    EXPECT_TRUE(In(second, EPrisonerState::Mining));
    EXPECT_TRUE(mine->PrisonerList().empty());
}

TEST_F(MineFacilityTest, TheOnboardingAsksForAMinerAndIsDoneWithTheFirstArrival)
{
    Build("2");
    // Starts from a stage where the onboarding is still open; otherwise ShowOnboard would have
    // nothing to show.
    ASSERT_FALSE(Zuzeze::Data::UserData::OnBoard::IsMineOnBoard());
    mine->ShowOnboard();
    // An ASSERT, because the lines below read through the pointer, which is null when the
    // onboarding was already done.
    ASSERT_NE(mine->Onboard(), nullptr);
    EXPECT_TRUE(mine->Onboard()->IsRunning());
    EXPECT_EQ(mine->Onboard()->Condition(), EPrisonerCondition::Mining);
    EXPECT_EQ(mine->Onboard()->SearchText(), std::optional<std::string>("Pick up the prisoner for the mine"));
    EXPECT_EQ(mine->Onboard()->TargetText(), std::optional<std::string>("Put the prisoner to work in the mine"));
    // The arrival itself ends the onboarding: no mining and no frame is needed for the flag to be
    // set and the hint to stop.
    mine->TriggerEvent(Miner({4, 0, 4}));
    EXPECT_TRUE(Zuzeze::Data::UserData::OnBoard::IsMineOnBoard());
    EXPECT_FALSE(mine->Onboard()->IsRunning());
}

TEST_F(MineFacilityTest, AFinishedOnboardingIsNotShownAgain)
{
    Build("2");
    // Despite the `false`, this call marks the onboarding as done: the test above takes the same
    // steps without it and does get an onboarding object.
    Zuzeze::Data::UserData::OnBoard::IsMineOnBoard(false);
    mine->ShowOnboard();
    EXPECT_EQ(mine->Onboard(), nullptr);
}

/// Where a miner of each seat kind waits after its sale.
struct RoadCase {
    const char* name;
    // True for MineSeatEx, whose miner returns to its seat; false for MineSeat, whose miner waits
    // in the sale's zone.
    bool ex;
};

class MineRoadTest : public MineFacilityTest, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(MineRoadTest, AMinerHitsSellsOncePaysAndWaitsWhereItsSeatKindSays)
{
    const bool ex = GetParam().ex;
    // The seat kind is a template argument and must be known at compile time, so the run-time
    // parameter has to be turned into two separate calls.
    if (ex) {
        Build<MineSeatEx>("4");
    } else {
        Build<MineSeat>("4");
    }
    const Handle<MineSeat> seat = mine->_tables[1];
    Ore* ore = seat->Info().Ore();
    // The action time "4" planted in the mine's row arrives here as the number of hits the rock
    // takes.
    ASSERT_EQ(ore->MaxHitCount(), 4);
    // Starts 2 units in front of the spot, at (3, 0, 9), so there is a short way to walk.
    const PrisonerHandle p = Miner(seat->Info().TR_Seat()->transform().position() + Vector3{0, 0, -2});
    mine->TriggerEvent(p);
    ASSERT_TRUE(In(p, EPrisonerState::Mining));
    // Payment is measured against this amount, so money already in the pile does not matter.
    const int money = sale->_moneyplace->TotalCurrency();

    // The load has to be seen before the sale. Once the miner is served its stack is back at 0, so
    // a single wait for the release need would miss the pieces.
    ASSERT_TRUE(RunUntil([&] { return p->StackingSystem().CurrentCount() == 2; }, 30.0)) << "two pieces picked up";
    ASSERT_TRUE(RunUntil([&] { return p->ReleaseCondition() == EPrisonerCondition::Release_Mining; }, 30.0))
        << "sold and served";
    // The mine's row pays 8, and two pieces at the table's price of 4 also make 8. Whoever changes
    // one of these numbers should look at this check again.
    EXPECT_EQ(sale->_moneyplace->TotalCurrency() - money, 8) << "one reward for the sale";
    EXPECT_EQ(p->StackingSystem().CurrentCount(), 0);
    const std::vector<PrisonerHandle> listed = PrisonerStateHelper::Prisoners(EPrisonerCondition::Release_Mining);
    EXPECT_NE(std::find(listed.begin(), listed.end(), p), listed.end()) << "listed for the jailers";
    // The miner is served at the sale place but still has to walk on. The extra 30 frames let the
    // follow zone take it in, and give a wrong second payment time to show up in the later check.
    ASSERT_TRUE(RunUntil([&] { return !p->IsMoveRunning(); }, 10.0));
    rt().run_frames(30);

    const auto& waiting = zone->FollowPrisoner();
    const bool inZone = std::find(waiting.begin(), waiting.end(), p) != waiting.end();
    // One comparison covers both kinds: the plain seat's miner must be in the zone, the other must
    // not.
    EXPECT_EQ(inZone, !ex);
    const Vector3 seatAt = seat->Info().TR_Seat()->transform().position();
    if (ex) {
        EXPECT_LT(Flat(p->transform().position(), seatAt), 0.6f) << "back at its seat";
        EXPECT_TRUE(p->_conditionCol && p->_conditionCol->enabled()) << "ready to be picked up at the seat";
    } else {
        // The zone's spot at (10, 0, 6) is about 8.6 units from the seat at (3, 0, 11), so 5
        // clearly separates waiting there from having stayed.
        EXPECT_GT(Flat(p->transform().position(), seatAt), 5.0f) << "waits by the sale place";
    }
    EXPECT_EQ(sale->_moneyplace->TotalCurrency() - money, 8) << "still one reward";
    // A seller waiting in the zone has left its work state and freed its
    // seat for the next; the other kind keeps its seat until led away.
    EXPECT_EQ(seat->Info().IsUseSeat(), ex);
    // The work state goes together with the claim on the seat: a miner that keeps its seat is
    // still in Mining, although it is already served.
    EXPECT_EQ(In(p, EPrisonerState::Mining), ex);

    // Led away: the seat frees and its rock is whole again.
    p->ChangeFSM(EPrisonerState::Follow, p->game_object_handle(), p->transform().position());
    EXPECT_FALSE(seat->Info().IsUseSeat());
    EXPECT_EQ(ore->HitCount(), 0);
    EXPECT_EQ(ore->MeshIndex(), 0);
    EXPECT_TRUE(seat->GetPrisonersInPlatform().empty());
}

INSTANTIATE_TEST_SUITE_P(SeatKinds, MineRoadTest,
                         ::testing::Values(RoadCase{"MineSeat", false}, RoadCase{"MineSeatEx", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The miner has nowhere to carry ore, so it must be served without leaving its spot.
TEST_F(MineFacilityTest, WithoutASalePlaceAMinerIsServedAtItsSeatAndCanBePickedUpThere)
{
    Build("2");
    // Cleared after Build, which puts a sale place into the world. That object stays, so its money
    // pile can still be read at the end and must hold nothing.
    Zuzeze::Prisoner::PrisonerHelper::SetOreSale({});
    const Handle<MineSeat> seat = mine->_tables[1];
    const PrisonerHandle p = Miner(seat->Info().TR_Seat()->transform().position() + Vector3{0, 0, -1});
    mine->TriggerEvent(p);
    ASSERT_TRUE(RunUntil([&] { return p->ReleaseCondition() == EPrisonerCondition::Release_Mining; }, 30.0));
    EXPECT_LT(Flat(p->transform().position(), seat->Info().TR_Seat()->transform().position()), 0.6f);
    EXPECT_TRUE(p->_conditionCol && p->_conditionCol->enabled()) << "ready to be picked up";
    EXPECT_EQ(sale->_moneyplace->TotalCurrency(), 0) << "nothing sold, nothing paid";
}

// Tests the release alone, without the miner's walk: the seat is claimed and given back by direct
// calls, and no frame runs in between.
TEST_F(MineFacilityTest, TheOtherSeatKindMakesItsRockWholeWhenFreed)
{
    Build<MineSeatEx>("4");
    const Handle<MineSeat> seat = mine->_tables[1];
    Ore* ore = seat->Info().Ore();
    const PrisonerHandle p = Miner({3, 0, 9});
    // Claims the seat for the prisoner; the result tells whether it was free. The prisoner is not
    // sent to work, so the rock gets no hits other than those made here.
    ASSERT_TRUE(seat->CheckUseSeat(p));
    (void)ore->IsEndHitCount();
    (void)ore->IsEndHitCount();
    // IsEndHitCount is called for its side effect: each call counts one hit. Two calls leave the
    // rock at 2 of 4, a state from which going back to 0 can be seen.
    ASSERT_EQ(ore->HitCount(), 2);
    // The release itself has to reset hits and mesh at once, since the checks follow without a
    // frame.
    seat->ReleaseSeat(seat->Info().TR_Seat(), p->PrisonerType, p);
    EXPECT_EQ(ore->HitCount(), 0);
    EXPECT_EQ(ore->MeshIndex(), 0);
    EXPECT_FALSE(seat->Info().IsUseSeat());
    EXPECT_TRUE(seat->GetPrisonersInPlatform().empty());
}

}  // namespace
