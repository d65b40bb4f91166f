// The start-up sequence of App, frame by frame: the step lines and their
// frames with every service answering at once, and how each budget and each
// slow or failing service moves the end of start-up.

#include "app/App.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/AppHooks.h"
#include "app/BuildSetting.h"
#include "engine/Engine.h"
#include "engine/system/Log.h"
#include "engine/web/FakeTransport.h"
#include "engine/web/WebTransport.h"
#include "services/AbConfigService.h"
#include "services/ConsentService.h"
#include "services/DependencyCheck.h"
#include "services/RemoteConfigService.h"
#include "services/ServiceHub.h"
#include "support/BuildFlavour.h"
#include "support/RuntimeFixture.h"

namespace {

using Kavendro::Core::App;
using Kavendro::Core::AppHooks;
using services::Outcome;
using services::ServiceHub;

// Equality covers the frame as well as the text, so a line logged in the wrong frame counts as a
// difference.
struct Step {
    int frame;
    std::string text;
    friend bool operator==(const Step&, const Step&) = default;
};

// GoogleTest uses this to print the steps when a list comparison fails; without it the failure
// message would show raw bytes.
std::ostream& operator<<(std::ostream& os, const Step& s) { return os << "[frame " << s.frame << "] " << s.text; }

// SetUp makes the services answer as fast as they can, but leaves creating App to the test, which
// can first change hooks and service outcomes. Tests with a table of cases call restart() and
// SetUp() again for each case. The counters and `merged` belong to the fixture and are not reset
// by SetUp, so they would add up over such cases.
class StartUpSequenceTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        rt();
        auto setting = std::make_shared<Kavendro::BuildTools::BuildSetting>();
        setting->_isOnDebugLogAtReleaseMode = true;
        setting->_adjust = "token";
        engine::resources().override_asset(Kavendro::BuildTools::BuildSetting::RESOURCE_PATH, setting);

        // Has no routes, so the user-status lookup fails at once unless a test adds one.
        transport = std::make_shared<engine::FakeTransport>();
        engine::WebTransport::install(transport);

        AppHooks& h = AppHooks::Current();
        // Answers inside the call, which is why the Statics step begins and ends in the same
        // frame. A listener that answered later would move each step after it.
        h.StaticsLoad = [this](std::function<void(bool)> listener) {
            ++staticsLoads;
            listener(true);
        };
        h.RemoteConfigDefaults = [] { return AppHooks::ConfigPairs{{"AB_TEST", ""}, {"cfg_testing", ""}}; };
        h.RemoteConfigHasKey = [](const std::string& key) { return key == "AB_TEST" || key == "cfg_testing"; };
        h.RemoteConfigMerge = [this](const std::string& key, const std::optional<std::string>& value) {
            merged.emplace_back(key, value.value_or("<none>"));
        };
        h.AdManagerInit = [](AppHooks::Done done) { done(); };
        h.PerformanceStart = [this] { ++performanceStarts; };
    }

    // The first step after this logs Begin in frame 1, so hooks and service outcomes that the
    // sequence is to meet must be set before stepping.
    App& CreateApp() { return *engine::create_object("App")->add<App>(); }

    /// Steps until start-up ends; the frame App became initialised, or -1.
    int RunUntilInitialized(int maxFrames)
    {
        // Stops in the frame App becomes initialised, one frame before the sequence logs its End
        // line. A test that reads End has to run a few more frames. The -1 for running out of
        // frames is what the ASSERT_GT(..., 0) checks in the tests reject.
        for (int i = 0; i < maxFrames; ++i) {
            step();
            if (App::IsInitialized()) {
                return engine::time::frame_count();
            }
        }
        return -1;
    }

    /// Lines of the sequence itself and of the remote-configuration start.
    std::vector<Step> StepLines() const
    {
        std::vector<Step> out;
        for (const engine::LogLine& l : engine::log_sink().lines()) {
            // rfind with position 0 matches only at the start of the text, so this is a prefix
            // test. Lines of other classes and of other App methods are left out, and the list
            // stays independent of them.
            if (l.text.rfind("[Kavendro.App.on_start]", 0) == 0 || l.text.rfind("[Kavendro.App.InitFirebase]", 0) == 0) {
                out.push_back({l.frame, l.text});
            }
        }
        return out;
    }

    // Gives the first match only. When the Firebase start runs twice and logs the same text twice,
    // the result belongs to the first run; -1 means the text was never logged.
    int FrameOf(const std::string& text) const
    {
        for (const engine::LogLine& l : engine::log_sink().lines()) {
            if (l.text == text) {
                return l.frame;
            }
        }
        return -1;
    }

    std::shared_ptr<engine::FakeTransport> transport;
    std::vector<std::pair<std::string, std::string>> merged;
    int staticsLoads = 0;
    int performanceStarts = 0;
};

