// What each boost effect writes into the characters, on the shipped stage:
// speeds and capacities of the warden and of listed workers, whole numbers
// where the effect truncates, and nothing for an empty worker list.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "game/boosts/PlayableBuffSystem.h"
#include "game/world/WorldManager.h"
#include "game/world/World.h"
#include "game/world/character/CharacterBase.h"
#include "game/world/character/PlayableCharacter.h"
#include "support/game/GameTest.h"

namespace {

using engine::Handle;
using Zuzeze::Buff::EBuffType;
using Zuzeze::Buff::PlayableBuffSystem;
using Zuzeze::Buff::WorkerList;
using Zuzeze::Character::CharacterBase;
using Zuzeze::Playable::PlayableCharacter;

// Measures each boost by reading speed and capacity before it is switched on, while it is on and
// after it is off. Expected values are differences from that first reading, so the stage's own
// numbers do not matter. Two parameterised suites carry most of the cases: warden rows name a kind
// that MakeBuffSystem turns into an effect, worker rows bring a ready effect object and apply it
// to a list. Each test body calls rt() before it reads a character.
class PlayableBuffSystemTest : public testsupport::GameTest {
protected:
    // Dereferences the current character without a check, so call it only once rt() has brought up
    // the stage.
    static CharacterBase& Warden() { return *PlayableCharacter::Current(); }
    // The parts' sum, without the warden's clamp.
    static float Speed(CharacterBase& c) { return c.CharacterBase::MoveSpeed(); }
    // The count is an int, so a boost that drops its fraction shows up as an exact whole-number
    // difference.
    static int Capacity(CharacterBase& c) { return c.FollowingSystem().MaxCount(); }

