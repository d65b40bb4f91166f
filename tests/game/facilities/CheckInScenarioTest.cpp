// Stage 1 from a fresh install: the warden buys the counter and the first
// cell (whose three beds are the prison's capacity) with the thumb on the
// joystick, the car brings prisoners to its line, the warden stands at the
// desk and each prisoner is checked in: the fee lands on the desk's pile,
// the prison count rises and the prisoner walks to the pick-up zone. The
// warden walks off, a car fills the line again, and after a graceful restart
// on the same data folder the zone's prisoners are back and the line's are
// not.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/PrisonerManager.h"
#include "game/facilities/Counter.h"
#include "game/facilities/FollowZone.h"
#include "game/ui/JoyStickPanel.h"
#include "game/ui/UIManager.h"
#include "game/world/WorldManager.h"
#include "game/world/camera/Tracker.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/currency/AcquireableMoney.h"
#include "game/world/currency/CurrencyPlace.h"
#include "game/world/platform/PlatformKinds.h"
#include "game/facilities/StageOneScenario.h"

namespace {

using engine::Handle;
using engine::Vector2;
using engine::Vector3;
using Zuzeze::WorldManager;
using Zuzeze::Building::CounterPlatform;
using Zuzeze::Common::Counter;
using Zuzeze::Common::FollowZone;
using Zuzeze::Playable::PlayableCharacter;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::PrisonerManager;

class CheckInScenarioTest : public scenario::StageOneScenario {
protected:
    [[nodiscard]] static CounterPlatform* Desk() { return Platform<CounterPlatform>(kCounter); }

    [[nodiscard]] static float Flat(Vector3 v) { return testsupport::FlatDistance(v); }
};

TEST_F(CheckInScenarioTest, TheCarBringsPrisonersTheWardenChecksThemInAndTheZoneKeepsThemOverARestart)
{
    Buy(kCounter, 3);
    Buy(kFirstCell, 3);
    ASSERT_EQ(PrisonerManager::MaximumPrisonerCount(), 3) << "the first cell's beds";
    const Handle<Counter> counter = Desk()->GetCounter();
    ASSERT_TRUE(counter);
    const Handle<FollowZone> zone = counter->PickUpZone();
    ASSERT_TRUE(zone);

    // Off the desk's zone, which reaches the place the counter was bought on.
    const Vector3 away = Desk()->TR_PurchasePlace()->transform().position() + Vector3{-6.0f, 0.0f, 6.0f};
    WalkTo(away);

    // A car comes within one check period and fills the line.
    ASSERT_TRUE(RunUntil([&] { return counter->WatingPrisonerCount() >= 3; }, 20.0)) << "the car brings three";
    for (const auto& p : counter->ArrestPrisoners()) {
        EXPECT_EQ(p->Condition(), EPrisonerCondition::None);
        EXPECT_TRUE(p->IsActivityItem(Zuzeze::Prisoner::EItemType::HandCuff)) << "cuffed on arrival";
    }
    const int pileBefore = counter->MoneyPlace() ? counter->MoneyPlace()->CurCurrencyCount() : -1;
    ASSERT_GE(pileBefore, 0) << "the desk has its pile";

    // The warden stands at the desk until three are checked in.
    WalkTo(counter->transform().position() + Vector3{0.0f, 0.0f, 1.0f});
    ASSERT_TRUE(RunUntil([&] { return zone->FollowPrisoner().size() >= 3; }, 30.0))
        << "each prisoner of the line is checked in";
    for (const auto& p : zone->FollowPrisoner()) {
        EXPECT_EQ(p->Condition(), EPrisonerCondition::Arrest);
        EXPECT_TRUE(p->IsActivityItem(Zuzeze::Prisoner::EItemType::Hat));
        EXPECT_TRUE(p->IsActivityItem(Zuzeze::Prisoner::EItemType::Bedding));
    }
    EXPECT_GT(counter->MoneyPlace()->CurCurrencyCount(), pileBefore) << "the fees land on the desk's pile";
    EXPECT_GE(PrisonerManager::CurrentPrisonerCount(), 3);

    // The warden walks off; the checked-in prisoners reach the zone.
    WalkTo(away);
    const std::size_t inZone = zone->FollowPrisoner().size();
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const auto& p : zone->FollowPrisoner()) {
                if (Flat(p->transform().position() - zone->transform().position()) > 3.0f) return false;
            }
            return true;
        },
        20.0))
        << "they walk to the pick-up zone";
    ASSERT_TRUE(RunUntil([&] { return counter->WatingPrisonerCount() > 0; }, 20.0)) << "a car fills the line again";
    EXPECT_EQ(zone->FollowPrisoner().size(), inZone) << "nobody is checked in without the warden";
    EXPECT_EQ(log().count(engine::LogType::Exception), 0u);

    graceful_restart();
    ASSERT_TRUE(game_started());
    run_for(0.5);  // the zone's restore takes a frame; no car has unloaded yet
    const Handle<Counter> restored = Desk()->GetCounter();
    ASSERT_TRUE(restored);
    ASSERT_TRUE(restored->PickUpZone());
    EXPECT_EQ(restored->PickUpZone()->FollowPrisoner().size(), inZone) << "the zone's prisoners come back";
    for (const auto& p : restored->PickUpZone()->FollowPrisoner()) EXPECT_EQ(p->Condition(), EPrisonerCondition::Arrest);
    EXPECT_EQ(restored->WatingPrisonerCount(), 0) << "the line's prisoners do not come back";
    EXPECT_EQ(PrisonerManager::CurrentPrisonerCount(), static_cast<int>(inZone)) << "only the zone's are counted";
    EXPECT_EQ(log().count(engine::LogType::Exception), 0u);
}

}  // namespace
