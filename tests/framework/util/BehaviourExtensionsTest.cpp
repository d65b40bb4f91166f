/*
 * Exercises coroutine, delayed-call and opacity helpers on a small behaviour, then a component
 * that shows other objects after its owner. Time moves only when a test steps the runtime, so each
 * expectation is tied to a known number of frames or seconds. SetUp creates the objects first, and
 * the test bodies then call the helpers and read back counters, handles or active flags.
 */
#include "framework/util/BehaviourExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/util/VisibleFollower.h"
#include "support/RuntimeFixture.h"

namespace Kavendro::Util {
namespace {

class Host : public engine::Behaviour {
public:
    // Ties the text "Tick" to the method, because the delayed-call helpers are given a name and
    // not a function.
    Host() { register_call("Tick", &Host::Tick); }
    void Tick() { ++ticks; }
    int ticks = 0;
};

// Counts once when started and once per later frame, so after n frames the counter holds n + 1.
// The counter is shared so that the test can still read it after the routine has been stopped.
engine::Routine Co_Count(std::shared_ptr<int> steps)
{
    for (;;) {
        ++*steps;
        co_await engine::next_frame();
    }
}

// Starts at half opacity, so both Show (1) and Hide (0) have to write alpha for the checks to
// pass.
struct Group {
    float alpha = 0.5f;
    bool blocks_input = false;
    bool interactable = false;
};

class BehaviourExtensionsTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        rt();
        host = engine::create_object("Host")->add<Host>();
    }
    engine::Handle<Host> host;
};

TEST_F(BehaviourExtensionsTest, SwapStopsTheHeldRoutineBeforeStartingTheNext)
{
    engine::RoutineHandle held;
    BehaviourExtensions::SwapCoroutine(*host, held, engine::Routine{});
    EXPECT_TRUE(held.empty());

    auto first = std::make_shared<int>(0);
    auto second = std::make_shared<int>(0);
    BehaviourExtensions::SwapCoroutine(*host, held, Co_Count(first));
    // A copy is kept because the next swap overwrites held, and the stopped routine could not be
    // asked about afterwards.
    const engine::RoutineHandle first_handle = held;
    BehaviourExtensions::SwapCoroutine(*host, held, Co_Count(second));
    run_frames(3);
    EXPECT_EQ(*first, 1) << "the first routine ran no step after the swap";
    EXPECT_EQ(*second, 4);
    EXPECT_FALSE(first_handle.running());

    BehaviourExtensions::ReleaseCoroutine(*host, held);
    EXPECT_TRUE(held.empty());
    run_frames(2);
    EXPECT_EQ(*second, 4);
}

TEST_F(BehaviourExtensionsTest, InvokeWaitsThenCallsBack)
{
    int calls = 0;
    BehaviourExtensions::Invoke(*host, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 1);

    BehaviourExtensions::Invoke(*host, engine::wait_seconds(1.0), [&] { ++calls; });
    rt().step(0.5);
    EXPECT_EQ(calls, 1);
    // 0.5 + 0.6 = 1.1 seconds, just past the one-second wait.
    rt().step(0.6);
    EXPECT_EQ(calls, 2);

    auto steps = std::make_shared<int>(0);
    const engine::RoutineHandle all = BehaviourExtensions::StopAllAndStartCoroutine(*host, Co_Count(steps));
    EXPECT_TRUE(all.running());
    EXPECT_NO_THROW(BehaviourExtensions::Invoke(*host, {}));
}

TEST_F(BehaviourExtensionsTest, CancelAndInvokeKeepsOnlyTheNewestDelayedCall)
{
    BehaviourExtensions::CancelAndInvoke(*host, "Tick", 1.0f);
    rt().step(0.5);
    BehaviourExtensions::CancelAndInvoke(*host, "Tick", 1.0f);
    // The clock is at 1.25. The first call was due at 1.0 and would have fired by now, while its
    // replacement, made at 0.5, is due at 1.5.
    rt().step(0.75);
    EXPECT_EQ(host->ticks, 0);
    rt().step(0.5);
    EXPECT_EQ(host->ticks, 1);
    BehaviourExtensions::CancelAllAndInvoke(*host, "Tick", 0.5f);
    EXPECT_TRUE(host->is_invoking("Tick"));
}

TEST_F(BehaviourExtensionsTest, ShowAndHideSetOpacityAndFlags)
{
    Group group;
    BehaviourExtensions::Show(group);
    EXPECT_EQ(group.alpha, 1.0f);
    EXPECT_TRUE(group.blocks_input && group.interactable);
    BehaviourExtensions::Hide(group, true);
    EXPECT_EQ(group.alpha, 0.0f);
    EXPECT_TRUE(group.blocks_input);
    EXPECT_FALSE(group.interactable);
}

class VisibleFollowerTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        rt();
        owner = engine::create_object("Owner");
        // The owner is switched off before the component is added, so the switch-on inside each
        // test is the event being observed.
        owner->set_active(false);
        shadow = engine::create_object("Shadow");
        shadow->set_active(false);
        follower = owner->add<VisibleFollower>();
        // The empty handle in the list checks that an absent follower does not stop the others
        // from being handled.
        follower->_followers = {shadow, {}};
    }
    engine::Handle<engine::GameObject> owner, shadow;
    engine::Handle<VisibleFollower> follower;
};

TEST_F(VisibleFollowerTest, FollowersShowOneFrameAfterTheOwnerAndHideWithIt)
{
    owner->set_active(true);
    EXPECT_FALSE(shadow->active_self());
    step();
    EXPECT_TRUE(shadow->active_self());
    owner->set_active(false);
    EXPECT_FALSE(shadow->active_self());
}

TEST_F(VisibleFollowerTest, SwitchedOffInTheSameFrameItNeverShows)
{
    owner->set_active(true);
    owner->set_active(false);
    // Two frames pass, one more than a follower needs to appear, so a show left pending would be
    // seen.
    run_frames(2);
    EXPECT_FALSE(shadow->active_self());
}

}  // namespace
}  // namespace Kavendro::Util
