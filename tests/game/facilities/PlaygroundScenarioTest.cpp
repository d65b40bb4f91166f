// Stage 1 with the user level at 4 (the playground's gate): the warden buys
// the counter, both cells, the release desk, the canteen, the mine and the
// playground, checks prisoners in until a common one waits and leads them
// into the first cell. The first need drawn there after the playground
// opened is Health; the
// warden picks it up in its cell and drops it in the playground's entry
// zone. It walks to the first station, the pull-up bar, and starts. A
// graceful restart while it exercises brings it back at the playground,
// still needing its exercise; it takes the bar again, exercises for the
// shipped 4 s, pays into the playground's pile and lines up in the
// playground's follow zone, from where the warden leads it back to a bed.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/characters/PrisonerBase.h"
#include "game/characters/PrisonerManager.h"
#include "game/characters/states/PrisonerStateHealth.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/FacilityPlatform.h"
#include "game/facilities/FollowZone.h"
#include "game/facilities/PlayGroundFacility.h"
#include "game/facilities/PlayGroundSeat.h"
#include "game/facilities/PrisonerStatusTrigger.h"
#include "game/facilities/Room.h"
#include "game/facilities/StageOneScenario.h"
#include "game/world/currency/CurrencyPlace.h"
#include "game/world/platform/PlatformKinds.h"
#include "game/facilities/Counter.h"

namespace {

using engine::Handle;
using engine::Vector3;
using Zuzeze::Common::FollowZone;
using Zuzeze::Common::ForFacility::EFacility;
using Zuzeze::Common::ForFacility::FacilityManager;
using Zuzeze::Common::ForFacility::FacilityPlatform;
using Zuzeze::Common::ForFacility::PlayGroundFacility;
using Zuzeze::Common::ForFacility::PlayGroundSeat;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::EPrisonerState;
using Zuzeze::Prisoner::PrisonerBase;
using Zuzeze::Room::Room;
using PrisonerHandle = Handle<PrisonerBase>;

constexpr int kReleaseDesk = 1000102;
constexpr int kSecondCell = 1000302;
constexpr int kCanteen = 1000500;
constexpr int kMine = 1000400;
constexpr int kPlayground = 1000600;

class PlaygroundScenarioTest : public scenario::StageOneScenario {
protected:
    PlaygroundScenarioTest() { user_level = 4; }

    [[nodiscard]] static Handle<PlayGroundFacility> Playground()
    {
        auto* platform = Platform(kPlayground);
        return platform != nullptr && platform->Building() ? platform->Building()->self<PlayGroundFacility>()
                                                           : Handle<PlayGroundFacility>{};
    }

    [[nodiscard]] static Handle<Room> Cell()
    {
        auto* platform = Platform(kFirstCell);
        return platform != nullptr && platform->Building() ? platform->Building()->self<Room>() : Handle<Room>{};
    }

    [[nodiscard]] static Handle<FollowZone> PickUpZone()
    {
        auto* desk = Platform<Zuzeze::Building::CounterPlatform>(kCounter);
        return desk != nullptr && desk->GetCounter() ? desk->GetCounter()->PickUpZone() : Handle<FollowZone>{};
    }

    [[nodiscard]] static FollowZone* PlaygroundZone()
    {
        return Playground()->_followZone ? Playground()->_followZone->get<FollowZone>() : nullptr;
    }

    [[nodiscard]] static int Train() { return Warden()->FollowingSystem().CurrentCount(); }

    [[nodiscard]] static bool In(const PrisonerBase& p, EPrisonerState state)
    {
        return p.GetFSM() != nullptr && p.GetFSM()->CurrentState() == p.GetState(state);
    }

    [[nodiscard]] static int PlaygroundMoney()
    {
        auto* platform = Platform<FacilityPlatform>(kPlayground);
        return platform != nullptr && platform->_moneyPlace ? platform->_moneyPlace->TotalCurrency() : -1;
    }

