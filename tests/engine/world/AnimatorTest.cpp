/*
 * Steps Animator one frame at a time and compares its state, normalized time, parameters and
 * events with values worked out from the frame length. The fixture puts an Animator and a Receiver
 * on one object, and the controller's event names reach the calls registered there. Entering a
 * state takes one animator phase and sets its start time; later phases add dt / length. The later
 * tests create or destroy animators from inside an event or a log hook, while the animators are
 * being stepped, and check that the others still get their turn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/world/Animator.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

// The frame length behind the expected times: 30 frames make 0.5 s.
constexpr double kDt = 1.0 / 60.0;

// Builds a new controller on each call, so a test may edit its own copy.
std::shared_ptr<AnimatorController> guard_controller() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Guard";
    c->parameters = {{"attack", AnimatorParamType::Trigger}, {"walk", AnimatorParamType::Bool},
                     {"mood", AnimatorParamType::Int}};
    AnimatorLayerDef base;
    base.name = "Base";
    base.default_state = "Idle";
    // Name, length in seconds, and whether the state loops.
    base.states = {{"Idle", 1.0f, true}, {"Walk", 0.5f, true}, {"Attack", 0.5f, false}, {"Sulk", 2.0f, false}};
    // Order counts, as the first transition that matches is taken. An empty source means any
    // state. Attack returns to Idle without a condition, once its normalized time reaches 1.
    base.transitions = {
        {"", "Attack", {{"attack", ConditionMode::If}}},
        {"Idle", "Walk", {{"walk", ConditionMode::If}}},
        {"Walk", "Idle", {{"walk", ConditionMode::IfNot}}},
        {"Attack", "Idle", {}, true, 1.0f},
        {"Idle", "Sulk", {{"mood", ConditionMode::Less, -1.0f}}},
    };
    // Event times are normalized: 0.5 in the 1 s Idle is frame 30, and 0.75 in the 0.5 s Attack is
    // 0.375 s after entry.
    base.events = {{"Idle", 0.5f, "OnStep"}, {"Attack", 0.75f, "OnHit"}};
    c->layers = {base};
    return c;
}

/// Counts the animation events it registered calls for.
struct Receiver : Behaviour {
    int steps = 0;
    int hits = 0;
    Receiver() {
        // The name has to equal the event name in the controller, since the call is looked up by
        // it.
        register_call<Receiver>("OnStep", &Receiver::step);
        register_call<Receiver>("OnHit", &Receiver::hit);
    }
    void step() { ++steps; }
    void hit() { ++hits; }
};

class AnimatorTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        rt();
        obj = create_object("Guard");
        anim = obj->add<Animator>();
        anim->set_controller(guard_controller());
        receiver = obj->add<Receiver>();
    }
    [[nodiscard]] std::string state() const { return anim->current_state_info().name; }
    [[nodiscard]] float nt() const { return anim->current_state_info().normalized_time; }
    Handle<GameObject> obj;
    Handle<Animator> anim;
    Handle<Receiver> receiver;
};

TEST_F(AnimatorTest, NormalizedTimeGrowsPastOneWithoutLimit) {
    EXPECT_EQ(state(), "Idle");
    EXPECT_EQ(nt(), 0.0f);
    // The event is crossed at 0.5 and 1.5 but not yet at 2.5, which gives two steps. The 30 frames
    // at double speed below add a full cycle and cross 2.5.
    run_frames(140);  // 2 1/3 cycles of the 1 s state
    EXPECT_TRUE(anim->current_state_info().is_name("Idle"));
    EXPECT_NEAR(nt(), 140 * kDt, 1e-4);
    EXPECT_NEAR(std::fmod(nt(), 1.0f), 1.0 / 3.0, 1e-3) << "callers take it mod 1";
    EXPECT_EQ(receiver->steps, 2) << "the looping event fires once per cycle crossed";

    anim->speed = 2.0f;
    run_frames(30);
    EXPECT_NEAR(nt(), 140 * kDt + 1.0, 1e-4);
    EXPECT_EQ(receiver->steps, 3);
}

TEST_F(AnimatorTest, ATriggerTakesItsTransitionOnceAndIsConsumed) {
    run_frames(10);
    anim->set_trigger("attack");
    EXPECT_TRUE(anim->get_bool("attack"));
    step();
    EXPECT_EQ(state(), "Attack");
    EXPECT_EQ(nt(), 0.0f) << "entry sets time 0";
    EXPECT_FALSE(anim->get_bool("attack")) << "the trigger is consumed";
    step();
    EXPECT_NEAR(nt(), kDt / 0.5, 1e-5) << "later phases add dt / length";
    // With the step before, 21 phases of 1/30 each put the time at 0.7, just short of the event at
    // 0.75.
    run_frames(20);
    EXPECT_EQ(state(), "Attack") << "a consumed trigger does not re-enter";
    EXPECT_EQ(receiver->hits, 0);
    EXPECT_TRUE(rt().run_until([&] { return state() == "Idle"; }, 30)) << "leaves at exit time 1";
    EXPECT_EQ(receiver->hits, 1) << "the event at 0.75 fired once on the way";
    run_frames(60);
    EXPECT_EQ(state(), "Idle") << "nothing sends it back to Attack";
}

TEST_F(AnimatorTest, ConditionsOnBoolsAndIntsPickTheFirstMatchingTransition) {
    anim->set_bool("walk", true);
    step();
    EXPECT_EQ(state(), "Walk");
    run_frames(5);
    EXPECT_EQ(state(), "Walk") << "a bool stays set, the state does not restart";
    EXPECT_NEAR(nt(), 5 * kDt / 0.5, 1e-5);
    anim->set_bool("walk", false);
    // Walk has no transition to Sulk, so both changes cannot act at once: the first step goes to
    // Idle, and the next one tests mood there.
    anim->set_int("mood", -3);
    step();
    EXPECT_EQ(state(), "Idle");
    step();
    EXPECT_EQ(state(), "Sulk");
    ASSERT_GE(anim->parameter_writes().size(), 3u);
    EXPECT_EQ(anim->parameter_writes().back().name, "mood");
    EXPECT_EQ(anim->get_int(Animator::string_to_hash("mood")), -3);
}

// A character set every frame for hours keeps only its latest writes, in
// order, the last one last: the record must not grow with the play.
TEST_F(AnimatorTest, TheWriteRecordKeepsTheLatestWritesAndStaysBoundedOverALongPlay) {
    constexpr int kWrites = 200000;
    std::size_t largest = 0;
    for (int i = 1; i <= kWrites; ++i) {
        // The size of the value is the number of the write, so gaps or reordering show up below.
        // Flipping the sign at multiples of 7 makes the sign part of what must be kept.
        anim->set_int("mood", i % 7 == 0 ? -i : i);
        // Measured after each write, so a record that overshoots and is trimmed later would be
        // caught too.
        largest = std::max(largest, anim->parameter_writes().size());
    }
    const auto& writes = anim->parameter_writes();
    EXPECT_LE(largest, 4096u) << "bounded whatever the number of writes";
    ASSERT_GE(writes.size(), 1000u) << "recent writes stay readable";
    EXPECT_EQ(writes.back().value, static_cast<float>(kWrites % 7 == 0 ? -kWrites : kWrites));
    for (std::size_t k = 1; k < writes.size(); ++k) {
        const int before = static_cast<int>(std::abs(writes[k - 1].value));
        const int after = static_cast<int>(std::abs(writes[k].value));
        ASSERT_EQ(after, before + 1) << "the kept writes are the latest, in order, none skipped";
    }
    EXPECT_EQ(anim->get_int("mood"), kWrites % 7 == 0 ? -kWrites : kWrites);
}

TEST_F(AnimatorTest, PlayTakesEffectInTheSimulationPhaseAndUnknownStatesAreRefused) {
    anim->play("Sulk", 0, 0.25f);
    EXPECT_EQ(state(), "Idle") << "not before the simulation phase";
    step();
    EXPECT_EQ(state(), "Sulk");
    // Exactly 0.25, because the phase that enters a state does not also advance it.
    EXPECT_EQ(nt(), 0.25f);
    anim->play("Nowhere");
    step();
    EXPECT_EQ(state(), "Sulk");
    EXPECT_TRUE(logged_fragment("Nowhere"));

    anim->set_enabled(false);
    const float before = nt();
    // Set while disabled, so it stays unconsumed. That gives rebind() a raised trigger to clear.
    anim->set_trigger("attack");
    run_frames(5);
    EXPECT_EQ(nt(), before) << "a disabled animator neither advances nor transitions";
    EXPECT_EQ(state(), "Sulk");

    anim->set_enabled(true);
    // Takes effect at once, unlike play(): the state is back to Idle before another step.
    anim->rebind();
    EXPECT_EQ(state(), "Idle");
    EXPECT_FALSE(anim->get_bool("attack")) << "rebind restores defaults";
}

TEST_F(AnimatorTest, WithoutTransitionDataATriggerOrAChangedValueReentersAtZero) {
    auto bare = create_object("Logo")->add<Animator>();
    bare->play("Logo");
    // The first frame enters the state at 0 and the other 30 advance it, giving 0.5.
    run_frames(31);
    EXPECT_EQ(bare->current_state_info().name, "Logo");
    EXPECT_NEAR(bare->current_state_info().normalized_time, 30 * kDt, 1e-5) << "default length 1 s";

    // Writing the value the parameter already has does not re-enter the state, so the time goes on
    // to 31/60.
    bare->set_bool("IsOpen", false);  // unchanged from the default
    step();
    EXPECT_GT(bare->current_state_info().normalized_time, 0.5f);
    bare->set_bool("IsOpen", true);
    step();
    EXPECT_EQ(bare->current_state_info().normalized_time, 0.0f);
    bare->set_trigger("Stamp");
    step();
    // The time was 0 before the trigger, so two plain steps would reach 2 * kDt. A result of one
    // kDt shows that the first step re-entered the state.
    step();
    EXPECT_NEAR(bare->current_state_info().normalized_time, kDt, 1e-6);
}

TEST_F(AnimatorTest, FireEventHookCallsTheNamedMethodNow) {
    anim->fire_event("OnHit");
    anim->fire_event("OnHit");
    // No frame was stepped, so both calls were made inside fire_event.
    EXPECT_EQ(receiver->hits, 2);
    anim->fire_event("NoSuchCall");
    EXPECT_TRUE(logged_fragment("NoSuchCall"));
}


/// Ends an object at once from inside an animation event: the hit that
/// finishes a prisoner removes it, or the one walking behind it.
struct Finisher : Behaviour {
    Handle<GameObject> victim;
    Finisher() { register_call<Finisher>("OnStep", &Finisher::finish); }
    void finish() { destroy_immediate(victim.get()); }
    void visit_refs(RefVisitor& v) override { v(victim); }
};

TEST_F(AnimatorTest, AnEventMayDestroyItsOwnOrALaterAnimatorAtOnce) {
    // Each case: which object the first animator's event destroys.
    for (const bool own : {true, false}) {
        SCOPED_TRACE(own ? "own object" : "a later animator's object");
        auto first = create_object("First");
        first->add<Animator>()->set_controller(guard_controller());
        auto second = create_object("Second");
        second->add<Animator>()->set_controller(guard_controller());
        auto second_receiver = second->add<Receiver>();
        // The first animator was made first and is stepped first. Its event therefore removes
        // either the animator being stepped or one whose turn is still to come in the same phase.
        first->add<Finisher>()->victim = own ? first : second;

        run_frames(40);  // the Idle event at 0.5 fires in frame 30
        EXPECT_FALSE(own ? first : second) << "the event destroyed it";
        EXPECT_TRUE(own ? second : first);
        if (own) {
            // One step in 40 frames means that the event in frame 30 was not lost when the first
            // object went away.
            EXPECT_EQ(second_receiver->steps, 1) << "the later animator still ran that frame";
        }
    }
}

}  // namespace

namespace {

/// On every step event: destroys the animator it made last time and makes a new one.
struct Spawner : Behaviour {
    Handle<GameObject> made;
    int spawned = 0;
    Spawner() { register_call<Spawner>("OnStep", &Spawner::spawn); }
    void spawn() {
        // The handle is empty on the first event, when there is nothing to destroy yet.
        if (made) destroy_immediate(made.get());
        made = create_object("Spawned " + std::to_string(++spawned));
        made->add<Animator>()->set_controller(guard_controller());
    }
    void visit_refs(RefVisitor& v) override { v(made); }
};

TEST_F(AnimatorTest, AnAnimatorMadeByAnEventRunsFromTheNextFrameAcrossManyFrames) {
    // Shares the object with the Receiver, and both registered OnStep, so one event has to reach
    // both.
    auto spawner = obj->add<Spawner>();
    // Frames 30, 90 and 150 each drop one animator and add one while the
    // animators are being stepped.
    for (const int step : {1, 2, 3}) {
        SCOPED_TRACE(step);
        // 36 frames end 6 after the event in frame 30, and 60 more end 6 after the next one, so
        // the same time is expected in each round.
        run_frames(step == 1 ? 36 : 60);
        ASSERT_EQ(spawner->spawned, step);
        ASSERT_TRUE(spawner->made);
        auto made = spawner->made->get<Animator>();
        ASSERT_NE(made, nullptr);
        EXPECT_NEAR(made->current_state_info().normalized_time, 6 * kDt, 1e-5)
            << "made in frame " << (30 + 60 * (step - 1)) << ", stepped from the next one";
        EXPECT_EQ(receiver->steps, step);
    }
}

}  // namespace

namespace {

/// A door whose controller lists no parameters: each one is made by the
/// first write to it, which may come long after the state was entered.
std::shared_ptr<AnimatorController> door_controller() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Door";
    AnimatorLayerDef base;
    base.name = "Base";
    base.default_state = "Idle";
    base.states = {{"Idle", 1.0f, true}, {"Open", 1.0f, true}, {"Shut", 1.0f, false}};
    base.transitions = {
        {"Idle", "Open", {{"open", ConditionMode::If}}},
        {"Open", "Shut", {{"count", ConditionMode::Greater, 2.0f}, {"shut", ConditionMode::If}}},
    };
    c->layers = {base};
    return c;
}

TEST_F(AnimatorTest, AParameterWrittenFirstAfterTheStateWasEnteredIsSeenByItsTransitions) {
    anim->set_controller(door_controller());
    run_frames(3);  // the transitions out of Idle were looked at with no parameter at all
    anim->set_float("noise", 1.0f);
    step();
    EXPECT_EQ(state(), "Idle") << "an unrelated new parameter takes nothing";
    anim->set_trigger("open");
    step();
    EXPECT_EQ(state(), "Open");
    EXPECT_FALSE(anim->get_bool("open")) << "the trigger made after entry is consumed";

    anim->set_int("count", 3);
    run_frames(2);
    // count is 3 and passes, but shut does not exist yet and counts as not set.
    EXPECT_EQ(state(), "Open") << "one of the two conditions reads a parameter nobody wrote";
    anim->set_trigger("shut");
    step();
    EXPECT_EQ(state(), "Shut");
    EXPECT_FALSE(anim->get_bool("shut"));
    // Taking a transition consumes its triggers and leaves other parameters as they were.
    EXPECT_EQ(anim->get_int("count"), 3);
}

// A game hook on the log may end the object that wrote the line: the
// warning about a transition to a state the controller lacks is written in
// the middle of the animator's phase, which must not go on with it.
TEST_F(AnimatorTest, ALogHookMayDestroyTheAnimatorWarningOfAnUnknownState) {
    auto broken = guard_controller();
    // Placed ahead of the valid Attack transition with the same trigger, so the unknown state is
    // tried first and the warning is written.
    broken->layers[0].transitions.insert(broken->layers[0].transitions.begin(),
                                         {"", "Nowhere", {{"attack", ConditionMode::If}}});
    anim->set_controller(broken);
    // Made after the fixture's object, so its turn comes after the animator that the hook
    // destroys.
    auto later = create_object("Later");
    auto later_anim = later->add<Animator>();
    later_anim->set_controller(guard_controller());
    int warned = 0;
    log().add_message_hook([&](const std::string& text, const std::string&, LogType) {
        // The hook sees other log lines too, and must act only on this warning.
        if (text.find("unknown state 'Nowhere'") == std::string::npos) return;
        ++warned;
        destroy_immediate(obj);
    });
    // These 5 frames and the single step below make up the 6 * kDt expected of the later animator.
    run_frames(5);
    anim->set_trigger("attack");
    step();
    EXPECT_EQ(warned, 1);
    EXPECT_FALSE(obj) << "the hook destroyed it";
    EXPECT_NEAR(later_anim->current_state_info().normalized_time, 6 * kDt, 1e-5)
        << "the later animator still ran that frame";
}

}  // namespace
