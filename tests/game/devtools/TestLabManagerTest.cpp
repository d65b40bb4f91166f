// The performance-test harness, as a release install meets it: the remote
// switch, the once-a-day permission, the configuration and the measuring
// loop with its uploads, on the engine's fake transport.

#include "game/devtools/TestLabManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppHooks.h"
#include "app/BuildSetting.h"
#include "data/DataBase.h"
#include "data/RemoteConfig.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/compat/DateTime.h"
#include "engine/system/Platform.h"
#include "engine/system/Prefs.h"
#include "engine/web/FakeTransport.h"
#include "engine/web/WebTransport.h"
#include "game/devtools/MemoryProfiler.h"
#include "game/devtools/MetricsReporter.h"
#include "game/devtools/TestLabEndpoints.h"
#include "game/devtools/TestMetrics.h"
#include "game/devtools/TestRunner.h"
#include "services/EndpointTestLabMetrics.h"
#include "services/EndpointTestLabPermission.h"
#include "support/RuntimeFixture.h"

namespace {

using Kavendro::Core::App;
using Kavendro::Core::AppHooks;
using Kavendro::DevTools::MemoryProfiler;
using Kavendro::DevTools::TestConfiguration;
using Kavendro::DevTools::TestLabManager;
using Kavendro::DevTools::TestMetrics;
using Kavendro::DevTools::TestRunner;
using Kavendro::Statics::DataBase;
using Kavendro::Statics::RemoteConfig;
using services::endpoints::TestLabMetrics;
using services::endpoints::TestLabPermission;

// The same two strings go into the overridden endpoints asset and into the scripted endpoints on
// the fake, so a request sent by the harness lands on the script that answers it.
constexpr const char* kPermissionUrl = "https://lab.test/check";
constexpr const char* kMetricsUrl = "https://lab.test/metrics";

engine::Ticks Utc(int y, int mo, int d, int h = 0)
{
    return engine::compat::DateTime::from_ymdhms(y, mo, d, h, 0, 0, 0, engine::compat::DateTimeKind::Utc)->ticks();
}

// Fixture that boots the runtime with a fake network and lets a test play the server. A test
// merges remote keys, scripts the permission answer, calls StartApp and then Settle or run_for,
// and at last reads the request counts, the log and the cached prefs. The keys and the script have
// to be in place before StartApp, because App itself starts the harness through the
// TestLabInitialize hook.
class TestLabManagerTest : public testsupport::RuntimeTest {
protected:
    TestLabManagerTest()
    {
        // Fixes today as 2026-03-10, 09:00 UTC. The date strings in the tests are literals that
        // depend on it: "2026-03-10" is a permission fetched today and "2026-03-09" one fetched
        // yesterday.
        config.initial_utc = Utc(2026, 3, 10, 9);
        config.register_content = [](engine::Resources& resources) {
            auto endpoints = std::make_shared<Kavendro::DevTools::TestLabEndpoints>();
            endpoints->_permissionUrl = kPermissionUrl;
            endpoints->_metricsUrl = kMetricsUrl;
            resources.override_asset(Kavendro::DevTools::TestLabEndpoints::RESOURCE_PATH, endpoints);
            // App keeps only errors in release builds unless this is set.
            auto setting = std::make_shared<Kavendro::BuildTools::BuildSetting>();
            setting->_isOnDebugLogAtReleaseMode = true;
            resources.override_asset(Kavendro::BuildTools::BuildSetting::RESOURCE_PATH, setting);
        };
    }

    // Boots before the test body runs, so permission and metrics are already set there. A change
    // to config inside a body comes after this first boot.
    void SetUp() override { rt(); }

