/*
 * Drives one attribution service through its calls and checks its call log, its ids and the
 * callbacks it raises. The first test makes calls on both sides of start, so the log has to show
 * their order, the started state and the redaction. The second contrasts an id set directly with
 * one delivered by a script some frames later.
 */
#include "services/AttributionService.h"

#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class AttributionServiceTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { rt(); }
    services::AttributionService attribution;
};

TEST_F(AttributionServiceTest, CallsBeforeStartAreAcceptedAndSecretsNeverLogged) {
    const std::string token = "tok" + std::string(9, 'x');
    std::vector<std::string> changes;
    services::AttributionConfig cfg;
    cfg.app_token = token;
    cfg.environment = services::AttributionEnvironment::Sandbox;
    // Holds the local vector by reference while the service, a fixture member, outlives it, so
    // changes must be fired inside this test body. A missing field is written as a dash.
    cfg.on_attribution_changed = [&](const services::AttributionData& d) {
        changes.push_back(d.network.value_or("-") + "/" + d.campaign.value_or("-"));
    };
    attribution.configure(cfg);
    attribution.track_event("first_open", {{"fbid", "f1"}});
    attribution.set_app_secret(1, 2, 3, 4, 5);
    attribution.add_session_parameter("app_version", "1.2.3");
    attribution.start();
    attribution.track_ad_revenue("applovin_max_sdk", 0.0125, "USD", "net", "unit", "place");

    EXPECT_EQ(attribution.call_log().names(),
              (std::vector<std::string>{"configure", "track_event", "set_app_secret", "add_session_parameter", "start",
                                        "track_ad_revenue"}));
    // The flag is the state at the time of the call: this event came before start, the ad revenue
    // after it.
    EXPECT_EQ(attribution.call_log().last("track_event").args["started"], false);
    EXPECT_EQ(attribution.call_log().last("track_ad_revenue").args["started"], true);
    EXPECT_EQ(attribution.call_log().last("configure").args["app_token"], "<redacted>");
    // All five numbers collapse into one redacted entry, so not even their count is logged.
    EXPECT_EQ(attribution.call_log().last("set_app_secret").args.dump(), R"({"secret":"<redacted>"})");
    EXPECT_TRUE(attribution.call_log().never_saw(token));

    attribution.fire_attribution_changed({"Organic", std::nullopt});
    attribution.fire_attribution_changed({std::nullopt, std::nullopt});
    EXPECT_EQ(changes, (std::vector<std::string>{"Organic/-", "-/-"}));
}

TEST_F(AttributionServiceTest, AdIdsComeFromSettingsAndScripts) {
    attribution.set_adid("adid-1");
    EXPECT_EQ(attribution.get_adid(), "adid-1");
    attribution.then("get_google_ad_id", services::Outcome::succeed({{"id", "gaid-9"}}).after_frames(2));
    std::string gaid = "unset";
    attribution.get_google_ad_id([&](std::string id) { gaid = id; });
    // With a delay of two frames, the first step must leave the id unset and the second delivers
    // it.
    step();
    EXPECT_EQ(gaid, "unset");
    step();
    EXPECT_EQ(gaid, "gaid-9");
}

}  // namespace
