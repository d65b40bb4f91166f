/*
 * Records the calls made on a trace and checks their order, then how a broken bridge and a
 * platform other than Android change them.
 */
#include "services/TraceService.h"

#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace engine;
using services::Outcome;

namespace {

class TraceServiceTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { rt(); }
};

TEST_F(TraceServiceTest, TracesAreRecordedInOrderOnlyOnAndroid) {
    services::TraceService traces;
    services::Trace t = traces.new_trace("loading");
    t.start();
    t.put_attribute("stage", "1");
    t.increment_metric("retries", 2);
    t.stop();
    EXPECT_EQ(traces.call_log().names(), (std::vector<std::string>{"new_trace", "trace.start", "trace.put_attribute",
                                                                    "trace.increment_metric", "trace.stop"}));
    traces.set_bridge_failure("bridge gone");
    // The trace was made before the failure was set and still throws, so the bridge state is
    // looked up at the call.
    EXPECT_THROW(t.start(), services::BridgeError);
    traces.set_android(false);
    traces.call_log().reset();
    // The bridge failure is still set, but away from Android the call neither throws nor leaves a
    // log entry.
    traces.new_trace("other").start();
    EXPECT_TRUE(traces.call_log().names().empty());
}

}  // namespace
