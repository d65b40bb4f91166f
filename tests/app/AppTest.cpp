/*
 * Drives the App component through creation, consent, start-up, pausing, resuming, quitting and
 * destruction, and checks its static helpers for routines, language, resolution and report
 * addresses. The fixture swaps the app's hooks for recorders that append to one list, so a test
 * can compare which services were called and in what order. Consent is held back until a test
 * calls consentDone, and start-up is a two-step routine, which lets a test stop at each stage.
 */
#include "app/App.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppHooks.h"
#include "app/BuildSetting.h"
#include "app/User.h"
#include "engine/Engine.h"
#include "engine/system/Platform.h"
#include "engine/ui/AppSettings.h"
#include "engine/ui/Screen.h"
#include "support/BuildFlavour.h"
#include "support/RuntimeFixture.h"

namespace {

using engine::SystemLanguage;
using Kavendro::Core::App;
using Kavendro::Core::AppHooks;

class AppTest : public testsupport::RuntimeTest {
protected:
    // Called again by hand in ResumeRules after a restart. The lambdas capture this, so a flag
    // such as pauseAds can be changed later and is read when the hook is called.
    void SetUp() override
    {
        rt();
        AppHooks& h = AppHooks::Current();
        h.TestLabInitialize = [this] { calls.push_back("TestLab"); };
        // The consent flow never ends by itself here: its callback is kept so that the test
        // chooses when it ends.
        h.RunUMPProc = [this](AppHooks::Done done) {
            calls.push_back("UMP");
            consentDone = std::move(done);
        };
        h.SessionPause = [this] { calls.push_back("SessionPause"); };
        h.SessionResume = [this] { calls.push_back("SessionResume"); };
        h.SessionQuit = [this] { calls.push_back("SessionQuit"); };
        h.PerformancePause = [this] { calls.push_back("PerfPause"); };
        h.PerformanceResume = [this] { calls.push_back("PerfResume"); };
        h.PerformanceCleanup = [this] { calls.push_back("PerfCleanup"); };
        h.PerformanceStart = [this] { calls.push_back("PerfStart"); };
        h.SocialIsInitialized = [this] { return socialInitialized; };
        h.SocialActivateApp = [this] { calls.push_back("SocialActivate"); };
        h.EnablePauseAd = [this] { return pauseAds; };
        h.InterstitialPrompt = [this](const std::string& placement) { calls.push_back("Prompt " + placement); };
        h.ShowInterstitialByCondition = [this](AppHooks::Done callback, const std::string& placement, bool condition) {
            calls.push_back("Show " + placement + (condition ? " checked" : " unchecked") +
                            (callback ? " with callback" : ""));
        };
        h.CrashLog = [this](const std::string& entry) { crashLog.push_back(entry); };
        h.StartUpSequence = [this] { return StartUp(&calls); };
    }

    // The routine outlives the call that creates it and keeps its parameter in its own frame. The
    // wait between the two entries separates a start-up that has begun from one that has ended.
    static engine::Routine StartUp(std::vector<std::string>* calls)
    {
        calls->push_back("StartUp");
        co_await engine::next_frame();
        calls->push_back("StartUp done");
    }

    /// The release log filter drops info lines unless the build setting keeps them.
    App& CreateApp(bool keepInfoLogs = true)
    {
        // The override goes in before the component is added, so that creation finds it. Only the
        // first call installs it; keepInfoLogs is ignored later unless settingChosen is cleared,
        // as ResumeRules does after a restart.
        if (!settingChosen) {
            auto setting = std::make_shared<Kavendro::BuildTools::BuildSetting>();
            setting->_isOnDebugLogAtReleaseMode = keepInfoLogs;
            engine::resources().override_asset(Kavendro::BuildTools::BuildSetting::RESOURCE_PATH, setting);
            settingChosen = true;
        }
        return *engine::create_object("App")->add<App>();
    }