// Order and frame are both fixed. Steps whose hooks answer inside the call share a frame, as in
// frame 28, while a step that waits moves on to a later one: the dependency check is called in
// frame 9 and answered in frame 10. One more awaited frame anywhere shifts each entry after it,
// and with them the frames 32 and 33 that other tests here count from.
const std::vector<Step> kGolden = {
    {1, "[Kavendro.App.on_start] Begin"},
    {3, "[Kavendro.App.on_start] Proc Appsflyer. Not USE"},
    {5, "[Kavendro.App.on_start] Proc Facebook. Begin"},
    {5, "[Kavendro.App.on_start] Proc Facebook. End"},
    {6, "[Kavendro.App.on_start] Proc Statics. Begin"},
    {6, "[Kavendro.App.on_start] Proc Statics. End"},
    {6, "[Kavendro.App.on_start] Proc AnalyticsV3 Config. Not USE"},
    {6, "[Kavendro.App.on_start] Proc AudioManager. Use CustomSoundManager"},
    {7, "[Kavendro.App.on_start] Proc Update RemoteConfig. with GA. Not USE"},
    {8, "[Kavendro.App.on_start] Proc Analytics v2. Begin"},
    {8, "[Kavendro.App.on_start] Proc Analytics v2. End"},
    {9, "[Kavendro.App.on_start] Proc Init Firebase 1. Begin"},
    {9, "[Kavendro.App.InitFirebase] BEGIN"},
    {9, "[Kavendro.App.InitFirebase] CALL | CheckAndFixDependenciesAsync"},
    {10, "[Kavendro.App.InitFirebase] CALLBACK | CheckAndFixDependenciesAsync"},
    {10, "[Kavendro.App.InitFirebase] InitFirebaseRemoteConfig"},
    {19, "[Kavendro.App.InitFirebase] Done InitFirebaseRemoteConfig"},
    {19, "[Kavendro.App.InitFirebase] SetUserProperty"},
    {19, "[Kavendro.App.InitFirebase] AppendCampaignInfo lazy"},
    {19, "[Kavendro.App.InitFirebase] END"},
    {20, "[Kavendro.App.on_start] Proc Init Firebase 1. End"},
    {20, "[Kavendro.App.on_start] Proc AdManager. Begin"},
    {20, "[Kavendro.App.on_start] Proc AdManager. End"},
    {23, "[Kavendro.App.on_start] Proc Anzu. Begin"},
    {23, "[Kavendro.App.on_start] Proc Anzu. STOP. failed to load AnzuSDK"},
    {25, "[Kavendro.App.on_start] Proc Advertiser Tracking. Facebook. enabled: True. Begin"},
    {25, "[Kavendro.App.on_start] Proc Advertiser Tracking. Facebook. enabled: True. End"},
    {25, "[Kavendro.App.on_start] Proc Advertiser Tracking. AudienceNetwork. enabled: True. Not USE"},
    {26, "[Kavendro.App.on_start] Proc Update RemoteConfig. With ByteBrew. Begin"},
    {27, "[Kavendro.App.on_start] Proc Update RemoteConfig. With ByteBrew. Call ByteBrewABTestHelper.UpdateRemoveConfig"},
    {28, "[Kavendro.App.on_start] Proc Update RemoteConfig. With ByteBrew. Callback ByteBrewABTestHelper.UpdateRemoveConfig. isChanged: False"},
    {28, "[Kavendro.App.on_start] Proc Update RemoteConfig. With ByteBrew. End"},
    {28, "[Kavendro.App.on_start] Proc MobileNotification. Begin"},
    {28, "[Kavendro.App.on_start] Proc MobileNotification. End"},
    {28, "[Kavendro.App.on_start] Proc AppOpenAd. Begin"},
    {28, "[Kavendro.App.on_start] Proc AppOpenAd. End"},
    {33, "[Kavendro.App.on_start] End"},
};

