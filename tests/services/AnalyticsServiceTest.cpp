/*
 * Logs one analytics event and one crash report, then reads each service's call log to check that
 * the arguments were kept.
 */
#include "services/AnalyticsService.h"
#include "services/CrashLogService.h"

#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace engine;
using services::Outcome;

namespace {

class AnalyticsServiceTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { rt(); }
};

TEST_F(AnalyticsServiceTest, EventsAndCrashLinesAreRecorded) {
    services::AnalyticsService analytics;
    analytics.log_event("stage_clear", {{"stage", std::int64_t{3}}, {"time", 12.5}, {"mode", std::string("normal")}});
    // Comparing the dumped text fixes order as well as values: the keys stay as passed, since
    // sorting would put mode first, and stage stays the integer 3.
    EXPECT_EQ(analytics.call_log().last("log_event").args["params"].dump(),
              R"({"stage":3,"time":12.5,"mode":"normal"})");
    services::CrashLogService crash;
    crash.record_exception("std::runtime_error: boom", "at Loader.Update");
    EXPECT_EQ(crash.call_log().last("record_exception").args["stack"], "at Loader.Update");
}

}  // namespace
