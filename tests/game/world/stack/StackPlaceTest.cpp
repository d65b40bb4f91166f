// Piles and throw places with the shipped warden: the pick-up interval and
// the carrying limit from remote configuration, frame by frame, the stop at
// the limit until the warden steps off and on again, and the rolls thrown
// one by one.

#include "game/world/stack/StackPlace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Layers.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/stack/StackTestItems.h"
#include "game/world/stack/ThrowPlace.h"
#include "support/game/GameTest.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector3;
using Zuzeze::Common::StackPlace;
using Zuzeze::Common::ThrowPlace;
using Zuzeze::Playable::PlayableCharacter;

// Twelve units along x separate the two spots, far more than the 2-unit trigger boxes built at
// kPile, so a move from one to the other is a clear enter or exit.
constexpr Vector3 kPile{6.0f, 0.0f, -5.0f};
constexpr Vector3 kAside{-6.0f, 0.0f, -5.0f};

engine::LayerMask WardenMask() { return engine::LayerMask::of_layer(engine::Layers::name_to_layer("Playable")); }

class StackPlaceTest : public testsupport::GameTest {
protected:
    // The interval is handed over as text in milliseconds: "200" becomes a StackDelay of 0.2 s.
    // Both values are set in the constructor so that they are in place before SetUp calls rt().
    explicit StackPlaceTest(const char* interval = "200")
    {
        set_remote_default("TP_ST_AM", "5");
        set_remote_default("TP_ST_DR", interval);
    }

    void SetUp() override
    {
        rt();
        warden = PlayableCharacter::Instance();
        ASSERT_TRUE(warden);
        MoveWarden(kAside);
    }

    /// A pile at kPile holding `items` dishes, picked up by the warden.
    Handle<StackPlace> MakePile(int items)
    {
        Handle<GameObject> obj = engine::create_object("Pile");
        obj->transform().set_position(kPile);
        Handle<StackPlace> pile = obj->add<StackPlace>();
        pile->_layerMask = WardenMask();
        pile->_spawnTr = obj->create_child("PileTop");
        Handle<engine::BoxCollider> area = obj->add<engine::BoxCollider>();
        area->set_is_trigger(true);
        area->set_size({2.0f, 2.0f, 2.0f});
        pile->SetStacker(warden);
        for (int k = 1; k <= items; ++k) {
            pile->GetItem(stacktest::MakeFood("Food_" + std::to_string(k)));
        }
        step();  // the pile starts
        return pile;
    }

    void MoveWarden(Vector3 to) { warden->transform().set_position(to); }

    [[nodiscard]] int Carried() const { return warden->StackingSystem().CurrentCount(); }

    /// The frames in which the warden's column grew, over `seconds`.
    std::vector<int> PickUpFrames(double seconds)
    {
        // Seconds become frames at 60 a second, so 3.0 watches 180 frames. A fall of the count
        // would be noted too, and two items in one frame would give one entry; the size equals the
        // items taken as long as at most one arrives per frame and nothing is put down meanwhile.
        std::vector<int> frames;
        int last = Carried();
        const int end = engine::time::frame_count() + static_cast<int>(seconds * 60.0);
        while (engine::time::frame_count() < end) {
            step();
            if (Carried() != last) {
                frames.push_back(engine::time::frame_count());
                last = Carried();
            }
        }
        return frames;
    }

    Handle<PlayableCharacter> warden;
};

struct IntervalCase {
    const char* name;
    friend void PrintTo(const IntervalCase& c, std::ostream* os) { *os << c.name; }
    const char* interval;  ///< "TP_ST_DR"
    double seconds;
    // Expected gap between two pick-ups: 0.2 s * 60 = 12 frames, while an interval of 0 still
    // takes one frame per item.
    int framesApart;
};

class StackPlaceIntervalTest : public StackPlaceTest, public ::testing::WithParamInterface<IntervalCase> {
protected:
    // GetParam() can be used this early because GoogleTest sets the parameter before it constructs
    // the fixture.
    StackPlaceIntervalTest() : StackPlaceTest(GetParam().interval) {}
};