    // Takes the App through its whole start; three frames are enough for the start-up routine's
    // one-frame wait. The calls recorded on the way are dropped, so expectations list only what
    // the test causes.
    App& CreateInitializedApp()
    {
        App& app = CreateApp();
        step();
        consentDone();
        run_frames(3);
        EXPECT_TRUE(App::IsInitialized());
        calls.clear();
        return app;
    }

    std::vector<std::string> calls;
    std::vector<std::string> crashLog;
    AppHooks::Done consentDone;
    bool socialInitialized = true;
    bool pauseAds = true;
    bool settingChosen = false;
};

// Creation alone reaches only the first two hooks. Once consent is given the waiting flag falls
// inside the callback, while start-up needs the following frames; PerfStart comes last, after the
// start-up routine has ended.
TEST_F(AppTest, CreationRunsItsStepsAndStartUpWaitsForConsent)
{
    App& app = CreateApp();
    EXPECT_EQ(calls, (std::vector<std::string>{"TestLab", "UMP"}));
    EXPECT_EQ(App::singleton(), &app);
    EXPECT_TRUE(App::IsWaitingUMPProc());
    EXPECT_TRUE(Kavendro::Core::User::IsInitialize());
    EXPECT_TRUE(logged("[Kavendro.App.on_create] Proc. UMP call."));
    EXPECT_EQ(engine::AppSettings::target_frame_rate(), 60);
    EXPECT_EQ(engine::AppSettings::vsync_count(), 0);

    run_frames(30);
    EXPECT_FALSE(App::IsInitialized()) << "consent has no time-out: start-up waits for it";
    EXPECT_EQ(calls.size(), 2u);

    consentDone();
    EXPECT_FALSE(App::IsWaitingUMPProc());
    run_frames(3);
    EXPECT_TRUE(App::IsInitialized());
    EXPECT_EQ(calls, (std::vector<std::string>{"TestLab", "UMP", "StartUp", "StartUp done", "PerfStart"}));
}

TEST_F(AppTest, ADuplicateDestroysItselfBeforeAnythingElse)
{
    App& first = CreateApp();
    step();
    // An unsaved balance makes a reload visible: had the duplicate loaded the profile again, 1234
    // would be gone.
    Kavendro::Core::User::Coin(1234);
    ASSERT_TRUE(Kavendro::Core::User::IsDirty());
    calls.clear();

    auto duplicate = engine::create_object("App")->add<App>();
    EXPECT_TRUE(calls.empty()) << "no consent flow, no harness, nothing for the duplicate";
    EXPECT_EQ(Kavendro::Core::User::Coin(), 1234) << "the profile is not reloaded over unsaved changes";
    EXPECT_EQ(App::singleton(), &first);
    // The duplicate is gone after a step, and its teardown must not clear the singleton or call
    // PerformanceCleanup, both of which belong to the first App.
    step();
    EXPECT_FALSE(duplicate.alive());
    EXPECT_EQ(App::singleton(), &first);
    EXPECT_TRUE(calls.empty()) << "the duplicate's destruction leaves the frame-rate monitor alone";

    rt().background(1.0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "SessionPause"), 1);
}

TEST_F(AppTest, ReleaseBuildsKeepOnlyErrorsInTheLog)
{
    ASSERTS_RELEASE_ANSWER();
    CreateApp(false);
    // Lines captured during creation are dropped, so the checks see only the three below.
    rt().log().clear_capture();
    engine::log(engine::LogType::Log, "info after creation");
    engine::log(engine::LogType::Warning, "warning after creation");
    engine::log(engine::LogType::Error, "error after creation");
    EXPECT_FALSE(logged("info after creation"));
    EXPECT_FALSE(logged("warning after creation"));
    EXPECT_TRUE(logged("error after creation"));
}