TEST_F(StartUpSequenceTest, EveryServiceAnsweringAtOnceGivesTheGoldenStepList)
{
    CreateApp();
    const int initialized = RunUntilInitialized(600);
    // Start-up is over for App in frame 32, but the closing line comes in frame 33; without these
    // frames the list would lack its last entry.
    run_frames(3);
    EXPECT_EQ(StepLines(), kGolden);
    // The lookup fails at once (no route), so App is initialised in the frame
    // it sees the callback and the sequence ends one frame later.
    EXPECT_EQ(initialized, 32);
    EXPECT_EQ(FrameOf("[Kavendro.App.on_start] End"), 33);
    EXPECT_EQ(performanceStarts, 1);
    EXPECT_EQ(staticsLoads, 1);
    EXPECT_TRUE(App::IsInitedFirebase());
    EXPECT_TRUE(App::IsDoneFirebaseRemoteConfig());
    EXPECT_FALSE(App::IsBannedUser());
    // The second Firebase run exists for a first run that left the service down, so it must not
    // appear here.
    EXPECT_FALSE(logged("[Kavendro.App.on_start] Proc Init Firebase 2. Begin"));
}

// The device report of session tracking and the play-time report that starts
// after the sequence belong to developer builds.
class DeveloperReportsTest : public StartUpSequenceTest {
protected:
    // Runs the whole start-up before the test body, because the device report is written during
    // the sequence. The hook therefore has to be set between the base SetUp and CreateApp. If
    // start-up does not end, the fatal assertion in SetUp keeps the test body from running.
    void SetUp() override
    {
        StartUpSequenceTest::SetUp();
        AppHooks::Current().DeviceInfoInitialize = [](std::function<void(const Kavendro::Core::DeviceInfoReport&)> done) {
            Kavendro::Core::DeviceInfoReport report;
            report.installDate = "2024-03-01";
            report.countryCode = "KR";
            report.acquisitionChannel = "Organic";
            report.sessionCount = 4;
            done(report);
        };
        CreateApp();
        ASSERT_GT(RunUntilInitialized(600), 0);
    }

    /// Requests of the play-time report sent during the first `seconds` after start-up.
    std::vector<engine::HttpRequest> PlayTimeReportsWithin(double seconds)
    {
        run_for(seconds);
        std::vector<engine::HttpRequest> reports;
        for (const engine::HttpRequest& r : transport->requests()) {
            // Reports are told from other traffic, such as the user-status lookup, by this part of
            // their address.
            if (r.url.find("test_log/") != std::string::npos) {
                reports.push_back(r);
            }
        }
        return reports;
    }
};

TEST_F(DeveloperReportsTest, ReleaseBuildsReportNeitherTheDeviceNorThePlayTime)
{
    ASSERTS_RELEASE_ANSWER();
    EXPECT_FALSE(logged_fragment("세션 카운트 출력"));
    // Runs five seconds past the time a report would be due, so an empty list means none was sent
    // and not that it was still to come.
    EXPECT_TRUE(PlayTimeReportsWithin(App::PLAY_TIME_REPORT_SECONDS + 5.0).empty());
}

// The play-time report needs a tester database address, which this build
// does not set; ThePlayTimeReportGoesOnlyToAWellFormedTesterAddress covers it.
TEST_F(DeveloperReportsTest, DeveloperBuildsReportTheDevice)
{
    ASSERTS_DEVELOPER_ANSWER();
    EXPECT_TRUE(logged("[Kavendro.App.on_start] 기기 설치일 출력 : 2024-03-01"));
    EXPECT_TRUE(logged("[Kavendro.App.on_start] 국가 코드 : KR"));
    EXPECT_TRUE(logged("[Kavendro.App.on_start] 유저 유입 채널 출력 : Organic"));
    EXPECT_TRUE(logged("[Kavendro.App.on_start] 세션 카운트 출력 : 4"));
}

// One way for a service to be slow or to fail, and where start-up then ends. `arrange` runs after
// SetUp and before App is created, so what it sets replaces the quick answers.
struct TimingCase {
    const char* name;
    std::function<void(StartUpSequenceTest&)> arrange;
    // A negative value, as -2 below, leaves the exact frame unchecked; start-up must still end
    // within the frame limit.
    int initializedFrame;  ///< frame App becomes initialised
    std::vector<std::string> expectLogged;
    std::vector<std::string> expectNotLogged;
};

