// Stage 1's mine as shipped: the sheet's action time of five hits, the mine
// with its rock seats (each rock on the six-mesh ore table with its piece
// template), the ore sale building with its sale spot, ore pile, money pile
// and follow zone, and the two tied together: the sale pays the mine's
// reward and its zone is the mine's.

#include <gtest/gtest.h>

#include <string>

#include "data/DataBase.h"
#include "data/sheets/FacilityData.h"
#include "data/sheets/MapData.h"
#include "engine/Engine.h"
#include "game/characters/PrisonerHelper.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/FacilityPlatform.h"
#include "game/facilities/FollowZone.h"
#include "game/facilities/MineFacility.h"
#include "game/facilities/MineSeat.h"
#include "game/facilities/Ore.h"
#include "game/facilities/OreSalePlace.h"
#include "game/facilities/PrisonerStatusTrigger.h"
#include "game/facilities/WatingLine.h"
#include "game/progression/FacilityReleaseOnBoard.h"
#include "game/world/WorldManager.h"
#include "game/world/currency/CurrencyPlace.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::Statics::DataBase;
using Zuzeze::Common::OreSalePlace;
using Zuzeze::Common::ForFacility::EFacility;
using Zuzeze::Common::ForFacility::FacilityManager;
using Zuzeze::Common::ForFacility::FacilityPlatform;
using Zuzeze::Common::ForFacility::MineFacility;
using Zuzeze::Common::ForFacility::MineSeat;
using Zuzeze::Common::ForFacility::Ore;
using Zuzeze::Common::ForFacility::Piece;
using Zuzeze::Prisoner::EPrisonerCondition;

// Checks a stage's mine and ore sale first as loaded, then as they stand once built. The fixture
// sets the user level and brings up the runtime, and Id turns a local number into the full object
// id used for the sheet row and both platforms. The second test walks from the mine's platform to
// its building, seats and rocks, then from the sale's platform to its sale place, and compares the
// references that join the two. Only after that does it build both platforms, since building
// changes the state the first half reads.
class MineContentTest : public testsupport::GameTest {
protected:
    // Set in the constructor because gtest constructs the fixture before it calls SetUp, so the
    // level is already in place when rt() is first called there.
    MineContentTest() { user_level = 3; }
    void SetUp() override { rt(); }

    // The id is the stage's object group times 1000 plus the local number: a group of 1000 and
    // local 400 give 1000400. Without a map row it is 0, and the lookups that use it then have to
    // fail on their own null checks.
    [[nodiscard]] static int Id(int local)
    {
        const auto* map = DataBase::Get<Kavendro::Statics::MapData>(1);
        return map == nullptr ? 0 : map->object_data_group * 1000 + local;
    }
};

TEST_F(MineContentTest, TheShippedMineCountsFiveHits)
{
    const auto* row = DataBase::Get<Kavendro::Statics::FacilityData>(Kavendro::Statics::FacilityData::GetID(Id(400)));
    ASSERT_NE(row, nullptr) << "the mine's facility row";
    // The cell is compared as text, because action_time is kept as a string; "5.0" would fail here
    // although it is the same number.
    EXPECT_EQ(row->action_time, "5");
}