// The setting that keeps info lines is off here too, so the levels stay because of the build
// alone.
TEST_F(AppTest, DeveloperBuildsKeepEveryLogLevel)
{
    ASSERTS_DEVELOPER_ANSWER();
    CreateApp(false);
    rt().log().clear_capture();
    engine::log(engine::LogType::Log, "info after creation");
    engine::log(engine::LogType::Warning, "warning after creation");
    EXPECT_TRUE(logged("info after creation"));
    EXPECT_TRUE(logged("warning after creation"));
}

TEST_F(AppTest, ReleaseBuildsSkipTheTesterRegistrationAndTheChatReport)
{
    ASSERTS_RELEASE_ANSWER();
    int registrations = 0;
    std::vector<std::string> chat;
    // This hook never calls its callback, so an error reaching the crash log also shows that
    // release builds do not wait for a registration.
    AppHooks::Current().DevTesterInit = [&registrations](AppHooks::Done) { ++registrations; };
    AppHooks::Current().SlackSend = [&chat](engine::LogType, const std::string& text, const std::string&) {
        chat.push_back(text);
    };
    CreateApp();
    engine::log(engine::LogType::Error, "boom", "at Prison.Update");
    EXPECT_EQ(registrations, 0);
    EXPECT_FALSE(logged_fragment("DevTesterManager"));
    // Text and stack are joined without a separator, hence boomat.
    EXPECT_EQ(crashLog, (std::vector<std::string>{"boomat Prison.Update"}));
    EXPECT_TRUE(chat.empty());
}

TEST_F(AppTest, DeveloperBuildsRegisterTheTesterBeforeErrorsAreForwarded)
{
    ASSERTS_DEVELOPER_ANSWER();
    AppHooks::Done registered;
    std::vector<std::string> chat;
    AppHooks::Current().DevTesterInit = [&registered](AppHooks::Done done) { registered = std::move(done); };
    AppHooks::Current().SlackSend = [&chat](engine::LogType, const std::string& text, const std::string&) {
        chat.push_back(text);
    };
    CreateApp();
    ASSERT_TRUE(registered) << "creation starts the tester registration";
    EXPECT_TRUE(logged("[Kavendro.App.on_start] Proc DevTesterManager. Init. Begin"));
    // Nothing is queued: the early error is missing from both lists even after the registration
    // ends. From then on errors reach the crash log and the chat, and a warning reaches neither.
    engine::log(engine::LogType::Error, "early", "at Boot");
    EXPECT_TRUE(crashLog.empty()) << "errors are forwarded once the registration has ended";

    registered();
    EXPECT_TRUE(logged("[Kavendro.App.on_start] Proc DevTesterManager. Init. End"));
    engine::log(engine::LogType::Error, "boom", "at Prison.Update");
    engine::log(engine::LogType::Warning, "warn", "at Warn");
    EXPECT_EQ(crashLog, (std::vector<std::string>{"boomat Prison.Update"}));
    EXPECT_EQ(chat, (std::vector<std::string>{"boom"}));
}

TEST_F(AppTest, ErrorsAndExceptionsReachTheCrashLogOnceAsTextAndStack)
{
    CreateApp();
    engine::log(engine::LogType::Log, "info", "at Info");
    engine::log(engine::LogType::Warning, "warn", "at Warn");
    engine::log(engine::LogType::Error, "boom", "at Prison.Update");
    engine::log(engine::LogType::Exception, "InvalidOperation: bad", "at Jail.Open");
    EXPECT_EQ(crashLog, (std::vector<std::string>{"boomat Prison.Update", "InvalidOperation: badat Jail.Open"}));
}