    // Runs again at a restart, so the endpoints are new objects with their request counts at zero
    // and the sheet is parsed afresh. That is why tests repeat Remote and the permission script
    // after restart().
    void on_booted(engine::Runtime&) override
    {
        fake = std::make_shared<engine::FakeTransport>();
        engine::WebTransport::install(fake);
        permission = std::make_unique<TestLabPermission>(fake, kPermissionUrl);
        metrics = std::make_unique<TestLabMetrics>(fake, kMetricsUrl);
        // Uploads are accepted by default, while the permission endpoint gets no default answer: a
        // test that expects a question scripts the reply itself.
        metrics->accepts();
        // The remote-configuration sheet without any TESTLAB_ row, as shipped.
        DataBase::Parse<RemoteConfig>(R"([{"key":""},{"id":1,"key":"IS_INTERVAL","value":"60"}])");
        AppHooks& h = AppHooks::Current();
        h.TestLabInitialize = [] { TestLabManager::Instance().Initialize(); };
        // Keeps the consent continuation instead of calling it, which holds App at that point
        // until StartApp calls consentDone.
        h.RunUMPProc = [this](AppHooks::Done done) { consentDone = std::move(done); };
        // Replaces the game's start-up sequence with a routine that ends after one frame, so App
        // can become initialised without the game's content.
        h.StartUpSequence = [] { return StartUp(); };
    }

    static engine::Routine StartUp() { co_await engine::next_frame(); }

    /// Fetched values of keys the sheet lacks.
    static void Remote(std::initializer_list<std::pair<const char*, const char*>> keys)
    {
        for (const auto& [key, value] : keys) {
            RemoteConfig::Merge(key, std::string_view(value));
        }
    }

    /// App created (it starts the harness) and taken to its initialised state.
    void StartApp()
    {
        // Creating App and stepping once brings it as far as the consent hook, which fills
        // consentDone. The ASSERT_ macros need a function returning void, so this helper reports
        // failure through them and not through a result.
        engine::create_object("App")->add<App>();
        step();
        ASSERT_TRUE(consentDone);
        consentDone();
        // The wait is bounded, and the assertion after it turns a start that never finishes into a
        // failure instead of a hang.
        rt().run_until([] { return App::IsInitialized(); }, 30);
        ASSERT_TRUE(App::IsInitialized());
    }

    /// Steps until the permission routine has settled (one frame for the
    /// fake's answer, a few more for the routine).
    void Settle() { run_frames(5); }

    // The default of -1 tells a permission that was never stored from a stored refusal (0) and a
    // stored approval (1).
    [[nodiscard]] static int CachedAllowed() { return engine::prefs().get_int(TestLabManager::PREF_KEY_TESTING_ALLOWED, -1); }
    [[nodiscard]] static std::string CachedDate() { return engine::prefs().get_string(TestLabManager::PREF_KEY_LAST_CHECK_DATE); }

    [[nodiscard]] TestRunner* Runner() const
    {
        return engine::find_first_of_type<TestLabManager>()->game_object().get<TestRunner>();
    }