TEST_F(MineContentTest, StageOnesMineAndOreSaleHaveTheirPartsAndAreTiedTogether)
{
    ASSERT_TRUE(game_started());
    run_for(1.0);
    // The cast gives null both for a missing platform and for one of another type, so the single
    // assertion below covers both cases.
    auto* platform = dynamic_cast<FacilityPlatform*>(Zuzeze::WorldManager::Instance().GetPlatform(Id(400)));
    ASSERT_NE(platform, nullptr) << "the mine's platform";
    EXPECT_EQ(platform->_facilityType, EFacility::Mine);
    auto* mine = dynamic_cast<MineFacility*>(platform->Building().get());
    ASSERT_NE(mine, nullptr);
    // The building and its trigger each hold a condition of their own, so both are compared with
    // Mining; changing just one would leave them disagreeing.
    EXPECT_EQ(mine->_recoveryTypeBuilding, EPrisonerCondition::Mining);
    ASSERT_TRUE(mine->_statusCollider);
    EXPECT_EQ(mine->_statusCollider->_condition, EPrisonerCondition::Mining);
    EXPECT_TRUE(mine->_waitingLine);
    EXPECT_TRUE(mine->_releaseOnboard);
    ASSERT_EQ(mine->_tables.size(), 3u);
    ASSERT_EQ(platform->_childTables.size(), 3u);
    for (const auto& seat : mine->_tables) {
        ASSERT_TRUE(seat);
        EXPECT_TRUE(seat->Info().TR_Seat());
        Ore* ore = seat->Info().Ore();
        ASSERT_NE(ore, nullptr);
        ASSERT_TRUE(ore->_oreData);
        EXPECT_EQ(ore->_oreData->_meshs.size(), 6u);
        // The mesh length is expected to be one less than the six meshes in the table, so the two
        // numbers have to be changed together.
        EXPECT_EQ(ore->_oreData->GetOreMeshLength(), 5);
        ASSERT_TRUE(ore->_piecePrefab);
        EXPECT_NE(dynamic_cast<Piece*>(ore->_piecePrefab.get()), nullptr);
        EXPECT_EQ(ore->_piecePrefab->Type(), Zuzeze::Common::EType::Ore);
        EXPECT_TRUE(ore->_piecePrefab->_rigid);
        EXPECT_TRUE(ore->_piecePrefab->_collider);
        EXPECT_TRUE(ore->_fillter);
        EXPECT_TRUE(ore->_pieceSpawn_TR);
        EXPECT_TRUE(ore->_animator);
        EXPECT_TRUE(ore->_vfx);
    }

    auto* salePlatform = Zuzeze::WorldManager::Instance().GetPlatform(Id(401));
    ASSERT_NE(salePlatform, nullptr) << "the ore sale's platform";
    ASSERT_TRUE(salePlatform->Building());
    auto* sale = salePlatform->Building()->game_object().get_in_children<OreSalePlace>(true);
    ASSERT_NE(sale, nullptr);
    EXPECT_TRUE(sale->_destination);
    EXPECT_TRUE(sale->_parent) << "the ore pile";
    EXPECT_TRUE(sale->_animator);
    ASSERT_TRUE(sale->MoneyPlace());
    ASSERT_TRUE(sale->Zone());
    EXPECT_TRUE(sale->Zone()->_watingLine);
    // This compares identity, not equal contents: both sides must refer to the same money pile.
    EXPECT_EQ(platform->_moneyPlace, sale->MoneyPlace()) << "the sale pays from the mine's record";
    // The mine keeps its zone as a game object while the sale hands out the zone component, so the
    // component's object is taken for the comparison.
    EXPECT_EQ(mine->_followZone, sale->Zone()->game_object_handle()) << "the sale's zone is the mine's";

    // Built as purchases build them: the mine opens its rocks with five hits
    // each, the sale place registers and its pile pays the mine's reward.
    for (Zuzeze::Building::BuildingPlatform* p : {static_cast<Zuzeze::Building::BuildingPlatform*>(platform), salePlatform}) {
        p->game_object().set_active(true);
        p->InitBuilding();
    }
    // The results of building are read only after another second of running, so work done over the
    // following frames counts too.
    run_for(1.0);
    EXPECT_EQ(FacilityManager::GetFacilityID(EFacility::Mine), Id(400));
    for (const auto& seat : mine->_tables) {
        EXPECT_TRUE(seat->IsOpendTable());
        EXPECT_EQ(seat->Info().Ore()->MaxHitCount(), 5);
        EXPECT_EQ(seat->Info().Ore()->SplitIndex(), 1);
        EXPECT_EQ(seat->Info().Ore()->PooledPieceCount(), 5) << "its first pieces are made";
    }
    EXPECT_EQ(Zuzeze::Prisoner::PrisonerHelper::OreSalePlace().get(), sale);
    EXPECT_EQ(mine->_followZone, sale->Zone()->game_object_handle()) << "kept through the mine's start";
    // The total is taken first because the pile need not be empty: from 12 it has to reach 20,
    // from 0 it has to reach 8.
    const int before = sale->MoneyPlace()->TotalCurrency();
    // Both arguments are 0, so the 8 expected below is not an amount handed in by this call.
    sale->MoneyPlace()->AddCurrenecy(0, 0);
    EXPECT_EQ(sale->MoneyPlace()->TotalCurrency() - before, 8) << "a common miner's reward of the mine's row";
    // Checked last, so that errors logged while loading, building or paying fail the test even
    // when the expectations above hold.
    EXPECT_EQ(rt().log().count(engine::LogType::Error), 0u);
    EXPECT_EQ(rt().log().count(engine::LogType::Exception), 0u);
}

}  // namespace
