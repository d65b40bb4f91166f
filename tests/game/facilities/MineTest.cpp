// The mine's rock (meshes, pieces, pick-up), the seat's hit count and the
// ore sale place's unloading and pay.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/save/BuildingDataBase.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/MeshFilter.h"
#include "engine/world/Rigidbody.h"
#include "game/characters/PrisonerHelper.h"
#include "game/facilities/FacilitySheet.h"
#include "game/facilities/FollowZone.h"
#include "game/facilities/MineSeat.h"
#include "game/facilities/OreSalePlace.h"
#include "game/facilities/PrisonerFlowTest.h"
#include "game/facilities/WatingLine.h"
#include "game/world/currency/CurrencyPlace.h"
#include "game/world/stack/StackingSystem.h"

namespace {

using engine::Handle;
using engine::Vector3;
using Zuzeze::Common::EType;
using Zuzeze::Common::FollowZone;
using Zuzeze::Common::OreSalePlace;
using Zuzeze::Common::StackableBase;
using Zuzeze::Common::WatingLine;
using Zuzeze::Common::ForFacility::EFacility;
using Zuzeze::Common::ForFacility::MineSeat;
using Zuzeze::Common::ForFacility::Ore;
using Zuzeze::Common::ForFacility::OreDataTable;
using Zuzeze::Common::ForFacility::Piece;
using Zuzeze::Pool::EPool;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::PrisonerBase;
using PrisonerHandle = Handle<PrisonerBase>;

// Shared fixture of the mine tests. SetUp makes one price and mesh table, Rock() wires a rock to
// it together with a piece template, and Miner() supplies a prisoner to carry the pieces. The
// derived fixtures add hit counts, a seat or the sale place. The table is held by a shared
// pointer, so a test that wants other meshes changes it before it calls Rock().
class MineTest : public flowtest::PrisonerFlowTest {
protected:
    void SetUp() override
    {
        PrisonerFlowTest::SetUp();
        table = std::make_shared<OreDataTable>();
        table->_price = 4;
        // The mesh names carry their index, so a test can tell from the name alone which entry the
        // rock shows.
        for (int i = 0; i < 6; ++i) table->_meshs.push_back(std::make_shared<engine::Mesh>("rock_" + std::to_string(i)));
    }

    Handle<engine::GameObject> At(const std::string& name, Vector3 pos, const Handle<engine::GameObject>& parent = {})
    {
        // The parent is set before the position, and children are given in the same coordinates as
        // their parents: "Throw" at {-10, 1, 1} lies one unit above the rock at {-10, 0, 1}.
        Handle<engine::GameObject> obj = Make(name);
        if (parent) obj->set_parent(parent);
        obj->transform().set_position(pos);
        return obj;
    }

    /// A rock at x = -10 with the six-mesh table and a piece template.
    Handle<Ore> Rock(const Handle<engine::GameObject>& parent = {})
    {
        Handle<engine::GameObject> rockObj = At("Rock", {-10, 0, 1}, parent);
        Handle<Ore> ore = rockObj->add<Ore>();
        ore->_fillter = rockObj->add<engine::MeshFilter>();
        ore->_pieceSpawn_TR = At("Throw", {-10, 1, 1}, rockObj);
        Handle<engine::GameObject> pieceObj = At("PieceTemplate", {}, rockObj);
        Handle<Piece> piece = pieceObj->add<Piece>();
        piece->_type = EType::Ore;
        piece->_rigid = pieceObj->add<engine::Rigidbody>();
        piece->_collider = pieceObj->add<engine::BoxCollider>();
        // The template itself stays inactive; the hit test checks that the pieces thrown from it
        // are active.
        pieceObj->set_active(false);
        ore->_piecePrefab = piece->self<StackableBase>();
        // The data comes last because it also reaches the piece template: the price test reads 4
        // from _piecePrefab straight after Rock() returns.
        ore->SetOreData(table);
        return ore;
    }

    /// A prisoner standing at `at` with an initialised stack.
    PrisonerHandle Miner(Vector3 at)
    {
        PrisonerHandle p = Take(EPool::Common_Prisoner, at);
        EXPECT_TRUE(p);
        p->Spawn(EPool::Common_Prisoner, Make("Desk"), at);
        // The prisoner comes from a pool, so its stack is initialised only when that has not
        // happened yet.
        if (!p->StackingSystem().IsInit()) p->StackingSystem().Init({});
        return p;
    }

