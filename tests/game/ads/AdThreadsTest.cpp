// The mediation service delivering its notices on a thread of its own, as
// the real one does: everything the notices lead to (the adapter's state,
// the analytics handlers, the ads helper's answer) happens on the main
// thread. Built under ThreadSanitizer with the other thread tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdsHelper.h"
#include "services/AdMediation.h"
#include "services/FakeService.h"
#include "services/ServiceHub.h"
#include "support/game/GameTest.h"
#include "game/ads/AdTestSupport.h"

namespace {

using Kavendro::Ads::AdsHelper;
using services::Delivery;
using services::Outcome;

// Runs the ads helper and the ad manager while answers come in from other threads, and checks on
// which thread and in which frame they land. The first test has the mediation service deliver
// through Delivery::Worker and raises clicks from a separate thread. The second passes a scripted
// adapter's callbacks through services::main_thread and calls them from a std::thread. In both,
// answers are looked for only after step(), because a posted result waits for a later frame.
class AdThreadsTest : public testsupport::GameTest {
protected:
    void SetUp() override { rt(); }
};

TEST_F(AdThreadsTest, WorkerDeliveredNoticesReachTheAdapterAndHandlersOnTheMainThreadOnly)
{
    services::AdMediation& mediation = *services::ServiceHub::Current().ad_mediation;
    for (const char* call : {"load_interstitial", "load_rewarded", "show_rewarded", "show_interstitial"}) {
        mediation.script(call).set_default(Outcome::succeed({{"rewarded", true}}).via(Delivery::Worker));
    }
    std::vector<std::string> events;
    bool offMain = false;
    adtest::RecordAdEvents(events, &offMain);

    std::vector<bool> answers;
    bool answeredOffMain = false;
    for (int i = 0; i < 3; ++i) {
        AdsHelper::RewardedVideo::Show(Kavendro::Ads::ERewardedPlacement::money_box, [&](bool r) {
            // The flag is sticky: one answer off the main thread keeps it true through the later
            // rounds. Flag and list are plain variables, which holds only while the callback runs
            // on the test's own thread.
            answeredOffMain = answeredOffMain || !engine::is_main_thread();
            answers.push_back(r);
        });
        // Clicks and revenue come from the service's own thread too.
        std::thread click([&mediation] {
            mediation.raise_click(true, "clicked-unit");
            mediation.raise_click(false, "clicked-unit");
        });
        // Both clicks have been raised before the frames below run. The join is also required by
        // std::thread, whose destructor ends the program if the thread is still joinable.
        click.join();
        // Round i waits until i + 1 answers are in, so round 1 ends at two. The 1 ms sleep gives
        // the worker real time to post between frames, and the limit of 120 frames turns a lost
        // answer into a failed comparison below instead of a hang.
        for (int f = 0; f < 120 && answers.size() < static_cast<std::size_t>(i + 1); ++f) {
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ASSERT_EQ(answers, (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(answeredOffMain);
    EXPECT_FALSE(offMain);
    EXPECT_EQ(std::count(events.begin(), events.end(), "rv.Click:clicked-unit"), 3);
    EXPECT_EQ(std::count(events.begin(), events.end(), "is.Click:clicked-unit"), 3);
    for (const services::Call& call : mediation.call_log().calls("load_rewarded")) {
        EXPECT_TRUE(call.main_thread) << "loads are asked from the main thread";
    }
}

TEST_F(AdThreadsTest, AResultPostedFromAWorkerInOneFrameReachesItsCallerInTheNextFramesUpdateRewardedFirst)
{
    auto owned = std::make_unique<adtest::ScriptedAdapter>();
    // Taken before the move: the manager then owns the adapter, but the object stays at the same
    // address, so the reference holds while the manager keeps it.
    adtest::ScriptedAdapter& adapter = *owned;
    Kavendro::Ads::AdManager::UseAdapterForTests(std::move(owned));
    std::vector<std::string> answers;
    Kavendro::Ads::AdManager::ShowInterstitial(
        [&](bool) { answers.push_back("is " + std::to_string(engine::time::frame_count())); }, "x", true, 5.0f);
    Kavendro::Ads::AdManager::ShowRewardedVideo(
        [&](Kavendro::Ads::Code) { answers.push_back("rv " + std::to_string(engine::time::frame_count())); }, "p",
        true, 5.0f);
    // The network's notices, as an SDK thread hands them over.
    auto interstitial = services::main_thread<bool>(adapter.interstitial);
    auto rewarded = services::main_thread<Kavendro::Ads::Code>(adapter.rewarded);
    step();
    // The worker posts during frame n, so both answers must carry n + 1; with n = 10 the list is
    // "rv 11", "is 11".
    const int n = engine::time::frame_count();
    std::thread sdk([&] {
        // The interstitial is posted first, yet the rewarded answer is expected first, so the
        // order does not follow the order of posting.
        interstitial(true);
        rewarded(Kavendro::Ads::Code::REWARED);
    });
    sdk.join();
    EXPECT_TRUE(answers.empty());
    step();
    EXPECT_EQ(answers, (std::vector<std::string>{"rv " + std::to_string(n + 1), "is " + std::to_string(n + 1)}));
}

}  // namespace
