/*
 * Moves small sphere colliders in and out of a door's trigger box and checks how the door counts
 * them, opens and closes. Place only sets a position; the step after it lets the door notice the
 * enter or exit, change its count and set the animator's "IsOpen" flag, from which the controller
 * built here switches state. Checks therefore come after a step, and two moves without one between
 * them would count as a single change. The last test needs no walkers and builds its own runtime
 * around a door that has no animator.
 */
#include "game/world/trigger/DoorTrigger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/world/Animator.h"
#include "engine/world/AnimatorController.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/SphereCollider.h"
#include "game/world/StageTest.h"

namespace {

using Zuzeze::Trigger::DoorTrigger;

constexpr int kWalker = 8;  // the layer the door counts
constexpr int kProp = 3;    // a layer it ignores
const engine::Vector3 kInside{0.0f, 0.0f, 0.0f};
const engine::Vector3 kOutside{10.0f, 0.0f, 0.0f};

// Closed and Open, switched by "IsOpen".
std::shared_ptr<const engine::AnimatorController> DoorController()
{
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Door";
    controller->parameters.push_back({"IsOpen", engine::AnimatorParamType::Bool});
    engine::AnimatorLayerDef layer;
    layer.name = "Base";
    layer.default_state = "Closed";
    layer.states = {{"Closed", 0.5f}, {"Open", 0.5f}};
    // The transitions depend on the flag alone, one for each direction, so the state can follow
    // the flag within the frame, as FrameByFrame expects.
    layer.transitions.push_back({"Closed", "Open", {{"IsOpen", engine::ConditionMode::If}}});
    layer.transitions.push_back({"Open", "Closed", {{"IsOpen", engine::ConditionMode::IfNot}}});
    controller->layers.push_back(layer);
    return controller;
}

// Quarter-second frames: the door closes on the fourth frame after the last
// one left.
class DoorTriggerTest : public stagetest::StageTest {
protected:
    // 0.25 s cuts the one-second closing delay into four whole frames and is exact in binary, so
    // rounding cannot shift the closing frame.
    DoorTriggerTest() { config.frame_dt = 0.25; }

    void SetUp() override
    {
        auto object = Make("Door");
        auto box = object->add<engine::BoxCollider>();
        box->set_is_trigger(true);
        box->set_size({2.0f, 2.0f, 2.0f});
        animator = object->add<engine::Animator>();
        animator->set_controller(DoorController());
        door = object->add<DoorTrigger>();
        door->_layerMask = engine::LayerMask::of_layer(kWalker);
        door->_doorAnimator = animator;
        a = Walker("A", kWalker);
        b = Walker("B", kWalker);
        // One frame with both walkers outside lets the door start before the first enter.
        step();
    }

    engine::Handle<engine::SphereCollider> Walker(const std::string& name, int layer)
    {
        auto object = Make(name);
        object->set_layer(layer);
        object->transform().set_position(kOutside);
        auto collider = object->add<engine::SphereCollider>();
        // With this radius a walker at kInside lies wholly within the 2-unit box.
        collider->set_radius(0.1f);
        return collider;
    }

    static void Place(const engine::Handle<engine::SphereCollider>& who, engine::Vector3 where)
    {
        who->transform().set_position(where);
    }

    [[nodiscard]] bool IsOpen() const { return animator->get_bool(DoorTrigger::IS_OPEN()); }