// The baseline is frame 32; the remote-configuration start takes frames 9 to
// 20 and its budget is 17 s of frame time (1020 frames at 60 per second).
TEST_F(StartUpSequenceTest, TimingCases)
{
    const std::vector<TimingCase> cases = {
        {"remote config answering at 1 s",
         [](StartUpSequenceTest&) {
             // At 60 frames a second the answer comes 60 frames after the call instead of 1, so
             // everything behind it moves by 59: frame 32 becomes 91.
             ServiceHub::Current().dependencies->then("check_and_fix_dependencies", Outcome::succeed().after_seconds(1.0));
         },
         32 + 59, {"[Kavendro.App.InitFirebase] Done InitFirebaseRemoteConfig"}, {"[Kavendro.App.InitFirebase] STOP | Timeout"}},
        {"remote config answering at 1 s with a slow fetch still fits the budget",
         [](StartUpSequenceTest&) {
             // Check and fetch together take about 1.1 s, far inside the 17 s, so the chain may
             // finish.
             ServiceHub::Current().dependencies->then("check_and_fix_dependencies", Outcome::succeed().after_seconds(1.0));
             ServiceHub::Current().remote_config->then("fetch", Outcome::succeed().after_seconds(0.1));
         },
         -2, {"[Kavendro.App.InitFirebase] Done InitFirebaseRemoteConfig"}, {"[Kavendro.App.InitFirebase] STOP | remoteconfig Timeout"}},
        {"remote config answering at 16.95 s leaves only what is left of the budget for the chain",
         [](StartUpSequenceTest&) {
             // 16.95 s is 1017 of the 1020 frames, which leaves about 3 for the chain. The fetch
             // alone needs 6, so the chain times out. The check did succeed, though, so the
             // service counts as up and there is no second run.
             ServiceHub::Current().dependencies->then("check_and_fix_dependencies",
                                                      Outcome::succeed().after_seconds(16.95));
             ServiceHub::Current().remote_config->then("fetch", Outcome::succeed().after_seconds(0.1));
         },
         -2, {"[Kavendro.App.InitFirebase] STOP | remoteconfig Timeout"},
         {"[Kavendro.App.InitFirebase] Done InitFirebaseRemoteConfig", "[Kavendro.App.on_start] Proc Init Firebase 2. Begin"}},
        {"remote config never answering: the budget ends it, the second run waits 17 s again",
         [](StartUpSequenceTest&) {
             // Set as the default and not for one call, because the second run asks again and must
             // get no answer either.
             ServiceHub::Current().dependencies->set_default_outcome(Outcome::never());
         },
         -2, {"[Kavendro.App.InitFirebase] STOP | Timeout", "[Kavendro.App.on_start] Proc Init Firebase 2. End"}, {}},
        {"consent answering at 10 s holds every later step",
         [](StartUpSequenceTest&) {
             // The Appsflyer step, the first after the consent wait, comes in frame 3 when consent
             // answers at once and in frame 601 here. The difference of 598 carries through to the
             // end.
             AppHooks::Current().RunUMPProc = [](AppHooks::Done done) {
                 ServiceHub::Current().consent->then("RunUMPProc", Outcome::succeed().after_seconds(10.0));
                 ServiceHub::Current().consent->run_ump_proc(std::move(done));
             };
         },
         32 + 598, {}, {}},
        {"dependency check failing runs the start a second time",
         [](StartUpSequenceTest&) {
             // A failed check ends the run before the remote-configuration chain starts, in both
             // runs. That is why the line announcing the chain must be absent, while the second
             // run still begins and ends.
             ServiceHub::Current().dependencies->set_default_outcome(Outcome::fail(1, "missing"));
         },
         -2, {"Could not resolve all Firebase dependencies UnavailableOther", "[Kavendro.App.on_start] Proc Init Firebase 2. Begin",
              "[Kavendro.App.on_start] Proc Init Firebase 2. End"},
         {"[Kavendro.App.InitFirebase] InitFirebaseRemoteConfig"}},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own runtime: lines left from an earlier case would break the checks
        // for lines that must not appear. SetUp then has to install the assets, transport and
        // hooks again before `arrange` changes them.
        restart();
        SetUp();
        c.arrange(*this);
        CreateApp();
        // The longest case waits out the budget twice and ends a little after frame 2000, so 5000
        // leaves ample room.
        const int initialized = RunUntilInitialized(5000);
        ASSERT_GT(initialized, 0);
        if (c.initializedFrame > 0) {
            EXPECT_EQ(initialized, c.initializedFrame);
        }
        for (const std::string& line : c.expectLogged) {
            EXPECT_TRUE(logged(line)) << line;
        }
        for (const std::string& line : c.expectNotLogged) {
            EXPECT_FALSE(logged(line)) << line;
        }
    }
}

