// The ad handlers behind the router's delegators: what each outside service
// receives for one rewarded video and one interstitial, the error reasons,
// the first-show flags and the impression counters.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/BuildSetting.h"
#include "app/User.h"
#include "engine/Engine.h"
#include "engine/system/Prefs.h"
#include "game/analytics/AdjustEventSettings.h"
#include "game/analytics/AnalyticsSender.h"
#include "game/analytics/EventDelegators.h"
#include "game/analytics/GameAnalyticHelper.h"
#include "services/AbConfigService.h"
#include "services/AnalyticsService.h"
#include "services/AttributionService.h"
#include "services/GameAnalyticsService.h"
#include "services/ServiceHub.h"
#include "support/RuntimeFixture.h"

namespace {

using namespace Kavendro::Analytics;
using Kavendro::Core::User;
using Strings = std::vector<std::string>;

// Sends ad events through the delegators AnalyticsSender hands out and compares the calls recorded
// by four fake services: analytics, game analytics, attribution and the A/B configuration. The
// fixture sets the bundle id, the token table, the user and the Firebase flag during boot and then
// empties the service logs, so a test sees only the calls it causes. Most calls are compared as
// whole text, which makes the order of calls and of their arguments part of the check. Impression
// counters and first-show flags are read back from User and the preferences.
constexpr const char* kBundle = "com.example.prisonidle";

// The helpers are static and ask ServiceHub::Current() each time, so the fixture keeps no pointer
// to a hub.
class AdEventHandlersTest : public testsupport::RuntimeTest {
protected:
    void on_booted(engine::Runtime& runtime) override
    {
        auto build = std::make_shared<Kavendro::BuildTools::BuildSetting>();
        build->_bundleId = kBundle;
        runtime.resources().override_asset<Kavendro::BuildTools::BuildSetting>(
            Kavendro::BuildTools::BuildSetting::RESOURCE_PATH, build);
        auto tokens = std::make_shared<Common::AdjustEventSettings>();
        using Common::ESpecificActionStyle;
        using Common::ESpecificValueStyle;
        // Each entry pairs a counter and an action style with the count at which its token is
        // sent. Rewarded count 1 gives rv1 and total count 2 gives all2. Interstitial count 1 has
        // an empty token. The Start entry for total 1 is a trap: if its token "never" were sent,
        // the action style would have been ignored.
        tokens->_specificValueEventInfos = {
            {ESpecificValueStyle::AdImpression_RewardedVideo, ESpecificActionStyle::Allways, 1, "rv1"},
            {ESpecificValueStyle::AdImpression_All, ESpecificActionStyle::Allways, 2, "all2"},
            {ESpecificValueStyle::AdImpression_Interstitial, ESpecificActionStyle::Allways, 1, ""},
            {ESpecificValueStyle::AdImpression_All, ESpecificActionStyle::Start, 1, "never"},
        };
        runtime.resources().override_asset<Common::AdjustEventSettings>(Common::AdjustEventSettings::RESOURCE_PATH,
                                                                        tokens);
        // The platform's app info gets the same bundle id as the build setting above, so the two
        // agree.
        engine::AppInfo app = runtime.platform().app();
        app.identifier = kBundle;
        runtime.platform().set_app(app);
        User::Init(false);
        // While this flag is false the analytics service receives no events, so it must be on
        // before a test compares them.
        Kavendro::Core::App::IsInitedFirebase(true);
        // The router's set-up sends its own events; start the logs after it.
        (void)AnalyticsSender::AdsRewardedVideoEvent();
        for (services::FakeService* s : services()) {
            s->call_log().reset();
        }
    }

    // The pointers are borrowed from the hub. A service left out of this list would keep its
    // set-up calls in its log when a test begins.
    static std::vector<services::FakeService*> services()
    {
        services::ServiceHub& hub = services::ServiceHub::Current();
        return {hub.analytics.get(), hub.game_analytics.get(), hub.attribution.get(), hub.ab_config.get()};
    }
    /// "name args" of every call of one service, in order.
    static Strings calls(services::FakeService& service)
    {
        // The arguments are dumped as compact JSON, so a timer start reads: start_timer
        // {"name":"double_coin"}.
        Strings out;
        for (const services::Call& c : service.call_log().calls()) {
            out.push_back(c.name + " " + c.args.dump());
        }
        return out;
    }
    static services::ServiceHub& hub() { return services::ServiceHub::Current(); }

