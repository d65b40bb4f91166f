#pragma once
// The bootstrap component on the first scene's kept object: the first game
// code that runs. It does what must come before anything else (consent flow,
// user profile, log level, frame rate, crash-log forwarder), waits for the
// consent flow, runs the start-up sequence and then raises its initialised
// flag. For the rest of the run it hosts timed routines for objects that are
// not engine objects, owns the language and the remote-configuration flags,
// and passes pause, resume and quit on to the trackers.
//
// There is one App per runtime; a second one (a reload of the first scene)
// destroys itself before doing anything. Everything static answers for the
// current runtime and starts fresh with a new one.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/compat/DateTime.h"
#include "engine/compat/Event.h"
#include "engine/system/SystemLanguage.h"

namespace engine {
struct AppInfo;
}

namespace Kavendro::Core {

class App final : public engine::Behaviour {
public:
    enum class ResolutionType { Native = 0, _540 = 1, _720 = 2, _900 = 3, _1080 = 4 };

    struct Resolution {
        int width = 0;
        int height = 0;
        bool fullScreen = true;
        friend bool operator==(const Resolution&, const Resolution&) = default;
    };

    static constexpr engine::SystemLanguage DEFAULT_LAN = engine::SystemLanguage::English;
    static constexpr const char* KEY_LANGUAGE = "sa_l";
    static constexpr const char* KEY_CHANGED_LANGUAGE = "sa_cl";
    static constexpr int TARGET_FRAME_RATE = 60;
    static constexpr int VSYNC_COUNT = 0;
    /// Away longer than this re-activates the social-network service.
    static constexpr double RESUME_ACTIVATION_SECONDS = 5.0;
    /// Away longer than this may offer the "paused" interstitial.
    static constexpr double RESUME_INTERSTITIAL_SECONDS = 90.0;
    static constexpr const char* PAUSED_PLACEMENT = "paused";
    /// The one budget of the remote-configuration start, in frame time.
    static constexpr float FIREBASE_TIME_LIMIT = 17.0f;
    /// The pause between the dependency check and the defaults; not counted.
    static constexpr float FIREBASE_REMOTE_CONFIG_DELAY = 0.1f;
    /// The budget of the A/B configuration step, in frame time.
    static constexpr float BYTEBREW_TIME_LIMIT = 5.0f;
    /// Developer builds report play time once this much frame time has passed.
    static constexpr float PLAY_TIME_REPORT_SECONDS = 600.0f;
    static constexpr const char* ANZU_RESOURCE_PATH = "AnzuSDK";
    static constexpr const char* TRACE_REMOTE_CONFIG_B = "KV_RemoteConfig_b";

    // --- static state ------------------------------------------------------------
    /// The registered instance, or null.
    [[nodiscard]] static App* singleton();
    /// The stored language ("sa_l"), English when none or not a language; cached.
    [[nodiscard]] static engine::SystemLanguage Language();
    /// A different value is cached, stored and marks the language as changed.
    static void Language(engine::SystemLanguage value);
    [[nodiscard]] static bool IsChangedLanguage();
    static void IsChangedLanguage(bool value);
    [[nodiscard]] static bool IsInitialized();
    /// Raised when the A/B configuration service reports changed values at start-up.
    [[nodiscard]] static engine::compat::Event<>& OnChangedRemoteConfig();
    /// The social-network service step of start-up has run.
    [[nodiscard]] static bool _initFB();
    static void _initFB(bool value);
    /// Set from the remote-configuration service's thread, so it is atomic.
    [[nodiscard]] static bool IsInitedFirebase();
    static void IsInitedFirebase(bool value);
    [[nodiscard]] static bool IsWaitingUMPProc();
    static void IsWaitingUMPProc(bool value);
    [[nodiscard]] static bool IsBannedUser();
    static void IsBannedUser(bool value);
    [[nodiscard]] static bool IsDoneFirebaseRemoteConfig();
    static void IsDoneFirebaseRemoteConfig(bool value);

