// Stage 1 with the user level at 2 (the canteen's gate): the warden buys the
// counter, both cells, the release desk and the canteen, checks a prisoner
// in and leads it into the first cell. Settled there, its first need after
// the canteen opened is Hungry; the warden picks it up in its cell, drops
// it in the canteen's entry zone, and it walks to a table and sits. The
// warden takes a dish from the counter pile and stands at the table; the
// prisoner eats. A graceful restart while it eats brings it back queued at
// the canteen, hungry still, and it takes a place again; the warden serves
// it again, it eats for the canteen's action time, the canteen's pile gets
// its pay, and the warden leads it back to its bed.

#include <gtest/gtest.h>

#include <algorithm>
#include "game/characters/PrisonerManager.h"
#include <string>
#include <vector>

#include "game/characters/PrisonerBase.h"
#include "game/facilities/Counter.h"
#include "game/facilities/FollowZone.h"
#include "game/world/platform/PlatformKinds.h"
#include "game/characters/states/PrisonerStateEat.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/FacilityPlatform.h"
#include "game/facilities/FoodFacility.h"
#include "game/facilities/PrisonerStatusTrigger.h"
#include "game/facilities/RestaurantSeat.h"
#include "game/facilities/Room.h"
#include "game/facilities/StageOneScenario.h"
#include "game/world/currency/CurrencyPlace.h"
#include "game/world/stack/StackPlace.h"

namespace {

using engine::Handle;
using engine::Vector3;
using Zuzeze::Common::ForFacility::FacilityManager;
using Zuzeze::Common::ForFacility::FoodFacility;
using Zuzeze::Common::ForFacility::RestaurantSeat;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::EPrisonerState;
using Zuzeze::Prisoner::PrisonerBase;
using Zuzeze::Room::Room;
using PrisonerHandle = Handle<PrisonerBase>;

constexpr int kReleaseDesk = 1000102;
constexpr int kSecondCell = 1000302;
constexpr int kCanteen = 1000500;

class CanteenScenarioTest : public scenario::StageOneScenario {
protected:
    CanteenScenarioTest() { user_level = 2; }

    [[nodiscard]] static Handle<FoodFacility> Canteen()
    {
        auto* platform = Platform(kCanteen);
        return platform != nullptr && platform->Building() ? platform->Building()->self<FoodFacility>()
                                                           : Handle<FoodFacility>{};
    }

    [[nodiscard]] static Handle<Room> Cell()
    {
        auto* platform = Platform(kFirstCell);
        return platform != nullptr && platform->Building() ? platform->Building()->self<Room>() : Handle<Room>{};
    }

    [[nodiscard]] static Handle<Zuzeze::Common::FollowZone> Zone()
    {
        auto* desk = Platform<Zuzeze::Building::CounterPlatform>(kCounter);
        return desk != nullptr && desk->GetCounter() ? desk->GetCounter()->PickUpZone()
                                                     : Handle<Zuzeze::Common::FollowZone>{};
    }

    [[nodiscard]] static int Train() { return Warden()->FollowingSystem().CurrentCount(); }

    [[nodiscard]] static bool In(const PrisonerBase& p, EPrisonerState state)
    {
        return p.GetFSM() != nullptr && p.GetFSM()->CurrentState() == p.GetState(state);
    }

    /// The table and place where `p` sits; none when it sits nowhere.
    [[nodiscard]] static const RestaurantSeat::TableInfo* PlaceOf(const PrisonerHandle& p,
                                                                  Handle<RestaurantSeat>* table = nullptr)
    {
        for (const Handle<RestaurantSeat>& seat : Canteen()->_tables) {
            for (const RestaurantSeat::TableInfo& place : seat->Places()) {
                if (place.Target == p && place.IsUseSeat) {
                    if (table != nullptr) *table = seat;
                    return &place;
                }
            }
        }
        return nullptr;
    }