TEST_F(StartUpSequenceTest, BudgetsAreCountedInFrameTime)
{
    struct Case {
        const char* name;
        double checkAfter;   ///< dependency check delay, seconds
        int extraFrames;     ///< frames later than the baseline of 32
    };
    // Both delays lie inside the 17 s budget, so the check succeeds and start-up moves by exactly
    // the delay less the one frame of the quick answer: 60 - 1 = 59 and 600 - 1 = 599.
    const Case cases[] = {
        // The baseline check answers in the next frame, one frame after the call.
        {"at 1 s", 1.0, 59},
        {"at 10 s", 10.0, 599},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        SetUp();
        ServiceHub::Current().dependencies->then("check_and_fix_dependencies",
                                                 Outcome::succeed().after_seconds(c.checkAfter));
        CreateApp();
        EXPECT_EQ(RunUntilInitialized(5000), 32 + c.extraFrames);
    }
}

TEST_F(StartUpSequenceTest, ConsentAtTenSecondsMovesEveryStepByTenSeconds)
{
    AppHooks::Current().RunUMPProc = [](AppHooks::Done done) {
        // Scripted inside the hook, right before the call that uses it, so the delay applies to
        // this consent request.
        ServiceHub::Current().consent->then("RunUMPProc", Outcome::succeed().after_seconds(10.0));
        ServiceHub::Current().consent->run_ump_proc(std::move(done));
    };
    CreateApp();
    const int initialized = RunUntilInitialized(5000);
    run_frames(3);
    EXPECT_EQ(FrameOf("[Kavendro.App.on_start] Begin"), 1);
    const int appsflyer = FrameOf("[Kavendro.App.on_start] Proc Appsflyer. Not USE");
    // No step after Begin may run before consent has answered, and 10 s are 600 frames.
    EXPECT_GE(appsflyer, 600);
    // Every later step keeps its distance from the consent answer.
    EXPECT_EQ(initialized - appsflyer, 32 - 3);
    EXPECT_EQ(FrameOf("[Kavendro.App.on_start] End") - appsflyer, 33 - 3);
}

TEST_F(StartUpSequenceTest, NeverAnsweringRemoteConfigEndsAtTheBudgetTwice)
{
    // The default outcome holds for both runs; an outcome set for one call would leave the second
    // run free to succeed.
    ServiceHub::Current().dependencies->set_default_outcome(Outcome::never());
    CreateApp();
    const int initialized = RunUntilInitialized(5000);
    const int firstTimeout = FrameOf("[Kavendro.App.InitFirebase] STOP | Timeout");
    // 17 s of frame time counted from the frame of the call (frame 9).
    EXPECT_NEAR(firstTimeout - 9, 17 * 60, 1);
    EXPECT_TRUE(logged("[Kavendro.App.on_start] Proc Init Firebase 2. Begin"));
    // Each timed-out run spends its 1020 frames where the answered start of
    // the baseline spent 11, and the second run's step adds one frame.
    EXPECT_EQ(initialized, 32 - 11 + 2 * 17 * 60);
    EXPECT_FALSE(App::IsInitedFirebase());
}

TEST_F(StartUpSequenceTest, ALateCheckAfterTheBudgetStillMarksTheServiceUpAndSkipsTheSecondRun)
{
    // The check is called in frame 9 and answers 1080 frames later, in about frame 1089. The
    // budget has ended the wait by then, in about frame 1029.
    ServiceHub::Current().dependencies->then("check_and_fix_dependencies", Outcome::succeed().after_seconds(18.0));
    // The A/B step is slow enough for the late answer to land before step 23.
    ServiceHub::Current().ab_config->then("initialize", Outcome::succeed().after_seconds(4.0));
    // With 4 s the A/B step stays inside its own 5 s budget, yet holds the sequence for 240
    // frames, well past frame 1089. When the sequence then decides on a second run, the late
    // answer has already marked the service as up.
    CreateApp();
    ASSERT_GT(RunUntilInitialized(5000), 0);
    EXPECT_TRUE(logged("[Kavendro.App.InitFirebase] STOP | Timeout"));
    EXPECT_TRUE(App::IsInitedFirebase());
    EXPECT_FALSE(logged("[Kavendro.App.on_start] Proc Init Firebase 2. Begin"));
}