    // --- routine host (each does nothing without a registered App) --------------
    /// Starts the routine on App; its first step runs inside this call.
    static engine::RoutineHandle Coroutine(engine::Routine routine);
    static void CancelCoroutine(const engine::RoutineHandle& handle);
    /// Stops the routine in the slot, then starts `routine` into it (an absent
    /// routine leaves the slot empty): one slot per purpose means restarting a
    /// purpose cancels its previous run.
    static void SwapCoroutine(engine::RoutineHandle& slot, engine::Routine routine);
    static void ReleaseCoroutine(engine::RoutineHandle& slot);

    // --- display ---------------------------------------------------------------
    static void SetResolution(ResolutionType type);
    /// Asks for that short side when the screen is at least that big; full screen.
    static void SetResolution(int shortSide);
    static void SetResolutionNative();
    /// The size SetResolution asks for on a screen of that size.
    [[nodiscard]] static Resolution ResolutionFor(int shortSide, int screenWidth, int screenHeight);
    /// Activates the registered App's object and keeps it across scene loads.
    static void RegistDontDestroy();

    // --- remote configuration ----------------------------------------------------
    /// The remote-configuration start: dependency check, then defaults, fetch,
    /// activation and merge, all within FIREBASE_TIME_LIMIT. Nested in start-up.
    engine::Routine InitFirebase();
    /// Starts the chain defaults, fetch, activate, merge. Each chain calls
    /// the callback it was started with, so a late answer of an earlier run
    /// cannot finish a later one.
    void InitFirebaseRemoteConfig(std::function<void()> doneCallback);
    /// Merges every key the service knows into the remote-configuration table
    /// and reports the A/B status.
    static void UpdateRemoteConfig();
    static void AppendCampaignInfoToFirebaseUserProperty();
    /// The deferred campaign step: runs once, then unsubscribes itself.
    static void OnChangedAdjustAttribution();
    /// The device model as a user-property value: ". #$[]/" become "_".
    [[nodiscard]] static std::string DeviceModelProperty(std::string_view model);
    /// The A/B configuration step, within BYTEBREW_TIME_LIMIT. Nested in start-up.
    engine::Routine Co_UpdateRemoteConfigWithByteBrew();

    /// Where the play-time report of developer builds goes: the tester
    /// database's base address, "test_log/", the package identifier with "_"
    /// for ".", "aos" on Android and "ios" elsewhere, and the version's first
    /// three parts joined by "_" with ".json" (1.2.3 gives 1_2_3.json). The
    /// base may end in "/" or not. None for a base that is not an https
    /// address of a host (empty, another scheme, a query, a user part).
    [[nodiscard]] static std::optional<std::string> PlayTimeReportAddress(std::string_view testerBase,
                                                                          const engine::AppInfo& info);

    // Placeholders nothing calls.
    void LoadAudioAd();
    void LoadAppBroda();
    void InitGoogleNative() {}

    // --- instance ----------------------------------------------------------------
    /// Done callback of the chain started last.
    std::function<void()> _firebaseRemoteConfigDoneCallback;

    void on_create() override;
    void on_start() override;
    void on_app_pause(bool paused) override;
    void on_app_quit() override;
    void on_destroy() override;

private:
    [[nodiscard]] bool IsRegistered() const;
    void DevTesterStep();
    static void InstallLogForwarder();
    /// The start-up sequence: the consent wait, then every step in order.
    engine::Routine Co_Start();
    void StartSessionTracking();
    void InitSocial();
    engine::Routine Co_Statics();
    engine::Routine Co_AnalyticsV3Config();
    engine::Routine Co_AdManager();
    void InitAnzu();
    void AdvertiserTracking();
    engine::Routine Co_MobileNotification();
    void LoadAppOpenAd();
    engine::Routine Co_SendPlayTime();

    bool _isInitialized = false;
    /// When the app last went to the background; none until it first did.
    std::optional<engine::compat::DateTime> _pausedTime;
};

}  // namespace Kavendro::Core
