// The analytics router on a bare runtime with its own settings assets: the
// handler lists, the bundle-id gate, the first-open event, the version
// dimension and the analytics-service bridge.

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/BuildSetting.h"
#include "app/User.h"
#include "engine/Engine.h"
#include "engine/system/Platform.h"
#include "engine/system/Prefs.h"
#include "game/analytics/AdjustEventSettings.h"
#include "game/analytics/AnalyticsSender.h"
#include "game/analytics/AnalyticsV2Settings.h"
#include "game/analytics/FirebaseHelper.h"
#include "services/AnalyticsService.h"
#include "services/AttributionService.h"
#include "services/GameAnalyticsService.h"
#include "services/ServiceHub.h"
#include "support/RuntimeFixture.h"

namespace {

using namespace Kavendro::Analytics;
using Kavendro::BuildTools::BuildSetting;
using Strings = std::vector<std::string>;

// Checks how AnalyticsSender sets itself up and passes events on. The fixture's fields feed
// on_booted, so a test changes them first and boots afterwards with rt() or restart(). The first
// use of a family, or Init, then builds the router from those assets, and the tests read the
// outcome from handler names, log lines, prefs and the services' call logs. Tests that boot more
// than once look at what the prefs carry from one run to the next.
constexpr const char* kBundle = "com.example.prisonidle";

// Holds the inputs of the boot as plain fields, so each test states only what differs from a
// matching bundle id, default settings and a usable first-open token.
class AnalyticsSenderTest : public testsupport::RuntimeTest {
protected:
    // Everything here is in place before the router is first used; no delegator is touched, so
    // tests can still observe the router in its untouched state.
    void on_booted(engine::Runtime& runtime) override
    {
        auto build = std::make_shared<BuildSetting>();
        build->_bundleId = kBundle;
        // Lets the debug lines that some tests search for be written in this build too.
        build->_isOnDebugLogAtReleaseMode = true;
        runtime.resources().override_asset<BuildSetting>(BuildSetting::RESOURCE_PATH, build);
        // A null pointer registers nothing, which is how a test produces a missing settings asset.
        if (settings) {
            runtime.resources().override_asset<AnalyticsV2Settings>(AnalyticsV2Settings::RESOURCE_PATH, settings);
        }
        auto tokens = std::make_shared<Common::AdjustEventSettings>();
        // The table gets a single row, for the App style, so a set-up can send one first-open
        // token at most.
        tokens->_firstOpenEventInfos.push_back({Common::EFirstOpenStyle::App, firstOpenToken});
        runtime.resources().override_asset<Common::AdjustEventSettings>(Common::AdjustEventSettings::RESOURCE_PATH,
                                                                        tokens);
        engine::AppInfo app = runtime.platform().app();
        // Matches the build asset's bundle id unless a test replaces it; a mismatch keeps all
        // handler lists empty.
        app.identifier = identifier;
        app.version = version;
        runtime.platform().set_app(app);
        Kavendro::Core::User::Init(false);
    }