// Follows the counts through the limit of 5: of 8 items 5 are taken and 3 stay. One put down
// leaves 4 carried, and the free place is filled after a new entry, which ends at 5 carried and 2
// in the pile.
TEST_P(StackPlaceIntervalTest, AStandingWardenTakesOneItemPerIntervalUpToTheLimitThenStops)
{
    ASSERT_EQ(warden->StackingSystem().MaxStack(), 5) << "TP_ST_AM";
    const Handle<StackPlace> pile = MakePile(8);
    EXPECT_NEAR(StackPlace::StackDelay(), GetParam().seconds, 1e-9);
    MoveWarden(kPile);
    // Five pick-ups 12 frames apart span 48 frames, so the 180 watched here leave ample room for
    // an unwanted sixth to show up.
    const std::vector<int> frames = PickUpFrames(3.0);
    ASSERT_EQ(frames.size(), 5u) << "the sixth pick-up does not happen";
    // Comparing neighbours leaves the delay between entering and the first pick-up open.
    for (std::size_t i = 1; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i] - frames[i - 1], GetParam().framesApart) << "pick-up " << i;
    }
    EXPECT_EQ(pile->CurrentCount(), 3);
    EXPECT_FALSE(pile->IsPickingUp()) << "the pick-up ended at the limit";

    // One item less, still standing: nothing more comes.
    const Handle<GameObject> bin = engine::create_object("Bin");
    ASSERT_TRUE(warden->StackingSystem().StackDown(bin, bin, Zuzeze::Common::EType::Restaurant, true));
    EXPECT_TRUE(PickUpFrames(1.0).empty());
    // Off and on again: the pick-up starts again.
    MoveWarden(kAside);
    // Frames must run while the warden is away: moving off and straight back between two steps
    // would show the pile neither an exit nor a new entry.
    run_frames(3);
    MoveWarden(kPile);
    EXPECT_EQ(PickUpFrames(1.0).size(), 1u);
    EXPECT_EQ(Carried(), 5);
    EXPECT_EQ(pile->CurrentCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Intervals, StackPlaceIntervalTest,
                         ::testing::Values(IntervalCase{"Ms200", "200", 0.2, 12}, IntervalCase{"Ms0", "0", 0.0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StackPlaceTest, TheLastItemTakenLeavesAnEmptyPileWithItsMarkerAtTheStartAndItemsStayWherePut)
{
    const Handle<StackPlace> pile = MakePile(0);
    const float start = pile->_spawnTr->transform().position().y;
    const auto first = stacktest::MakeFood("Dish_1");
    const auto second = stacktest::MakeFood("Dish_2");
    pile->GetItem(first);
    pile->GetItem(second);
    pile->GetItem(first);
    EXPECT_EQ(pile->CurrentCount(), 2) << "the same dish twice keeps one entry";
    EXPECT_TRUE(logged("StackPlace GetItem Dish_1"));
    // Two entries of 0.3 each put the marker 0.6 above its start; the repeated first dish must not
    // add another 0.3.
    EXPECT_NEAR(pile->_spawnTr->transform().position().y, start + 2.0f * stacktest::kItemHeight, 1e-5f);
    EXPECT_NEAR(first->transform().position().y, start, 1e-5f) << "the first dish keeps its height";
    EXPECT_NEAR(second->transform().position().y, start + stacktest::kItemHeight, 1e-5f);

    MoveWarden(kPile);
    run_for(1.0);
    EXPECT_EQ(Carried(), 2);
    EXPECT_EQ(pile->CurrentCount(), 0);
    EXPECT_NEAR(pile->_spawnTr->transform().position().y, start, 1e-5f);
    // With 2 of 5 carried the limit is not reached, so the pick-up keeps running on the empty
    // pile. The dish added next is taken without the warden stepping off; 0.5 s covers two
    // intervals of 0.2 s.
    EXPECT_TRUE(pile->IsPickingUp()) << "an empty pile is looked at again";
    pile->GetItem(stacktest::MakeFood("Dish_3"));
    run_for(0.5);
    EXPECT_EQ(Carried(), 3);
}

TEST_F(StackPlaceTest, AThrowPlaceTakesTheWardensRollsOneByOneAndEndsAfterTheFirstEmptyTry)
{
    std::vector<Handle<stacktest::Roll>> rolls;
    for (int k = 1; k <= 3; ++k) {
        rolls.push_back(stacktest::MakeRoll("Roll_" + std::to_string(k)));
        warden->StackingSystem().StackUp(rolls.back());
    }
    // The dish goes on last, so it lies above the rolls and the throw place has to reach past it
    // to find them.
    warden->StackingSystem().StackUp(stacktest::MakeFood("Dish"));
    run_for(0.5);
    Handle<GameObject> obj = engine::create_object("ThrowPlace");
    obj->transform().set_position(kPile);
    Handle<ThrowPlace> place = obj->add<ThrowPlace>();
    place->_layerMask = WardenMask();
    place->_targetTr = obj->create_child("Target");
    Handle<engine::BoxCollider> area = obj->add<engine::BoxCollider>();
    area->set_is_trigger(true);
    area->set_size({2.0f, 2.0f, 2.0f});
    step();

    MoveWarden(kPile);
    std::vector<int> frames;
    int carried = Carried();
    // 90 frames are 1.5 s: the three throws span 30 of them, the try without a roll follows 15
    // later, and time is left for the last roll to land.
    for (int frame = 0; frame < 90; ++frame) {
        step();
        if (Carried() != carried) {
            frames.push_back(engine::time::frame_count());
            carried = Carried();
        }
    }
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1] - frames[0], 15) << "every 0.25 s";
    EXPECT_EQ(frames[2] - frames[1], 15);
    EXPECT_EQ(Carried(), 1) << "the dish stays";
    EXPECT_FALSE(place->IsThrowing()) << "ended after the first try without a roll";
    for (const auto& roll : rolls) {
        // Return hides the roll, but its counter can still be read; exactly 1 rules out a second
        // return.
        EXPECT_EQ(roll->returns, 1) << roll->name() << " went back on landing";
        EXPECT_EQ(roll->game_object().parent(), place->_targetTr.get());
    }
}

TEST_F(StackPlaceTest, AThrowPlaceEnteredByAColliderWithoutACharacterSaysSoAndEnds)
{
    Handle<GameObject> obj = engine::create_object("ThrowPlace");
    obj->transform().set_position(kPile);
    Handle<ThrowPlace> place = obj->add<ThrowPlace>();
    place->_layerMask = WardenMask();
    Handle<engine::BoxCollider> area = obj->add<engine::BoxCollider>();
    area->set_is_trigger(true);
    Handle<GameObject> stray = engine::create_object("Stray");
    // The layer lets the stray through the mask, yet it carries a collider and no character, which
    // is the case the throw has to give up on.
    stray->set_layer(engine::Layers::name_to_layer("Playable"));
    stray->transform().set_position(kPile);
    stray->add<engine::BoxCollider>();
    run_frames(3);
    EXPECT_TRUE(logged(std::string("[Kavendro.ThrowPlace.Co_Throw] ") + ThrowPlace::NO_CHARACTER));
    EXPECT_FALSE(place->IsThrowing());
}

}  // namespace