    std::shared_ptr<OreDataTable> table;
};

// One hit count with the expected course: meshes holds the mesh index after each hit, so its
// length equals hits, and pieceHits holds the hits, counted from 1, that throw a piece.
struct RockCase {
    const char* name;
    int hits;
    std::vector<int> meshes;
    std::vector<int> pieceHits;
};

class RockTest : public MineTest, public ::testing::WithParamInterface<RockCase> {};

TEST_P(RockTest, EachHitShowsItsMeshWithinTheTableAndEverySecondHitThrowsAPiece)
{
    const RockCase& c = GetParam();
    Handle<Ore> ore = Rock();
    ore->SetHitCount(c.hits);
    rt().run_frames(1);
    std::vector<int> meshes;
    std::vector<int> pieceHits;
    for (int hit = 1; hit <= c.hits; ++hit) {
        const int before = ore->PieceCount();
        // Despite its name this call is what strikes the rock: it counts the hit, may change the
        // mesh and may throw a piece. It must run once per pass, so its result is kept, and the
        // piece count is read before it.
        const bool end = ore->IsEndHitCount();
        EXPECT_EQ(end, hit == c.hits) << "hit " << hit;
        meshes.push_back(ore->MeshIndex());
        ASSERT_TRUE(ore->_fillter->mesh) << "hit " << hit << " shows a mesh of the table";
        EXPECT_EQ(ore->_fillter->mesh->name, "rock_" + std::to_string(ore->MeshIndex()));
        if (ore->PieceCount() > before) pieceHits.push_back(hit);
    }
    EXPECT_EQ(meshes, c.meshes);
    EXPECT_EQ(pieceHits, c.pieceHits);
    for (const auto& piece : ore->Pieces()) {
        ASSERT_TRUE(piece);
        EXPECT_TRUE(piece->game_object().active_self());
        // A thrown piece is moved by physics; being picked up turns this round, as the pick-up
        // test shows.
        EXPECT_FALSE(piece->_rigid->is_kinematic);
        ASSERT_EQ(piece->_rigid->forces().size(), 1u) << "one throw";
        EXPECT_EQ(piece->_rigid->torques().size(), 1u);
        EXPECT_FALSE(piece->game_object().parent()) << "thrown pieces leave the rock";
    }
    // Pieces come five at a time: a sixth piece made five more.
    const int made = c.pieceHits.size() > 5 ? 10 : 5;
    // What is left in the pool is the pieces made less those thrown: ten hits leave 5 - 5 = 0,
    // seven leave 5 - 3 = 2 and thirteen leave 10 - 6 = 4.
    EXPECT_EQ(ore->PooledPieceCount(), made - static_cast<int>(c.pieceHits.size()));

    ore->ResetOre();
    EXPECT_EQ(ore->HitCount(), 0);
    EXPECT_EQ(ore->MeshIndex(), 0);
    // The empty look is the last mesh of the table, shown here without a single hit since the
    // reset.
    ore->SetOreEmpty();
    EXPECT_EQ(ore->_fillter->mesh->name, "rock_5");
}

// The mesh index is the hit number divided by the split, whole part, and capped at 5. Ten hits
// have split 10 / 5 = 2, so hit 3 shows 3 / 2 = 1. Seven have split 1, so hit 6 would ask for mesh
// 6 and stays on 5. Thirteen also have split 2, and hit 12 is capped in the same way.
INSTANTIATE_TEST_SUITE_P(
    HitCounts, RockTest,
    ::testing::Values(RockCase{"Ten", 10, {0, 1, 1, 2, 2, 3, 3, 4, 4, 5}, {2, 4, 6, 8, 10}},
                      RockCase{"Seven", 7, {1, 2, 3, 4, 5, 5, 5}, {2, 4, 6}},
                      RockCase{"Thirteen", 13, {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 5}, {2, 4, 6, 8, 10, 12}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MineTest, ARockOfOneMeshStaysOnIt)
{
    // The table is cut before the rock receives it. With one mesh, index 0 is the sole valid one
    // and the split is 0, so four hits must leave the index where it is.
    table->_meshs.resize(1);
    Handle<Ore> ore = Rock();
    ore->SetHitCount(4);
    EXPECT_EQ(ore->SplitIndex(), 0);
    for (int hit = 0; hit < 4; ++hit) (void)ore->IsEndHitCount();
    EXPECT_EQ(ore->MeshIndex(), 0);
}

TEST_F(MineTest, TheTablesPriceGoesToThePieces)
{
    Handle<Ore> ore = Rock();
    EXPECT_EQ(ore->_piecePrefab->Price(), 4);
}

// The action time as the sheet's text and the hit count expected from it. The fraction is dropped,
// not rounded: "10.9" gives 10 hits.
struct ActionCase {
    const char* time;
    int hits;
};

class MineSeatHitsTest : public MineTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(MineSeatHitsTest, TheSeatsActionTimeIsItsRocksHitCountCutDown)
{
    std::vector<facilitytest::Row> rows = facilitytest::StageRows();
    // The row must be changed and planted before the seat is initialised, because that is when the
    // seat turns the time into its rock's hit count.
    rows[2].action_time = GetParam().time;
    facilitytest::PlantRows(rows);
    facilitytest::Open(EPrisonerCondition::Mining, facilitytest::kMineId);
    Handle<engine::GameObject> seatObj = At("MineSeat", {-10, 0, 0});
    Handle<MineSeat> seat = seatObj->add<MineSeat>();
    Handle<Ore> ore = Rock(seatObj);
    seat->_info = MineSeat::SeatInfo(At("Spot", {-10, 0, 0}, seatObj), ore);
    seat->GetFacilityType(EFacility::Mine);
    seat->GetFacilityID(facilitytest::kMineId);
    // The seat needs its rock, facility type and id first: the id leads to the sheet row, and the
    // rock receives the result.
    seat->Initialize();
    EXPECT_EQ(ore->MaxHitCount(), GetParam().hits);
    // Whole-number division: 10 hits give 2, while 5 and 7 both give 1.
    EXPECT_EQ(ore->SplitIndex(), GetParam().hits / 5);
}

// The test name is built from the hit count, so two cases with equal counts would clash.
INSTANTIATE_TEST_SUITE_P(Times, MineSeatHitsTest,
                         ::testing::Values(ActionCase{"10.9", 10}, ActionCase{"5", 5}, ActionCase{"7", 7}),
                         [](const auto& info) { return "hits_" + std::to_string(info.param.hits); });

TEST_F(MineTest, ThePiecesJumpOntoTheMinerATenthOfASecondApartThenTheCallbackRuns)
{
    Handle<Ore> ore = Rock();
    ore->SetHitCount(6);
    rt().run_frames(1);
    // Hits 2, 4 and 6 throw, which leaves three pieces to pick up.
    for (int hit = 0; hit < 6; ++hit) (void)ore->IsEndHitCount();
    ASSERT_EQ(ore->PieceCount(), 3);
    const PrisonerHandle p = Miner({-10, 0, 0});
    int done = 0;
    ore->PickUp(p->StackingSystem(), [&] { ++done; });
    EXPECT_EQ(p->StackingSystem().CurrentCount(), 1) << "the first at once";
    // Five frames are 0.083 s at 60 fps, short of the tenth of a second; two more make 0.117 s, so
    // the second piece has jumped by then.
    rt().run_frames(5);
    EXPECT_EQ(p->StackingSystem().CurrentCount(), 1);
    rt().run_frames(2);
    EXPECT_EQ(p->StackingSystem().CurrentCount(), 2);
    EXPECT_TRUE(RunUntil([&] { return done > 0; }, 1.0));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(p->StackingSystem().CurrentCount(), 3);
    EXPECT_EQ(ore->PieceCount(), 0);
    for (const auto& item : p->StackingSystem().Items()) {
        // On the stack a piece no longer follows physics and its collider is a mere trigger, so it
        // cannot push the carrier.
        EXPECT_TRUE(item->_rigid->is_kinematic);
        EXPECT_TRUE(item->_collider->is_trigger());
    }
}

class OreSaleTest : public MineTest {
protected:
    void SetUp() override
    {
        // The mine's fixture and the sheet rows come first, as the place takes its reward from the
        // mine's row.
        MineTest::SetUp();
        facilitytest::PlantRows(facilitytest::StageRows());
        Handle<engine::GameObject> root = At("OreSale", {0, 0, -10});
        place = root->add<OreSalePlace>();
        place->_destination = At("SellSpot", {0, 0, -9}, root);
        place->_parent = At("OrePile", {1, 0, -10}, root);
        place->_moneyplace = At("OreMoney", {2, 0, -10}, root)->add<Zuzeze::Currency::CurrencyPlace>();
        place->_moneyplace->SetData(&record);
        Handle<engine::GameObject> zoneObj = At("OreFollowZone", {0, 0, -8}, root);
        zone = zoneObj->add<FollowZone>();
        Handle<WatingLine> zoneLine = zoneObj->add<WatingLine>();
        zoneLine->_firstLinesTransfoms.push_back(zoneObj);
        zone->_watingLine = zoneLine;
        place->_followZone = zone;
        // A frame passes only once the references are set, so whatever the components do on their
        // first frame finds them in place.
        rt().run_frames(1);
    }

    // SetData gets this object's address, so it is a member and outlives SetUp.
    Zuzeze::Data::Building::BuildingDataBase record{facilitytest::kMineId,
                                                    Zuzeze::Data::Building::EBuildingType::Default};
    Handle<OreSalePlace> place;
    Handle<FollowZone> zone;
};

TEST_F(OreSaleTest, ThePlaceRegistersItselfForThePrisoners)
{
    EXPECT_EQ(Zuzeze::Prisoner::PrisonerHelper::OreSalePlace(), place);
}

TEST_F(OreSaleTest, ASalePaysOnceWhateverThePiecesAndTheSellerWaitsInTheFollowZone)
{
    // No pieces and three pieces must earn the same. At the table's price of 4, three pieces would
    // come to 12, yet the pay is 8 both times.
    for (const int pieces : {0, 3}) {
        SCOPED_TRACE(pieces);
        Handle<Ore> ore = Rock();
        ore->SetHitCount(pieces * 2);
        rt().run_frames(1);
        for (int hit = 0; hit < pieces * 2; ++hit) (void)ore->IsEndHitCount();
        const PrisonerHandle p = Miner({0, 0, -9});
        ore->PickUp(p->StackingSystem(), {});
        ASSERT_TRUE(RunUntil([&] { return ore->PieceCount() == 0; }, 1.0));
        ASSERT_EQ(p->StackingSystem().CurrentCount(), pieces);

        // Money from the first pass stays on the place, so the pay is measured as a difference.
        const int before = place->_moneyplace->TotalCurrency();
        int called = 0;
        place->GetPiece(p, [&] { ++called; });
        // This is read before a frame passes: with pieces the sale is still running, without them
        // it has already ended.
        EXPECT_EQ(place->IsSelling(), pieces > 0) << "an empty stack is sold at once";
        ASSERT_TRUE(RunUntil([&] { return called > 0; }, 2.0));
        EXPECT_EQ(p->StackingSystem().CurrentCount(), 0);
        EXPECT_EQ(place->_moneyplace->TotalCurrency() - before, 8) << "one common reward of the mine's row";
        const auto& waiting = zone->FollowPrisoner();
        EXPECT_NE(std::find(waiting.begin(), waiting.end(), p), waiting.end());
        EXPECT_FALSE(place->IsSelling());
        // Half a second more would reveal a second callback or a second payment.
        rt().run_frames(30);
        EXPECT_EQ(called, 1);
        EXPECT_EQ(place->_moneyplace->TotalCurrency() - before, 8);
    }
}

TEST_F(OreSaleTest, ThePiecesComeOffATenthOfASecondApart)
{
    Handle<Ore> ore = Rock();
    ore->SetHitCount(6);
    rt().run_frames(1);
    for (int hit = 0; hit < 6; ++hit) (void)ore->IsEndHitCount();
    const PrisonerHandle p = Miner({0, 0, -9});
    ore->PickUp(p->StackingSystem(), {});
    ASSERT_TRUE(RunUntil([&] { return ore->PieceCount() == 0; }, 1.0));
    bool paid = false;
    // SalePiece is called directly here instead of GetPiece, so the miner is not handed to the
    // follow zone. The first piece leaves within the call, 3 to 2, and the next after a tenth of a
    // second.
    place->SalePiece(p, [&] { paid = true; });
    EXPECT_EQ(p->StackingSystem().CurrentCount(), 2);
    rt().run_frames(7);
    EXPECT_EQ(p->StackingSystem().CurrentCount(), 1);
    EXPECT_FALSE(paid);
    ASSERT_TRUE(RunUntil([&] { return paid; }, 1.0));
    const auto& waiting = zone->FollowPrisoner();
    EXPECT_EQ(std::find(waiting.begin(), waiting.end(), p), waiting.end()) << "the other seat kind keeps its miner";
    // Sold pieces land on the pile and go back to their rock.
    rt().run_frames(30);
    // Three of the five pieces were thrown, so two stayed in the pool; the three sold ones bring
    // it back to five.
    EXPECT_EQ(ore->PooledPieceCount(), 5);
}

}  // namespace