    // Starts as a newly made asset with its default values; null stands for no asset at all. Like
    // the fields below it is read only during a boot, so a later change needs a restart.
    std::shared_ptr<AnalyticsV2Settings> settings = std::make_shared<AnalyticsV2Settings>();
    std::string identifier = kBundle;
    std::string version = "1.2.3";
    std::string firstOpenToken = "fo1234";
};

// One handler family with the names its delegator should hold, in order.
struct ListRow {
    const char* family;
    // A plain function pointer, so only lambdas without captures fit. Nothing touches the router
    // until a test calls it, and each call asks the current delegator again, so the rows stay
    // valid across restarts.
    std::vector<std::string> (*names)();
    Strings expected;
};

// The delegators differ in type by handler interface, so a template gives the table one common way
// to read them.
template <class D>
Strings Names(D& delegator)
{
    return delegator.HandlerNames();
}

// Covers eleven families. The stage family is left out because its list depends on a setting, and
// the tests check it separately.
const std::vector<ListRow>& ListRows()
{
    static const std::vector<ListRow> rows = {
        {"app-open", [] { return Names(AnalyticsSender::AdsAppOpen()); },
         {"OpenAdEventHandler_Firebase", "OpenAdEventHandler_ByteBrew"}},
        {"interstitial", [] { return Names(AnalyticsSender::AdsInterstitialEvent()); },
         {"InterstitialEventHandler_GameAnalytics", "InterstitialEventHandler_Firebase",
          "InterstitialEventHandler_Adjust", "InterstitialEventHandler_ByteBrew"}},
        {"rewarded", [] { return Names(AnalyticsSender::AdsRewardedVideoEvent()); },
         {"RewardedEventHandler_Firebase", "RewardedEventHandler_GameAnalytics", "RewardedEventHandler_Adjust",
          "RewardedEventHandler_ByteBrew"}},
        {"banner", [] { return Names(AnalyticsSender::AdsBannerEvent()); },
         {"BannerEventHandler_GameAnalytics", "BannerEventHandler_Firebase", "BannerEventHandler_Adjust",
          "BannerEventHandler_ByteBrew"}},
        {"native", [] { return Names(AnalyticsSender::NativeAdEvent()); },
         {"NativeAdEventHandler_GameAnalytics", "NativeAdEventHandler_Firebase"}},
        {"resource", [] { return Names(AnalyticsSender::ResourceEvent()); },
         {"ResourceEventHandler_GameAnalytics", "ResourceEventHandler_Firebase", "ResourceEventHandler_ByteBrew"}},
        {"funnel", [] { return Names(AnalyticsSender::FunnelEvent()); },
         {"FunnelEventHandler_GameAnalytics", "FunnelEventHandler_ByteBrew"}},
        {"custom", [] { return Names(AnalyticsSender::CustomEvent()); },
         {"CustomEventHandler_Firebase", "CustomEventHandler_ByteBrew"}},
        {"design", [] { return Names(AnalyticsSender::DesignEvent()); },
         {"DesignEventHandler_GameAnalytics", "DesignEventHandler_ByteBrew"}},
        {"notification", [] { return Names(AnalyticsSender::MobileNotificationEvent()); },
         {"MobileNotificationEventHandler_Firebase"}},
        {"user level", [] { return Names(AnalyticsSender::UserLevelEvent()); }, {"UserLevelEventHandlerAdjust"}},
    };
    return rows;
}

// The order counts because events fan out along the list, and a handler that throws cuts off those
// behind it. It is not the same everywhere: interstitial starts with GameAnalytics, rewarded with
// Firebase.
TEST_F(AnalyticsSenderTest, EveryDelegatorRegistersItsHandlersInCallOrder)
{
    rt();
    for (const ListRow& row : ListRows()) {
        EXPECT_EQ(row.names(), row.expected) << row.family;
    }
    // Default settings keep the funnel handler, in fourth place of five.
    EXPECT_EQ(Names(AnalyticsSender::StageEvent()),
              (Strings{"StageEventHandler_GameAnalytics", "StageEventHandler_Firebase", "StageEventHandler_Adjust",
                       "StageEventHandler_Funnel", "StageEventHandler_ByteBrew"}));
}

// Without an asset the router behaves like a newly made AnalyticsV2Settings, whose stage funnel is
// on; only an asset that turns it off drops the handler.
TEST_F(AnalyticsSenderTest, TheStageFunnelFollowsTheSettingsAndANewAssetsDefaultWithoutThem)
{
    struct Case {
        const char* name;
        std::shared_ptr<AnalyticsV2Settings> settings;
        bool funnel;
    };
    auto off = std::make_shared<AnalyticsV2Settings>();
    off->_useStageAutoFunnel = false;
    for (const Case& c : {Case{"off", off, false}, Case{"no asset", nullptr, true}}) {
        SCOPED_TRACE(c.name);
        // Must be set before the restart, as on_booted reads it during the boot.
        settings = c.settings;
        restart();
        const Strings names = Names(AnalyticsSender::StageEvent());
        // The size check together with the count shows that only the funnel handler comes and
        // goes: four remain without it.
        EXPECT_EQ(names.size(), c.funnel ? 5u : 4u);
        EXPECT_EQ(std::count(names.begin(), names.end(), "StageEventHandler_Funnel"), c.funnel ? 1 : 0);
        // Every other delegator is built all the same.
        EXPECT_EQ(Names(AnalyticsSender::CustomEvent()).size(), 2u);
        // The load-failure line has to appear exactly when there is no asset. The case with an
        // asset runs first, so it cannot pick up the other's line.
        EXPECT_EQ(logged("[AnalyticsV2.Sender.LoadSettings] 셋팅 파일을 로드하지 못했습니다."), c.settings == nullptr);
    }
}

// With a foreign identifier the router still sets up and its delegators still exist, but they hold
// no handlers.
TEST_F(AnalyticsSenderTest, AForeignIdentifierLeavesEveryListEmptyWithOneDebugLineEach)
{
    identifier = "com.other.app";
    rt();
    AnalyticsSender::Init();
    for (const ListRow& row : ListRows()) {
        EXPECT_TRUE(row.names().empty()) << row.family;
    }
    EXPECT_TRUE(Names(AnalyticsSender::StageEvent()).empty());
    // The line ends with the bundle id from the build asset, not with the foreign identifier the
    // platform reports.
    const std::string line = std::string("] ... bundleId: ") + kBundle;
    int foreign = 0;
    int ok = 0;
    for (const std::string& l : log().lines_of(engine::LogType::Log)) {
        // Prefix and ending are matched separately because the handler type between them differs
        // for each family.
        foreign += l.rfind("[Kavendro.AnalyticsV2.EventDelegator<", 0) == 0 && l.ends_with(line) ? 1 : 0;
        ok += l.find("OK. bundleId") != std::string::npos ? 1 : 0;
    }
    // Eleven table rows plus the stage family make twelve. The lists were read again after Init,
    // so the count also shows that reading does not repeat the line.
    EXPECT_EQ(foreign, 12);
    EXPECT_EQ(ok, 0);
    EXPECT_TRUE(logged(std::string("[Kavendro.AnalyticsV2.EventDelegator<IAdsEventHandler>.Init] ... bundleId: ") +
                       kBundle));
    // Events of an empty family go nowhere and return.
    AnalyticsSender::CustomEvent().Send("any");
}

// No test code calls Init here, so all that is checked afterwards was brought about by the
// FunnelEvent() call.
TEST_F(AnalyticsSenderTest, TheFirstUseOfAnyFamilySetsTheRouterUp)
{
    rt();
    // Guards the premise: neither the boot nor the fixture has used the router yet.
    ASSERT_FALSE(AnalyticsSender::IsInited());
    AnalyticsSender::FunnelEvent().SendFunnelEvent(EFunnelCategory::Normal, EFunnelAction::Start, "step");
    EXPECT_TRUE(AnalyticsSender::IsInited());
    EXPECT_NE(AnalyticsSender::Settings(), nullptr);
    // The one tracked event is the first-open event, sent as part of the set-up.
    EXPECT_EQ(services::ServiceHub::Current().attribution->call_log().count("track_event"), 1u);
    EXPECT_TRUE(services::ServiceHub::Current().game_analytics->initialized());
    EXPECT_EQ(Names(AnalyticsSender::UserLevelEvent()), Strings{"UserLevelEventHandlerAdjust"});
}

// Covers both kinds of repetition: a second Init in the same run, and an Init in a later run on
// the same install.
TEST_F(AnalyticsSenderTest, FirstOpenIsSentOncePerInstallAcrossARestart)
{
    rt();
    // The reference belongs to this boot's services, so after the restart the hub is asked again.
    services::AttributionService& attribution = *services::ServiceHub::Current().attribution;
    AnalyticsSender::Init();
    AnalyticsSender::Init();
    ASSERT_EQ(attribution.call_log().count("track_event"), 1u);
    EXPECT_EQ(attribution.call_log().last("track_event").args["token"], "fo1234");
    EXPECT_TRUE(logged("[Kavendro.AnalyticsV2.Sender.SendFirstOpenEvent] token: fo1234"));

    // The test itself saves nothing, so the mark has to come through a graceful restart without
    // help.
    graceful_restart();
    AnalyticsSender::Init();
    // The new run's call log starts empty, so zero means this run tracked nothing.
    EXPECT_EQ(services::ServiceHub::Current().attribution->call_log().count("track_event"), 0u);
}

TEST_F(AnalyticsSenderTest, AnEmptyFirstOpenTokenIsNeverSent)
{
    // Set before rt(), because on_booted copies the token into the asset.
    firstOpenToken = "";
    rt();
    AnalyticsSender::Init();
    EXPECT_EQ(services::ServiceHub::Current().attribution->call_log().count("track_event"), 0u);
    // An unsent token must leave no mark either, so no entry may appear under an empty key.
    EXPECT_FALSE(engine::prefs().has_key(""));
}

// The app version is 1.2.3 throughout. C_V keeps the version first stored: with nothing stored it
// becomes 1.2.3 and the dimension is NEW, while a stored 1.0.0 differs, gives OLD and stays 1.0.0.
TEST_F(AnalyticsSenderTest, TheVersionDimensionIsNewUntilAnUpdate)
{
    struct Case {
        const char* name;
        const char* stored;  ///< "C_V" before the start; null: absent
        const char* dimension;
        const char* storedAfter;
    };
    const Case cases[] = {
        {"first run", nullptr, "NEW", "1.2.3"},
        {"same version", "1.2.3", "NEW", "1.2.3"},
        {"after an update", "1.0.0", "OLD", "1.0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // Prefs outlast a restart, so the value left by the previous case has to go first.
        engine::prefs().delete_key("C_V");
        if (c.stored) {
            engine::prefs().set_string("C_V", c.stored);
        }
        // Init compares and stores the version, so C_V must already be prepared here.
        AnalyticsSender::Init();
        const services::GameAnalyticsService& ga = *services::ServiceHub::Current().game_analytics;
        EXPECT_EQ(ga.custom_dimension01(), c.dimension);
        EXPECT_EQ(engine::prefs().get_string("C_V"), c.storedAfter);
        EXPECT_TRUE(ga.initialized());
        EXPECT_EQ(ga.call_log().last("configure_build").args["build"], "1");
    }
}

TEST_F(AnalyticsSenderTest, TheAnalyticsBridgeDropsEventsUntilTheServiceIsReadyThenMapsEachKind)
{
    rt();
    services::AnalyticsService& analytics = *services::ServiceHub::Current().analytics;
    // One value of each kind, plus two that must be left out: an empty any and a bool. The 64-bit
    // value is 2 to the 40th, or 1099511627776, too large for 32 bits, so a narrowing conversion
    // would show.
    const EventParameters params = {
        {"text", std::string("a")},    {"i32", std::int32_t{7}}, {"i64", std::int64_t{1} << 40},
        {"double", 2.5},               {"float", 0.25f},         {"absent", std::any{}},
        {"other", true},
    };
    // Sets the not-ready state explicitly instead of relying on what the boot left.
    Kavendro::Core::App::IsInitedFirebase(false);
    FirebaseHelper::LogEvent("early", params);
    EXPECT_EQ(analytics.call_log().count("log_event"), 0u);

    Kavendro::Core::App::IsInitedFirebase(true);
    AnalyticsSender::AddUserProperty("cohort", std::string("b"));
    FirebaseHelper::LogEvent("late", params);
    // Exactly one event, so the early one was dropped and not queued for later.
    ASSERT_EQ(analytics.call_log().count("log_event"), 1u);
    const services::Json args = analytics.call_log().last("log_event").args;
    EXPECT_EQ(args["name"], "late");
    const std::string text = args.dump();
    // The names are searched with their quotes, so a name inside a longer one cannot match by
    // accident.
    for (const char* kept : {"\"text\"", "\"i32\"", "\"i64\"", "\"double\"", "\"float\"", "\"cohort\""}) {
        EXPECT_NE(text.find(kept), std::string::npos) << kept << " in " << text;
    }
    for (const char* dropped : {"\"absent\"", "\"other\""}) {
        EXPECT_EQ(text.find(dropped), std::string::npos) << dropped << " in " << text;
    }
    EXPECT_NE(text.find("1099511627776"), std::string::npos) << text;
    // The user property comes after the event's own parameters.
    EXPECT_LT(text.find("\"float\""), text.find("\"cohort\"")) << text;
}

// Properties of different types can share a key. With k set as double, integer and text the text
// wins; once that is removed the integer 3 wins over the double 1.5.
TEST_F(AnalyticsSenderTest, UserPropertiesAsTextLetATextPropertyWin)
{
    rt();
    AnalyticsSender::AddUserProperty("k", 1.5);
    AnalyticsSender::AddUserProperty("k", std::int64_t{3});
    AnalyticsSender::AddUserProperty("k", std::string("t"));
    AnalyticsSender::AddUserProperty("n", std::int64_t{9});
    // n already has a value, so the result 9 shows that a property overwrites an existing entry.
    std::map<std::string, std::string> dest{{"n", "old"}};
    AnalyticsSender::TryAppendUserPropertiesTo(&dest);
    EXPECT_EQ(dest["k"], "t");
    EXPECT_EQ(dest["n"], "9");
    // The type of the second argument selects the text property; the numeric ones under the same
    // key stay.
    AnalyticsSender::RemoveUserProperty("k", std::string());
    // Without the clear, the old t could remain and hide a failed append.
    dest.clear();
    AnalyticsSender::TryAppendUserPropertiesTo(&dest);
    EXPECT_EQ(dest["k"], "3");
    // A null destination has to be accepted and simply return.
    AnalyticsSender::TryAppendUserPropertiesTo(nullptr);
}

// A handler that throws ends the fan-out: later handlers are not called and
// the caller sees the exception.
TEST_F(AnalyticsSenderTest, AHandlerExceptionReachesTheCaller)
{
    rt();
    struct Thrower : ICustomEventHandler {
        std::string_view Name() const override { return "Thrower"; }
        void Send(const std::string&, const std::vector<CustomEventStringParam>*,
                  const std::vector<CustomEventLongParam>*, const std::vector<CustomEventDoubleParam>*, bool,
                  bool) override
        {
            throw std::runtime_error("handler failed");
        }
    };
    struct Counter : ICustomEventHandler {
        // The delegator takes ownership of the handler, so the count lives in the test and is
        // reached by pointer; it must outlive every send.
        int* calls;
        explicit Counter(int* c) : calls(c) {}
        std::string_view Name() const override { return "Counter"; }
        void Send(const std::string&, const std::vector<CustomEventStringParam>*,
                  const std::vector<CustomEventLongParam>*, const std::vector<CustomEventDoubleParam>*, bool,
                  bool) override
        {
            ++*calls;
        }
    };
    int calls = 0;
    // Thrower has to be added before Counter, since only a handler behind the throwing one can
    // show that the fan-out stopped.
    AnalyticsSender::CustomEvent().AddHandlerForTests(std::make_unique<Thrower>());
    AnalyticsSender::CustomEvent().AddHandlerForTests(std::make_unique<Counter>(&calls));
    EXPECT_THROW(AnalyticsSender::CustomEvent().Send("e"), std::runtime_error);
    EXPECT_EQ(calls, 0);
}

}  // namespace
