// The routine scheduler under load: long waits taken off the per-frame pass,
// the start order after many routines ended, and routines ending one another
// inside one pass.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

struct Host : Behaviour {};

using Events = std::vector<std::string>;

// Entries carry the frame in which they were made, such as "tick@5", so one list shows both order
// and timing.
void mark(Events* out, const std::string& name) { out->push_back(name + "@" + std::to_string(time::frame_count())); }

class RoutineSchedulerTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { config.frame_dt = 0.1; }
    // Creates the object on first use, so call it after rt(). Later calls return the same
    // component, and all routines of a test share one host.
    Host& host() {
        if (!host_) host_ = create_object("host")->add<Host>();
        return *host_;
    }
    Events events;
    Handle<Host> host_;
};

// The name is taken by value: parameters live in the coroutine frame, while a reference to the
// caller's temporary string would dangle after the first suspension.
Routine sleeper(Events* out, std::string name, TimedWait wait) {
    co_await wait;
    mark(out, name);
}

Routine ticker(Events* out, std::string name, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await next_frame();
        mark(out, name);
    }
}

TEST_F(RoutineSchedulerTest, LongWaitsResumeOnTheirFrameInStartOrderWithEveryFrameRoutines) {
    rt();
    start(host(), sleeper(&events, "scaled", wait_seconds(2.0)));
    start(host(), ticker(&events, "tick", 30));
    start(host(), sleeper(&events, "unscaled", wait_unscaled(2.0)));
    start(host(), sleeper(&events, "real", wait_realtime(1.5)));
    start(host(), sleeper(&events, "short", wait_seconds(0.45)));
    run_frames(5);
    // Five frames have used 0.5 s of the 2.0 s. The remaining 1.5 s pass at 0.05 s a frame, which
    // takes 30 frames and wakes "scaled" in frame 35.
    time::set_time_scale(0.5);  // from frame 6: the scaled sleeper needs 30 more frames, the others do not care
    run_frames(40);

    auto in_frame = [&](int frame) {
        std::vector<std::string> out;
        // The "@" belongs to the suffix, so asking for frame 5 does not also match "@15" or "@35".
        for (const std::string& e : events)
            if (e.ends_with("@" + std::to_string(frame))) out.push_back(e);
        return out;
    };
    // Within a frame, routines resume in the order they were started.
    EXPECT_EQ(in_frame(5), (std::vector<std::string>{"tick@5", "short@5"}));
    EXPECT_EQ(in_frame(15), (std::vector<std::string>{"tick@15", "real@15"}));
    EXPECT_EQ(in_frame(20), (std::vector<std::string>{"tick@20", "unscaled@20"}));
    EXPECT_EQ(in_frame(34), (std::vector<std::string>{})) << "the ticker ended at frame 30";
    EXPECT_EQ(in_frame(35), (std::vector<std::string>{"scaled@35"}));
    // 30 ticks plus one entry from each of the four sleepers.
    EXPECT_EQ(events.size(), 34u);
}

TEST_F(RoutineSchedulerTest, StoppingASleepingRoutineRunsItsCleanupAndItNeverWakes) {
    rt();
    int cleaned = 0;
    struct Guard {
        int* n;
        ~Guard() { ++*n; }
    };
    auto body = [](int* n, Events* out) -> Routine {
        Guard g{n};
        co_await wait_seconds(3.0);
        out->push_back("woke");
    };
    RoutineHandle h = start(host(), body(&cleaned, &events));
    run_frames(20);
    // The wait would end in frame 30, so this stops the routine in mid-sleep. The cleanup is
    // checked before another frame runs, and the 40 frames after it go well past the old wake
    // time.
    stop(h);
    EXPECT_EQ(cleaned, 1);
    run_frames(40);
    EXPECT_TRUE(events.empty());
}

// Sleeps in a nested routine, so both the wait and the link back to the parent must survive while
// other routines come and go.
Routine nested_sleep(Events* out, int i) {
    const std::string n = std::to_string(i);
    Routine inner = sleeper(out, "inner" + n, wait_seconds(3.0));
    co_await std::move(inner);
    mark(out, "outer" + n);
    co_await next_frame();
    mark(out, "last" + n);
}

