#include "app/App.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/AppHooks.h"
#include "app/BuildSetting.h"
#include "app/User.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/compat/TimeSpan.h"
#include "engine/system/Log.h"
#include "engine/system/Prefs.h"
#include "engine/ui/AppSettings.h"
#include "engine/ui/Screen.h"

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

struct State {
    std::uint32_t runtime_serial = 0;
    engine::Handle<App> singleton;
    SystemLanguage language = SystemLanguage::Unknown;
    bool initFB = false;
    engine::compat::Event<> onChangedRemoteConfig;
    std::atomic<bool> isInitedFirebase{false};
    bool isWaitingUMPProc = false;
    bool isBannedUser = false;
    bool isDoneFirebaseRemoteConfig = false;
    bool forwarderInstalled = false;
};

// App's static state lives as long as the runtime it was first used in.
State& state()
{
    static std::unique_ptr<State> current;
    const std::uint32_t serial = engine::runtime().serial();
    if (current == nullptr || current->runtime_serial != serial) {
        current = std::make_unique<State>();
        current->runtime_serial = serial;
    }
    return *current;
}

void Log(std::string_view func, std::string_view text)
{
    std::string line = "[Kavendro.App.";
    line += func;
    line += "] ";
    line += text;
    engine::log(engine::LogType::Log, line);
}

DateTime LocalNow() { return DateTime(engine::clock().local_now(), DateTimeKind::Local); }

bool Longer(TimeSpan span, double seconds)
{
    return span.ticks() > static_cast<std::int64_t>(seconds * static_cast<double>(TimeSpan::ticks_per_second));
}

void Call(const std::function<void()>& hook)
{
    if (hook) {
        hook();
    }
}

}  // namespace

// --- static state ------------------------------------------------------------

App* App::singleton() { return state().singleton.get(); }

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
    if (value == s.language) {
        return;
    }
    s.language = value;
    engine::prefs().set_int(KEY_LANGUAGE, static_cast<int>(value));
    IsChangedLanguage(true);
}

bool App::IsChangedLanguage() { return engine::prefs().get_int(KEY_CHANGED_LANGUAGE, 0) == 1; }
void App::IsChangedLanguage(bool value) { engine::prefs().set_int(KEY_CHANGED_LANGUAGE, value ? 1 : 0); }

bool App::IsInitialized()
{
    const App* app = singleton();
    return app != nullptr && app->_isInitialized;
}

engine::compat::Event<>& App::OnChangedRemoteConfig() { return state().onChangedRemoteConfig; }
bool App::_initFB() { return state().initFB; }
void App::_initFB(bool value) { state().initFB = value; }
bool App::IsInitedFirebase() { return state().isInitedFirebase.load(std::memory_order_acquire); }
void App::IsInitedFirebase(bool value) { state().isInitedFirebase.store(value, std::memory_order_release); }
bool App::IsWaitingUMPProc() { return state().isWaitingUMPProc; }
void App::IsWaitingUMPProc(bool value) { state().isWaitingUMPProc = value; }
bool App::IsBannedUser() { return state().isBannedUser; }
void App::IsBannedUser(bool value) { state().isBannedUser = value; }
bool App::IsDoneFirebaseRemoteConfig() { return state().isDoneFirebaseRemoteConfig; }
void App::IsDoneFirebaseRemoteConfig(bool value) { state().isDoneFirebaseRemoteConfig = value; }

// --- routine host -----------------------------------------------------------

engine::RoutineHandle App::Coroutine(engine::Routine routine)
{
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
    slot = {};
    if (routine.valid()) {
        slot = Coroutine(std::move(routine));
    }
}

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

App::Resolution App::ResolutionFor(int shortSide, int screenWidth, int screenHeight)
{
    if (screenWidth <= 0 || screenHeight <= 0) {
        return Resolution{screenWidth, screenHeight, true};
    }
    const double aspect = static_cast<double>(screenHeight) / static_cast<double>(screenWidth);
    if (aspect < 1.0 && screenHeight >= shortSide) {
        return Resolution{static_cast<int>(shortSide / aspect), shortSide, true};
    }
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
    s.singleton = self<App>();

    AppHooks& hooks = AppHooks::Current();
    Call(hooks.TestLabInitialize);

    Log(kCreate, "Proc. UMP call.");
    s.isWaitingUMPProc = true;
    if (hooks.RunUMPProc) {
        hooks.RunUMPProc([] { state().isWaitingUMPProc = false; });
    } else {
        s.isWaitingUMPProc = false;
    }

    User::Init(true);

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

void App::DevTesterStep()
{
    AppHooks& hooks = AppHooks::Current();
    if (!BuildSetting::IS_DEV() || !hooks.DevTesterInit) {
        InstallLogForwarder();
        return;
    }
    Log(kStart, "Proc DevTesterManager. Init. Begin");
    hooks.DevTesterInit([] {
        Log(kStart, "Proc DevTesterManager. Init. End");
        InstallLogForwarder();
    });
}

void App::InstallLogForwarder()
{
    State& s = state();
    if (s.forwarderInstalled) {
        return;
    }
    s.forwarderInstalled = true;
    engine::log_sink().add_message_hook([](const std::string& text, const std::string& stack, engine::LogType type) {
        if (type != engine::LogType::Error && type != engine::LogType::Exception) {
            return;
        }
        AppHooks& hooks = AppHooks::Current();
        if (hooks.CrashLog) {
            hooks.CrashLog(text + stack);
        }
        if (BuildSetting::IS_DEV() && hooks.SlackSend) {
            hooks.SlackSend(type, text, stack);
        }
    });
}

void App::on_start()
{
    if (!IsRegistered()) {
        return;
    }
    engine::keep_across_loads(game_object_handle());
    start_routine(Co_Start());
}

engine::Routine App::Co_Start()
{
    co_await engine::wait_while([] { return state().isWaitingUMPProc; });
    AppHooks& hooks = AppHooks::Current();
    if (hooks.StartUpSequence) {
        co_await hooks.StartUpSequence();
    }
    _isInitialized = true;
    Call(AppHooks::Current().PerformanceStart);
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
        _pausedTime = LocalNow();
    } else {
        Call(hooks.SessionResume);
        Call(hooks.PerformanceResume);
        // A resume without an earlier pause (the engine reports one at start)
        // has been away for no time at all.
        if (_pausedTime.has_value() && Longer(LocalNow() - *_pausedTime, RESUME_ACTIVATION_SECONDS) &&
            _isInitialized) {
            if (hooks.SocialIsInitialized && hooks.SocialIsInitialized()) {
                Call(hooks.SocialActivateApp);
            }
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
    Call(AppHooks::Current().PerformanceCleanup);
    state().singleton.reset();
}

}  // namespace Kavendro::Core