TEST_F(StartUpSequenceTest, ALateChainOfTheFirstRunCannotFinishTheSecond)
{
    // First run: the check fails, so no chain. Make the first run's check
    // succeed after the budget instead, then its chain is never started; to
    // get two chains, the first chain hangs on its fetch past the budget.
    services::RemoteConfigService& rc = *ServiceHub::Current().remote_config;
    ServiceHub::Current().dependencies->then("check_and_fix_dependencies", Outcome::succeed());
    // The check succeeds, so the chain does start, but its first call takes 20 s and outlasts the
    // 17 s budget. Start-up goes on without it while the chain is still pending.
    rc.then("set_defaults", Outcome::succeed().after_seconds(20.0));
    CreateApp();
    App& app = *App::singleton();
    ASSERT_GT(RunUntilInitialized(5000), 0);
    EXPECT_TRUE(logged("[Kavendro.App.InitFirebase] STOP | remoteconfig Timeout"));

    // A second chain started by hand, whose own answer never comes.
    rc.then("set_defaults", Outcome::never());
    bool secondDone = false;
    app.InitFirebaseRemoteConfig([&secondDone] { secondDone = true; });
    // Start-up ended after a little more than 17 s and the first chain's answer is due at about 20
    // s, so 25 s more are enough for it to arrive and run to its end.
    run_for(25.0);
    // The first chain's late answer merged its values and called its own
    // callback, not the one stored last.
    EXPECT_TRUE(logged("Fetch completed successfully!"));
    // The second callback was stored while the first chain was pending. If a chain looked up the
    // latest stored callback when it finished, instead of keeping its own, this would be true.
    EXPECT_FALSE(secondDone);
}

