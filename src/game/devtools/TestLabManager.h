#pragma once
// The automated performance-test harness, which release builds carry too. It
// lives on its own kept object and, once App is initialised, decides whether
// a test runs: the fetched remote switch TESTLAB_ENABLED ("1" or "true" in
// any case) must be on, and the permission endpoint must allow more data for
// this app and version. The permission is asked at most once per local day;
// every failure counts as a refusal and is kept for the day as well. All
// TESTLAB_ keys are read from the fetched keys that the remote-configuration
// sheet lacks, so a key that is also a sheet row reads as absent.
// Initialize starts one start-up routine at a time, however often it is
// called before the test has started.

#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/compat/Record.h"
#include "game/devtools/TestConfiguration.h"

namespace Kavendro::DevTools {

class TestLabManager final : public engine::Behaviour {
public:
    static constexpr const char* PREF_KEY_TESTING_ALLOWED = "TestLab_TestingAllowed";
    static constexpr const char* PREF_KEY_LAST_CHECK_DATE = "TestLab_LastCheckDate";
    static constexpr const char* KEY_ENABLED = "TESTLAB_ENABLED";
    static constexpr const char* KEY_CHECK_URL = "TESTLAB_CHECK_URL";
    static constexpr const char* KEY_SCENARIO_NUMBER = "TESTLAB_SCENARIO_NUMBER";
    static constexpr const char* KEY_TEST_DURATION_MINUTES = "TESTLAB_TEST_DURATION_MINUTES";
    static constexpr const char* KEY_SAVE_INTERVAL_SECONDS = "TESTLAB_SAVE_INTERVAL_SECONDS";
    static constexpr const char* KEY_FPS_DROP_THRESHOLD = "TESTLAB_FPS_DROP_THRESHOLD";
    static constexpr const char* KEY_FPS_MEASUREMENT_INTERVAL = "TESTLAB_FPS_MEASUREMENT_INTERVAL";
    static constexpr const char* KEY_ENABLE_MEMORY_PROFILING = "TESTLAB_ENABLE_MEMORY_PROFILING";
    static constexpr const char* KEY_ENABLE_INTERMEDIATE_SAVES = "TESTLAB_ENABLE_INTERMEDIATE_SAVES";
    static constexpr double PERMISSION_TIMEOUT_SECONDS = 10.0;

    /// The permission reply, read by field name; absent fields keep these.
    struct TestingAllowedResponse {
        bool allowed = false;
        std::string reason;
        int currentCount = 0;
        int targetCount = 0;
        int playtime = 0;
        bool limitReached = false;
    };

    /// The harness in the scene, or a new one on a kept object "TestLabManager".
    [[nodiscard]] static TestLabManager& Instance();

    /// Unless a test was started, starts the start-up routine, unless one runs.
    void Initialize();
    /// Refuses an invalid configuration; otherwise runs it on this object's runner.
    void StartTest(const TestConfiguration& config);
    void StopTest();

    /// A configured test was started (set also when StartTest refused it).
    [[nodiscard]] static bool IsInitialized();
    [[nodiscard]] static bool IsRunning();
    /// The harness's ad switch: while on, every ad show is refused. Off
    /// unless set; nothing in the game sets it.
    [[nodiscard]] static bool IsDisableAds();
    static void IsDisableAds(bool value);

    /// The permission was fetched today (local date) and is kept.
    [[nodiscard]] static bool IsTestingAllowedCached();
    static void SaveTestingAllowedCache(bool allowed);

    void on_create() override;

private:
    engine::Routine Co_TryInitializeRemoteConfigTest();
    static engine::Routine Co_CheckTestingAllowed(std::string endpoint, std::shared_ptr<bool> allowed);

    engine::RoutineHandle _initRoutine;
};

PRISON_RECORD(TestLabManager::TestingAllowedResponse, allowed, reason, currentCount, targetCount, playtime,
              limitReached)

}  // namespace Kavendro::DevTools