// The times straddle two limits: a return after 6 s activates the social service but one after 4 s
// does not, and an ad is tried after 91 s but not after 89 s. The ad needs a finished start-up and
// pause ads switched on, but not the social service. The trackers pause and resume in each case.
TEST_F(AppTest, ResumeRules)
{
    struct Case {
        const char* name;
        double away;
        bool initialized;
        bool pauseAds;
        bool social;
        std::vector<std::string> afterTrackers;
    };
    const std::vector<std::string> ad = {"Prompt paused", "Show paused checked"};
    const Case cases[] = {
        {"back after 4 s", 4.0, true, true, true, {}},
        {"back after 6 s", 6.0, true, true, true, {"SocialActivate"}},
        {"back after 6 s, social service not up", 6.0, true, true, false, {}},
        {"back after 91 s", 91.0, true, true, true, {"SocialActivate", ad[0], ad[1]}},
        {"back after 91 s, pause ads off", 91.0, true, false, true, {"SocialActivate"}},
        {"back after 91 s, social service not up", 91.0, true, true, false, {ad[0], ad[1]}},
        {"back after 91 s before start-up ended", 91.0, false, true, true, {}},
        {"back after 89 s", 89.0, true, true, true, {"SocialActivate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new runtime, so the hooks and the build setting are installed again,
        // and the flags are set before the App exists.
        restart();
        SetUp();
        settingChosen = false;
        socialInitialized = c.social;
        pauseAds = c.pauseAds;
        if (c.initialized) {
            CreateInitializedApp();
        } else {
            // Consent is left unanswered, which keeps the App short of initialised.
            CreateApp();
            step();
            calls.clear();
        }
        rt().background(c.away);
        std::vector<std::string> expected = {"SessionPause", "PerfPause", "SessionResume", "PerfResume"};
        expected.insert(expected.end(), c.afterTrackers.begin(), c.afterTrackers.end());
        EXPECT_EQ(calls, expected);
        EXPECT_TRUE(logged("[Kavendro.App.on_app_pause] Begin. pauseStatus: True"));
        EXPECT_TRUE(logged("[Kavendro.App.on_app_pause] Begin. pauseStatus: False"));
        EXPECT_TRUE(logged("[Kavendro.App.on_app_pause] End"));
    }
}

// With no pause recorded there is no time away to measure, so even 200 s, well past the ad limit,
// brings neither social activation nor an ad.
TEST_F(AppTest, AResumeWithoutAPauseOnlyResumesTheTrackers)
{
    App& app = CreateInitializedApp();
    rt().advance_real(200.0);
    app.on_app_pause(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"SessionResume", "PerfResume"}));
}

// Quitting only ends the session and leaves the monitor alone; destroying the App cleans up the
// monitor and clears both the singleton and the initialised state.
TEST_F(AppTest, QuitStopsTheSessionAndDestructionDropsTheMonitor)
{
    App& app = CreateInitializedApp();
    app.on_app_quit();
    EXPECT_EQ(calls, (std::vector<std::string>{"SessionQuit"}));
    engine::destroy_immediate(&app.game_object());
    EXPECT_EQ(calls, (std::vector<std::string>{"SessionQuit", "PerfCleanup"}));
    EXPECT_EQ(App::singleton(), nullptr);
    EXPECT_FALSE(App::IsInitialized());
}

// --- routine host -------------------------------------------------------------

struct Trace {
    std::vector<std::string> events;
};

// The destructor writes the entry, so a Mark inside a routine shows the moment the routine's frame
// is destroyed, whether it finished or was cancelled. The Trace is held by pointer and must
// outlive it.
struct Mark {
    Trace* trace;
    std::string name;
    ~Mark() { trace->events.push_back(name + " ended"); }
};

// The long wait keeps the routine alive after step 2, so in these tests an ended entry comes from
// a cancel and not from running out.
engine::Routine Counting(Trace* trace, std::string name)
{
    Mark mark{trace, name};
    trace->events.push_back(name + " step 1");
    co_await engine::next_frame();
    trace->events.push_back(name + " step 2");
    co_await engine::wait_seconds(100.0);
}

