/*
 * Pins down how coroutine routines behave from the caller's side: when each step runs, how nesting
 * and waiting on handles differ, what stopping does, and how exceptions end a routine. A routine
 * is started on a host component and runs to its first suspension inside start; the tests then
 * step frames and compare recorded events or frame numbers. Bodies written as capturing lambdas
 * are kept in named locals, because a coroutine uses its closure's captures through the closure
 * and does not copy them into its own frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

struct Host : Behaviour {};

class RoutineTest : public testsupport::RuntimeTest {
protected:
    Host& host() {
        if (!host_) host_ = create_object("host")->add<Host>();
        return *host_;
    }
    std::vector<std::string> events;
    Handle<Host> host_;
};

// The vector is held by reference across the suspension and must outlive the routine; the
// fixture's events member does.
Routine record_steps(std::vector<std::string>& out) {
    out.push_back("first@" + std::to_string(time::frame_count()));
    co_await next_frame();
    out.push_back("second@" + std::to_string(time::frame_count()));
}

TEST_F(RoutineTest, FirstStepRunsInsideStartAndNextFrameResumesOneFrameLater) {
    rt();
    RoutineHandle h = start(host(), record_steps(events));
    // Checked before any step, hence frame 0: start itself ran the code up to the first co_await.
    ASSERT_EQ(events, (std::vector<std::string>{"first@0"}));
    EXPECT_TRUE(h.running());
    step();
    EXPECT_EQ(events, (std::vector<std::string>{"first@0", "second@1"}));
    EXPECT_TRUE(h.done());
}

Routine ends_at_once() { co_return; }

TEST_F(RoutineTest, RoutineEndingInItsFirstStepReadsDone) {
    rt();
    RoutineHandle h = start(host(), ends_at_once());
    // Empty is what a handle reads when no routine was started; one that started and already ended
    // is done but not empty.
    EXPECT_FALSE(h.empty());
    EXPECT_TRUE(h.done());
}

Routine child(std::vector<std::string>& out) {
    out.push_back("child-start@" + std::to_string(time::frame_count()));
    co_await next_frame();
    out.push_back("child-end@" + std::to_string(time::frame_count()));
}

// Awaiting the child runs its first step at once, in frame 0. When the child ends in frame 1 the
// parent goes on in that same frame, and its own next_frame then leads to frame 2.
Routine parent(std::vector<std::string>& out) {
    co_await child(out);
    out.push_back("parent-after@" + std::to_string(time::frame_count()));
    co_await next_frame();
    out.push_back("parent-end@" + std::to_string(time::frame_count()));
}

TEST_F(RoutineTest, NestedRoutineResumesParentInTheFrameTheChildEnds) {
    rt();
    start(host(), parent(events));
    run_frames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"child-start@0", "child-end@1", "parent-after@1", "parent-end@2"}));
}

// Records the destruction of the coroutine frame that holds it, so a test can see that a stopped
// routine was really unwound.
struct Guard {
    std::vector<std::string>* out;
    ~Guard() { out->push_back("cleanup"); }
};

Routine guarded_wait(std::vector<std::string>& out) {
    Guard g{&out};
    co_await wait_seconds(100.0);
    out.push_back("never");
}

Routine nested_guarded(std::vector<std::string>& out) {
    Guard g{&out};
    co_await guarded_wait(out);
}

TEST_F(RoutineTest, StopByHandleEndsTheWholeChainAndRunsDestructors) {
    rt();
    RoutineHandle h = start(host(), nested_guarded(events));
    step();
    stop(h);
    // One entry from the inner routine and one from the outer. Both read the same, so the order
    // between them is not checked.
    EXPECT_EQ(events, (std::vector<std::string>{"cleanup", "cleanup"}));
    EXPECT_TRUE(h.done());
    stop(h);  // stale: ignored
    stop(RoutineHandle{});
}

TEST_F(RoutineTest, SelfStopRunsOnToTheNextSuspension) {
    rt();
    RoutineHandle self;
    auto body = [&]() -> Routine {
        // Stops the outer routine from within the nested one. The running code is not cut off: the
        // next line still executes, and the chain ends at the co_await after it.
        stop(self);
        events.push_back("after-stop");
        co_await next_frame();
        events.push_back("never");
    };
    // The handle is known only after start returns, so stop on the second step.
    auto wrapper = [&]() -> Routine {
        co_await next_frame();
        co_await body();
    };
    self = start(host(), wrapper());
    step();
    // Gives the stopped routine a frame in which it could wrongly resume and record "never".
    step();
    EXPECT_EQ(events, (std::vector<std::string>{"after-stop"}));
    EXPECT_FALSE(self.running());
}

TEST_F(RoutineTest, DestroyingOrDeactivatingTheHostStopsItsRoutinesButDisablingDoesNot) {
    rt();
    auto obj = create_object("o");
    Handle<Host> h = obj->add<Host>();
    RoutineHandle a = start(*h, guarded_wait(events));
    // Only the component is disabled; its object stays active, and the routine depends on the
    // object.
    h->set_enabled(false);
    EXPECT_TRUE(a.running());
    obj->set_active(false);
    EXPECT_TRUE(a.done());
    EXPECT_EQ(events, (std::vector<std::string>{"cleanup"}));

    obj->set_active(true);
    // Reactivating does not bring the old routine back, so a new one is started for the destroy
    // case.
    RoutineHandle b = start(*h, guarded_wait(events));
    destroy(obj);
    EXPECT_TRUE(b.running()) << "destroy is deferred to the end of the frame";
    step();
    EXPECT_TRUE(b.done());
}

TEST_F(RoutineTest, StartOnInactiveHostGivesEmptyHandleAndAnError) {
    rt();
    auto obj = create_object("sleeper");
    Handle<Host> h = obj->add<Host>();
    obj->set_active(false);
    RoutineHandle r = start(*h, record_steps(events));
    EXPECT_TRUE(r.empty());
    // The refused routine did not even run its first step.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(rt().log().count(LogType::Error), 1u);
}

struct WaitCase {
    const char* name;
    TimedWait wait;
    double time_scale;
    int expected_frame;  // frame of resumption at 10 fps
};

class WaitKinds : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitKinds, ResumeInTheExpectedFrame) {
    config.frame_dt = 0.1;
    rt();
    time::set_time_scale(GetParam().time_scale);
    // The routine starts after this step, so it begins in frame 1 and the expected frames count
    // from there.
    step();  // scale takes effect from this frame on
    int resumed = -1;
    auto body = [&]() -> Routine {
        co_await GetParam().wait;
        resumed = time::frame_count();
    };
    start(host(), body());
    // The limit of 100 frames ends the test when a wait never finishes; resumed then stays at -1
    // and the check fails.
    rt().run_until([&] { return resumed >= 0; }, 100);
    EXPECT_EQ(resumed, GetParam().expected_frame);
}

// Worked from the start in frame 1 at 0.1 s a frame: 0.3 s takes 3 frames and ends in frame 4,
// while at half speed each frame adds 0.05 s, so 6 frames lead to frame 7. A scale of zero does
// not hold back the unscaled and realtime clocks. The end-of-frame wait begins between frames and
// so finishes with frame 2.
INSTANTIATE_TEST_SUITE_P(
    Clocks, WaitKinds,
    ::testing::Values(WaitCase{"scaled", wait_seconds(0.3), 1.0, 4},
                      WaitCase{"scaled_zero_is_next_frame", wait_seconds(0.0), 1.0, 2},
                      WaitCase{"scaled_half_speed", wait_seconds(0.3), 0.5, 7},
                      WaitCase{"unscaled_with_scale_zero", wait_unscaled(0.3), 0.0, 4},
                      WaitCase{"realtime_with_scale_zero", wait_realtime(0.3), 0.0, 4},
                      WaitCase{"next_frame", next_frame(), 1.0, 2},
                      WaitCase{"end_of_frame_outside_a_frame", end_of_frame(), 1.0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, ScaledWaitNeverEndsAtTimeScaleZero) {
    rt();
    time::set_time_scale(0.0);
    bool resumed = false;
    auto body = [&]() -> Routine {
        co_await wait_seconds(0.5);
        resumed = true;
    };
    start(host(), body());
    run_frames(120);
    EXPECT_FALSE(resumed);
}

TEST_F(RoutineTest, EndOfFrameWaitStartedInUpdateResumesInTheSameFrame) {
    struct Starter : Behaviour {
        int* resumed = nullptr;
        bool once = false;
        void update() override {
            if (once) return;
            once = true;
            int* r = resumed;
            // The lambda captures nothing and gets the pointer as a parameter, because the
            // temporary closure is gone by the time the routine resumes.
            start(*this, [](int* out) -> Routine {
                co_await end_of_frame();
                *out = time::frame_count();
            }(r));
        }
    };
    rt();
    int resumed = -1;
    auto s = create_object("s")->add<Starter>();
    s->resumed = &resumed;
    step();
    EXPECT_EQ(resumed, 1) << "on_start and the first update both run in frame 1";
}

TEST_F(RoutineTest, PredicateIsCheckedAtSuspensionSoNoFrameIsLost) {
    rt();
    bool flag = true;
    int after = -1;
    auto body = [&]() -> Routine {
        co_await wait_until([&] { return flag; });
        after = time::frame_count();
    };
    start(host(), body());
    // No step has run: a predicate that already holds lets the routine finish inside start.
    EXPECT_EQ(after, 0);

    flag = false;
    after = -1;
    start(host(), body());
    run_frames(3);
    EXPECT_EQ(after, -1);
    flag = true;
    step();
    // Frames 1 to 3 passed with the flag down, so the first poll that succeeds is in frame 4.
    EXPECT_EQ(after, 4);
}

TEST_F(RoutineTest, AwaitingAStartedHandleResumesWhenItIsStoppedAndStoppingTheWaiterLeavesItRunning) {
    rt();
    RoutineHandle worker = start(host(), guarded_wait(events));
    bool resumed = false;
    auto waiter = [&]() -> Routine {
        // Waiting on a handle only watches the other routine. Awaiting a Routine directly, as
        // nested_guarded does, makes it part of the chain, and stopping the outer one ends both.
        co_await worker;
        resumed = true;
    };
    RoutineHandle w = start(host(), waiter());
    step();
    stop(w);
    EXPECT_TRUE(worker.running());
    RoutineHandle w2 = start(host(), waiter());
    stop(worker);
    // The waiter resumes inside stop, without another step, and goes on as if the worker had ended
    // normally.
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(w2.done());
}

TEST_F(RoutineTest, ExceptionIsLoggedEndsTheChainAndLeavesOthersAlone) {
    rt();
    auto bad = []() -> Routine {
        co_await next_frame();
        throw std::runtime_error("boom");
    };
    RoutineHandle b = start(host(), bad());
    RoutineHandle other = start(host(), guarded_wait(events));
    bool waiter_resumed = false;
    auto waiter = [&]() -> Routine {
        // A routine that fails counts as ended, so its waiter resumes. The exception is not passed
        // on to the waiter, and the log holds exactly one entry.
        co_await b;
        waiter_resumed = true;
    };
    start(host(), waiter());
    step();
    EXPECT_TRUE(b.done());
    EXPECT_TRUE(other.running());
    EXPECT_TRUE(waiter_resumed);
    const auto ex = rt().log().lines_of(LogType::Exception);
    ASSERT_EQ(ex.size(), 1u);
    EXPECT_EQ(ex[0], "std::runtime_error: boom");
}

TEST_F(RoutineTest, ExceptionInTheFirstStepDoesNotReachTheCaller) {
    rt();
    auto bad = []() -> Routine {
        throw std::logic_error("early");
        // Never reached, but it is what makes the lambda a coroutine. Without it the throw would
        // come from the call bad() itself, before start had a routine to guard.
        co_return;
    };
    RoutineHandle h;
    EXPECT_NO_THROW(h = start(host(), bad()));
    EXPECT_TRUE(h.done());
    EXPECT_EQ(rt().log().count(LogType::Exception), 1u);
}

TEST_F(RoutineTest, RoutinesResumeInStartOrder) {
    rt();
    std::vector<int> order;
    // i is a parameter, so each routine has its own copy; the closure is shared by all five.
    auto body = [&](int i) -> Routine {
        co_await next_frame();
        order.push_back(i);
    };
    for (int i = 0; i < 5; ++i) start(host(), body(i));
    step();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(RoutineTest, FixedStepWaitResumesAfterTheNextFixedUpdate) {
    config.frame_dt = 0.1;
    config.fixed_dt = 0.25;
    rt();
    int resumed = -1;
    auto body = [&]() -> Routine {
        co_await wait_fixed();
        resumed = time::frame_count();
    };
    start(host(), body());
    run_frames(3);
    EXPECT_EQ(resumed, 3) << "0.1 s frames reach the first 0.25 s fixed step in frame 3";
}

}  // namespace

namespace {

class RoutineLocalsTest : public testsupport::RuntimeTest {};

// The documented safe form for predicates that own what they capture.
TEST_F(RoutineLocalsTest, APredicateOwningItsCapturesWaitsFromANamedLocal) {
    rt();
    auto host = create_object("h")->add<Host>();
    int done = 0;
    auto body = [&]() -> Routine {
        // Too long for the string's internal buffer in common implementations, so the predicate's
        // copy owns heap memory that has to live through the wait and be released once.
        const std::string needle = "a string long enough to live on the heap";
        const PredicateWait ready = wait_until([needle, &done] { return needle.size() > 3 && done >= 0; });
        // ready is a local in the coroutine frame, so the predicate and its captured string last
        // as long as the routine waits on them.
        co_await ready;
        done = 1;
    };
    start(*host, body());
    // The predicate holds at its first poll, so the body has finished before start returns and no
    // frame is needed.
    EXPECT_EQ(done, 1);
}

}  // namespace
