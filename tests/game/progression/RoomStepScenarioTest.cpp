// Stage 1 from a fresh install: the first cell bought, its guide step
// leads the first prisoner in, played with the joystick. The arrow shows
// the check-in counter, the pick-up zone once a prisoner waits there, the
// cell while the warden leads him, and the step closes when he has taken
// his bed.

#include <gtest/gtest.h>

#include <algorithm>

#include "data/save/UserData.h"
#include "framework/util/CallJournal.h"
#include "game/characters/PrisonerBase.h"
#include "game/facilities/Counter.h"
#include "game/facilities/FollowZone.h"
#include "game/facilities/Room.h"
#include "game/facilities/StageOneScenario.h"
#include "game/progression/OnBoardManager.h"
#include "game/progression/RoomOnboard.h"
#include "game/world/common/ELocation.h"
#include "game/world/platform/PlatformKinds.h"

namespace {

using engine::Handle;
using engine::Vector3;
using Zuzeze::Onboard::OnBoardManager;

class RoomStepScenarioTest : public scenario::StageOneScenario {
protected:
    [[nodiscard]] static Zuzeze::Building::CounterPlatform* Desk()
    {
        return Platform<Zuzeze::Building::CounterPlatform>(kCounter);
    }
    [[nodiscard]] static Handle<Zuzeze::Common::FollowZone> Zone() { return Desk()->GetCounter()->PickUpZone(); }
    [[nodiscard]] static int Train() { return Warden()->FollowingSystem().CurrentCount(); }
    [[nodiscard]] static Vector3 Away()
    {
        return Desk()->TR_PurchasePlace()->transform().position() + Vector3{-6.0f, 0.0f, 6.0f};
    }
    [[nodiscard]] static bool Queued(Zuzeze::Onboard::IOnboard* step)
    {
        const auto& q = OnBoardManager::Queue();
        return std::find(q.begin(), q.end(), step) != q.end();
    }
};

TEST_F(RoomStepScenarioTest, TheFirstCellsStepLeadsFromTheCounterThroughThePickUpZoneIntoTheCell)
{
    // With the first loop's own tutorial done, the cell's step is the one
    // that plays (the first loop's tutorial goes ahead of it otherwise).
    Zuzeze::Data::UserData::OnBoard::IsFirstOnBoard(false);
    Buy(kCounter, 3);
    Buy(kFirstCell, 3);
    auto* cellPlatform = Platform<Zuzeze::Building::RoomPlatform>(kFirstCell);
    ASSERT_NE(cellPlatform, nullptr);
    const Handle<Zuzeze::Onboard::RoomOnboard> step = cellPlatform->_onboard;
    ASSERT_TRUE(step);
    ASSERT_TRUE(step->IsPlaying()) << "the bought cell plays its step";
    ASSERT_TRUE(RunUntil([&] { return OnBoardManager::Playing() == step.get(); }, 5.0));
    const auto counterAt = Zuzeze::WorldManager::Instance().GetWorldLocation(Zuzeze::Common::ELocation::Counter);
    EXPECT_TRUE(RunUntil([&] { return OnBoardManager::CurrentLocation() == counterAt; }, 2.0)) << "bought: the counter";

    ASSERT_TRUE(RunUntil([] { return Desk()->GetCounter()->WatingPrisonerCount() >= 1; }, 30.0)) << "a car comes";
    WalkTo(Desk()->GetCounter()->transform().position() + Vector3{0.0f, 0.0f, 1.0f});
    ASSERT_TRUE(RunUntil([] { return !Zone()->FollowPrisoner().empty(); }, 60.0)) << "checked in";
    WalkTo(Away());
    EXPECT_TRUE(RunUntil([&] { return OnBoardManager::CurrentLocation() == Zone()->game_object_handle(); }, 2.0))
        << "a prisoner waits: the pick-up zone";

    const Vector3 zoneAt = Zone()->transform().position();
    WalkTo(zoneAt + Vector3{0.0f, 0.0f, -3.0f});
    WalkTo(zoneAt + Vector3{0.0f, 0.0f, -1.3f});
    ASSERT_TRUE(RunUntil([] { return Train() >= 1; }, 5.0));
    WalkTo(zoneAt + Vector3{0.0f, 0.0f, -3.0f});
    EXPECT_TRUE(RunUntil([&] { return OnBoardManager::CurrentLocation() == step->_roomTR; }, 2.0))
        << "led: the cell";
    EXPECT_TRUE(Queued(step.get()));

    WalkTo(Away());
    WalkTo(cellPlatform->Building()->transform().position());
    ASSERT_TRUE(RunUntil([] { return Train() == 0; }, 5.0)) << "he takes a bed";
    run_for(0.2);
    EXPECT_FALSE(Queued(step.get())) << "the step is closed";
    EXPECT_FALSE(step->IsPlaying());
    EXPECT_FALSE(step->IsRoutineRunning());
}

}  // namespace
