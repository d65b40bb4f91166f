/*
 * Counts routine steps to check the shared coroutine host. Co_Tick adds one to a counter in each
 * step it gets, so a counter that stops growing shows that its routine has ended. The tests start
 * such routines through the host or through the save records' hook, advance frames, stop one or
 * all of them, and compare the counts.
 */
#include "game/world/util/CoroutineUtil.h"

#include <gtest/gtest.h>

#include "data/save/StageRoutines.h"
#include "engine/Engine.h"
#include "game/world/StageTest.h"

namespace {

using Zuzeze::Util::CoroutineUtil;

class StageHostTest : public stagetest::StageTest {};

// The counter is held by reference, so it must outlive every step the routine can still take.
engine::Routine Co_Tick(int& ticks)
{
    // The count goes up before the wait, so it reads 1 right after the start and gains one a
    // frame. The loop has no exit of its own; only a stop from outside ends it.
    while (true) {
        ++ticks;
        co_await engine::next_frame();
    }
}

TEST_F(StageHostTest, TheHostIsOneKeptObjectWhoseRoutinesOutliveASceneLoad)
{
    rt();
    const auto host = CoroutineUtil::Instance();
    ASSERT_TRUE(host);
    EXPECT_EQ(host->name(), "CoroutineUtil");
    EXPECT_EQ(CoroutineUtil::Instance(), host) << "made once";
    int ticks = 0;
    CoroutineUtil::CoroutineStart(Co_Tick(ticks));
    EXPECT_EQ(ticks, 1) << "the first step runs inside the call";
    rt().load_scene(1);
    run_frames(3);
    EXPECT_EQ(rt().active_scene_name(), "Second");
    EXPECT_TRUE(host);
    // One step inside the start call and one in each of the three frames after the load make 4.
    EXPECT_EQ(ticks, 4);
}

TEST_F(StageHostTest, StopAllEndsEveryRoutineAndTheHostTakesNewOnes)
{
    rt();
    int first = 0;
    int second = 0;
    int third = 0;
    const engine::RoutineHandle stopped = CoroutineUtil::CoroutineStart(Co_Tick(first));
    CoroutineUtil::CoroutineStart(Co_Tick(second));
    CoroutineUtil::CoroutineStop(stopped);
    step();
    // Stopped before the first frame, this routine keeps just its starting step, while the second
    // gets 1 + 1 = 2.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    CoroutineUtil::StopAllCoroutine();
    step();
    EXPECT_EQ(second, 2);
    CoroutineUtil::CoroutineStart(Co_Tick(third));
    step();
    EXPECT_EQ(third, 2);
}

// The save records' coin effects start through their hook, which the shipped
// content points at this host: a stage release stops them too.
TEST_F(StageHostTest, TheRecordsStageRoutinesRunOnTheHost)
{
    rt();
    int ticks = 0;
    const engine::RoutineHandle handle = Zuzeze::Data::StageRoutines::Start(Co_Tick(ticks));
    EXPECT_TRUE(handle.running());
    EXPECT_EQ(ticks, 1);
    CoroutineUtil::StopAllCoroutine();
    EXPECT_TRUE(handle.done());
}

}  // namespace
