// The ad-mediation stand-in delivering on a worker thread, as the real
// service does for some notices.

#include "services/AdMediation.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using services::Delivery;
using services::Outcome;

namespace {

class AdMediationThreadsTest : public testsupport::RuntimeTest {};

TEST_F(AdMediationThreadsTest, AWorkerOutcomeRaisesItsNoticeOffTheMainThread)
{
    rt();
    services::AdMediation mediation;
    // Both counts are atomic because the callback changes them on the worker thread while the test
    // thread polls.
    std::atomic<int> offMain{0};
    std::atomic<int> loaded{0};
    services::AdCallbacks cb;
    cb.loaded = [&](const services::AdInfo&) {
        // offMain is updated before loaded, so once the loop below sees a notice, the thread check
        // for it is already counted.
        offMain += engine::is_main_thread() ? 0 : 1;
        ++loaded;
    };
    mediation.set_rewarded_callbacks(cb);
    mediation.then("load_rewarded", Outcome::succeed().via(Delivery::Worker));
    mediation.load_rewarded("rv");
    // Sleeps without running a frame, so delivery cannot depend on the frame loop; 500 waits of 2
    // ms allow about a second.
    for (int i = 0; i < 500 && loaded.load() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(loaded.load(), 1);
    EXPECT_EQ(offMain.load(), 1);
    EXPECT_TRUE(mediation.is_rewarded_ready("rv"));
}

}  // namespace
