/*
 * Tests the remote config fake from defaults through fetch to activation, and then its failure
 * paths. The fixture loads the server values before each test, but they stay hidden until a fetch
 * has completed and activate has been called. Callbacks arrive while frames run, so the tests step
 * the runtime before they look at results.
 */
#include "services/RemoteConfigService.h"

#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
using services::FetchResult;
using services::Outcome;

namespace {

class RemoteConfigServiceTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        rt();
        // ad_gap also appears among the defaults, which lets a test see the server value replace
        // one. The value {bad is malformed JSON, but here it is just a string.
        config.set_server_values({{"cfg_ads", "on"}, {"cfg_testing", "{bad"}, {"ad_gap", "90"}});
    }
    services::RemoteConfigService config;
};

TEST_F(RemoteConfigServiceTest, FetchThenActivateExposesServerKeysAfterTheDefaults) {
    std::vector<std::string> steps;
    config.set_defaults({{"ad_gap", "60"}, {"tutorial", "1"}}, [&] { steps.push_back("defaults"); });
    config.fetch(0.0, [&](FetchResult r) {
        steps.push_back(r == FetchResult::Completed ? "fetched" : "fetch failed");
        // Activation starts inside the fetch callback because the fetched values have to be there
        // first; the recorded steps prove the order.
        config.activate([&](bool changed) { steps.push_back(changed ? "activated" : "unchanged"); });
    });
    // No frame has run yet, so the server's 90 cannot show here.
    EXPECT_EQ(config.get_value("ad_gap").string_value, "60") << "defaults apply before any fetch";
    run_frames(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"defaults", "fetched", "activated"}));
    // Defaults come first in their own order, followed by the server keys that are new. ad_gap
    // keeps its first place although its value is now 90.
    EXPECT_EQ(config.keys(), (std::vector<std::string>{"ad_gap", "tutorial", "cfg_ads", "cfg_testing"}));
    EXPECT_EQ(config.get_value("ad_gap").string_value, "90");
    EXPECT_TRUE(config.get_value("ad_gap").from_remote);
    EXPECT_EQ(config.info().last_fetch_status, services::LastFetchStatus::Success);
}

TEST_F(RemoteConfigServiceTest, FetchFailuresAndInjectedThrows) {
    struct Case {
        const char* name;
        Outcome outcome;
        FetchResult result;
        services::FetchFailureReason reason;
    } cases[] = {
        {"faulted", Outcome::fail(1, "error"), FetchResult::Faulted, services::FetchFailureReason::Error},
        {"throttled", Outcome::fail(2, "throttled"), FetchResult::Faulted, services::FetchFailureReason::Throttled},
        {"time-out", Outcome::time_out(), FetchResult::Faulted, services::FetchFailureReason::Error},
        {"cancelled", Outcome::succeed({{"status", "cancelled"}}), FetchResult::Cancelled,
         services::FetchFailureReason::Error},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        config.then("fetch", c.outcome);
        // Starts at a result that no case expects, so a callback that never runs fails the
        // comparison.
        FetchResult got = FetchResult::Completed;
        config.fetch(0.0, [&](FetchResult r) { got = r; });
        step();
        EXPECT_EQ(got, c.result);
        // A cancelled fetch is scripted as a success with a status, yet the info records it as a
        // failure with reason Error.
        EXPECT_EQ(config.info().last_fetch_status, services::LastFetchStatus::Failure);
        EXPECT_EQ(config.info().failure_reason, c.reason);
    }
    config.throw_on_get("cfg_testing", "value unreadable");
    EXPECT_THROW((void)config.get_value("cfg_testing"), std::runtime_error);
}

}  // namespace