    engine::Handle<engine::Animator> animator;
    engine::Handle<DoorTrigger> door;
    engine::Handle<engine::SphereCollider> a;
    engine::Handle<engine::SphereCollider> b;
};

struct Frame {
    const char* move;  // "A+" enters, "A-" leaves, "" stays
    bool open;
    int count;
};

// In the first row B leaves on frame 3 and the door closes on frame 7. A then leaves on frame 9,
// which would close it on frame 13, but B enters on frame 11 and ends that wait, so it stays open
// until B leaves on frame 17 and closes on frame 21.
TEST_F(DoorTriggerTest, FrameByFrame)
{
    const std::vector<Frame> frames = {
        {"A+", true, 1}, {"B+", true, 2}, {"A-", true, 1},  // two in, one out: still open
        {"B-", true, 0}, {"", true, 0},   {"", true, 0},  {"", true, 0},
        {"", false, 0},                                      // 1 s after the last left
        {"A+", true, 1}, {"A-", true, 0}, {"", true, 0},
        {"B+", true, 1},                                     // within the second: no close
        {"", true, 1},   {"", true, 1},   {"", true, 1},  {"", true, 1}, {"", true, 1},
        {"B-", true, 0}, {"", true, 0},   {"", true, 0},  {"", true, 0}, {"", false, 0},
    };
    int index = 0;
    for (const Frame& f : frames) {
        const std::string move = f.move;
        if (!move.empty()) {
            Place(move[0] == 'A' ? a : b, move[1] == '+' ? kInside : kOutside);
        }
        step();
        EXPECT_EQ(IsOpen(), f.open) << "frame " << index << " (" << move << ")";
        EXPECT_EQ(door->CurrentCount(), f.count) << "frame " << index << " (" << move << ")";
        EXPECT_EQ(animator->current_state_info().is_name("Open"), f.open) << "frame " << index;
        ++index;
    }
}

TEST_F(DoorTriggerTest, TheColliderThatEnteredLastStaysTheTargetWhenItLeaves)
{
    Place(a, kInside);
    step();
    Place(b, kInside);
    step();
    EXPECT_EQ(door->TargetCollider, b);
    Place(b, kOutside);
    step();
    // The target is set on entering; leaving neither clears it nor hands it back to A, who is
    // still inside.
    EXPECT_EQ(door->TargetCollider, b);
}

TEST_F(DoorTriggerTest, ACollidersOutsideTheMaskNeitherOpenNorClose)
{
    Place(a, kInside);
    step();
    const auto prop = Walker("Crate", kProp);
    Place(prop, kInside);
    step();
    EXPECT_EQ(door->TargetCollider, a);
    EXPECT_EQ(door->CurrentCount(), 1);
    Place(a, kOutside);
    step();
    // The four frames of the closing delay, counted from the step in which A left.
    run_for(1.0);
    EXPECT_FALSE(IsOpen()) << "the crate inside does not hold the door";
    Place(prop, kOutside);
    step();
    Place(prop, kInside);
    step();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(door->TargetCollider, a);
}

// Enters and exits need not pair up: a walker that came in on an ignored
// layer and leaves on a counted one exits without having entered. The count
// stays at 0, so the next visitor still closes the door behind it.
TEST_F(DoorTriggerTest, AnUnpairedExitLeavesTheCountAtZero)
{
    const auto odd = Walker("Odd", kProp);
    Place(odd, kInside);
    step();
    odd->game_object().set_layer(kWalker);
    Place(odd, kOutside);
    step();
    EXPECT_EQ(door->CurrentCount(), 0);
    // An exit that takes nobody off the count must not start the closing wait either.
    EXPECT_FALSE(door->IsClosing());
    Place(a, kInside);
    step();
    Place(a, kOutside);
    step();
    run_for(1.0);
    EXPECT_FALSE(IsOpen());
}

TEST(DoorTriggerContent, ADoorWithoutAnimatorIsReported)
{
    // Both directories are declared before the runtime, so they are destroyed after it and exist
    // for as long as it runs.
    testsupport::TempDir data;
    testsupport::TempDir content;
    engine::Config config;
    config.persistent_dir = data.path();
    config.content_root = content.path();
    engine::Runtime runtime(config);
    runtime.boot();
    auto object = runtime.create_object("Gate");
    object->add<DoorTrigger>();
    // The report comes by the door's first frame. Its Korean text says that no door animator is
    // set and ends with the object's name, so the faulty door can be found.
    runtime.step();
    EXPECT_TRUE(runtime.log().contains_fragment("문 애니메이터가 설정되어 있지 않습니다: Gate"));
}

}  // namespace
