// The shipped start-up fills the device information through App's slots:
// the attribution service's ids, the device's facts and, with no lookup
// endpoint in this build, the "Unknown" country kept off the disk; the A/B
// status and server copies of custom events reach the server rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppHooks.h"
#include "app/FileSaveUtil.h"
#include "engine/compat/Record.h"
#include "engine/system/Platform.h"
#include "game/analytics/AnalyticsSender.h"
#include "game/analytics/DeviceInfoManager.h"
#include "game/analytics/KvAnalyticHelper.h"
#include "game/analytics/Logger.h"
#include "services/AttributionService.h"
#include "services/ServiceHub.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::Analytics::DeviceInfo::DeviceInfoData;
using Kavendro::Analytics::DeviceInfo::DeviceInfoManager;
using Kavendro::Analytics::Server::ETableType;
using Kavendro::Analytics::Server::Logger;
using Kavendro::Core::AnalyticsV2::Handlers::KvAnalyticHelper;

// The configuration is changed in the constructor because SetUp already calls rt(), which brings
// the game up. A change made in a test body would come too late for this start.
class TelemetryStartUpTest : public testsupport::GameTest {
protected:
    TelemetryStartUpTest()
    {
        // The current AppInfo is read, changed in one field and set again, so the platform's other
        // application facts keep their values.
        config.configure_platform = [](engine::Platform& platform) {
            engine::AppInfo app = platform.app();
            app.version = "1.4.0";
            platform.set_app(app);
        };
    }
    void SetUp() override { rt(); }
    void on_booted(engine::Runtime& runtime) override
    {
        services::AttributionService& attribution = *services::ServiceHub::Current().attribution;
        // The id and the scripted answer are put in place before the base on_booted runs, so
        // whatever it starts already finds them. Moving the base call up would let the start-up
        // ask before there is an answer.
        attribution.set_adid("adj-42");
        attribution.script("get_google_ad_id").set_default(services::Outcome::succeed({{"id", "gaid-42"}}));
        GameTest::on_booted(runtime);
    }
};

TEST_F(TelemetryStartUpTest, StartUpStoresTheAttributionIdsAndTheDeviceFacts)
{
    ASSERT_TRUE(game_started());
    EXPECT_EQ(DeviceInfoManager::AdjustId(), "adj-42");
    EXPECT_EQ(DeviceInfoManager::GoogleAdId(), "gaid-42") << "the attribution glue hands the advertising id on";
    EXPECT_EQ(DeviceInfoManager::CountryCode(), "Unknown");
    DeviceInfoData saved;
    // The assertion ends the test when the saved text can't be parsed. Without it the comparisons
    // below would run against a default-constructed record and report misleading differences.
    ASSERT_TRUE(engine::compat::from_text(saved_text("device_info.json").value_or(""), saved).ok());
    EXPECT_EQ(saved.countryCode, "");
    EXPECT_EQ(saved.adjustId, "adj-42");
    EXPECT_EQ(saved.googleAdId, "gaid-42");
    EXPECT_EQ(saved.deviceId, engine::platform().device().unique_identifier);

    graceful_restart();
    EXPECT_EQ(DeviceInfoManager::AdjustId(), "adj-42") << "read back at the next start";
}

TEST_F(TelemetryStartUpTest, TheAbStatusAndServerCopiesOfCustomEventsReachTheRows)
{
    ASSERT_TRUE(game_started());
    Kavendro::Core::AppHooks::Current().SetAbStatus("AB_TEST_3", "b");
    // One call sets two values: the status becomes "on" and the config joins test name and group
    // with an underscore, "AB_TEST_3" and "b" giving "AB_TEST_3_b".
    EXPECT_EQ(KvAnalyticHelper::AbStatus(), std::optional<std::string>("on"));
    EXPECT_EQ(KvAnalyticHelper::AbConfig(), std::optional<std::string>("AB_TEST_3_b"));

    // The count taken before sending doubles as the index of the next row, since rows are numbered
    // from zero. With 5 rows stacked, the new one is row 5 and the count becomes 6.
    const int before = Logger::StackedCount(ETableType::_ga);
    const std::vector<Kavendro::Analytics::CustomEventLongParam> longs = {{"user_map", 3}};
    Kavendro::Analytics::AnalyticsSender::CustomEvent().Send("server_copy", nullptr, &longs, nullptr, true, false);
    Kavendro::Analytics::AnalyticsSender::CustomEvent().Send("local_only");
    // Two events were sent but the table grows by one: the second call, left at its default
    // arguments, adds no server row.
    ASSERT_EQ(Logger::StackedCount(ETableType::_ga), before + 1);
    const auto row = engine::compat::parse_json(Kavendro::Core::FileSaveUtil::Load(
        Logger::RowFileName(ETableType::_ga, before), true, true));
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ((*row)["event_name"], "server_copy");
    // The number 3 went in as a long parameter and comes back as the text "3", so the comparison
    // is with a string.
    EXPECT_EQ((*row)["user_map"], "3");
    EXPECT_EQ((*row)["ab_config"], "AB_TEST_3_b");
    EXPECT_EQ((*row)["adjust_id"], "adj-42");
}

}  // namespace