TEST_F(StartUpSequenceTest, MissingParserAndFailedSheetLoadDoNotStopStartUp)
{
    // `slot` tells whether the load hook is filled at all, `success` what it reports when it is.
    // With an empty slot `success` has no effect.
    struct Case {
        const char* name;
        bool slot;
        bool success;
    };
    const Case cases[] = {{"no parser", false, false}, {"failed load", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        SetUp();
        if (!c.slot) {
            AppHooks::Current().StaticsLoad = nullptr;
        } else {
            AppHooks::Current().StaticsLoad = [ok = c.success](std::function<void(bool)> listener) { listener(ok); };
        }
        CreateApp();
        // Neither failure costs a frame: start-up ends exactly where it does when the load
        // succeeds.
        EXPECT_EQ(RunUntilInitialized(600), 32);
        // Checks both directions at once: the line must be there when the hook is empty and must
        // be absent when the hook ran and reported failure.
        EXPECT_EQ(logged("[Kavendro.App.on_start] Proc Statics. Fail. Kavendro.Statics.Parser is null"), !c.slot);
    }
}

TEST_F(StartUpSequenceTest, AbStepEndsAtItsBudgetAndALateChangeStillRaisesTheEvent)
{
    services::AbConfigService& ab = *ServiceHub::Current().ab_config;
    // 2 s for the start and 4 s for the update make 6 s, one more than the step's budget of 5 s.
    // The step gives up while the update is still on its way.
    ab.then("initialize", Outcome::succeed().after_seconds(2.0));
    ab.then("UpdateRemoveConfig", Outcome::succeed(services::Json{{"changed", true}}).after_seconds(4.0));
    int raised = 0;
    // Added before App is created, so a change raised at any point of the sequence would be
    // counted.
    App::OnChangedRemoteConfig().add([&raised] { ++raised; });
    CreateApp();
    ASSERT_GT(RunUntilInitialized(5000), 0);
    EXPECT_TRUE(logged("[Kavendro.App.on_start] Proc Update RemoteConfig. With ByteBrew. Stop. Timeout"));
    const int begin = FrameOf("[Kavendro.App.on_start] Proc Update RemoteConfig. With ByteBrew. Begin");
    const int end = FrameOf("[Kavendro.App.on_start] Proc Update RemoteConfig. With ByteBrew. End");
    EXPECT_NEAR(end - begin, 5 * 60, 2);
    // The step has timed out and start-up is over, but the update is still about a second away, so
    // nothing may have been raised yet.
    EXPECT_EQ(raised, 0);
    // Covers the rest of the 6 s. The late answer still raises the event, once, so listeners learn
    // of values that came after start-up.
    run_for(2.0);
    EXPECT_EQ(raised, 1);
}

TEST_F(StartUpSequenceTest, TheAbStepGoesThroughTheHelperSlotsWhenTheyAreFilled)
{
    // The helper answers a frame after the call, the way the stand-in does;
    // its answer changed rows, so the changed event is raised.
    std::vector<std::string> calls;
    bool inited = false;
    AppHooks& h = AppHooks::Current();
    h.ByteBrewABTestInit = [&] { calls.push_back("Init"); };
    h.ByteBrewABTestIsInited = [&] {
        // Answers false once and true from then on, so the step has to wait one frame for the
        // helper. That matches the frame the sequence otherwise spends between Begin (26) and the
        // update call (27) and keeps the end at frame 32.
        const bool answer = inited;
        inited = true;
        return answer;
    };
    h.ByteBrewABTestUpdateRemoveConfig = [&](std::function<void(bool)> done) {
        calls.push_back("UpdateRemoveConfig");
        // Posted rather than called directly, so the answer arrives in frame 28 and not inside the
        // update call in frame 27.
        engine::dispatcher().post([done] { done(true); });
    };
    int raised = 0;
    App::OnChangedRemoteConfig().add([&raised] { ++raised; });
    CreateApp();
    EXPECT_EQ(RunUntilInitialized(600), 32);
    // Init comes before the update, and each is called once although the step asks more than once
    // whether the helper is ready.
    EXPECT_EQ(calls, (std::vector<std::string>{"Init", "UpdateRemoveConfig"}));
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(FrameOf("[Kavendro.App.on_start] Proc Update RemoteConfig. With ByteBrew. Callback "
                      "ByteBrewABTestHelper.UpdateRemoveConfig. isChanged: True"),
              28);
    // The filled slots replace the service altogether; starting both would run the A/B step twice.
    EXPECT_FALSE(ServiceHub::Current().ab_config->call_log().called("initialize"));
}

TEST_F(StartUpSequenceTest, UserStatusCallbackSetsBannedOnlyForASuccessfulLookup)
{
    // The settings asset is missing, so the address is "/" + "" + "v1".
    struct Case {
        const char* name;
        engine::FakeOutcome outcome;
        bool banned;
    };
    const Case cases[] = {
        {"blocked", engine::FakeOutcome::ok(R"({"code":200,"data":{"":true}})"), true},
        {"not blocked", engine::FakeOutcome::ok(R"({"code":200,"data":{"":false}})"), false},
        {"422 with the key", engine::FakeOutcome::ok(R"({"code":422,"data":{"":true}})"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        SetUp();
        // Added after SetUp, which installs a new transport; a route set earlier would stay on the
        // discarded one. The trailing * accepts any user id.
        transport->route("GET", "/v1?user_id=*", c.outcome);
        CreateApp();
        ASSERT_GT(RunUntilInitialized(600), 0);
        // The 422 case carries the same true flag as the blocked case, so a callback that took the
        // flag without looking at the success value would ban the user here.
        EXPECT_EQ(App::IsBannedUser(), c.banned);
    }
}

TEST_F(StartUpSequenceTest, ThePlayTimeReportGoesOnlyToAWellFormedTesterAddress)
{
    ASSERTS_DEVELOPER_ANSWER();
    // This build sets no tester database: after 600 s nothing is sent, to
    // the framework's database or anywhere else, and the log says why.
    CreateApp();
    ASSERT_GT(RunUntilInitialized(600), 0);
    // Start-up sends requests of its own, such as the user-status lookup. They are dropped so that
    // only later traffic is examined.
    transport->clear_requests();
    // One second past the time the report is due, so the decision not to send has been taken and
    // its log line written.
    run_for(App::PLAY_TIME_REPORT_SECONDS + 1.0);
    EXPECT_TRUE(transport->requests_to("*test_log*").empty());
    EXPECT_TRUE(logged("[Kavendro.App.Co_SendPlayTime] no tester database address in this build; the play time is not reported"));
}

}  // namespace