    /// Walks to `p` until it has joined the warden's train.
    void PickUp(const PrisonerHandle& p)
    {
        for (int tries = 0; tries < 4 && Train() == 0; ++tries) {
            WalkTo(p->transform().position());
            RunUntil([] { return Train() >= 1; }, 2.0);
        }
        ASSERT_EQ(Train(), 1) << "the warden picks the prisoner up";
    }
};

TEST_F(PlaygroundScenarioTest, APrisonerExercisesOnTheBoughtPlaygroundAndIsLedBackToItsCell)
{
    Buy(kCounter, 3);
    Buy(kFirstCell, 3);
    Buy(kReleaseDesk, 3);
    Buy(kSecondCell, 3);
    Buy(kCanteen, 4);
    Buy(kMine, 7);
    Buy(kPlayground, 16);
    ASSERT_TRUE(Playground()) << "the playground is built";
    ASSERT_TRUE(RunUntil([] { return Playground()->_tables.front()->IsOpendTable(); }, 10.0)) << "its stations open";
    EXPECT_EQ(FacilityManager::GetFacilityID(EFacility::PlayGround), kPlayground);

    // Checked in until a common prisoner waits (at this user level a car may
    // bring a VIP, who has no playground state); the warden leads what
    // waits into the first cell.
    auto* desk = Platform<Zuzeze::Building::CounterPlatform>(kCounter);
    ASSERT_TRUE(RunUntil([desk] { return desk->GetCounter()->WatingPrisonerCount() >= 1; }, 30.0)) << "a car comes";
    WalkTo(desk->GetCounter()->transform().position() + Vector3{0.0f, 0.0f, 1.0f});
    const auto common = [] {
        for (const PrisonerHandle& p : PickUpZone()->FollowPrisoner()) {
            if (p && !p->isVipPrionser()) return p;
        }
        return PrisonerHandle{};
    };
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(common()); }, 90.0)) << "a common prisoner is checked in";
    const std::vector<PrisonerHandle> checkedIn = PickUpZone()->FollowPrisoner();
    const Vector3 away = desk->TR_PurchasePlace()->transform().position() + Vector3{-6.0f, 0.0f, 6.0f};
    WalkTo(away);
    ASSERT_TRUE(RunUntil([&] { return !checkedIn.back()->IsMoveRunning(); }, 20.0));
    for (int tries = 0; tries < 4 && Train() < static_cast<int>(checkedIn.size()); ++tries) {
        WalkTo(PickUpZone()->transform().position());
        RunUntil([&] { return Train() >= static_cast<int>(checkedIn.size()); }, 3.0);
    }
    ASSERT_GE(Train(), static_cast<int>(checkedIn.size())) << "the warden takes the checked-in prisoners";
    WalkTo(away);
    WalkTo(Cell()->transform().position());
    ASSERT_TRUE(RunUntil([] { return Train() == 0; }, 5.0)) << "they take beds";
    WalkTo(Cell()->transform().position() + Vector3{0.0f, 0.0f, -5.0f});

    // Settled, the first need drawn after the playground opened is the
    // playground's: a common prisoner draws every second, a VIP every 20.
    const auto needsExercise = [] {
        for (const PrisonerHandle& p : Cell()->GetPrisonersInPlatform()) {
            if (p && p->Condition() == EPrisonerCondition::Health) return p;
        }
        return PrisonerHandle{};
    };
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(needsExercise()); }, 60.0))
        << "a settled prisoner draws the playground's need";

    // Picked up in its cell (the one in the train is followed from here on),
    // dropped in the entry zone.
    PickUp(needsExercise());
    const PrisonerHandle prisoner = Warden()->FollowingSystem().GetPrisoners().front();
    ASSERT_TRUE(prisoner);
    EXPECT_EQ(prisoner->Condition(), EPrisonerCondition::Health);
    ASSERT_FALSE(prisoner->isVipPrionser());
    WalkTo(Cell()->transform().position() + Vector3{0.0f, 0.0f, -5.0f});
    WalkTo(Playground()->_statusCollider->transform().position());
    ASSERT_TRUE(RunUntil([] { return Train() == 0; }, 5.0)) << "the entry zone takes the follower";
    const Handle<PlayGroundSeat> bar = Playground()->_tables.front();
    ASSERT_TRUE(RunUntil([&] { return In(*prisoner, EPrisonerState::Health); }, 5.0));
    EXPECT_EQ(prisoner->FacilitySeat(), bar) << "the first station, the pull-up bar";
    EXPECT_EQ(bar->GetHealthSeatType(), PlayGroundSeat::ESeatType::Pullup);
    WalkTo(Playground()->_statusCollider->transform().position() + Vector3{0.0f, 0.0f, -3.0f});

    auto* health = dynamic_cast<Zuzeze::Prisoner::PrisonerStateHealth*>(prisoner->GetState(EPrisonerState::Health));
    ASSERT_NE(health, nullptr);
    ASSERT_TRUE(RunUntil([&] { return health->IsExercising(); }, 20.0)) << "it walks to the bar and starts";
    const int count = Zuzeze::Prisoner::PrisonerManager::CurrentPrisonerCount();

    // A restart while it exercises: saved with the playground, it comes
    // back with its need and takes a station again.
    graceful_restart();
    ASSERT_TRUE(game_started());
    run_for(0.5);
    ASSERT_TRUE(Playground());
    const std::vector<PrisonerHandle> saved = Playground()->GetPrisonersInPlatform();
    ASSERT_EQ(saved.size(), 1u) << "the player comes back at the playground";
    const PrisonerHandle again = saved.front();
    EXPECT_EQ(again->Condition(), EPrisonerCondition::Health) << "it still needs its exercise";
    EXPECT_EQ(Zuzeze::Prisoner::PrisonerManager::CurrentPrisonerCount(), count) << "counted once";
    const Handle<PlayGroundSeat> station = Playground()->_tables.front();
    ASSERT_TRUE(RunUntil([&] { return In(*again, EPrisonerState::Health) && again->FacilitySeat() == station; }, 10.0))
        << "it takes the bar again";
    auto* healthAgain = dynamic_cast<Zuzeze::Prisoner::PrisonerStateHealth*>(again->GetState(EPrisonerState::Health));
    ASSERT_NE(healthAgain, nullptr);
    ASSERT_TRUE(RunUntil([&] { return healthAgain->IsExercising(); }, 20.0));
    const Vector3 spot = station->Info().TR_Seat()->transform().position();
    EXPECT_LT(testsupport::FlatDistance(again->transform().position() - spot), 0.5f) << "at the bar";
    const int moneyBefore = PlaygroundMoney();
    ASSERT_GE(moneyBefore, 0);
    const int started = engine::time::frame_count();
    ASSERT_TRUE(RunUntil([&] { return again->ReleaseCondition() == EPrisonerCondition::Release_Health; }, 10.0))
        << "it finishes its exercise";
    EXPECT_NEAR(engine::time::frame_count() - started, (0.3 + 4.0) * 60.0, 3.0) << "the shipped 4 s at the bar";
    EXPECT_GT(PlaygroundMoney(), moneyBefore) << "the playground's pile receives the pay";
    EXPECT_FALSE(station->Info().IsUseSeat()) << "the bar is free again";
    FollowZone* zone = PlaygroundZone();
    ASSERT_NE(zone, nullptr);
    const auto& waiting = zone->FollowPrisoner();
    EXPECT_NE(std::find(waiting.begin(), waiting.end(), again), waiting.end()) << "it lines up to be led back";

    // Led back from the follow zone. The zone took its bed back: it sleeps
    // in the cell it is led into, here the first again, reached past the
    // cells not yet bought.
    ASSERT_TRUE(RunUntil([&] { return !again->IsMoveRunning(); }, 10.0));
    PickUp(again);
    WalkTo(away);
    WalkTo(Cell()->transform().position());
    ASSERT_TRUE(RunUntil([] { return Train() == 0; }, 5.0)) << "the warden leads it back into its cell";
    EXPECT_EQ(again->PrisonRoom(), Cell());
    EXPECT_TRUE(zone->FollowPrisoner().empty());
    ASSERT_TRUE(RunUntil([&] { return In(*again, EPrisonerState::Idle); }, 15.0)) << "it settles in its bed";
    EXPECT_EQ(log().count(engine::LogType::Exception), 0u);
}

}  // namespace
