/*
 * Checks three objects a routine can wait on: one released by a signal, one that also counts down
 * scaled time, and one that waits for a pass or fail result. The helper routine adds one to a
 * counter when its wait ends, so a test can see both whether and how often that happened. Signals
 * and results may arrive before the wait starts and still end it.
 */
#include "framework/util/CoroutineWaiter.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/util/PassFlag.h"
#include "framework/util/TimeoutCoroutineWaiter.h"
#include "support/RuntimeFixture.h"

namespace Kavendro::Util {
namespace {

class Host : public engine::Behaviour {};

engine::Routine Co_Await(engine::Routine wait, std::shared_ptr<int> ends)
{
    co_await std::move(wait);
    ++*ends;
}

class CoroutineWaiterTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        rt();
        host = engine::create_object("Host")->add<Host>();
    }
    std::shared_ptr<int> run(engine::Routine wait)
    {
        auto ends = std::make_shared<int>(0);
        engine::start(*host, Co_Await(std::move(wait), ends));
        return ends;
    }
    engine::Handle<Host> host;
};

TEST_F(CoroutineWaiterTest, AnEarlySignalEndsTheNextWaitAndRearmsTheWaiter)
{
    CoroutineWaiter waiter;
    waiter.Signal();
    // The stored signal ends the wait inside start and is used up by it, so the second wait needs
    // a signal of its own.
    EXPECT_EQ(*run(waiter.Wait()), 1);
    EXPECT_TRUE(waiter.IsWaiting());
    const auto second = run(waiter.Wait());
    run_frames(3);
    EXPECT_EQ(*second, 0);
    waiter.Signal();
    step();
    EXPECT_EQ(*second, 1);
}

TEST_F(CoroutineWaiterTest, OneSignalReleasesOnlyTheFirstOfTwoWaits)
{
    CoroutineWaiter waiter;
    const auto a = run(waiter.Wait());
    const auto b = run(waiter.Wait());
    waiter.Signal();
    step();
    // The sum is checked because the first wait to look consumes the signal, leaving none for the
    // other.
    EXPECT_EQ(*a + *b, 1);
}

TEST_F(CoroutineWaiterTest, TimeoutEndsOnRealTimeAndLeavesTheWaiterArmed)
{
    CoroutineWaiter waiter;
    EXPECT_EQ(*run(waiter.Wait(0.0f)), 1);
    EXPECT_TRUE(waiter.IsWaiting());
    // Scaled time is frozen, so only a real-time limit can end this wait.
    engine::time::set_time_scale(0.0);
    const auto timed = run(waiter.Wait(1.0f));
    rt().step(0.5);
    EXPECT_EQ(*timed, 0);
    rt().step(0.6);
    EXPECT_EQ(*timed, 1);
}

TEST_F(CoroutineWaiterTest, TimeoutWaiterCountsScaledFramesOnlyAfterReset)
{
    // The limit of 3 seconds is not loaded until Reset, so this wait finds no time left and ends
    // at once.
    TimeoutCoroutineWaiter never_reset(3.0f);
    EXPECT_EQ(*run(never_reset.Wait()), 1);

    TimeoutCoroutineWaiter waiter(1.0f);
    waiter.Reset();
    const auto counting = run(waiter.Wait());
    // Four frames of 0.25 use up the whole second, but it takes the check in the fifth frame to
    // notice.
    for (int i = 0; i < 4; ++i) {
        rt().step(0.25);
    }
    EXPECT_EQ(*counting, 0) << "the test comes before the subtraction";
    rt().step(0.25);
    EXPECT_EQ(*counting, 1);
    // Despite its name, this is false once the time has run out and true while some is left.
    EXPECT_FALSE(waiter.IsTimeOut());

    waiter.Reset();
    engine::time::set_time_scale(0.0);
    const auto frozen = run(waiter.Wait());
    run_frames(5);
    EXPECT_EQ(*frozen, 0);
    waiter.Signal();
    step();
    EXPECT_EQ(*frozen, 1);
    EXPECT_TRUE(waiter.IsTimeOut()) << "time was left when the signal ended it";
}

TEST_F(CoroutineWaiterTest, PassFlagWaitsForAResultOrTimesOutOnRealTime)
{
    PassFlag flag;
    // A failure is a result too, so it ends the wait just as a pass does.
    flag.SetPassed(false);
    EXPECT_EQ(*run(flag.Wait()), 1);
    EXPECT_FALSE(flag.IsPassed());
    EXPECT_EQ(flag.Result(), PassFlag::EResult::Failed);

    // Clears the failed result, which would otherwise end the next wait immediately.
    flag.Reset();
    rt().log().clear_capture();
    const auto waiting = run(flag.Wait(std::string("waiting for ad")));
    run_frames(2);
    flag.SetPassed(true);
    step();
    EXPECT_EQ(*waiting, 1);
    // The check at the start and those of two frames each log a line; the check that finds the
    // result logs none.
    EXPECT_EQ(rt().log().lines_of(engine::LogType::Log).size(), 3u) << "one line per waiting check";

    PassFlag slow;
    engine::time::set_time_scale(0.0);
    const auto timed = run(slow.Wait(3.0f));
    // Five steps give 2.5 seconds and the sixth reaches the limit of 3.
    for (int i = 0; i < 5; ++i) {
        rt().step(0.5);
    }
    EXPECT_EQ(*timed, 0);
    rt().step(0.5);
    EXPECT_EQ(*timed, 1);
    EXPECT_EQ(slow.Result(), PassFlag::EResult::Timeout);

    PassFlag instant;
    EXPECT_EQ(*run(instant.Wait(0.0f)), 1);
    EXPECT_EQ(instant.Result(), PassFlag::EResult::Timeout);
}

}  // namespace
}  // namespace Kavendro::Util
