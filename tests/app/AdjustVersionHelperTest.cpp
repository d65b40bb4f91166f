/*
 * Checks how the helper parses an app secret, what it passes to the attribution service at
 * initialisation, and how it forwards a changed attribution. The configuration cases go through
 * ConfigureWithAKey, which installs a build setting, initialises and returns the last recorded
 * configure call. The attribution case replaces the app's channel hook and calls the change
 * handler directly.
 */
#include "app/AdjustVersionHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "app/AppHooks.h"
#include "app/BuildSetting.h"
#include "engine/Engine.h"
#include "services/AttributionService.h"
#include "services/ServiceHub.h"
#include "support/BuildFlavour.h"
#include "support/RuntimeFixture.h"

namespace {

using Kavendro::Core::AdjustVersionHelper;
using Kavendro::Core::AppHooks;

// Brackets are optional, but each of the five fields must be an integer in range: a missing,
// empty, non-numeric or overflowing one refuses the whole text. The first number becomes id and
// the other four fill parts, so parts[3] is the fifth. has_value is asserted first because reading
// an empty optional is undefined.
TEST(AdjustVersionHelperSecretTest, FiveIntegersOrNothing)
{
    struct Case {
        const char* text;
        bool parses;
    };
    const Case cases[] = {
        {"(1, 22, 333, 4444, 55555)", true},
        {"1,22,333,4444,55555", true},
        {"(1, 22, 333, 4444)", false},
        {"(1, 22, x, 4444, 55555)", false},
        {"(1, 22, , 4444, 55555)", false},
        {"(1, 22, 333, 4444, 99999999999999999999)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto secret = AdjustVersionHelper::ParseAppSecret(c.text);
        ASSERT_EQ(secret.has_value(), c.parses);
        if (c.parses) {
            EXPECT_EQ(secret->id, 1);
            EXPECT_EQ(secret->parts[0], 22);
            EXPECT_EQ(secret->parts[3], 55555);
        }
    }
}

class AdjustVersionHelperTest : public testsupport::RuntimeTest {
protected:
    /// Starts attribution with a key and answers the configuration it got.
    services::Call ConfigureWithAKey()
    {
        rt();
        auto setting = std::make_shared<Kavendro::BuildTools::BuildSetting>();
        setting->_adjust = "token";
        // The setting goes in before InitAdjust, so that initialisation finds the key.
        engine::resources().override_asset(Kavendro::BuildTools::BuildSetting::RESOURCE_PATH, setting);
        AdjustVersionHelper::InitAdjust();
        return services::ServiceHub::Current().attribution->call_log().last("configure");
    }
};

TEST_F(AdjustVersionHelperTest, ReleaseBuildsReportToProductionAndLogOnlyErrors)
{
    ASSERTS_RELEASE_ANSWER();
    const services::Call configure = ConfigureWithAKey();
    ASSERT_EQ(configure.name, "configure");
    EXPECT_EQ(configure.args["environment"], "production");
    EXPECT_EQ(configure.args["log_level"], static_cast<int>(services::AttributionLogLevel::Error));
}

TEST_F(AdjustVersionHelperTest, DeveloperBuildsReportToTheSandboxWithInfoLogs)
{
    ASSERTS_DEVELOPER_ANSWER();
    const services::Call configure = ConfigureWithAKey();
    ASSERT_EQ(configure.name, "configure");
    EXPECT_EQ(configure.args["environment"], "sandbox");
    EXPECT_EQ(configure.args["log_level"], static_cast<int>(services::AttributionLogLevel::Info));
}

// The channel depends on the campaign too: without one the network is dropped and the channel is
// Unattributed, while a campaign without a network is still passed on. A missing campaign arrives
// as an empty string.
TEST_F(AdjustVersionHelperTest, AttributionChangesPassChannelAndCampaignOnAndRaiseTheEvent)
{
    rt();
    struct Case {
        const char* name;
        services::AttributionData data;
        std::string channel;
        std::string campaign;
    };
    const Case cases[] = {
        {"campaign and network", {std::string("net"), std::string("Summer (12)")}, "net", "Summer (12)"},
        {"no campaign names no channel", {std::string("net"), std::nullopt}, "Unattributed", ""},
        {"campaign without network", {std::nullopt, std::string("c")}, "Unattributed", "c"},
    };
    std::string channel;
    std::string campaign;
    AppHooks::Current().SetUserAcquisitionChannel = [&](const std::string& ch, const std::string& ca) {
        channel = ch;
        campaign = ca;
    };
    int raised = 0;
    // Registered once before the loop, the callback must run for each of the three changes,
    // including those that end as Unattributed.
    AdjustVersionHelper::RegisterOnChangedAttribution([&raised] { ++raised; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdjustVersionHelper::OnAdjustAttChanged(c.data);
        EXPECT_EQ(channel, c.channel);
        EXPECT_EQ(campaign, c.campaign);
    }
    EXPECT_EQ(raised, 3);
    EXPECT_TRUE(AdjustVersionHelper::IsChangedAttribution());
}

}  // namespace
