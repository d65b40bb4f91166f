/*
 * Runs the app from creation to the end of start-up and forwards pause, resume and quit. on_create
 * claims the single App slot of the runtime and starts the consent flow; on_start launches
 * Co_Start, which brings up the services in a fixed order, spread over frames, and marks the App
 * initialized. Work goes out through AppHooks slots, where an empty slot is skipped or replaced by
 * a ServiceHub service. Flags shared between steps and callbacks live in one State per runtime.
 * Steps that wait for an answer poll a shared flag, since the answer may come after the routine
 * has ended.
 */
#include "app/App.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/AdjustVersionHelper.h"
#include "app/AppHooks.h"
#include "app/DevTesterSettings.h"
#include "app/BuildSetting.h"
#include "app/CampaignName.h"
#include "app/FirebasePerformance.h"
#include "app/LogClassPrinter.h"
#include "app/MobileNotificationRegister.h"
#include "app/User.h"
#include "app/gs/GSManager.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/PerRuntime.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/compat/JsonRead.h"
#include "engine/compat/TimeSpan.h"
#include "engine/system/Log.h"
#include "engine/system/Prefs.h"
#include "engine/system/Dispatcher.h"
#include "engine/system/Platform.h"
#include "engine/ui/AppSettings.h"
#include "engine/ui/Screen.h"
#include "engine/web/WebRequest.h"
#include "services/AbConfigService.h"
#include "services/AnalyticsService.h"
#include "services/CrashLogService.h"
#include "services/DependencyCheck.h"
#include "services/RemoteConfigService.h"
#include "services/ServiceHub.h"
#include "services/SocialSdk.h"

#include <nlohmann/json.hpp>


