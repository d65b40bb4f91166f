/*
 * Drives timeline directors, particle emitters, clip players and audio sources through frame steps
 * and compares the time they have gathered with the number of frames they should have run.
 * director() makes an idle director on an object of its own, and after() turns a frame count into
 * seconds. Several tests use a director three frames long as a trigger: its stopped callback runs
 * inside the third step and there starts, creates or destroys components, or throws. Others let
 * components fall idle between runs, or create and destroy them in bulk, and then check that time
 * goes on from the right value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/world/AudioSource.h"
#include "engine/world/ClipPlayer.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/TimelineDirector.h"
#include "engine/world/WorldRegistry.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

// The data simulation visits clip players, directors, emitters and sources
// only while they may have work; these cases start, stop, create and destroy
// them around and inside that walk and check each still advances exactly as
// one visited every frame would.
class WorldSimulationTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { rt(); }

    // The director comes back idle; its time stands still until a test calls play() or otherwise
    // starts it.
    Handle<TimelineDirector> director(const std::string& name, double duration) {
        auto d = create_object(name)->add<TimelineDirector>();
        d->duration = duration;
        return d;
    }
    /// Seconds of scaled time `frames` steps add.
    static double after(int frames) { return frames * static_cast<double>(time::delta_time()); }
};

// after() multiplies the frame delta the engine reports, not a literal 1/60, so a rounded delta
// does not use up this tolerance and it can be this tight.
constexpr double kTol = 1e-9;
// Three frames at 1/60 s: a director of this length stops on its third step.
constexpr double kThreeFrames = 0.05;

TEST_F(WorldSimulationTest, TicksFollowCreationOrderWhateverOrderTheyWereStartedIn) {
    std::vector<Handle<TimelineDirector>> ds;
    std::vector<int> stops;
    for (int i = 0; i < 5; ++i) {
        ds.push_back(director("Cut" + std::to_string(i), kThreeFrames));
        // i is captured by value, so an entry in stops names the director by its place in creation
        // order.
        ds.back()->stopped.add([&stops, i](TimelineDirector&) { stops.push_back(i); });
    }
    // Two of them have been started and stopped before: they went idle and
    // start again later than the others.
    ds[1]->play();
    ds[3]->play();
    run_frames(1);
    ds[1]->stop();
    ds[3]->stop();
    run_frames(2);
    // Drops whatever the two stop() calls above may have recorded, so the list holds just the run
    // that follows.
    stops.clear();

    // stop() put directors 1 and 3 back to time 0, so all five have three frames to go and end in
    // the same step, which is what makes the order of their events comparable. Had those two kept
    // their earlier frame, they would end one step sooner and the list would not be empty after
    // two frames.
    for (int i : {4, 3, 1, 0, 2}) ds[static_cast<std::size_t>(i)]->play();
    run_frames(2);
    EXPECT_TRUE(stops.empty());
    step();
    EXPECT_EQ(stops, (std::vector<int>{0, 1, 2, 3, 4})) << "stopped events come in creation order";
}

TEST_F(WorldSimulationTest, ACallbackMayStartCreateOrDestroyOthersMidWalk) {
    auto early = director("Early", 10.0);  // idle, started by the callback
    auto earlier = director("Earlier", 10.0);  // the same
    auto before = director("Before", 10.0);    // running ahead of the trigger
    auto trigger = director("Trigger", kThreeFrames);
    auto doomed = director("Doomed", 10.0);
    auto steady = director("Steady", 10.0);
    auto late = director("Late", 10.0);  // idle, started by the callback
    auto sparks = create_object("Sparks")->add<ParticleEmitter>();
    Handle<TimelineDirector> spawned;
    // Runs during the third step, with the walk standing at Trigger. Early and Earlier were
    // created before it, Doomed, Steady and Late after it, so the changes fall on both sides of
    // the current place.
    trigger->stopped.add([&](TimelineDirector&) {
        early->play();
        earlier->play();
        destroy_immediate(doomed->game_object_handle());
        late->play();
        sparks->play();
        auto obj = create_object("Spawned");
        // Held inactive until the duration and play_on_create are set, since here it is the
        // activation that starts the director.
        obj->set_active(false);
        spawned = obj->add<TimelineDirector>();
        spawned->duration = 10.0;
        spawned->play_on_create = true;
        obj->set_active(true);
    });
    before->play();
    trigger->play();
    doomed->play();
    steady->play();

    run_frames(3);
    EXPECT_FALSE(trigger->is_playing());
    EXPECT_FALSE(doomed) << "destroyed from the callback, before its own tick";
    EXPECT_NEAR(steady->time(), after(3), kTol) << "the walk goes on past the changes";
    EXPECT_NEAR(before->time(), after(3), kTol) << "ticked once, not again after the list grew ahead of it";
    ASSERT_TRUE(spawned);
    // Started in the middle of the third step, these four must not gain that step's time,
    // whichever side of the trigger they stand on. The comparison with 0.0 can be exact because
    // nothing has been added yet.
    for (auto* d : {early.get(), earlier.get(), late.get(), spawned.get()}) {
        EXPECT_TRUE(d->is_playing()) << d->game_object().name();
        EXPECT_EQ(d->time(), 0.0) << d->game_object().name();
    }
    EXPECT_TRUE(sparks->is_playing());

    // This makes seven steps for those that ran from the start, and four for those started during
    // the third.
    run_frames(4);
    EXPECT_NEAR(steady->time(), after(7), kTol);
    EXPECT_NEAR(before->time(), after(7), kTol);
    for (auto* d : {early.get(), earlier.get(), late.get(), spawned.get()})
        EXPECT_NEAR(d->time(), after(4), kTol) << d->game_object().name();
    EXPECT_NEAR(sparks->time(), after(4), kTol);
}

TEST_F(WorldSimulationTest, ACallbackMayDestroyItsOwnComponentAndTheNextOne) {
    auto first = director("First", kThreeFrames);
    auto second = director("Second", kThreeFrames);
    auto third = director("Third", 10.0);
    auto burst = create_object("Burst")->add<ParticleEmitter>();
    // Second is due to end in this same step and comes right after First, so the walk has to get
    // past both the component it is in and the one it would visit next. Burst adds the loss of a
    // component of another type.
    first->stopped.add([&](TimelineDirector&) {
        destroy_immediate(first->game_object_handle());
        destroy_immediate(second->game_object_handle());
        destroy_immediate(burst->game_object_handle());
    });
    first->play();
    second->play();
    third->play();
    burst->play();
    run_frames(3);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_FALSE(burst);
    // Third must still get its tick in the very step that destroyed the two directors before it.
    EXPECT_NEAR(third->time(), after(3), kTol);
    run_frames(2);
    EXPECT_NEAR(third->time(), after(5), kTol);
}

TEST_F(WorldSimulationTest, AThrowingTickIsLoggedUnderItsComponentAndTheWalkGoesOn) {
    auto thrower = director("Thrower", kThreeFrames);
    auto next = director("Next", 10.0);
    auto sparks = create_object("Sparks")->add<ParticleEmitter>();
    thrower->stopped.add([&](TimelineDirector&) {
        // play() comes before the throw, so the start has to survive the exception. The emitter
        // counts from the step after, which makes 2 frames by the end of the test.
        sparks->play();
        throw std::runtime_error("cut went wrong");
    });
    thrower->play();
    next->play();
    run_frames(3);
    std::vector<LogLine> thrown;
    for (const LogLine& l : log().lines())
        if (l.type == LogType::Exception) thrown.push_back(l);
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_NE(thrown[0].text.find("cut went wrong"), std::string::npos) << thrown[0].text;
    // The message of the exception is found in text, while stack names the type of component whose
    // tick threw.
    EXPECT_EQ(thrown[0].stack, "at engine::TimelineDirector.TimelineDirector");
    EXPECT_FALSE(thrower->is_playing());
    EXPECT_NEAR(next->time(), after(3), kTol);
    run_frames(2);
    EXPECT_NEAR(next->time(), after(5), kTol);
    EXPECT_NEAR(sparks->time(), after(2), kTol);
}

TEST_F(WorldSimulationTest, ComponentsStartedAgainAfterGoingIdleAdvanceAgain) {
    auto obj = create_object("Props");
    auto emitter = obj->add<ParticleEmitter>();
    auto burst = obj->add<ParticleEmitter>();
    burst->main.loop = false;
    burst->main.duration = static_cast<float>(kThreeFrames);
    auto player = obj->add<ClipPlayer>();
    player->add_clip({"Wave", static_cast<float>(kThreeFrames), false});
    auto d = obj->add<TimelineDirector>();
    d->duration = 10.0;

    // A round has 4 running frames and 3 idle ones. The director is paused and keeps its time, so
    // its first check reads 2 + 4 * round frames: 2, 6 and 10. The emitter is stopped instead and
    // starts from 0 again, so it reads 2 in all three rounds.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        emitter->play(false);
        burst->play(false);
        ASSERT_TRUE(player->play("Wave"));
        d->play();
        run_frames(2);
        EXPECT_NEAR(emitter->time(), after(2), kTol);
        EXPECT_TRUE(burst->is_playing());
        EXPECT_TRUE(player->is_playing());
        EXPECT_NEAR(d->time(), after(2 + 4 * round), kTol) << "a paused director resumes from its time";
        step();
        EXPECT_FALSE(burst->is_playing()) << "ends on its own";
        EXPECT_FALSE(player->is_playing()) << "ends on its own";
        // A fourth frame for the emitter and the director; burst and player ended in the one
        // before.
        step();
        emitter->stop(false);
        d->pause();
        EXPECT_NEAR(d->time(), after(4 + 4 * round), kTol);
        run_frames(3);  // idle long enough to drop out of the walk
        EXPECT_NEAR(d->time(), after(4 + 4 * round), kTol);
    }
    d->stop();
    d->play();
    run_frames(2);
    EXPECT_NEAR(d->time(), after(2), kTol) << "a stopped director starts from 0";
}

TEST_F(WorldSimulationTest, AFinishedSoundIsForgottenHoweverItWasStarted) {
    // A one-off sound forgets its start once over, so a later loop flag does
    // not revive it; that takes the source's own tick.
    auto clip = std::make_shared<AudioClip>("coin", 0.25f);
    auto obj = create_object("Sfx");
    auto src = obj->add<AudioSource>();
    src->clip = clip;
    const auto starts = {"play", "play after a switch off", "play_delayed", "play after a stop"};
    // Turning the literal into a std::string makes the == tests below compare text, not pointers.
    // The source is reused, so a later start also begins from the finished state that the round
    // before left.
    for (const std::string how : starts) {
        SCOPED_TRACE(how);
        if (how == "play after a switch off") {
            src->play();
            obj->set_active(false);
            run_frames(2);
            obj->set_active(true);
            src->play();
        } else if (how == "play_delayed") {
            src->play_delayed(0.1f);
            // 0.1 s is 6 frames, so the delay is about used up here and the 16 frames below are
            // left for the sound itself.
            run_frames(6);
        } else if (how == "play after a stop") {
            src->play();
            run_frames(2);
            src->stop();
            run_frames(2);
            src->play();
        } else {
            src->play();
        }
        EXPECT_TRUE(src->is_playing());
        // The clip's 0.25 s are 15 frames; one more gives the source a tick after the sound is
        // over.
        run_frames(16);
        EXPECT_FALSE(src->is_playing());
        src->loop = true;
        EXPECT_FALSE(src->is_playing()) << "the finished sound stays over";
        EXPECT_FALSE(src->is_started());
        // Back to a one-off sound, or the one started in the next round would not end.
        src->loop = false;
    }
}

TEST_F(WorldSimulationTest, StartedOnActivationOrBeforeTheObjectFirstBecameActive) {
    auto clip = std::make_shared<AudioClip>("hum", 0.25f);
    // Components of an inactive object are listed only when it first becomes
    // active: one started before then, and one that starts itself on
    // activation, must both advance from then on.
    auto woken = create_object("Woken");
    woken->set_active(false);
    auto self_emitter = woken->add<ParticleEmitter>();
    self_emitter->main.play_on_create = true;
    auto self_player = woken->add<ClipPlayer>();
    self_player->add_clip({"Loop", 1.0f, true});
    self_player->play_automatically = true;
    auto self_director = woken->add<TimelineDirector>();
    self_director->duration = 10.0;
    self_director->play_on_create = true;
    auto self_source = woken->add<AudioSource>();
    self_source->clip = clip;
    self_source->play_on_create = true;

    auto early = create_object("Early");
    early->set_active(false);
    auto early_emitter = early->add<ParticleEmitter>();
    auto early_player = early->add<ClipPlayer>();
    early_player->add_clip({"Loop", 1.0f, true});
    auto early_director = early->add<TimelineDirector>();
    early_director->duration = 10.0;
    // Started while the object is inactive: the three must keep their start, but the 3 frames run
    // before activation add no time, as the checks for 5 frames show.
    early_emitter->play();
    ASSERT_TRUE(early_player->play());
    early_director->play();
    run_frames(3);

    woken->set_active(true);
    early->set_active(true);
    EXPECT_TRUE(self_source->is_playing());
    run_frames(5);
    for (const ParticleEmitter* e : {self_emitter.get(), early_emitter.get()}) EXPECT_NEAR(e->time(), after(5), kTol);
    for (const ClipPlayer* p : {self_player.get(), early_player.get()}) EXPECT_NEAR(p->time(), after(5), kTol);
    for (const TimelineDirector* d : {self_director.get(), early_director.get()})
        EXPECT_NEAR(d->time(), after(5), kTol);
    // 5 + 11 = 16 frames since activation, one more than the 0.25 s clip lasts.
    run_frames(11);
    self_source->loop = true;
    EXPECT_FALSE(self_source->is_playing()) << "its tick ran and forgot the finished sound";

    // A disable and enable plays the clip player again from 0.
    woken->set_active(false);
    woken->set_active(true);
    run_frames(2);
    // The player had run 16 frames before it was switched off, so reading 2 instead of 18 shows
    // the restart.
    EXPECT_NEAR(self_player->time(), after(2), kTol);
}

TEST_F(WorldSimulationTest, ManyCreatedAndDestroyedLeaveTheSurvivorsTicking) {
    std::vector<Handle<GameObject>> objs;
    std::vector<Handle<ParticleEmitter>> emitters;
    const auto add = [&](int n) {
        for (int i = 0; i < n; ++i) {
            objs.push_back(create_object("Fx"));
            emitters.push_back(objs.back()->add<ParticleEmitter>());
            emitters.back()->play();
        }
    };
    add(150);
    step();
    // Keep every fifteenth; the rest go.
    for (std::size_t i = 0; i < objs.size(); ++i)
        if (i % 15 != 0) destroy(objs[i]);
    // Indices 0, 15 and so on up to 135 stay, 10 of the 150. They ticked once before the others
    // were destroyed and must tick again here.
    step();
    add(120);  // listings past the pruning threshold
    run_frames(3);
    int alive = 0;
    for (std::size_t i = 0; i < emitters.size(); ++i) {
        if (!emitters[i]) continue;
        ++alive;
        // The first batch has seen 1 + 1 + 3 = 5 steps, the second just the last 3.
        EXPECT_NEAR(emitters[i]->time(), i < 150 ? after(5) : after(3), kTol) << "emitter " << i;
    }
    EXPECT_EQ(alive, 10 + 120);
    // 270 emitters were created in all; the registry must report the living ones, without entries
    // left over from the 140 destroyed.
    EXPECT_EQ(WorldRegistry::current().live<ParticleEmitter>(WorldKind::Particles).size(), 130u);
}

}  // namespace
