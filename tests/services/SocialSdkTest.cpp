/*
 * Starts the social SDK fake once with a delay of three frames and once with no answer at all, and
 * checks the initialized state and the callback count.
 */
#include "services/SocialSdk.h"

#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace engine;
using services::Outcome;

namespace {

class SocialSdkTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { rt(); }
};

TEST_F(SocialSdkTest, SocialSdkInitAfterFramesOrNever) {
    services::SocialSdk sdk;
    sdk.then("init", Outcome::succeed().after_frames(3));
    int inits = 0;
    sdk.init([&] { ++inits; });
    run_frames(3);
    EXPECT_TRUE(sdk.is_initialized());
    EXPECT_EQ(inits, 1);
    sdk.activate_app();
    sdk.set_advertiser_tracking_enabled(true);
    EXPECT_EQ(sdk.call_log().last("set_advertiser_tracking_enabled").args["enabled"], true);

    // A second instance keeps the scripts apart while sharing the counter: after 30 seconds it
    // must still be 1, from the first SDK.
    services::SocialSdk hung;
    hung.then("init", Outcome::never());
    hung.init([&] { ++inits; });
    run_for(30.0);
    EXPECT_FALSE(hung.is_initialized());
    EXPECT_EQ(inits, 1);
}

}  // namespace
