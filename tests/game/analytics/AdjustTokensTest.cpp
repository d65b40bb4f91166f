// The attribution token lookups and the attribution calls, and the router's
// debug line switch.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/BuildSetting.h"
#include "app/User.h"
#include "engine/Engine.h"
#include "game/analytics/AdjustEventSettings.h"
#include "game/analytics/AdjustHelper.h"
#include "game/analytics/DebugLogger.h"
#include "services/AttributionService.h"
#include "services/ServiceHub.h"
#include "support/BuildFlavour.h"
#include "support/RuntimeFixture.h"

namespace {

using namespace Kavendro::Analytics;
using namespace Kavendro::Analytics::Common;

// Checks the token lookups on a hand-filled AdjustEventSettings, the calls AdjustHelper makes on
// the attribution service, and the switch for DebugLogger's line. The lists of the settings are
// filled first, then Init() is called, and only then are tokens looked up. Output strings start as
// "stale", so a failed lookup has to clear them and not merely return false.
class AdjustTokensTest : public testsupport::RuntimeTest {};

TEST_F(AdjustTokensTest, LookupsTakeTheLaterEntryAndNeverAnUnknownStyle)
{
    rt();
    AdjustEventSettings s;
    // App is listed twice and must give "later". Shop has an empty token and still counts as
    // found, so a true result does not promise a usable token.
    s._firstOpenEventInfos = {{EFirstOpenStyle::App, "first"}, {EFirstOpenStyle::App, "later"},
                              {EFirstOpenStyle::Unknown, "unknown"}, {EFirstOpenStyle::Shop, ""}};
    // Value, action and count form the key together: Level, Start, 1 is listed twice and gives
    // "b", while the same pair with count 2 finds nothing. An Unknown value or action is never
    // found, even though the list holds an exact match.
    s._specificValueEventInfos = {{ESpecificValueStyle::Level, ESpecificActionStyle::Start, 1, "a"},
                                  {ESpecificValueStyle::Level, ESpecificActionStyle::Start, 1, "b"},
                                  {ESpecificValueStyle::Level, ESpecificActionStyle::Unknown, 2, "c"},
                                  {ESpecificValueStyle::Unknown, ESpecificActionStyle::End, 3, "d"}};
    s.Init();
    struct FirstCase {
        EFirstOpenStyle style;
        bool found;
        const char* token;
    };
    for (const FirstCase& c : {FirstCase{EFirstOpenStyle::App, true, "later"}, FirstCase{EFirstOpenStyle::Shop, true, ""},
                               FirstCase{EFirstOpenStyle::Unknown, false, ""},
                               FirstCase{EFirstOpenStyle::Shop_RewardedVideo, false, ""}}) {
        std::string token = "stale";
        EXPECT_EQ(s.TryGetFirstOpenEventToken(c.style, token), c.found) << static_cast<int>(c.style);
        EXPECT_EQ(token, c.token);
    }
    struct ValueCase {
        ESpecificValueStyle value;
        ESpecificActionStyle action;
        int n;
        bool found;
        const char* token;
    };
    for (const ValueCase& c : {ValueCase{ESpecificValueStyle::Level, ESpecificActionStyle::Start, 1, true, "b"},
                               ValueCase{ESpecificValueStyle::Level, ESpecificActionStyle::Start, 2, false, ""},
                               ValueCase{ESpecificValueStyle::Level, ESpecificActionStyle::Unknown, 2, false, ""},
                               ValueCase{ESpecificValueStyle::Unknown, ESpecificActionStyle::End, 3, false, ""}}) {
        std::string token = "stale";
        EXPECT_EQ(s.TryGetSpecificEventToken(c.value, c.action, c.n, token), c.found) << c.n;
        EXPECT_EQ(token, c.token);
    }
}

TEST_F(AdjustTokensTest, WithoutTheAssetThereIsNoToken)
{
    rt();
    std::string token = "stale";
    // No settings asset was supplied, yet Instance() can still be asked; the lookup fails and
    // clears the output.
    EXPECT_FALSE(AdjustEventSettings::Instance().TryGetFirstOpenEventToken(EFirstOpenStyle::App, token));
    EXPECT_TRUE(token.empty());
}

TEST_F(AdjustTokensTest, EventsCarryTheRemoteUserIdOnlyWhenKnown)
{
    rt();
    Kavendro::Core::User::Init(false);
    services::AttributionService& attribution = *services::ServiceHub::Current().attribution;
    AdjustHelper::trackEvent("t1");
    // Without a user id the callback parameters are an empty object, neither null nor missing.
    EXPECT_EQ(attribution.call_log().last("track_event").args["callback_params"], services::Json::object());
    Kavendro::Core::User::FIREBASE_UID("uid-7");
    AdjustHelper::trackEvent("t2", 1.5f, "USD");
    const services::Json args = attribution.call_log().last("track_event").args;
    EXPECT_EQ(args["callback_params"]["fbid"], "uid-7");
    // 1.5 has an exact float form, so widening the argument to double keeps it equal.
    EXPECT_EQ(args["revenue"], 1.5);
    EXPECT_EQ(args["currency"], "USD");
    RevenuePaidInfo info;
    info.NetworkName = "net";
    info.AdUnitId = "unit";
    info.Placement = "p";
    info.Revenue = 0.02;
    AdjustHelper::SendAdjustAdRevenue(info);
    EXPECT_TRUE(attribution.call_log().called("track_ad_revenue"));
}

TEST_F(AdjustTokensTest, TheDebugLineNeedsADeveloperBuildOrTheReleaseFlag)
{
    ASSERTS_RELEASE_ANSWER();
    for (bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        // Each pass starts afresh, and its setting is put in place before the first line is
        // logged, so the flag of the previous pass cannot decide the result.
        restart();
        auto build = std::make_shared<Kavendro::BuildTools::BuildSetting>();
        build->_isOnDebugLogAtReleaseMode = flag;
        rt().resources().override_asset<Kavendro::BuildTools::BuildSetting>(
            Kavendro::BuildTools::BuildSetting::RESOURCE_PATH, build);
        DebugLogger::Log("Cls", "Fn", "text");
        // The class and function names become part of the tag: "Cls" and "Fn" give
        // [Kavendro.AnalyticsV2.Cls.Fn]. The line must appear exactly when the flag is set.
        EXPECT_EQ(logged("[Kavendro.AnalyticsV2.Cls.Fn] text"), flag);
    }
}

}  // namespace
