// Stage 1's visiting room as shipped: its platform and zones, two seats
// opened with it, three waiting seats, the spawner's spawn point and three
// looks, and the pooled visitor template; bought, the room calls its
// visitors, who walk in from the back door and sit.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Engine.h"
#include "framework/pool/PoolManager.h"
#include "game/characters/visitor/Visitor.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/FacilityPlatform.h"
#include "game/facilities/PrisonerStatusTrigger.h"
#include "game/facilities/VisitaionFacility.h"
#include "game/facilities/VisitationRoomSeat.h"
#include "game/facilities/WatingLine.h"
#include "game/progression/FacilityReleaseOnBoard.h"
#include "game/world/currency/CurrencyPlace.h"
#include "game/world/WorldManager.h"
#include "support/game/GameTest.h"

namespace {

using Zuzeze::Common::ForFacility::EFacility;
using Zuzeze::Common::ForFacility::FacilityManager;
using Zuzeze::Common::ForFacility::FacilityPlatform;
using Zuzeze::Common::ForFacility::VisitaionFacility;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Pool::EPool;

// The one id serves both ends of the test: WorldManager finds the platform by it, and
// FacilityManager must hand the same number back once the room is built.
constexpr int kVisitingRoom = 1000800;

class VisitingRoomContentTest : public testsupport::GameTest {};

// The checks run in a fixed order on the same objects. Up to InitBuilding they read the room as
// placed, with the waiting seats unused; after it they read the running room, with those seats
// taken. Building the room earlier would break the first half.
TEST_F(VisitingRoomContentTest, StageOnesVisitingRoomHasTwoSeatsThreeWaitingSeatsAndItsSpawner)
{
    rt();
    ASSERT_TRUE(game_started());
    run_for(1.0);
    auto* platform = dynamic_cast<FacilityPlatform*>(Zuzeze::WorldManager::Instance().GetPlatform(kVisitingRoom));
    ASSERT_NE(platform, nullptr) << "the visiting room's platform";
    EXPECT_EQ(platform->_facilityType, EFacility::Visitation);
    EXPECT_TRUE(platform->_moneyPlace);
    // A dynamic_cast of null gives null, so a platform without a building and a building of
    // another class both stop at the assertion below.
    auto* room = dynamic_cast<VisitaionFacility*>(platform->Building().get());
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->_recoveryTypeBuilding, EPrisonerCondition::Visit);
    ASSERT_TRUE(room->_statusCollider);
    EXPECT_EQ(room->_statusCollider->_condition, EPrisonerCondition::Visit);
    EXPECT_TRUE(room->_waitingLine);
    EXPECT_TRUE(room->_releaseOnboard);

    ASSERT_EQ(room->_visitationRoomSeats.size(), 2u);
    ASSERT_EQ(platform->_childTables.size(), 2u);
    for (const auto& seat : room->_visitationRoomSeats) {
        ASSERT_TRUE(seat);
        EXPECT_TRUE(seat->Info().TR_VisitorSeat());
        EXPECT_TRUE(seat->Info().TR_PrisonerSeat());
        // Two references to one transform would pass the two checks above; this one makes the
        // visitor and the prisoner sit in different places.
        EXPECT_NE(seat->Info().TR_VisitorSeat(), seat->Info().TR_PrisonerSeat());
        EXPECT_EQ(seat->MoneyPlace(), platform->_moneyPlace) << "paid into the room's pile";
    }
    ASSERT_EQ(room->WatingSeats().size(), 3u);
    for (const auto& wating : room->WatingSeats()) {
        ASSERT_TRUE(wating);
        EXPECT_TRUE(wating->TR_WatingSeat());
        EXPECT_FALSE(wating->IsUse);
    }
    EXPECT_TRUE(room->_spwaner._spawnTR) << "the spawn point";
    // The set folds equal names, so three meshes that share a name count as one look. A null mesh
    // enters as the empty name: two named meshes and a null still give size 3, which is why the
    // empty name is ruled out separately.
    std::set<std::string> looks;
    for (const auto& mesh : room->_spwaner._meshInfo._visitorChangeMeshs) looks.insert(mesh ? mesh->name : "");
    EXPECT_EQ(looks.size(), 3u) << "three distinct looks";
    EXPECT_FALSE(looks.count(""));

    // The pool's visitor is a real one, with what it walks, sits and shows with.
    auto visitor = Zuzeze::Pool::PoolManager::SpawnObject<Zuzeze::Visit::Visitor>(EPool::Visitor, {});
    // The lines below dereference the visitor, so a failed spawn has to end the test here.
    ASSERT_TRUE(visitor) << "ObjectPool/Visitor";
    EXPECT_TRUE(visitor->Agent());
    EXPECT_TRUE(visitor->_skinned);
    EXPECT_TRUE(visitor->TR_Head());
    ASSERT_TRUE(visitor->AnimationController()._animator);
    for (const char* param : {"interaction_value", "is_move", "is_sit", "is_Interaction"}) {
        EXPECT_TRUE(visitor->AnimationController()._animator->has_parameter(param)) << param;
    }
    // The visitor goes back before the idle count is read, so that the one borrowed above does not
    // lower it.
    Zuzeze::Pool::PoolManager::ReturnObject(EPool::Visitor, visitor->game_object_handle());
    EXPECT_EQ(Zuzeze::Pool::PoolManager::IdleCount(EPool::Visitor), 10u);

    // Built as a purchase builds it: the seats open, the room starts and its
    // visitors walk in to the two sides and the three waiting seats.
    platform->game_object().set_active(true);
    platform->InitBuilding();
    run_for(1.0);
    EXPECT_EQ(FacilityManager::GetFacilityID(EFacility::Visitation), kVisitingRoom);
    for (const auto& seat : room->_visitationRoomSeats) EXPECT_TRUE(seat->IsOpendTable());
    EXPECT_TRUE(room->IsStart());
    // Two visitor sides and three waiting seats make 2 + 3 = 5. Adding a seat of either kind to
    // the stage changes this number and the one after the walk.
    EXPECT_EQ(room->Spawner().Maximum(), 5);
    // Twenty seconds of game time have to cover the spawning of all five visitors and their walk
    // to a place; a longer route or a slower walk may need more.
    run_for(20.0);
    EXPECT_EQ(room->Spawner().CurrentPeople(), 5);
    for (const auto& seat : room->_visitationRoomSeats) {
        EXPECT_TRUE(seat->Info().IsInteractionVisitor) << "a visitor sits at each visitor side";
    }
    for (const auto& wating : room->WatingSeats()) EXPECT_TRUE(wating->IsUse);
    // The message is searched for by its text, whatever its log type, because the two counts below
    // look at errors and exceptions alone.
    for (const auto& line : rt().log().lines()) {
        EXPECT_EQ(line.text.find("This Agent Is not OnNavMesh"), std::string::npos) << "they walk on the stage";
    }
    // Nothing in this test clears the log, so these counts reach back over the game's start, the
    // pool round trip and the building of the room.
    EXPECT_EQ(rt().log().count(engine::LogType::Error), 0u);
    EXPECT_EQ(rt().log().count(engine::LogType::Exception), 0u);
}

}  // namespace