TEST_F(AppTest, HostsRoutinesByHandle)
{
    Trace trace;
    // Without an App the routine is refused with an empty handle, and its body must not reach step
    // 1.
    EXPECT_TRUE(App::Coroutine(Counting(&trace, "early")).empty()) << "no App, no routine";
    EXPECT_TRUE(trace.events.empty() || trace.events == std::vector<std::string>{"early ended"});
    trace.events.clear();

    CreateApp();
    const engine::RoutineHandle h = App::Coroutine(Counting(&trace, "a"));
    EXPECT_EQ(trace.events, (std::vector<std::string>{"a step 1"})) << "the first step runs inside the call";
    step();
    EXPECT_EQ(trace.events.back(), "a step 2");
    EXPECT_TRUE(h.running());
    App::CancelCoroutine(h);
    EXPECT_FALSE(h.running());
    // The entry is there without another step: cancelling destroys the routine's frame inside the
    // call.
    EXPECT_EQ(trace.events.back(), "a ended");
}

// The order matters when both runs touch the same state: the old routine is gone before the new
// one takes its first step.
TEST_F(AppTest, SwapCancelsThePreviousRunFirst)
{
    CreateApp();
    Trace trace;
    engine::RoutineHandle slot;
    App::SwapCoroutine(slot, engine::Routine());
    EXPECT_TRUE(slot.empty()) << "an absent routine leaves an empty slot empty";

    App::SwapCoroutine(slot, Counting(&trace, "first"));
    // A copy of the handle, since the swap overwrites the slot and the old run could not be asked
    // about afterwards.
    const engine::RoutineHandle first = slot;
    EXPECT_TRUE(first.running());
    App::SwapCoroutine(slot, Counting(&trace, "second"));
    EXPECT_FALSE(first.running());
    EXPECT_TRUE(slot.running());
    EXPECT_EQ(trace.events, (std::vector<std::string>{"first step 1", "first ended", "second step 1"}));

    App::SwapCoroutine(slot, engine::Routine());
    EXPECT_TRUE(slot.empty());
    EXPECT_EQ(trace.events.back(), "second ended");

    App::SwapCoroutine(slot, Counting(&trace, "third"));
    App::ReleaseCoroutine(slot);
    EXPECT_TRUE(slot.empty());
    EXPECT_EQ(trace.events.back(), "third ended");
}

// --- language ---------------------------------------------------------------

TEST_F(AppTest, LanguageRule)
{
    // A stored number outside the known languages falls back to English like a missing one. Zero
    // is a real language, so it must not be taken for nothing stored.
    struct Case {
        const char* name;
        std::optional<int> stored;
        SystemLanguage expected;
    };
    const Case cases[] = {
        {"nothing stored", std::nullopt, SystemLanguage::English},
        {"Korean", 23, SystemLanguage::Korean},
        {"Japanese", 22, SystemLanguage::Japanese},
        {"no such language", 99, SystemLanguage::English},
        {"negative", -1, SystemLanguage::English},
        {"first member", 0, SystemLanguage::Afrikaans},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        if (c.stored) {
            engine::prefs().set_int(App::KEY_LANGUAGE, *c.stored);
        }
        EXPECT_EQ(App::Language(), c.expected);
        // Written straight into the preferences, past App, so only an uncached reading could
        // notice it. The restart above is what gives the next case a new first reading.
        engine::prefs().set_int(App::KEY_LANGUAGE, 15);
        EXPECT_EQ(App::Language(), c.expected) << "the first reading is cached";
        EXPECT_FALSE(App::IsChangedLanguage());
    }
}

