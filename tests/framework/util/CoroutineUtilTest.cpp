/*
 * Checks waits that end on a time, on a predicate or on a combination of both, using scaled,
 * unscaled or real time. Each wait is wrapped in a small routine that raises a flag when the wait
 * ends. Tests step the clock by hand and read that flag, or count how often the predicate was
 * asked.
 */
#include "framework/util/CoroutineUtil.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/RuntimeFixture.h"

namespace Kavendro::Util {
namespace {

class Host : public engine::Behaviour {};

// Takes the wait and the flag by value, so the routine keeps both alive after the caller has
// returned.
engine::Routine Co_Await(engine::Routine wait, std::shared_ptr<bool> done)
{
    co_await std::move(wait);
    *done = true;
}

class CoroutineUtilTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        rt();
        host = engine::create_object("Host")->add<Host>();
    }

    // The routine runs up to its first suspension inside start, so a wait that already holds
    // returns a flag that is already true.
    std::shared_ptr<bool> run(engine::Routine wait)
    {
        auto done = std::make_shared<bool>(false);
        engine::start(*host, Co_Await(std::move(wait), done));
        return done;
    }
    engine::Handle<Host> host;
};

TEST_F(CoroutineUtilTest, WaitsThatAlreadyHoldEndAtTheirFirstCheck)
{
    EXPECT_TRUE(*run(CoroutineUtil::WaitForSeconds(0.0)));
    EXPECT_TRUE(*run(CoroutineUtil::WaitForSecondsUnscaled(-1.0)));
    // A missing predicate ends both kinds of wait at once, for until as well as for while.
    EXPECT_TRUE(*run(CoroutineUtil::WaitUntil({})));
    EXPECT_TRUE(*run(CoroutineUtil::WaitWhile({})));
    EXPECT_TRUE(*run(CoroutineUtil::WaitUntil([] { return true; })));
    EXPECT_TRUE(*run(CoroutineUtil::WaitForSecondsOrUntil(2.0, [] { return true; })));
    EXPECT_FALSE(*run(CoroutineUtil::WaitWhile([] { return true; })));
}

TEST_F(CoroutineUtilTest, ScaledWaitsStandStillAtTimeScaleZeroWhileTheOthersRun)
{
    engine::time::set_time_scale(0.0);
    step();
    const auto scaled = run(CoroutineUtil::WaitForSeconds(1.0));
    const auto unscaled = run(CoroutineUtil::WaitForSecondsUnscaled(1.0));
    const auto real = run(CoroutineUtil::WaitForSecondsRealtime(1.0));
    const auto combined = run(CoroutineUtil::WaitForSecondsAndWhile(1.0, {}));
    // Eleven steps of 0.1 reach 1.1 seconds, past the one-second waits with room for rounding.
    for (int i = 0; i < 11; ++i) {
        rt().step(0.1);
    }
    EXPECT_FALSE(*scaled);
    EXPECT_FALSE(*combined) << "a combined wait with no predicate is a plain wait on its clock";
    EXPECT_TRUE(*unscaled);
    EXPECT_TRUE(*real);
}

TEST_F(CoroutineUtilTest, AndWaitNeverAsksThePredicateBeforeTheDeadline)
{
    int calls = 0;
    bool open = false;
    const auto done = run(CoroutineUtil::WaitForSecondsAndUntil(2.0, [&] {
        ++calls;
        return open;
    }));
    // Only 1.5 of the 2 seconds pass here. The next two steps reach 2.0 and 2.5 and ask once each,
    // and the step after open is set asks a third time and ends the wait.
    for (int i = 0; i < 3; ++i) {
        rt().step(0.5);
    }
    EXPECT_EQ(calls, 0);
    rt().step(0.5);  // at the deadline
    rt().step(0.5);
    EXPECT_EQ(calls, 2) << "once per frame from the deadline on";
    open = true;
    rt().step(0.5);
    EXPECT_TRUE(*done);
    EXPECT_EQ(calls, 3);
}

TEST_F(CoroutineUtilTest, OrWaitStopsAskingOnceTheTimeIsUp)
{
    int calls = 0;
    const auto done = run(CoroutineUtil::WaitForSecondsOrUntil(2.0, [&] {
        ++calls;
        return false;
    }));
    // The fourth step reaches 2.0, where the time is tested before the predicate, so the wait ends
    // without another call.
    for (int i = 0; i < 4; ++i) {
        rt().step(0.5);
    }
    EXPECT_TRUE(*done);
    EXPECT_EQ(calls, 4) << "the start and three frames before the deadline; not at the last check";

    int while_calls = 0;
    bool busy = true;
    const auto ended = run(CoroutineUtil::WaitForSecondsUnscaledOrWhile(10.0, [&] {
        ++while_calls;
        return busy;
    }));
    rt().step(0.5);
    busy = false;
    rt().step(0.5);
    EXPECT_TRUE(*ended);
    // Asked at the start, at 0.5 and at 1.0, where the false answer ends the wait long before its
    // 10 seconds.
    EXPECT_EQ(while_calls, 3);
}

}  // namespace
}  // namespace Kavendro::Util