TEST_F(RoutineSchedulerTest, SurvivorsKeepTheirWaitsAndOrderAfterMostRoutinesEnd) {
    rt();
    // Short routines around the survivors end after one frame, leaving most
    // of the start order empty.
    for (int i = 0; i < 4; ++i) {
        // 32 one-frame routines surround the 4 survivors.
        for (int k = 0; k < 8; ++k) start(host(), ticker(&events, "short", 1));
        start(host(), nested_sleep(&events, i));
    }
    run_frames(2);
    events.clear();
    // Started after frame 2, it ticks in frames 3 to 42 and so shares frame 31 with the "last"
    // entries.
    start(host(), ticker(&events, "late", 40));
    run_frames(40);

    std::vector<std::string> expected;
    // 3.0 s at 0.1 s a frame, counted from the start in frame 0.
    for (int i = 0; i < 4; ++i) expected.push_back("inner" + std::to_string(i) + "@30");
    std::vector<std::string> got;
    // rfind with position 0 looks only at the beginning of the string, so this is a prefix test.
    for (const std::string& e : events)
        if (e.rfind("inner", 0) == 0) got.push_back(e);
    EXPECT_EQ(got, expected);
    // The nested routines hand back to their parents and carry on.
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        EXPECT_NE(std::find(events.begin(), events.end(), "outer" + n + "@30"), events.end()) << n;
        EXPECT_NE(std::find(events.begin(), events.end(), "last" + n + "@31"), events.end()) << n;
    }
    // The routine started after the others resumes after them in a shared frame.
    const auto late = std::find(events.begin(), events.end(), "late@31");
    const auto last = std::find(events.begin(), events.end(), "last3@31");
    ASSERT_NE(late, events.end());
    ASSERT_NE(last, events.end());
    EXPECT_LT(last - events.begin(), late - events.begin());
}

struct QueuedCase {
    const char* name;
    TimedWait wait;
};

class QueuedWaits : public RoutineSchedulerTest, public ::testing::WithParamInterface<QueuedCase> {};

// Both routines wait in the same queue; the first to resume stops the
// second, which must then be skipped, not resumed from freed state.
TEST_P(QueuedWaits, ARoutineEndedByAnEarlierOneInTheSamePassIsSkipped) {
    // With a fixed step as long as a frame, the three frames below are enough for both kinds of
    // wait.
    config.fixed_dt = 0.1;
    rt();
    // Declared ahead of both starts because the first routine keeps its address. It is filled in
    // before the first routine's wait ends, which is when it is read.
    RoutineHandle second;
    auto first = [](Events* out, RoutineHandle* victim, TimedWait w) -> Routine {
        co_await w;
        stop(*victim);
        out->push_back("first");
    };
    start(host(), first(&events, &second, GetParam().wait));
    second = start(host(), sleeper(&events, "second", GetParam().wait));
    run_frames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(second.done());
}

// The name generator turns each case's label into the test suffix, so labels may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Queues, QueuedWaits,
                         ::testing::Values(QueuedCase{"end_of_frame", end_of_frame()}, QueuedCase{"fixed_step", wait_fixed()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineSchedulerTest, APredicateThatStopsItsOwnRoutineEndsItOnceThePollReturns) {
    rt();
    RoutineHandle self;
    int polls = 0;
    int cleaned = 0;
    struct Guard {
        int* n;
        ~Guard() { ++*n; }
    };
    auto body = [](RoutineHandle* me, int* polls, int* cleaned, Events* out) -> Routine {
        Guard g{cleaned};
        const PredicateWait wait = wait_until([me, polls] {
            // The predicate is stored in the frame of the routine it stops, so destroying that
            // frame at once would free the closure while it is running. It also returns true on
            // this poll, so the stop must win over the resumption.
            if (++*polls == 2) stop(*me);
            return *polls >= 2;
        });
        co_await wait;
        out->push_back("resumed");
    };
    self = start(host(), body(&self, &polls, &cleaned, &events));
    // More frames than needed: polls staying at 2 shows that the stopped routine is not polled
    // again.
    run_frames(4);
    EXPECT_EQ(polls, 2) << "one poll at the suspension, one in frame 1";
    EXPECT_EQ(cleaned, 1);
    EXPECT_TRUE(self.done());
    EXPECT_TRUE(events.empty());
}

}  // namespace