    // One transport shared by the engine and both endpoint scripts, so both see the requests the
    // game sends.
    std::shared_ptr<engine::FakeTransport> fake;
    std::unique_ptr<TestLabPermission> permission;
    std::unique_ptr<TestLabMetrics> metrics;
    AppHooks::Done consentDone;
};

// Shows the exact reading of the switch through its effect, the permission request. Case is
// ignored, but the text is not trimmed: " 1" with its leading space stays off, just like "yes" and
// "0".
TEST_F(TestLabManagerTest, OnlyOneOrTrueInAnyCaseSwitchesTheHarnessOn)
{
    struct Case {
        const char* value;  ///< null: the key is absent
        bool asks;
    };
    for (const Case& c : {Case{"TRUE", true}, Case{"1", true}, Case{"tRuE", true}, Case{"yes", false},
                          Case{"0", false}, Case{" 1", false}, Case{nullptr, false}}) {
        SCOPED_TRACE(c.value != nullptr ? c.value : "<absent>");
        restart();
        // The previous case leaves a refusal cached for the same day. Without this wipe "1" would
        // follow "TRUE", find that answer and send 0 requests where 1 is expected.
        engine::prefs().delete_all();
        if (c.value != nullptr) {
            Remote({{TestLabManager::KEY_ENABLED, c.value}});
        }
        // A refusal keeps the cases short: the question is asked, yet no measuring starts and
        // IsInitialized stays false for the values that switch the harness on as well.
        permission->refuses();
        StartApp();
        Settle();
        EXPECT_EQ(permission->request_count(), c.asks ? 1u : 0u);
        if (c.value == nullptr) {
            EXPECT_TRUE(logged("[TestLab] TestLab mode initialized - TestEnabled is null or empty"));
        } else {
            EXPECT_TRUE(logged(std::string("[TestLab] TestLab mode initialized - TestEnabled: ") + c.value));
        }
        EXPECT_FALSE(TestLabManager::IsInitialized());
    }
}

TEST_F(TestLabManagerTest, AKeyThatIsAlsoASheetRowReadsAsAbsent)
{
    // Parses the sheet again with the switch as a real row, in place of the one without TESTLAB_
    // rows from on_booted.
    DataBase::Parse<RemoteConfig>(R"([{"key":""},{"id":1,"key":"TESTLAB_ENABLED","value":"0"}])");
    Remote({{TestLabManager::KEY_ENABLED, "1"}});
    // Proves that the merge did arrive. The row now says "1", and still the harness logs the key
    // as null or empty and asks nothing, so a key for the harness must not be added to the sheet.
    EXPECT_EQ(DataBase::Get<RemoteConfig>("TESTLAB_ENABLED")->value, "1") << "the fetch went into the row";
    StartApp();
    Settle();
    EXPECT_TRUE(logged("[TestLab] TestLab mode initialized - TestEnabled is null or empty"));
    EXPECT_EQ(permission->request_count(), 0u);
}

TEST_F(TestLabManagerTest, APermissionFetchedTodayIsKeptAndYesterdaysIsAskedAgain)
{
    Remote({{TestLabManager::KEY_ENABLED, "1"}});
    // A cached refusal dated today must be enough by itself: no request goes out and the harness
    // stops with the refusal line.
    engine::prefs().set_int(TestLabManager::PREF_KEY_TESTING_ALLOWED, 0);
    engine::prefs().set_string(TestLabManager::PREF_KEY_LAST_CHECK_DATE, "2026-03-10");
    StartApp();
    Settle();
    EXPECT_EQ(permission->request_count(), 0u);
    EXPECT_TRUE(logged("[TestLab] Using cached testing allowed status: False"));
    EXPECT_TRUE(logged("[TestLab] TestLab mode - Testing not allowed by server (data collection completed)"));

    restart();
    Remote({{TestLabManager::KEY_ENABLED, "1"}});
    // Moves the check date one day back. The stored answer has then expired, the server is asked
    // once, and its approval is cached as 1 under today's date.
    engine::prefs().set_string(TestLabManager::PREF_KEY_LAST_CHECK_DATE, "2026-03-09");
    permission->allows();
    StartApp();
    Settle();
    ASSERT_EQ(permission->request_count(), 1u);
    // The permission request carries the package name and version with their dots, unlike the
    // metrics report, where they become com_example_prisonidle and 1_2_3.
    EXPECT_EQ(permission->package_names(), std::vector<std::string>{"com.example.prisonidle"});
    EXPECT_EQ(permission->game_versions(), std::vector<std::string>{"1.2.3"});
    EXPECT_EQ(CachedAllowed(), 1);
    EXPECT_EQ(CachedDate(), "2026-03-10");
    EXPECT_TRUE(logged("[TestLab] Cached testing allowed status: True at 2026-03-10"));
    EXPECT_TRUE(TestLabManager::IsInitialized());
    EXPECT_TRUE(TestLabManager::IsRunning());
}

// Runs the answers a server can give through one path. Whatever is not a clear approval blocks the
// test, and the refusal is cached with today's date exactly like a real one. The first case is the
// approval they are compared with.
TEST_F(TestLabManagerTest, RepliesWithoutAllowedOrNotJsonAreRefusalsKeptForTheDay)
{
    struct Case {
        const char* name;
        std::function<void(TestLabPermission&)> script;
        bool allowed;
        const char* line;
    };
    // The expected lines are matched as fragments, so the server error case fixes the start of its
    // message and leaves the transport's own wording open.
    const std::vector<Case> cases{
        {"allowed", [](TestLabPermission& p) { p.answers_text(R"({"allowed":true,"reason":"more"})"); }, true,
         "[TestLab] Testing allowed: True, Reason: more"},
        {"no allowed", [](TestLabPermission& p) { p.answers_text(R"({"reason":"?"})"); }, false,
         "[TestLab] Testing allowed: False, Reason: ?"},
        {"not JSON", [](TestLabPermission& p) { p.answers_text("<html>busy</html>"); }, false,
         "[TestLab] Failed to parse server response, blocking test"},
        {"server error", [](TestLabPermission& p) { p.protocol_error(503, "down"); }, false,
         "[TestLab] Failed to check testing allowed: "},
        {"no answer", [](TestLabPermission& p) { p.never_answers(); }, false,
         "[TestLab] Failed to check testing allowed: Request timeout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        engine::prefs().delete_all();
        Remote({{TestLabManager::KEY_ENABLED, "1"}});
        // Scripts the endpoint after restart(), because the boot has just replaced the object that
        // permission points to.
        c.script(*permission);
        StartApp();
        // Runs half a second past the permission timeout, so the case without an answer has failed
        // by then. The other cases settle early and simply wait it out.
        run_for(TestLabManager::PERMISSION_TIMEOUT_SECONDS + 0.5);
        EXPECT_TRUE(logged_fragment(c.line));
        EXPECT_EQ(CachedAllowed(), c.allowed ? 1 : 0);
        EXPECT_EQ(CachedDate(), "2026-03-10");
        EXPECT_EQ(TestLabManager::IsRunning(), c.allowed);
        ASSERT_EQ(permission->request_count(), 1u);
        EXPECT_DOUBLE_EQ(permission->last_request().timeout_seconds, TestLabManager::PERMISSION_TIMEOUT_SECONDS);
    }
}

// An unreadable scenario number leads to the same warning as a number below 1. The configuration
// is then rejected, so nothing runs, but the harness still reports itself initialised.
TEST_F(TestLabManagerTest, AScenarioThatIsNoIntegerIsRefusedYetTheHarnessCountsAsInitialised)
{
    Remote({{TestLabManager::KEY_ENABLED, "1"}, {TestLabManager::KEY_SCENARIO_NUMBER, "two"}});
    permission->allows();
    StartApp();
    Settle();
    EXPECT_TRUE(logged("[TestConfig] 시나리오 번호는 1 이상이어야 합니다."));
    EXPECT_TRUE(logged("[TestLabManager] 유효하지 않은 테스트 설정입니다."));
    EXPECT_FALSE(TestLabManager::IsRunning());
    EXPECT_TRUE(TestLabManager::IsInitialized());
}

// The counterpart to the scenario case: "10s" for a decimal key logs an error and the start ends
// there, so IsInitialized stays false too. The test asks for some error line and does not fix its
// text.
TEST_F(TestLabManagerTest, ADecimalKeyThatIsNoNumberEndsTheStartWithoutATest)
{
    Remote({{TestLabManager::KEY_ENABLED, "1"}, {TestLabManager::KEY_SAVE_INTERVAL_SECONDS, "10s"}});
    permission->allows();
    StartApp();
    Settle();
    EXPECT_FALSE(rt().log().lines_of(engine::LogType::Error).empty());
    EXPECT_FALSE(TestLabManager::IsRunning());
    EXPECT_FALSE(TestLabManager::IsInitialized());
}

TEST_F(TestLabManagerTest, InitializeCalledTwiceBeforeAppIsReadyAsksTheServerOnce)
{
    // With a duration of 0 a test sends its final report at once and ends, so the number of
    // reports equals the number of measuring loops that were started.
    Remote({{TestLabManager::KEY_ENABLED, "1"}, {TestLabManager::KEY_TEST_DURATION_MINUTES, "0"}});
    permission->allows();
    TestLabManager::Instance().Initialize();
    TestLabManager::Instance().Initialize();
    StartApp();  // App's own call is the third
    run_for(1.0);
    EXPECT_EQ(permission->request_count(), 1u);
    EXPECT_EQ(metrics->reports().size(), 1u) << "one measuring loop";
    // A fourth call, made after the test has completed. The request count has to stay at 1 here as
    // well.
    TestLabManager::Instance().Initialize();
    run_for(1.0);
    EXPECT_EQ(permission->request_count(), 1u) << "a started test is not started again";
}

TEST_F(TestLabManagerTest, TheHarnessIsOnePerRunOnAKeptObject)
{
    TestLabManager& first = TestLabManager::Instance();
    EXPECT_EQ(&TestLabManager::Instance(), &first);
    EXPECT_EQ(first.name(), "TestLabManager");
    // Held as a handle and not as a reference, because the object is expected to be gone after the
    // next step and alive() can still be asked then.
    const engine::Handle<engine::GameObject> extra = engine::create_object("Extra");
    extra->add<TestLabManager>();
    step();
    EXPECT_FALSE(extra.alive()) << "a second harness removes its own object";
    EXPECT_EQ(&TestLabManager::Instance(), &first);
}

// Each case starts from the default configuration, which must be valid, and breaks one field. Zero
// is allowed for the duration, where only -0.5 fails, but not for the save interval or the FPS
// measurement interval.
TEST_F(TestLabManagerTest, ConfigurationsAreCheckedRuleByRule)
{
    rt();
    struct Case {
        void (*edit)(TestConfiguration&);
        const char* warning;  ///< null: valid
    };
    for (const Case& c : {
             Case{[](TestConfiguration&) {}, nullptr},
             Case{[](TestConfiguration& t) { t.testDurationMinutes = 0.0f; }, nullptr},
             Case{[](TestConfiguration& t) { t.scenarioNumber = 0; }, "[TestConfig] 시나리오 번호는 1 이상이어야 합니다."},
             Case{[](TestConfiguration& t) { t.testDurationMinutes = -0.5f; }, "[TestConfig] 테스트 시간은 0 이상이어야 합니다."},
             Case{[](TestConfiguration& t) { t.saveIntervalSeconds = 0.0f; }, "[TestConfig] 저장 간격은 0보다 커야 합니다."},
             Case{[](TestConfiguration& t) { t.fpsDropThreshold = -1.0f; }, "[TestConfig] FPS 드롭 임계값은 0보다 커야 합니다."},
             Case{[](TestConfiguration& t) { t.fpsMeasurementInterval = 0.0f; }, "[TestConfig] FPS 측정 간격은 0보다 커야 합니다."},
         }) {
        // This local config hides the fixture's member of the same name; the runtime's settings
        // are not touched here.
        TestConfiguration config = TestConfiguration::CreateDefault();
        c.edit(config);
        // Drops the lines captured so far, so a warning from an earlier case cannot satisfy this
        // one.
        rt().log().clear_capture();
        EXPECT_EQ(config.IsValid(), c.warning == nullptr) << (c.warning ? c.warning : "valid");
        if (c.warning != nullptr) {
            EXPECT_TRUE(logged(c.warning));
        }
    }
    // Each of the seven separators, the space included, becomes one underscore, so the length
    // stays the same.
    EXPECT_EQ(TestRunner::SanitizeString("a.b c#d$e[f]g/h"), "a_b_c_d_e_f_g_h");
}

}  // namespace