    [[nodiscard]] static int CanteenMoney()
    {
        auto* platform = Platform<Zuzeze::Common::ForFacility::FacilityPlatform>(kCanteen);
        return platform != nullptr && platform->_moneyPlace ? platform->_moneyPlace->TotalCurrency() : -1;
    }

    [[nodiscard]] static int DishesHeld()
    {
        int n = 0;
        for (const auto& item : Warden()->StackingSystem().Items()) n += item ? 1 : 0;
        return n;
    }

    /// The one prisoner of the canteen, wherever it is in it.
    [[nodiscard]] static PrisonerHandle Diner()
    {
        const std::vector<PrisonerHandle> all = Canteen()->GetPrisonersInPlatform();
        return all.size() == 1 ? all[0] : PrisonerHandle{};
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

    /// From the entry zone: `p` sits at a place, the warden takes a dish
    /// from the counter pile and stands at its table until it eats.
    void SeatAndServe(const PrisonerHandle& p)
    {
        ASSERT_TRUE(RunUntil([&] { return PlaceOf(p) != nullptr && In(*p, EPrisonerState::Eat) && !p->IsMoveRunning(); },
                             20.0))
            << "the prisoner walks to a place and sits";
        const Handle<Zuzeze::Common::StackPlace> pile = Canteen()->_stackPlace;
        ASSERT_TRUE(RunUntil([&] { return pile->CurrentCount() > 0; }, 20.0)) << "dishes are cooked";
        WalkTo(pile->transform().position());
        ASSERT_TRUE(RunUntil([] { return DishesHeld() > 0; }, 5.0)) << "the warden takes dishes from the counter";
        WalkTo(Canteen()->transform().position() + Vector3{0.0f, 0.0f, -6.0f});
        const int held = DishesHeld();
        Handle<RestaurantSeat> table;
        ASSERT_NE(PlaceOf(p, &table), nullptr);
        WalkTo(table->transform().position() + Vector3{0.0f, 0.0f, -0.8f});
        ASSERT_TRUE(RunUntil([&] { return PlaceOf(p) != nullptr && PlaceOf(p)->IsUsePlate; }, 5.0))
            << "the standing warden puts a dish on the prisoner's place";
        EXPECT_EQ(DishesHeld(), held - 1) << "one dish for the one hungry place";
        auto* eat = dynamic_cast<Zuzeze::Prisoner::PrisonerStateEat*>(p->GetState(EPrisonerState::Eat));
        ASSERT_NE(eat, nullptr);
        ASSERT_TRUE(RunUntil([&] { return eat->IsEating(); }, 5.0)) << "the prisoner eats";
    }
};

TEST_F(CanteenScenarioTest, AHungryPrisonerIsLedToTheCanteenEatsPaysAndGoesBackToItsCellAcrossARestart)
{
    Buy(kCounter, 3);
    Buy(kFirstCell, 3);
    Buy(kReleaseDesk, 3);
    Buy(kSecondCell, 3);
    Buy(kCanteen, 4);
    ASSERT_TRUE(Canteen()) << "the canteen is built";
    ASSERT_TRUE(RunUntil([] { return Canteen()->_tables.front()->IsOpendTable(); }, 10.0)) << "its tables open";
    ASSERT_EQ(FacilityManager::OpendFacilityCount(), 1) << "the canteen is the one open facility";

    // One prisoner checked in and led into the first cell.
    auto* desk = Platform<Zuzeze::Building::CounterPlatform>(kCounter);
    ASSERT_TRUE(RunUntil([desk] { return desk->GetCounter()->WatingPrisonerCount() >= 1; }, 30.0)) << "a car comes";
    WalkTo(desk->GetCounter()->transform().position() + Vector3{0.0f, 0.0f, 1.0f});
    ASSERT_TRUE(RunUntil([] { return !Zone()->FollowPrisoner().empty(); }, 60.0)) << "one is checked in";
    const PrisonerHandle prisoner = Zone()->FollowPrisoner().front();
    const Vector3 away = desk->TR_PurchasePlace()->transform().position() + Vector3{-6.0f, 0.0f, 6.0f};
    WalkTo(away);
    ASSERT_TRUE(RunUntil([&] { return !prisoner->IsMoveRunning(); }, 20.0));
    PickUp(prisoner);
    WalkTo(away);
    const Handle<Room> cell = Cell();
    WalkTo(cell->transform().position());
    ASSERT_TRUE(RunUntil([] { return Train() == 0; }, 5.0)) << "the prisoner takes a bed";
    WalkTo(cell->transform().position() + Vector3{0.0f, 0.0f, -5.0f});

    // Settled, its first need after the canteen opened is the canteen's.
    ASSERT_TRUE(RunUntil([&] { return prisoner->Condition() != EPrisonerCondition::None; }, 60.0))
        << "the settled prisoner draws a need";
    EXPECT_EQ(prisoner->Condition(), EPrisonerCondition::Hungry);
    ASSERT_TRUE(In(*prisoner, EPrisonerState::Idle));

    // Picked up in its cell, dropped in the entry zone.
    PickUp(prisoner);
    WalkTo(Canteen()->_statusCollider->transform().position());
    ASSERT_TRUE(RunUntil([] { return Train() == 0; }, 5.0)) << "the entry zone takes the hungry follower";
    SeatAndServe(prisoner);
    EXPECT_EQ(Diner(), prisoner) << "the eater is saved with the canteen";
    const int moneyBefore = CanteenMoney();
    const int count = Zuzeze::Prisoner::PrisonerManager::CurrentPrisonerCount();
    ASSERT_GE(moneyBefore, 0);
    EXPECT_EQ(log().count(engine::LogType::Exception), 0u);

    // A restart while it eats: back in the canteen's queue with its need,
    // from where it takes a place again.
    graceful_restart();
    ASSERT_TRUE(game_started());
    run_for(0.5);
    ASSERT_TRUE(Canteen());
    const PrisonerHandle again = Diner();
    ASSERT_TRUE(again) << "the eater comes back at the canteen";
    EXPECT_EQ(again->Condition(), EPrisonerCondition::Hungry) << "hungry still";
    EXPECT_EQ(again->InitCondition(), static_cast<int>(EPrisonerCondition::Hungry));
    EXPECT_FALSE(again->PrisonRoom()) << "it holds no bed while at the canteen";
    EXPECT_EQ(Zuzeze::Prisoner::PrisonerManager::CurrentPrisonerCount(), count) << "counted once";
    EXPECT_EQ(CanteenMoney(), moneyBefore) << "the canteen's pile as saved";
    ASSERT_TRUE(RunUntil([] { return Canteen()->_tables.front()->IsOpendTable(); }, 10.0));
    SeatAndServe(again);

    // It eats for the canteen's action time (6 s), pays into the canteen's
    // pile and waits to be taken back.
    WalkTo(Canteen()->transform().position() + Vector3{0.0f, 0.0f, -6.0f});
    ASSERT_TRUE(RunUntil([&] { return again->ReleaseCondition() == EPrisonerCondition::Release_Hungry; }, 10.0))
        << "it finishes eating";
    EXPECT_GT(CanteenMoney(), moneyBefore) << "the canteen's pile receives the pay";
    EXPECT_EQ(again->Condition(), EPrisonerCondition::None);

    PickUp(again);
    WalkTo(away);
    WalkTo(Cell()->transform().position());
    ASSERT_TRUE(RunUntil([] { return Train() == 0; }, 5.0)) << "the warden leads it back into its cell";
    const auto sleepers = Cell()->GetPrisonersInPlatform();
    EXPECT_NE(std::find(sleepers.begin(), sleepers.end(), again), sleepers.end()) << "it sleeps in the first cell again";
    EXPECT_EQ(again->PrisonRoom(), Cell());
    ASSERT_TRUE(RunUntil([&] { return In(*again, EPrisonerState::Idle); }, 15.0)) << "it settles in its bed";
    EXPECT_EQ(log().count(engine::LogType::Exception), 0u);
}

}  // namespace