// English is only the fallback here, so writing it again must not create the key. A real change
// stores the number and marks a second preference; clearing the mark writes 0.
TEST_F(AppTest, WritingAnotherLanguageStoresItAndMarksTheChange)
{
    EXPECT_EQ(App::Language(), SystemLanguage::English);
    App::Language(SystemLanguage::English);
    EXPECT_FALSE(App::IsChangedLanguage()) << "writing the same value does nothing";
    EXPECT_FALSE(engine::prefs().has_key(App::KEY_LANGUAGE));
    App::Language(SystemLanguage::Korean);
    EXPECT_EQ(engine::prefs().get_int(App::KEY_LANGUAGE), 23);
    EXPECT_TRUE(App::IsChangedLanguage());
    EXPECT_EQ(engine::prefs().get_int(App::KEY_CHANGED_LANGUAGE), 1);
    App::IsChangedLanguage(false);
    EXPECT_EQ(engine::prefs().get_int(App::KEY_CHANGED_LANGUAGE), 0);
}

// --- play-time report -----------------------------------------------------------

TEST(AppPlayTimeReportTest, TheAddressIsTheTesterBaseThenTheAppsFolders)
{
    engine::AppInfo android;
    android.platform = engine::RuntimePlatform::Android;
    android.identifier = "com.example.prison.idle";
    android.version = "2.10.3.7";
    engine::AppInfo phone = android;
    phone.platform = engine::RuntimePlatform::IPhone;
    phone.version = "4.1";
    struct Case {
        const char* base;
        const engine::AppInfo* info;
        const char* address;  // nullptr: refused
    };
    // A trailing slash on the base makes no difference, and a path in it is kept. Refused are an
    // empty base, one without a host, a scheme other than https, user information, a query and a
    // space.
    const Case cases[] = {
        {"https://testers.example.test/", &android, "https://testers.example.test/test_log/com_example_prison_idle/aos/2_10_3.json"},
        {"https://testers.example.test", &android, "https://testers.example.test/test_log/com_example_prison_idle/aos/2_10_3.json"},
        {"https://testers.example.test/db/", &phone, "https://testers.example.test/db/test_log/com_example_prison_idle/ios/4_1.json"},
        {"", &android, nullptr},
        {"https://", &android, nullptr},
        {"https:///db/", &android, nullptr},
        {"http://testers.example.test/", &android, nullptr},
        {"ftp://testers.example.test/", &android, nullptr},
        {"https://user@testers.example.test/", &android, nullptr},
        {"https://testers.example.test/?x=1", &android, nullptr},
        {"https://testers.example.test/ a/", &android, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        const std::optional<std::string> address = App::PlayTimeReportAddress(c.base, *c.info);
        if (c.address == nullptr) {
            EXPECT_EQ(address, std::nullopt);
        } else {
            EXPECT_EQ(address, std::optional<std::string>(c.address));
        }
    }
}

// --- resolution -------------------------------------------------------------

TEST_F(AppTest, ResolutionKeepsTheAspectOnTheShortSide)
{
    // The short side is reduced to the target and the other follows: 1080 by 2400 at 720 gives
    // 2400 * 720 / 1080 = 1600. Orientation is kept, and a short side already at or below the
    // target, as in 600 by 1000, leaves the size unchanged.
    struct Case {
        int shortSide, width, height;
        App::Resolution expected;
    };
    const Case cases[] = {
        {720, 1080, 2400, {720, 1600, true}},
        {720, 600, 1000, {600, 1000, true}},
        {720, 2400, 1080, {1600, 720, true}},
        {540, 1080, 1920, {540, 960, true}},
        {1080, 1080, 1920, {1080, 1920, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(App::ResolutionFor(c.shortSide, c.width, c.height), c.expected);
    }
    engine::Screen::set_device(1080, 2400);
    App::SetResolution(App::ResolutionType::_720);
    EXPECT_EQ(engine::Screen::width(), 720);
    EXPECT_EQ(engine::Screen::height(), 1600);
    // An unknown type gives the 540 size. Native still returns to 1080 after that, so the device's
    // size is not lost when the screen is reduced.
    App::SetResolution(static_cast<App::ResolutionType>(9));
    EXPECT_EQ(engine::Screen::width(), 540);
    App::SetResolution(App::ResolutionType::Native);
    EXPECT_EQ(engine::Screen::width(), 1080);
}

}  // namespace