namespace Kavendro::Core {

namespace {

using engine::SystemLanguage;
using engine::compat::DateTime;
using engine::compat::DateTimeKind;
using engine::compat::TimeSpan;
using BuildTools::BuildSetting;

constexpr std::string_view kCreate = "on_create";
constexpr std::string_view kStart = "on_start";
constexpr std::string_view kPause = "on_app_pause";

// All fields but isInitedFirebase are plain values without locking, so callbacks that may arrive
// on another thread must go through OnMain before they touch them.
struct State {
    engine::Handle<App> singleton;
    SystemLanguage language = SystemLanguage::Unknown;
    bool initFB = false;
    engine::compat::Event<> onChangedRemoteConfig;
    // Written by the dependency check on the service's thread, which may
    // answer after the routine that asked has ended: shared with it.
    std::shared_ptr<std::atomic<bool>> isInitedFirebase = std::make_shared<std::atomic<bool>>(false);
    bool isWaitingUMPProc = false;
    bool isBannedUser = false;
    bool isDoneFirebaseRemoteConfig = false;
    bool forwarderInstalled = false;
    // Set while App listens for an attribution, and empty otherwise. InitFirebase tests it so that
    // a second run does not register a second listener.
    engine::compat::EventToken campaignToken;
};

// App's static state lives as long as the runtime it was first used in.
State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

const Util::LogClassPrinter& Printer()
{
    static const Util::LogClassPrinter printer("App", "#ffcc55");
    return printer;
}

void Log(std::string_view func, std::string_view text) { Printer().Log(func, text); }

DateTime LocalNow() { return DateTime(engine::clock().local_now(), DateTimeKind::Local); }

// Compares whole ticks and strictly: a span of exactly `seconds` is not longer. Any fraction of a
// tick in the limit is cut off by the cast.
bool Longer(TimeSpan span, double seconds)
{
    return span.ticks() > static_cast<std::int64_t>(seconds * static_cast<double>(TimeSpan::ticks_per_second));
}

// Slots in AppHooks may be empty, and calling an empty std::function throws
// std::bad_function_call; this turns an empty slot into no action.
void Call(const std::function<void()>& hook)
{
    if (hook) {
        hook();
    }
}

}  // namespace

// --- static state ------------------------------------------------------------

App* App::singleton() { return state().singleton.get(); }

// Unknown in the cache means "not read yet". The first call reads the preference, and a stored
// number that matches no language falls back to DEFAULT_LAN without being written back.
SystemLanguage App::Language()
{
    State& s = state();
    if (s.language == SystemLanguage::Unknown) {
        const int stored = engine::prefs().get_int(KEY_LANGUAGE, static_cast<int>(DEFAULT_LAN));
        s.language = engine::system_language_from_int(stored).value_or(DEFAULT_LAN);
    }
    return s.language;
}

void App::Language(SystemLanguage value)
{
    State& s = state();
    // Compared with the cached value, not with the stored one. Setting the current language again
    // neither writes the preference nor raises the changed mark.
    if (value == s.language) {
        return;
    }
    s.language = value;
    engine::prefs().set_int(KEY_LANGUAGE, static_cast<int>(value));
    IsChangedLanguage(true);
}

// Kept in the preferences and not in State. The mark stays until someone sets it to false; a
// missing entry reads as false.
bool App::IsChangedLanguage() { return engine::prefs().get_int(KEY_CHANGED_LANGUAGE, 0) == 1; }
void App::IsChangedLanguage(bool value) { engine::prefs().set_int(KEY_CHANGED_LANGUAGE, value ? 1 : 0); }

// False both while start-up is running and when no App is registered, so callers need no separate
// null test.
bool App::IsInitialized()
{
    const App* app = singleton();
    return app != nullptr && app->_isInitialized;
}

engine::compat::Event<>& App::OnChangedRemoteConfig() { return state().onChangedRemoteConfig; }
bool App::_initFB() { return state().initFB; }
void App::_initFB(bool value) { state().initFB = value; }
// The acquire load pairs with the release store made in the dependency check's callback on the
// service's thread.
bool App::IsInitedFirebase() { return state().isInitedFirebase->load(std::memory_order_acquire); }
void App::IsInitedFirebase(bool value) { state().isInitedFirebase->store(value, std::memory_order_release); }
bool App::IsWaitingUMPProc() { return state().isWaitingUMPProc; }
void App::IsWaitingUMPProc(bool value) { state().isWaitingUMPProc = value; }
bool App::IsBannedUser() { return state().isBannedUser; }
void App::IsBannedUser(bool value) { state().isBannedUser = value; }
bool App::IsDoneFirebaseRemoteConfig() { return state().isDoneFirebaseRemoteConfig; }
void App::IsDoneFirebaseRemoteConfig(bool value) { state().isDoneFirebaseRemoteConfig = value; }

// --- routine host -----------------------------------------------------------

engine::RoutineHandle App::Coroutine(engine::Routine routine)
{
    // Routines are hosted by the registered App whoever calls this. Without an App, or with an
    // empty routine, nothing starts and the caller gets an empty handle.
    App* app = singleton();
    if (app == nullptr || !routine.valid()) {
        return {};
    }
    return engine::start(*app, std::move(routine));
}

void App::CancelCoroutine(const engine::RoutineHandle& handle)
{
    if (singleton() == nullptr) {
        return;
    }
    engine::stop(handle);
}

void App::SwapCoroutine(engine::RoutineHandle& slot, engine::Routine routine)
{
    if (singleton() == nullptr) {
        return;
    }
    // The old run stops before the new one takes its first step.
    engine::stop(slot);
    // Cleared before the test below, so swapping in an empty routine stops the old run and leaves
    // the slot empty.
    slot = {};
    if (routine.valid()) {
        slot = Coroutine(std::move(routine));
    }
}

// Unlike CancelCoroutine this also empties the caller's slot, so the slot no longer refers to the
// stopped run. Without an App the slot is left as it is.
void App::ReleaseCoroutine(engine::RoutineHandle& slot)
{
    if (singleton() == nullptr) {
        return;
    }
    engine::stop(slot);
    slot = {};
}

// --- display ----------------------------------------------------------------

void App::SetResolution(ResolutionType type)
{
    switch (type) {
    case ResolutionType::Native: SetResolutionNative(); return;
    case ResolutionType::_720: SetResolution(720); return;
    case ResolutionType::_900: SetResolution(900); return;
    case ResolutionType::_1080: SetResolution(1080); return;
    case ResolutionType::_540: break;
    }
    // Reached for _540 and also for a value outside the enum, which the switch lets through.
    SetResolution(540);
}

void App::SetResolution(int shortSide)
{
    const Resolution size = ResolutionFor(shortSide, engine::Screen::width(), engine::Screen::height());
    engine::Screen::set_resolution(size.width, size.height, true);
}

void App::SetResolutionNative()
{
    const engine::Resolution display = engine::Screen::current_resolution();
    engine::Screen::set_resolution(display.width, display.height, true);
}

// Sets the shorter side to shortSide and keeps the proportions. With 500 asked, a 1000x2000 screen
// has aspect 2 and becomes 500x1000; a 2000x1000 screen has aspect 0.5 and becomes 1000x500. Sizes
// are never raised: 400x800 stays as it is when 540 is asked. Fractions of a pixel are cut off.
App::Resolution App::ResolutionFor(int shortSide, int screenWidth, int screenHeight)
{
    // Keeps a zero width out of the division below; the size goes back unchanged.
    if (screenWidth <= 0 || screenHeight <= 0) {
        return Resolution{screenWidth, screenHeight, true};
    }
    const double aspect = static_cast<double>(screenHeight) / static_cast<double>(screenWidth);
    if (aspect < 1.0 && screenHeight >= shortSide) {
        return Resolution{static_cast<int>(shortSide / aspect), shortSide, true};
    }
    // A square screen has aspect 1.0 and is handled here, like a portrait one.
    if (aspect >= 1.0 && screenWidth >= shortSide) {
        return Resolution{shortSide, static_cast<int>(aspect * shortSide), true};
    }
    return Resolution{screenWidth, screenHeight, true};
}

void App::RegistDontDestroy()
{
    App* app = singleton();
    if (app == nullptr) {
        return;
    }
    app->game_object().set_active(true);
    engine::keep_across_loads(app->game_object_handle());
}

// --- engine entry points ------------------------------------------------------

bool App::IsRegistered() const { return state().singleton.get() == this; }

void App::on_create()
{
    State& s = state();
    // A second App (the first scene loaded again) must not touch anything:
    // running the steps below again would reload the profile over unsaved
    // changes and start a second consent flow.
    if (App* existing = s.singleton.get(); existing != nullptr && existing != this) {
        engine::destroy(game_object_handle());
        return;
    }
    // Registered before any hook runs, so callbacks made during the steps below already find this
    // App through singleton().
    s.singleton = self<App>();

    AppHooks& hooks = AppHooks::Current();
    Call(hooks.TestLabInitialize);

    Log(kCreate, "Proc. UMP call.");
    // Raised before the hook is called, because the hook may answer at once. Raised afterwards, it
    // would overwrite that answer and Co_Start would wait for consent without end.
    s.isWaitingUMPProc = true;
    if (hooks.RunUMPProc) {
        hooks.RunUMPProc([] { state().isWaitingUMPProc = false; });
    } else {
        s.isWaitingUMPProc = false;
    }

    User::Init(true);

    // Only a release build without the debug-log switch raises the threshold to Error. Development
    // builds, and release builds with the switch on, leave the sink as it was.
    if (!BuildSetting::IS_DEV() && !BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE()) {
        engine::Log& log = engine::log_sink();
        log.set_filter_enabled(true);
        log.set_minimum_type(engine::LogType::Error);
    }

    _isInitialized = false;
    engine::AppSettings::set_target_frame_rate(TARGET_FRAME_RATE);
    engine::AppSettings::set_vsync_count(VSYNC_COUNT);

    DevTesterStep();
}

// In a development build with a DevTesterInit slot the log forwarder goes in only when the tester
// set-up reports back; in the other cases it is installed at once. The slot must therefore call
// its callback, or errors are not forwarded.
void App::DevTesterStep()
{
    if constexpr (BuildSetting::IS_DEV()) {
        AppHooks& hooks = AppHooks::Current();
        if (hooks.DevTesterInit) {
            Log(kStart, "Proc DevTesterManager. Init. Begin");
            hooks.DevTesterInit([] {
                Log(kStart, "Proc DevTesterManager. Init. End");
                InstallLogForwarder();
            });
            return;
        }
    }
    InstallLogForwarder();
}

void App::InstallLogForwarder()
{
    State& s = state();
    // State outlives a single App: after on_destroy a new App can register and come here again.
    // Without this test a second hook would be added and each error reported twice.
    if (s.forwarderInstalled) {
        return;
    }
    s.forwarderInstalled = true;
    engine::log_sink().add_message_hook([](const std::string& text, const std::string& stack, engine::LogType type) {
        if (type != engine::LogType::Error && type != engine::LogType::Exception) {
            return;
        }
        // The slots are read for each message, so one filled after the forwarder was installed is
        // still used. A CrashLog slot replaces the crash service, it does not add to it.
        AppHooks& hooks = AppHooks::Current();
        if (hooks.CrashLog) {
            hooks.CrashLog(text + stack);
        } else {
            services::ServiceHub::Current().crash_log->log(text + stack);
        }
        if constexpr (BuildSetting::IS_DEV()) {
            if (hooks.SlackSend) {
                hooks.SlackSend(type, text, stack);
            }
        }
    });
}

void App::on_start()
{
    // A duplicate App destroyed in on_create may still get this call; it must not run the start-up
    // sequence a second time.
    if (!IsRegistered()) {
        return;
    }
    start_routine(Co_Start());
}

void App::on_app_pause(bool paused)
{
    // Only the registered App speaks for the app; a duplicate waiting for its
    // end-of-frame destruction must not pause or resume the trackers twice.
    if (!IsRegistered()) {
        return;
    }
    Log(kPause, engine::compat::format("Begin. pauseStatus: {0}", paused));
    AppHooks& hooks = AppHooks::Current();
    if (paused) {
        Call(hooks.SessionPause);
        Call(hooks.PerformancePause);
        // The moment of leaving, from which the next resume measures both of its limits.
        _pausedTime = LocalNow();
    } else {
        Call(hooks.SessionResume);
        Call(hooks.PerformanceResume);
        // A resume without an earlier pause (the engine reports one at start)
        // has been away for no time at all.
        if (_pausedTime.has_value() && Longer(LocalNow() - *_pausedTime, RESUME_ACTIVATION_SECONDS) &&
            _isInitialized) {
            // Reached only after an absence longer than RESUME_ACTIVATION_SECONDS and with
            // start-up finished. During start-up InitSocial makes its own activation call, so a
            // resume in that time leaves it out.
            const bool socialReady = hooks.SocialIsInitialized ? hooks.SocialIsInitialized()
                                                               : services::ServiceHub::Current().social->is_initialized();
            if (socialReady) {
                if (hooks.SocialActivateApp) {
                    hooks.SocialActivateApp();
                } else {
                    services::ServiceHub::Current().social->activate_app();
                }
            }
            // Nested in the activation check, so an ad needs both limits to be passed: whichever
            // of the two constants is larger decides. An empty EnablePauseAd slot counts as
            // switched off.
            if (hooks.EnablePauseAd && hooks.EnablePauseAd() &&
                Longer(LocalNow() - *_pausedTime, RESUME_INTERSTITIAL_SECONDS)) {
                if (hooks.InterstitialPrompt) {
                    hooks.InterstitialPrompt(PAUSED_PLACEMENT);
                }
                if (hooks.ShowInterstitialByCondition) {
                    hooks.ShowInterstitialByCondition({}, PAUSED_PLACEMENT, true);
                }
            }
        }
    }
    Log(kPause, "End");
}

void App::on_app_quit()
{
    if (!IsRegistered()) {
        return;
    }
    Call(AppHooks::Current().SessionQuit);
}

void App::on_destroy()
{
    if (!IsRegistered()) {
        return;
    }
    // The cleanup slot runs while this App is still registered. After the reset, singleton() gives
    // null, Coroutine starts nothing and a new App may register.
    Call(AppHooks::Current().PerformanceCleanup);
    state().singleton.reset();
}


// --- start-up sequence -----------------------------------------------------------

namespace {

using services::ServiceHub;

void LogError(std::string_view text) { engine::log(engine::LogType::Error, text); }
void LogLine(std::string_view text) { engine::log(engine::LogType::Log, text); }

/// Continuations of the remote-configuration chain touch the table, so they
/// run on the main thread: at once when called there, else in the next drain.
template <class... A, class F>
std::function<void(A...)> OnMain(F fn)
{
    // Looked up when the function is wrapped, on the caller's side, because the wrapped function
    // may later be called on a service's thread. The dispatcher must outlive every function made
    // here.
    engine::Dispatcher* d = &engine::dispatcher();
    return [d, fn = std::move(fn)](A... args) {
        if (engine::is_main_thread()) {
            fn(args...);
            return;
        }
        // The arguments are captured by copy, since the caller's own are gone by the time the
        // queue is drained.
        d->post([fn, args...] { fn(args...); });
    };
}

const char* DependencyStatusName(services::DependencyStatus status)
{
    using services::DependencyStatus;
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Covers a number outside the enum, which the switch above does not catch.
    return "UnavailableOther";
}

const char* LastFetchStatusName(services::LastFetchStatus status)
{
    switch (status) {
    case services::LastFetchStatus::Success: return "Success";
    case services::LastFetchStatus::Failure: return "Failure";
    case services::LastFetchStatus::Pending: return "Pending";
    }
    return "Pending";
}

void SetUserProperty(const std::string& name, const std::string& value)
{
    ServiceHub::Current().analytics->set_user_property(name, value);
}

std::string ServiceValue(const std::string& key)
{
    return ServiceHub::Current().remote_config->get_value(key).string_value;
}

std::string TimeText(engine::Ticks ticks) { return DateTime(ticks, DateTimeKind::Utc).format(); }

void FetchDataAsync(std::function<void()> done);
void OnRemoteConfigFetchComplete(services::FetchResult result, std::function<void()> done);

// Second link of the chain that InitFirebaseRemoteConfig starts: defaults, then fetch, then
// OnRemoteConfigFetchComplete, then activate and UpdateRemoteConfig. `done` is handed from link to
// link and called at the end of the chain, whichever way it ends.
void FetchDataAsync(std::function<void()> done)
{
    SetUserProperty("device_model", App::DeviceModelProperty(engine::platform().device().model));
    ServiceHub::Current().remote_config->fetch(
        0.0, OnMain<services::FetchResult>([done](services::FetchResult result) {
            OnRemoteConfigFetchComplete(result, done);
        }));
}

void OnRemoteConfigFetchComplete(services::FetchResult result, std::function<void()> done)
{
    // The result only chooses the log line. What happens next depends on last_fetch_status, read
    // from the service below.
    if (result == services::FetchResult::Cancelled) {
        LogLine("Fetch canceled.");
    } else if (result == services::FetchResult::Faulted) {
        LogLine("Fetch encountered an error.");
    } else {
        LogLine("Fetch completed successfully!");
    }
    services::RemoteConfigService& rc = *ServiceHub::Current().remote_config;
    const services::RemoteConfigInfo info = rc.info();
    Log("FirebaseOnRemoteConfigFetchComplete",
        engine::compat::format("result info status: {0}", LastFetchStatusName(info.last_fetch_status)));
    switch (info.last_fetch_status) {
    case services::LastFetchStatus::Success:
        // The fetch time is copied into the callback because `info` is a local that is gone when
        // activation answers. The flag activation reports is ignored, and the values are read in
        // either case.
        rc.activate(OnMain<bool>([done, fetchTime = info.fetch_time](bool) {
            LogLine("Remote data loaded and ready (last fetch time " + TimeText(fetchTime) + ").");
            App::UpdateRemoteConfig();
            done();
        }));
        // Returns instead of breaking out, because the activation callback calls `done`; the call
        // at the end would make it a second one.
        return;
    case services::LastFetchStatus::Pending:
        LogLine("Latest Fetch call still pending.");
        break;
    case services::LastFetchStatus::Failure:
        if (info.failure_reason == services::FetchFailureReason::Throttled) {
            LogLine("Fetch throttled until " + TimeText(info.throttled_end_time));
        } else if (info.failure_reason == services::FetchFailureReason::Error) {
            LogLine("Fetch failed for unknown reason");
        }
        break;
    }
    // A pending or failed fetch also reports done, so InitFirebase goes on at once instead of
    // using up its time limit. UpdateRemoteConfig is not run then, and
    // IsDoneFirebaseRemoteConfig() stays false.
    done();
}

/// One run of the remote-configuration start: its own wait flag, which the
/// dependency check may clear from the service's thread after the run ended.
struct FirebaseRun {
    std::atomic<bool> wait{true};
    std::atomic<bool> answered{false};
};

/// One run of the A/B step.
struct AbRun {
    std::atomic<bool> wait{true};
};

/// The three calls of the A/B step: the analytics layer's helper when it
/// filled App's slots, else the runtime's A/B stand-in directly.
struct AbSteps {
    std::function<void()> init;
    std::function<bool()> isInited;
    std::function<void(std::function<void(bool)>)> updateRemoveConfig;
};

AbSteps AbStepsOfRuntime()
{
    const AppHooks& hooks = AppHooks::Current();
    if (hooks.ByteBrewABTestInit || hooks.ByteBrewABTestIsInited || hooks.ByteBrewABTestUpdateRemoveConfig) {
        AbSteps steps{hooks.ByteBrewABTestInit, hooks.ByteBrewABTestIsInited, hooks.ByteBrewABTestUpdateRemoveConfig};
        if (!steps.init) {
            steps.init = [] {};
        }
        if (!steps.isInited) {
            steps.isInited = [] { return false; };
        }
        if (!steps.updateRemoveConfig) {
            // Answers "nothing changed" at once, so the caller's wait is over before it begins.
            steps.updateRemoveConfig = [](std::function<void(bool)> done) { done(false); };
        }
        return steps;
    }
    // Each of the three functions holds its own reference to the service, which keeps it alive for
    // as long as the steps are kept.
    std::shared_ptr<services::AbConfigService> ab = ServiceHub::Current().ab_config;
    return AbSteps{[ab] { ab->initialize(); }, [ab] { return ab->is_initialized(); },
                   [ab](std::function<void(bool)> done) { ab->update_remove_config(std::move(done)); }};
}

}  // namespace

// Replaces each listed character with one underscore, so the length stays the same: "Model X/2.0"
// becomes "Model_X_2_0".
std::string App::DeviceModelProperty(std::string_view model)
{
    std::string out(model);
    for (char& c : out) {
        if (c == '.' || c == ' ' || c == '#' || c == '$' || c == '[' || c == ']' || c == '/') {
            c = '_';
        }
    }
    return out;
}

void App::LoadAudioAd() { Log(kStart, "Proc AudioAd. Not USE"); }
void App::LoadAppBroda() { Log(kStart, "Proc AppBroda. Not USE"); }

// Each co_await finishes before the next line runs, so a step can rely on those before it. The
// consent, statics, ad manager, notification and account waits have no time limit of their own
// here: what they wait for must answer, or start-up stays at that step.
engine::Routine App::Co_Start()
{
    // 1. Begin.
    Log(kStart, "Begin");
    // Done before the first wait, so that a scene load during the sequence does not take the App
    // and this routine with it.
    engine::keep_across_loads(game_object_handle());
    co_await engine::next_frame();

    // 2. Consent: no time-out of its own.
    co_await engine::wait_while([] { return state().isWaitingUMPProc; });

    AppHooks& hooks = AppHooks::Current();
    // A StartUpSequence slot replaces the steps from 3 onward, though not the consent wait. The
    // App still has to be marked initialized and PerformanceStart called here, because the code
    // below that does so is skipped.
    if (hooks.StartUpSequence) {
        co_await hooks.StartUpSequence();
        _isInitialized = true;
        Call(AppHooks::Current().PerformanceStart);
        co_return;
    }

    // 3. Session tracking, in the frame the consent wait ends.
    StartSessionTracking();
    co_await engine::next_frame();
    // 4.
    Log(kStart, "Proc Appsflyer. Not USE");
    co_await engine::next_frame();
    // 5.
    AdjustVersionHelper::InitAdjust();
    co_await engine::next_frame();
    // 6.
    InitSocial();
    co_await engine::next_frame();
    // 7, 8.
    co_await Co_Statics();
    co_await Co_AnalyticsV3Config();
    // 9.
    Log(kStart, "Proc AudioManager. Use CustomSoundManager");
    co_await engine::next_frame();
    // 10.
    Log(kStart, "Proc Update RemoteConfig. with GA. Not USE");
    co_await engine::next_frame();
    // 11.
    Log(kStart, "Proc Analytics v2. Begin");
    Call(AppHooks::Current().AnalyticsInit);
    Log(kStart, "Proc Analytics v2. End");
    co_await engine::next_frame();
    // 12.
    Log(kStart, "Proc Init Firebase 1. Begin");
    // Runs after InitAdjust, so an attribution may already have been reported by now; InitFirebase
    // handles that case and the later one separately.
    co_await InitFirebase();
    // 13.
    Log(kStart, "Proc Init Firebase 1. End");
    co_await Co_AdManager();
    // 14, 15, 16.
    co_await engine::next_frame();
    // Steps 14 to 16 have no work; each only lets a frame pass.
    co_await engine::next_frame();
    co_await engine::next_frame();
    // 17.
    InitAnzu();
    co_await engine::next_frame();
    // 18.
    co_await engine::next_frame();
    // 19.
    AdvertiserTracking();
    co_await engine::next_frame();
    // 20, 21.
    co_await Co_UpdateRemoteConfigWithByteBrew();
    co_await Co_MobileNotification();
    // 22.
    LoadAppOpenAd();
    co_await engine::next_frame();
    // 23. Only when the dependency check failed or had not answered in time.
    if (!IsInitedFirebase()) {
        Log(kStart, "Proc Init Firebase 2. Begin");
        // The retry has its own wait record and a full time limit. The flag isInitedFirebase is
        // shared by both runs, so a late answer to the first check also counts once this run's own
        // wait has ended.
        co_await InitFirebase();
        Log(kStart, "Proc Init Firebase 2. End");
    }
    co_await engine::next_frame();
    // 24. The lookup has a transport time-out, so this wait always ends.
    auto waitForAccount = std::make_shared<bool>(true);
    GS::GSManager::Instance().Init([waitForAccount](bool isSuccess, bool isBanned) {
        *waitForAccount = false;
        // A ban counts only when the lookup itself succeeded: a failed lookup stores false,
        // whatever isBanned says.
        IsBannedUser(isSuccess && isBanned);
    });
    // Named waits: a capturing lambda inside the co_await expression itself
    // is destroyed twice by this compiler.
    const engine::PredicateWait accountWait = engine::wait_while([waitForAccount] { return *waitForAccount; });
    co_await accountWait;
    // From here on IsInitialized() is true and a long absence triggers the resume actions. The ban
    // flag has been stored by then, so code that waits for IsInitialized() can read it.
    _isInitialized = true;
    co_await engine::next_frame();
    // 25.
    Log(kStart, "End");
    if constexpr (BuildSetting::IS_DEV()) {
        if (!BuildSetting::IS_DeployAll() && !engine::platform().app().is_editor) {
            // Started as a routine of its own, since it waits for the play time to add up and
            // would otherwise hold back the PerformanceStart call below.
            start_routine(Co_SendPlayTime());
        }
    }
    Call(AppHooks::Current().PerformanceStart);
}

void App::StartSessionTracking()
{
    AppHooks& hooks = AppHooks::Current();
    Call(hooks.SessionTrackingStart);
    Call(hooks.RecordAccessDate);
    if (!hooks.DeviceInfoInitialize) {
        return;
    }
    // The set-up runs in every build; only development builds print the report, and in others the
    // callback does nothing.
    hooks.DeviceInfoInitialize([](const DeviceInfoReport& info) {
        if constexpr (BuildSetting::IS_DEV()) {
            using engine::compat::format;
            Log(kStart, format("기기 설치일 출력 : {0}", info.installDate));
            Log(kStart, "국가 코드 : " + info.countryCode);
            Log(kStart, "유저 유입 채널 출력 : " + info.acquisitionChannel);
            Log(kStart, format("가입 기준 경과일수 출력 : {0}", info.daysSinceInstall));
            Log(kStart, format("접속한 날짜 수 출력 : {0}", info.accessDays));
            Log(kStart, format("세션 카운트 출력 : {0}", info.sessionCount));
            Log(kStart, format("누적 플레이 타임 출력 : {0}", info.totalPlaySeconds));
            Log(kStart, format("오늘 플레이 타임 출력 : {0}", info.todayPlaySeconds));
            Log(kStart, format("누적 유저 플레이 타임 출력 : {0}", info.totalUserPlaySeconds));
        }
    });
}

void App::InitSocial()
{
    if (_initFB()) {
        return;
    }
    Log(kStart, "Proc Facebook. Begin");
    std::shared_ptr<services::SocialSdk> social = ServiceHub::Current().social;
    if (social->is_initialized()) {
        social->activate_app();
    } else {
        // Activation has to wait for the set-up to finish. The callback holds a reference of its
        // own, as this function has returned by then if the answer comes late.
        social->init([social] { social->activate_app(); });
    }
    Log(kStart, "Proc Facebook. End");
    // Marks that set-up was begun, not that it finished, so a second call while the first is still
    // pending does not start another.
    _initFB(true);
}

engine::Routine App::Co_Statics()
{
    Log(kStart, "Proc Statics. Begin");
    const auto& load = AppHooks::Current().StaticsLoad;
    if (!load) {
        // A missing loader is logged as an error and the sequence goes on without the tables.
        Printer().Error(kStart, "Proc Statics. Fail. Kavendro.Statics.Parser is null");
        co_return;
    }
    auto wait = std::make_shared<bool>(true);
    // The result is ignored: a failed load ends the wait just like a good one. The flag is shared
    // with the callback, which may outlive this routine if it is stopped.
    load([wait](bool) { *wait = false; });
    const engine::PredicateWait loaded = engine::wait_while([wait] { return *wait; });
    co_await loaded;
    Log(kStart, "Proc Statics. End");
}

engine::Routine App::Co_AnalyticsV3Config()
{
    Log(kStart, "Proc AnalyticsV3 Config. Not USE");
    co_return;
}

engine::Routine App::Co_AdManager()
{
    Log(kStart, "Proc AdManager. Begin");
    auto wait = std::make_shared<bool>(true);
    if (const auto& init = AppHooks::Current().AdManagerInit) {
        init([wait] { *wait = false; });
    } else {
        *wait = false;
    }
    // Without an AdManagerInit slot the flag is already false, so the wait has nothing to wait
    // for.
    const engine::PredicateWait inited = engine::wait_while([wait] { return *wait; });
    co_await inited;
    Log(kStart, "Proc AdManager. End");
}

void App::InitAnzu()
{
    Log(kStart, "Proc Anzu. Begin");
    const engine::Handle<engine::GameObject> prefab = engine::resources().load_template(ANZU_RESOURCE_PATH);
    // Absent content is not treated as an error: a line is logged and start-up continues.
    if (!prefab) {
        Log(kStart, "Proc Anzu. STOP. failed to load AnzuSDK");
        return;
    }
    const engine::Handle<engine::GameObject> made = engine::instantiate(prefab);
    if (!made) {
        Log(kStart, "Proc Anzu. STOP. failed to instaintiate AnzuSDK");
        return;
    }
    engine::keep_across_loads(made);
    Log(kStart, "Proc Anzu. End");
}

void App::AdvertiserTracking()
{
    using engine::compat::format;
    Log(kStart, format("Proc Advertiser Tracking. Facebook. enabled: {0}. Begin", true));
    services::SocialSdk& social = *ServiceHub::Current().social;
    // The setting is passed on only if the set-up begun in InitSocial has finished by this step;
    // the lines around it are logged either way.
    if (social.is_initialized()) {
        social.set_advertiser_tracking_enabled(true);
    }
    Log(kStart, format("Proc Advertiser Tracking. Facebook. enabled: {0}. End", true));
    Log(kStart, format("Proc Advertiser Tracking. AudienceNetwork. enabled: {0}. Not USE", true));
}

engine::Routine App::Co_MobileNotification()
{
    Log(kStart, "Proc MobileNotification. Begin");
    MobileNotificationRegister::Initilize();
    // Registration must follow a finished set-up. This lambda captures nothing, so it can stand
    // inside the co_await, unlike the capturing ones in Co_Start.
    co_await engine::wait_until([] { return MobileNotificationRegister::isInitialized(); });
    MobileNotificationRegister::RegistMobileNotification();
    Log(kStart, "Proc MobileNotification. End");
}

void App::LoadAppOpenAd()
{
    Log(kStart, "Proc AppOpenAd. Begin");
    Call(AppHooks::Current().AppOpenLoadAd);
    Log(kStart, "Proc AppOpenAd. End");
}

engine::Routine App::Co_SendPlayTime()
{
    float played = 0.0f;
    // Adds up frame times, starting at the end of start-up and not at launch, and goes on once
    // PLAY_TIME_REPORT_SECONDS is reached.
    while (played < PLAY_TIME_REPORT_SECONDS) {
        co_await engine::next_frame();
        played += engine::time::delta_time();
    }
    constexpr std::string_view kReport = "Co_SendPlayTime";
    const std::string base = DevTesterSettings::Instance().TesterDatabase();
    const std::optional<std::string> url = PlayTimeReportAddress(base, engine::platform().app());
    if (!url.has_value()) {
        // A build without an address is an expected case and gets a warning; an address that
        // PlayTimeReportAddress refuses is a wrong setting and gets an error.
        if (base.empty()) {
            Printer().Warning(kReport, "no tester database address in this build; the play time is not reported");
        } else {
            Printer().Error(kReport, "the tester database address is not an https address; the play time is not reported");
        }
        co_return;
    }
    // The path depends only on package, platform and version, so repeated reports of one build go
    // to the same entry.
    engine::WebRequest request = engine::WebRequest::put(*url, "1");
    auto sent = request.send();
    (void)sent;
}

std::optional<std::string> App::PlayTimeReportAddress(std::string_view testerBase, const engine::AppInfo& info)
{
    constexpr std::string_view scheme = "https://";
    // The scheme is compared by exact case, and a base that holds only the scheme is refused. That
    // also makes sure `rest` has a first character to read below.
    if (testerBase.size() <= scheme.size() || testerBase.substr(0, scheme.size()) != scheme) {
        return std::nullopt;
    }
    const std::string_view rest = testerBase.substr(scheme.size());
    if (rest.front() == '/') {
        return std::nullopt;
    }
    for (const char c : rest) {
        // A '?' or '#' would turn the appended path into a query or fragment, and an '@' would
        // make the text before it user information instead of the host. The cast matters where
        // char is signed: bytes from 0x80 up would otherwise be negative and count as control
        // characters.
        if (c == '?' || c == '#' || c == '@' || c == '\\' || static_cast<unsigned char>(c) <= ' ') {
            return std::nullopt;
        }
    }
    std::string version;
    std::size_t start = 0;
    for (int part = 0; part < 3 && start <= info.version.size(); ++part) {
        const std::size_t dot = info.version.find('.', start);
        if (part > 0) {
            version += '_';
        }
        version += info.version.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (dot == std::string::npos) {
            break;
        }
        start = dot + 1;
    }
    std::string package = info.identifier;
    for (char& c : package) {
        if (c == '.') {
            c = '_';
        }
    }
    // Every platform other than Android is filed under "ios".
    const char* os = info.platform == engine::RuntimePlatform::Android ? "aos" : "ios";
    std::string url(testerBase);
    if (url.back() != '/') {
        url += '/';
    }
    return url + "test_log/" + package + "/" + os + "/" + version + ".json";
}

// --- remote configuration ---------------------------------------------------------

engine::Routine App::InitFirebase()
{
    constexpr std::string_view kInit = "InitFirebase";
    Log(kInit, "BEGIN");
    auto run = std::make_shared<FirebaseRun>();
    // One budget for both waits below: with a limit of 5 seconds and a check that took 2, the
    // remote configuration has 3 left. The fixed delay between them is not deducted.
    float timer = FIREBASE_TIME_LIMIT;
    Log(kInit, "CALL | CheckAndFixDependenciesAsync");
    // Copied here on the main thread, so the callback does not need to call state() from the
    // service's thread and can still store its answer after this routine has ended.
    std::shared_ptr<std::atomic<bool>> inited = state().isInitedFirebase;
    ServiceHub::Current().dependencies->check_and_fix_dependencies([run, inited](services::DependencyStatus status) {
        // Service thread: only logs and flags.
        Log("InitFirebase", "CALLBACK | CheckAndFixDependenciesAsync");
        if (status == services::DependencyStatus::Available) {
            inited->store(true, std::memory_order_release);
        } else {
            LogError(engine::compat::format("Could not resolve all Firebase dependencies {0}",
                                            DependencyStatusName(status)));
        }
        run->answered.store(true, std::memory_order_release);
        // Cleared last, with release order. The loop's acquire load then guarantees that once the
        // wait is seen as over, the value stored in `inited` above is visible too.
        run->wait.store(false, std::memory_order_release);
    });

    while (run->wait.load(std::memory_order_acquire)) {
        timer -= engine::time::delta_time();
        if (timer < 0.0f) {
            Log(kInit, "STOP | Timeout");
            // Only this routine gives up; the check itself goes on, and a late answer can still
            // set the shared flag.
            co_return;
        }
        co_await engine::next_frame();
    }

    // When the check answered with something other than Available, this block and the next are
    // skipped, unless another run's check has set the shared flag.
    if (IsInitedFirebase()) {
        Log(kInit, "InitFirebaseRemoteConfig");
        co_await engine::wait_seconds(FIREBASE_REMOTE_CONFIG_DELAY);
        auto chain = std::make_shared<std::atomic<bool>>(true);
        // The flag is cleared when the chain ends, after a failed fetch as well, so passing the
        // loop does not mean that new values arrived.
        InitFirebaseRemoteConfig([chain] { chain->store(false); });
        while (chain->load()) {
            timer -= engine::time::delta_time();
            if (timer < 0.0f) {
                Log(kInit, "STOP | remoteconfig Timeout");
                co_return;
            }
            co_await engine::next_frame();
        }
        Log(kInit, "Done InitFirebaseRemoteConfig");
    }

    if (IsInitedFirebase()) {
        Log(kInit, "SetUserProperty");
        SetUserProperty("version", engine::platform().app().version);
        // The campaign is written now if the attribution has already come; otherwise a listener
        // does it when it comes. Checking only one of the two would lose the other case.
        if (AdjustVersionHelper::IsChangedAttribution()) {
            Log(kInit, "AppendCampaignInfo at now");
            AppendCampaignInfoToFirebaseUserProperty();
        } else {
            Log(kInit, "AppendCampaignInfo lazy");
            State& s = state();
            if (!s.campaignToken) {
                s.campaignToken = AdjustVersionHelper::RegisterOnChangedAttribution([] { OnChangedAdjustAttribution(); });
            }
        }
    }
    Log(kInit, "END");
    co_await engine::next_frame();
}

void App::InitFirebaseRemoteConfig(std::function<void()> doneCallback)
{
    _firebaseRemoteConfigDoneCallback = doneCallback;
    // Cleared at the start of each chain. Only an UpdateRemoteConfig without failures sets it
    // again, so a failed fetch leaves it false.
    IsDoneFirebaseRemoteConfig(false);
    AppHooks::ConfigPairs defaults;
    // Without the slot the service gets an empty set of defaults, and the chain still goes on to
    // the fetch.
    if (const auto& hook = AppHooks::Current().RemoteConfigDefaults) {
        defaults = hook();
    }
    // The chain holds its own callback: a second run stores a new one here,
    // and a late answer of this chain must still reach only this one.
    ServiceHub::Current().remote_config->set_defaults(
        std::move(defaults), OnMain<>([doneCallback = std::move(doneCallback)] { FetchDataAsync(doneCallback); }));
}

void App::UpdateRemoteConfig()
{
    AppHooks& hooks = AppHooks::Current();
    services::RemoteConfigService& rc = *ServiceHub::Current().remote_config;
    // Remembers that at least one key threw. The other keys are still merged, but the
    // configuration is then not marked as done.
    bool failed = false;
    for (const std::string& key : rc.keys()) {
        try {
            const std::string value = rc.get_value(key).string_value;
            // The test only picks the wording of the log line; both known and new keys are merged
            // below.
            if (hooks.RemoteConfigHasKey && hooks.RemoteConfigHasKey(key)) {
                LogLine("Update Remote " + key + " : " + value);
            } else {
                LogLine("Adding new key to Remote Config cache: " + key + " with value: " + value);
            }
            if (hooks.RemoteConfigMerge) {
                hooks.RemoteConfigMerge(key, value);
            }
        } catch (const std::exception& e) {
            LogError("[UpdateRemoteConfig] key(" + key + ") - " + e.what());
            failed = true;
        }
    }
    try {
        // A lookup in two steps: AB_TEST holds the name of another key, and that key holds the
        // value. With AB_TEST = "layout" and layout = "B", the slot gets ("layout", "B"). If
        // either is empty, nothing is set.
        const std::string abKey = ServiceValue("AB_TEST");
        const std::string abValue = abKey.empty() ? std::string() : ServiceValue(abKey);
        LogLine("[UpdateRemoteConfig] ABTest Begin - remoteKey_AbTest: " + abKey + ", remoteValue_AbTest: " + abValue);
        if (!abKey.empty() && !abValue.empty() && hooks.SetAbStatus) {
            hooks.SetAbStatus(abKey, abValue);
        }
        const std::string testing = ServiceValue("cfg_testing");
        LogLine("[UpdateRemoteConfig] ABTest Override Begin - remoteValue_TestGroup: " + testing);
        // Comes after the normal A/B step, so when both name a test the slot is called a second
        // time with the override.
        if (!testing.empty()) {
            const engine::compat::JsonRead<nlohmann::ordered_json> read =
                engine::compat::read_json_as<nlohmann::ordered_json>(testing);
            if (read.tree.has_value() && read.tree->is_object()) {
                const nlohmann::ordered_json& json = *read.tree;
                const auto text = [](const nlohmann::ordered_json& v) {
                    // dump() would keep the quotation marks around a string, so strings are taken
                    // out directly. Other values use their JSON text: the number 3 gives "3".
                    return v.is_string() ? v.get<std::string>() : v.dump();
                };
                if (const auto it = json.find("testGroup"); it != json.end()) {
                    const std::string group = text(*it);
                    SetUserProperty("testGroup", group);
                    LogLine(engine::compat::format("[UpdateRemoteConfig] ABTest Override SetUserProperty - {0}: {1}",
                                                   "testGroup", group));
                }
                if (const auto it = json.find("AB_TEST"); it != json.end()) {
                    const std::string key2 = text(*it);
                    // The JSON names only the key; its value is again read from the remote
                    // configuration.
                    const std::string value2 = key2.empty() ? std::string() : ServiceValue(key2);
                    LogLine(engine::compat::format(
                        "[UpdateRemoteConfig] ABTest Override Check - abTestKey: {0}, abTestValue: {1}", key2, value2));
                    if (!key2.empty() && !value2.empty() && hooks.SetAbStatus) {
                        hooks.SetAbStatus(key2, value2);
                    }
                }
            } else {
                // Text that does not parse, or that is not a JSON object, is logged but not
                // counted as a failure: the configuration can still be marked as done.
                LogError("[UpdateRemoteConfig] ABTest Failed Override - remoteValue_TestGroup: " + testing);
            }
        }
        LogLine("[UpdateRemoteConfig] ABTest Override End");
    } catch (const std::exception& e) {
        LogError(std::string("[UpdateRemoteConfig] ABTest - ") + e.what() + "\n\n");
        // An exception in the A/B part leaves the done flag false, although the keys above have
        // been merged.
        return;
    }
    if (!failed) {
        IsDoneFirebaseRemoteConfig(true);
    }
}

void App::AppendCampaignInfoToFirebaseUserProperty()
{
    constexpr std::string_view kTag = "AppendCampaign";
    Log(kTag, "BEGIN");
    const auto& hook = AppHooks::Current().CampaignName;
    const std::string name = hook ? hook() : std::string();
    if (name.empty()) {
        Log(kTag, "STOP | name is null or empty");
        return;
    }
    // Both name parts are set before the id is looked for, so a name without an id still yields
    // them and lacks only campaign_id.
    const CampaignNameParts parts = SplitCampaignName(name);
    SetUserProperty("campaign_name1", parts.first);
    SetUserProperty("campaign_name2", parts.rest);
    Log(kTag, "name: " + name);
    // The last pair of brackets counts: in "Spring (A) (123)" the opening one is at 11 and the
    // closing one at 15, which gives "123".
    const std::size_t begin = name.rfind('(');
    const std::size_t end = name.rfind(')');
    // The order test catches a ')' that stands before the last '(', for which the length computed
    // below would wrap around.
    if (begin == std::string::npos || end == std::string::npos || end <= begin) {
        Log(kTag, "STOP | not found id.");
        return;
    }
    const std::string id = name.substr(begin + 1, end - begin - 1);
    // Brackets with nothing between them, as in "Spring ()", end here.
    if (id.empty()) {
        Log(kTag, engine::compat::format("id is null or empty. begin: {0},  end: {1}", static_cast<long long>(begin),
                                         static_cast<long long>(end)));
        return;
    }
    SetUserProperty("campaign_id", id);
    Log(kTag, "id: " + id);
    Log(kTag, "END");
}

void App::OnChangedAdjustAttribution()
{
    AppendCampaignInfoToFirebaseUserProperty();
    State& s = state();
    // Makes the listener run once: it removes itself while the event is being raised, and the
    // emptied token shows InitFirebase that none is registered.
    AdjustVersionHelper::UnregisterOnChangedAttribution(s.campaignToken);
    s.campaignToken = {};
}

engine::Routine App::Co_UpdateRemoteConfigWithByteBrew()
{
    // Every way out of this routine must stop the trace: the early return does it itself, and the
    // second time-out breaks out of its loop to reach the stop at the end.
    FirebasePerformance::StartTrace(TRACE_REMOTE_CONFIG_B);
    Log(kStart, "Proc Update RemoteConfig. With ByteBrew. Begin");
    const AbSteps ab = AbStepsOfRuntime();
    ab.init();
    // Shared by both loops: time spent waiting for the set-up is missing when waiting for the
    // update.
    float timeLimit = BYTEBREW_TIME_LIMIT;
    while (!ab.isInited()) {
        co_await engine::next_frame();
        timeLimit -= engine::time::delta_time();
        if (timeLimit < 0.0f) {
            Log("Co_UpdateRemoteConfigWithByteBrew", "STOP. Timeout");
            FirebasePerformance::StopTrace(TRACE_REMOTE_CONFIG_B);
            co_return;
        }
    }
    Log(kStart, "Proc Update RemoteConfig. With ByteBrew. Call ByteBrewABTestHelper.UpdateRemoveConfig");
    // The answer may come after this routine has ended: it holds only the
    // shared run record, never the routine's locals.
    auto run = std::make_shared<AbRun>();
    ab.updateRemoveConfig(OnMain<bool>([run](bool changed) {
        // Cleared before the listeners are called, so the end of the wait does not depend on what
        // they do.
        run->wait.store(false);
        Log(kStart, engine::compat::format(
                        "Proc Update RemoteConfig. With ByteBrew. Callback ByteBrewABTestHelper.UpdateRemoveConfig. isChanged: {0}",
                        changed));
        // A late answer still counts: the values did change.
        if (changed) {
            OnChangedRemoteConfig().invoke();
        }
    }));
    // If the answer came during the call above, the flag is already false and no frame is spent
    // here.
    while (run->wait.load()) {
        co_await engine::next_frame();
        timeLimit -= engine::time::delta_time();
        if (timeLimit < 0.0f) {
            Log(kStart, "Proc Update RemoteConfig. With ByteBrew. Stop. Timeout");
            break;
        }
    }
    Log(kStart, "Proc Update RemoteConfig. With ByteBrew. End");
    FirebasePerformance::StopTrace(TRACE_REMOTE_CONFIG_B);
}

}  // namespace Kavendro::Core