    static Handle<CharacterBase> Worker()
    {
        Handle<CharacterBase> figure = engine::create_object("Worker")->add<CharacterBase>();
        // This figure is a bare CharacterBase on a new object, not one the stage placed, so its
        // kind is set by hand.
        figure->_characterType = Kavendro::Statics::ECharacterType::Jailer;
        return figure;
    }
};

// amount is what BuffOn receives. speed and capacity are the expected gains over the first
// reading, not totals, and name becomes the suffix of the generated test's name.
struct WardenRow {
    const char* name;
    EBuffType type;
    float amount;
    float speed;
    int capacity;
};

class WardenEffectTest : public PlayableBuffSystemTest, public ::testing::WithParamInterface<WardenRow> {};

// Both switches are used twice, because repeating either must not shift the result.
TEST_P(WardenEffectTest, OnAddsItsPartAndOffTakesExactlyThatAway)
{
    const WardenRow& row = GetParam();
    rt();
    const std::unique_ptr<PlayableBuffSystem> effect = Zuzeze::Buff::MakeBuffSystem(row.type);
    // The factory returns null for a kind that has no effect, so this has to stop the test before
    // the first call through the pointer.
    ASSERT_NE(effect, nullptr);
    const float speed = Speed(Warden());
    const int capacity = Capacity(Warden());
    effect->BuffOn(row.amount);
    EXPECT_FLOAT_EQ(Speed(Warden()), speed + row.speed);
    EXPECT_EQ(Capacity(Warden()), capacity + row.capacity);
    // The same amount again must leave the sum as it was: Vehicle at 2.0 still reads the first
    // speed plus 2, not plus 4.
    effect->BuffOn(row.amount);
    EXPECT_FLOAT_EQ(Speed(Warden()), speed + row.speed) << "on again writes, never adds";
    effect->BuffOff();
    // A second off finds its part already gone. The readings below must equal the first ones and
    // not drop under them.
    effect->BuffOff();
    EXPECT_FLOAT_EQ(Speed(Warden()), speed);
    EXPECT_EQ(Capacity(Warden()), capacity);
}

// Capacity amounts are cut, not rounded: 2.9 gives 2, where rounding would give 3. Speed amounts
// for the warden keep their fraction, so 1.5 stays 1.5. The zero row checks that switching on with
// nothing leaves both readings alone.
INSTANTIATE_TEST_SUITE_P(
    Kinds, WardenEffectTest,
    ::testing::Values(WardenRow{"Vehicle", EBuffType::Vehicle, 2.0f, 2.0f, 0},
                      WardenRow{"Capacity", EBuffType::PlayerCapacityUp, 3.0f, 0.0f, 3},
                      WardenRow{"CapacityTruncated", EBuffType::PlayerCapacityUp, 2.9f, 0.0f, 2},
                      WardenRow{"StageCapacity", EBuffType::PlayerStageCapacityUp, 2.9f, 0.0f, 2},
                      WardenRow{"WorldCapacity", EBuffType::PlayerWorldCapacityUp, 4.0f, 0.0f, 4},
                      WardenRow{"StageSpeedKeepsTheFraction", EBuffType::PlayerStageSpeedUp, 1.5f, 1.5f, 0},
                      WardenRow{"WorldSpeedKeepsTheFraction", EBuffType::PlayerWorldSpeedUp, 1.5f, 1.5f, 0},
                      WardenRow{"WorldSpeedZero", EBuffType::PlayerWorldSpeedUp, 0.0f, 0.0f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Three effects write to three separate parts of one capacity. If two of them shared a part, the
// later write would replace the earlier one and the sum would come out too small.
TEST_F(PlayableBuffSystemTest, TheCapacityPartsAreSeparate)
{
    rt();
    const int capacity = Capacity(Warden());
    const auto ride = Zuzeze::Buff::MakeBuffSystem(EBuffType::PlayerCapacityUp);
    const auto stage = Zuzeze::Buff::MakeBuffSystem(EBuffType::PlayerStageCapacityUp);
    const auto world = Zuzeze::Buff::MakeBuffSystem(EBuffType::PlayerWorldCapacityUp);
    ride->BuffOn(3.0f);
    stage->BuffOn(1.0f);
    world->BuffOn(2.0f);
    // 3 + 1 + 2 = 6 above the first reading; taking the 3 away leaves 1 + 2 = 3.
    EXPECT_EQ(Capacity(Warden()), capacity + 6);
    ride->BuffOff();
    EXPECT_EQ(Capacity(Warden()), capacity + 3) << "ending the ride part leaves the stage and world parts";
}

struct WorkerRow {
    const char* name;
    // Shared, because gtest copies parameter values and a unique_ptr could not be copied. The
    // effect is built when the rows are, before a test body runs.
    std::shared_ptr<PlayableBuffSystem> effect;
    float amount;
    float speed;
    int capacity;
};

class WorkerEffectTest : public PlayableBuffSystemTest, public ::testing::WithParamInterface<WorkerRow> {};

TEST_P(WorkerEffectTest, EveryListedWorkerGetsTheWholeNumber)
{
    const WorkerRow& row = GetParam();
    rt();
    // Two workers, so an effect that reached only the first entry of the list would fail.
    const WorkerList workers{Worker(), Worker()};
    // Both workers are built the same way, so the first one's readings serve as the starting point
    // for the pair.
    const float speed = Speed(*workers[0]);
    const int capacity = Capacity(*workers[0]);
    row.effect->BuffOn(workers, row.amount);
    for (const auto& worker : workers) {
        EXPECT_FLOAT_EQ(Speed(*worker), speed + row.speed);
        EXPECT_EQ(Capacity(*worker), capacity + row.capacity);
    }
    row.effect->BuffOff(workers);
    for (const auto& worker : workers) {
        EXPECT_FLOAT_EQ(Speed(*worker), speed);
        EXPECT_EQ(Capacity(*worker), capacity);
    }
    // An empty list: nothing to reach, nothing happens.
    row.effect->BuffOn(WorkerList{}, row.amount);
    // No expectation follows the two empty-list calls: the check is that they return normally.
    row.effect->BuffOff(WorkerList{});
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WorkerEffectTest,
    ::testing::Values(
        WorkerRow{"Speed", std::make_shared<Zuzeze::Buff::WorkerSpeedBuff>(EBuffType::WorkerSpeedUp), 2.7f, 2.0f, 0},
        WorkerRow{"StageSpeed", std::make_shared<Zuzeze::Buff::WorkerStageSpeedBuff>(EBuffType::WorkerStageSpeedUp),
                  1.5f, 1.0f, 0},
        WorkerRow{"WorldSpeed", std::make_shared<Zuzeze::Buff::WorkerWorldSpeedBuff>(EBuffType::WorkerWorldSpeedUp),
                  3.9f, 3.0f, 0},
        WorkerRow{"Capacity", std::make_shared<Zuzeze::Buff::WorkerCapacityBuff>(EBuffType::WorkerCapacityUp), 2.9f,
                  0.0f, 2},
        WorkerRow{"StageCapacity",
                  std::make_shared<Zuzeze::Buff::WorkerStageCapacityBuff>(EBuffType::WorkerStageCapacityUp), 1.0f, 0.0f,
                  1},
        WorkerRow{"WorldCapacity",
                  std::make_shared<Zuzeze::Buff::WorkerWorldCapacityBuff>(EBuffType::WorkerWorldCapacityUp), 4.5f, 0.0f,
                  4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayableBuffSystemTest, TheGuardComesOnlyWithCharges)
{
    rt();
    const auto world = Zuzeze::WorldManager::Instance().GetWorld();
    ASSERT_TRUE(world);
    // The guard is reached through the world, so both handles are asserted before the lines below
    // dereference them.
    ASSERT_TRUE(world->_guardJailer);
    const auto guard = Zuzeze::Buff::MakeBuffSystem(EBuffType::PrisonEventGuard);
    // Zero goes first, so the guard seen after the second call can only have come from its two
    // charges.
    guard->BuffOn(0.0f);
    EXPECT_FALSE(world->_guardJailer->game_object().active_self()) << "no charges, no guard";
    guard->BuffOn(2.0f);
    EXPECT_TRUE(world->_guardJailer->game_object().active_self());
    // Whoever calls the factory has to be ready for null, as a kind may exist in the enum and
    // still have no effect.
    EXPECT_EQ(Zuzeze::Buff::MakeBuffSystem(EBuffType::PlayerSpeedUp), nullptr) << "a kind without an effect";
}

}  // namespace