    // The unit, placement and network placement differ, so a mix-up between them would show in the
    // expected texts.
    static RevenuePaidInfo revenue()
    {
        RevenuePaidInfo info;
        info.NetworkName = "NetA";
        info.AdUnitId = "unit-rv";
        info.Placement = "rv_place";
        info.NetworkPlacement = "np-7";
        info.Revenue = 0.0125;
        info.AdFormat = "REWARDED";
        info.CountryCode = "KR";
        return info;
    }
};

TEST_F(AdEventHandlersTest, OneRewardedVideoReachesEveryServiceInOrder)
{
    rt();
    // Added before the first event, so that every event of this test can carry it.
    AnalyticsSender::AddUserProperty("ab_group", std::string("B"));
    RewardedEventDelegator& rv = AnalyticsSender::AdsRewardedVideoEvent();
    // The first Show carries is_first 1 and turns the flag, so the second Show and everything
    // after it carry 0. The second Show also lifts the total count to 2, which the all2 token
    // needs.
    rv.Show("double_coin");
    rv.Show("double_coin");
    rv.RevenuePaid("unit-rv", revenue());
    rv.Click("unit-rv");
    // Completions are not merged: two with the same placement give two events and two rewards.
    rv.Complete("double_coin");
    rv.Complete("double_coin");

    // The user property comes last in the params of every analytics event, so its text is spliced
    // in just before the two closing braces. The A/B service's custom events end with it too,
    // while its track_ad_event calls do not.
    const std::string up = R"(,"ab_group":"B")";
    EXPECT_EQ(calls(*hub().analytics),
              (Strings{
                  R"(log_event {"name":"ad_rewarded","params":{"action":"show","placement":"double_coin","is_first":1)" + up + "}}",
                  R"(log_event {"name":"ad_rewarded","params":{"action":"show","placement":"double_coin","is_first":0)" + up + "}}",
                  R"(log_event {"name":"ad_impression","params":{"ad_platform":"applovin","ad_source":"NetA","ad_unit_name":"unit-rv","ad_format":"np-7","currency":"USD","value":0.0125,"revenue":0.0125)" + up + "}}",
                  R"(log_event {"name":"ad_rewarded","params":{"action":"click","placement":"unit-rv","is_first":0)" + up + "}}",
                  R"(log_event {"name":"ad_rewarded","params":{"action":"complete","placement":"double_coin","is_first":0)" + up + "}}",
                  R"(log_event {"name":"ad_rewarded","params":{"action":"complete","placement":"double_coin","is_first":0)" + up + "}}",
              }));
    // Each Show starts and stops a timer named after the placement before it sends the ad event;
    // no time passes between the two, so the duration is 0.
    const std::string timedShow =
        R"(add_ad_event {"action":"Show","type":"RewardedVideo","sdk":"applovin","placement":"double_coin","duration":0})";
    const std::string reward =
        R"(add_ad_event {"action":"RewardReceived","type":"RewardedVideo","sdk":"applovin","placement":"double_coin"})";
    EXPECT_EQ(calls(*hub().game_analytics),
              (Strings{R"(start_timer {"name":"double_coin"})", R"(stop_timer {"name":"double_coin"})", timedShow,
                       R"(start_timer {"name":"double_coin"})", R"(stop_timer {"name":"double_coin"})", timedShow,
                       reward, reward}));
    // The first Show brings the rewarded count to 1 and sends rv1; the total is 1 then, which has
    // no matching entry. The second brings the total to 2 and sends all2, while a rewarded count
    // of 2 has no entry. The paid revenue is the third call. Only the start of each text is
    // compared, so the remaining arguments stay unchecked.
    const Strings attribution = calls(*hub().attribution);
    ASSERT_EQ(attribution.size(), 3u) << ::testing::PrintToString(attribution);
    EXPECT_EQ(attribution[0].rfind(R"(track_event {"token":"rv1")", 0), 0u) << attribution[0];
    EXPECT_EQ(attribution[1].rfind(R"(track_event {"token":"all2")", 0), 0u) << attribution[1];
    EXPECT_EQ(attribution[2].rfind("track_ad_revenue", 0), 0u) << attribution[2];
    // Each Complete makes two calls here, the typed ad event first and the custom event second.
    // The revenue is sent as the text "0.0125", whereas the analytics service gets it as a number.
    EXPECT_EQ(calls(*hub().ab_config),
              (Strings{
                  R"(new_custom_event {"name":"ad_rv","params":{"action":"Show","placement":"double_coin","ab_group":"B"}})",
                  R"(new_custom_event {"name":"ad_rv","params":{"action":"Show","placement":"double_coin","ab_group":"B"}})",
                  R"(new_custom_event {"name":"ad_rv","params":{"action":"RevenuePaid","unit_id":"unit-rv","placement":"rv_place","network_name":"NetA","network_placement":"np-7","revenue":"0.0125","ab_group":"B"}})",
                  R"(new_custom_event {"name":"ad_rv","params":{"action":"Click","unit_id":"unit-rv","ab_group":"B"}})",
                  R"(track_ad_event {"type":"reward","placement":"double_coin"})",
                  R"(new_custom_event {"name":"ad_rv","params":{"action":"Complete","placement":"double_coin","ab_group":"B"}})",
                  R"(track_ad_event {"type":"reward","placement":"double_coin"})",
                  R"(new_custom_event {"name":"ad_rv","params":{"action":"Complete","placement":"double_coin","ab_group":"B"}})",
              }));
    // Both shows counted and saved with the profile.
    EXPECT_EQ(User::AdImpressionCount(), 2);
    EXPECT_EQ(User::RvImpressionCount(), 2);
    // The total is shared by the formats, but a rewarded show must leave the interstitial counter
    // alone.
    EXPECT_EQ(User::IsImpressionCount(), 0);
    // After the restart the profile is initialised again, so counts of 2 can only come from what
    // was saved.
    restart();
    User::Init(false);
    EXPECT_EQ(User::AdImpressionCount(), 2);
    EXPECT_EQ(User::RvImpressionCount(), 2);
}

TEST_F(AdEventHandlersTest, OneInterstitialReachesEveryServiceInOrder)
{
    rt();
    InterstitialEventDelegator& is = AnalyticsSender::AdsInterstitialEvent();
    // A copy of the shared sample with another unit id; the placement and amount stay those of the
    // rewarded sample.
    RevenuePaidInfo info = revenue();
    info.AdUnitId = "unit-is";
    is.Prompt("stage_clear");
    is.Start("stage_clear");
    is.RevenuePaid("unit-is", info);
    is.Click("unit-is");
    // Show is the call that turns the first-show flag, and its own event still carries the old
    // value. As it comes last, all four interstitial events below have is_first 1.
    is.Show("stage_clear");

    EXPECT_EQ(calls(*hub().analytics),
              (Strings{
                  R"(log_event {"name":"ad_interstitial","params":{"action":"prompt","placement":"stage_clear","is_first":1}})",
                  R"(log_event {"name":"ad_interstitial","params":{"action":"start","placement":"stage_clear","is_first":1}})",
                  R"(log_event {"name":"ad_impression","params":{"ad_platform":"applovin","ad_source":"NetA","ad_unit_name":"unit-is","ad_format":"np-7","currency":"USD","value":0.0125,"revenue":0.0125}})",
                  R"(log_event {"name":"ad_interstitial","params":{"action":"click","placement":"unit-is","is_first":1}})",
                  R"(log_event {"name":"ad_interstitial","params":{"action":"show","placement":"stage_clear","is_first":1}})",
              }));
    // An interstitial show uses no timer and has no duration. The prompt, the start and the paid
    // revenue leave nothing in this service.
    EXPECT_EQ(calls(*hub().game_analytics),
              (Strings{
                  R"(add_ad_event {"action":"Clicked","type":"Interstitial","sdk":"applovin","placement":"unit-is"})",
                  R"(add_ad_event {"action":"Show","type":"Interstitial","sdk":"applovin","placement":"stage_clear"})",
              }));
    // The interstitial count reaches 1, whose token is empty: no event.
    const Strings attribution = calls(*hub().attribution);
    // The total count reaches 1 as well, but the only entry for that number has the Start style,
    // so it sends nothing either. The one call left is the revenue.
    ASSERT_EQ(attribution.size(), 1u) << ::testing::PrintToString(attribution);
    EXPECT_EQ(attribution[0].rfind("track_ad_revenue", 0), 0u);
    // For an interstitial the typed ad event goes out at Show, while for a rewarded video it goes
    // out at Complete.
    EXPECT_EQ(calls(*hub().ab_config),
              (Strings{
                  R"(new_custom_event {"name":"ad_is","params":{"action":"Prompt","placement":"stage_clear"}})",
                  R"(new_custom_event {"name":"ad_is","params":{"action":"Start","placement":"stage_clear"}})",
                  R"(new_custom_event {"name":"ad_is","params":{"action":"RevenuePaid","unit_id":"unit-is","placement":"rv_place","network_name":"NetA","network_placement":"np-7","revenue":"0.0125"}})",
                  R"(new_custom_event {"name":"ad_is","params":{"action":"Click","unit_id":"unit-is"}})",
                  R"(track_ad_event {"type":"interstitial","placement":"stage_clear"})",
                  R"(new_custom_event {"name":"ad_is","params":{"action":"Show","placement":"stage_clear"}})",
              }));
    EXPECT_EQ(User::AdImpressionCount(), 1);
    EXPECT_EQ(User::IsImpressionCount(), 1);
    // Only the interstitial's first-show flag turned.
    EXPECT_EQ(engine::prefs().get_int("av2_ieh_if", 1), 0);
    // The default of 1 is also returned when nothing is stored, so these two checks hold for a
    // flag never written; only a stored 0 means it has turned.
    EXPECT_EQ(engine::prefs().get_int("av2_reh_if", 1), 1);
    EXPECT_EQ(engine::prefs().get_int("av2_beh_if", 1), 1);
}

TEST_F(AdEventHandlersTest, ErrorReasonsFollowTheMediationCodesOnly)
{
    struct Case {
        EErrorFromType from;
        int code;
        EGAAdError reason;
    };
    // The code counts only when the error comes from MaxSdk: 509 gives NoFill there, but Unknown
    // from an unknown source. A MaxSdk code without a translation, such as 204, also ends as
    // Unknown.
    for (const Case& c : {Case{EErrorFromType::MaxSdk, 508, EGAAdError::InternalError},
                          Case{EErrorFromType::MaxSdk, 510, EGAAdError::InternalError},
                          Case{EErrorFromType::MaxSdk, 509, EGAAdError::NoFill},
                          Case{EErrorFromType::MaxSdk, 520, EGAAdError::Offline},
                          Case{EErrorFromType::MaxSdk, 524, EGAAdError::UnableToPrecache},
                          Case{EErrorFromType::MaxSdk, 526, EGAAdError::UnableToPrecache},
                          Case{EErrorFromType::MaxSdk, 1022, EGAAdError::InvalidRequest},
                          Case{EErrorFromType::MaxSdk, 1023, EGAAdError::InvalidRequest},
                          Case{EErrorFromType::MaxSdk, 1036, EGAAdError::InvalidRequest},
                          Case{EErrorFromType::MaxSdk, 1037, EGAAdError::InvalidRequest},
                          Case{EErrorFromType::MaxSdk, 204, EGAAdError::Unknown},
                          Case{EErrorFromType::Unknown, 509, EGAAdError::Unknown},
                          Case{EErrorFromType::Admob, 520, EGAAdError::Unknown}}) {
        EXPECT_EQ(GameAnalyticHelper::GetAdError(ErrorInfo{c.from, c.code, ""}), c.reason) << c.code;
    }
}

TEST_F(AdEventHandlersTest, FailuresCarryTheCodeAsTextWithoutIsFirst)
{
    rt();
    AnalyticsSender::AdsRewardedVideoEvent().FailedToShow("double_coin", ErrorInfo{EErrorFromType::MaxSdk, -5001, "x"});
    AnalyticsSender::AdsBannerEvent().FailedToLoad("bottom", ErrorInfo{EErrorFromType::MaxSdk, 509, "none"});
    EXPECT_EQ(calls(*hub().analytics),
              (Strings{
                  R"(log_event {"name":"ad_rewarded","params":{"action":"fail_show","placement":"double_coin","fail_platform":"MaxSdk","fail_code":"-5001"}})",
                  R"(log_event {"name":"ad_banner","params":{"action":"fail_load","placement":"bottom","fail_platform":"MaxSdk","fail_code":"509"}})",
              }));
    // The reason is sent as the number of the EGAAdError value: 509 maps to NoFill, which appears
    // here as 3.
    EXPECT_EQ(calls(*hub().game_analytics),
              (Strings{
                  R"(add_ad_event {"action":"FailedShow","type":"RewardedVideo","sdk":"applovin","placement":"double_coin","reason":1})",
                  R"(add_ad_event {"action":"FailedShow","type":"Banner","sdk":"applovin","placement":"bottom","reason":3})",
              }));
    // Entry 0 belongs to the rewarded failure, so the banner's call is the second. Here the error
    // text "none" is passed on as well; the analytics event has only the platform and the code.
    EXPECT_EQ(calls(*hub().ab_config)[1],
              R"(new_custom_event {"name":"ad_bn","params":{"action":"FailedToLoad","placement":"bottom","error_type":"MaxSdk","error_code":"509","error_str":"none"}})");
}

TEST_F(AdEventHandlersTest, TheFirstShowFlagTurnsAlsoWhileTheAnalyticsServiceIsNotReady)
{
    rt();
    // The fixture switched the flag on during boot, so it is switched off only after rt().
    Kavendro::Core::App::IsInitedFirebase(false);
    AnalyticsSender::AdsRewardedVideoEvent().Show("double_coin");
    EXPECT_TRUE(calls(*hub().analytics).empty());
    Kavendro::Core::App::IsInitedFirebase(true);
    // Load reports the flag without turning it. Its is_first 0 therefore comes from the Show
    // above, although that Show never reached the analytics service.
    AnalyticsSender::AdsRewardedVideoEvent().Load("double_coin");
    EXPECT_EQ(calls(*hub().analytics),
              (Strings{R"(log_event {"name":"ad_rewarded","params":{"action":"load","placement":"double_coin","is_first":0}})"}));
    // The counters rose all the same.
    EXPECT_EQ(User::RvImpressionCount(), 1);
}

}  // namespace
