/*
 * Decides from remote keys and a server's permission whether a performance test runs on this
 * device, and starts it. Initialize launches one routine that waits for App, reads the enabling
 * key, takes the permission from the day's cache or from the server, builds the configuration and
 * hands it to StartTest. A missing key, a refusal or an unreadable decimal ends that routine
 * early. The flags live per runtime outside the component, where the static accessors reach them
 * without an instance.
 */
#include "game/devtools/TestLabManager.h"

#include <exception>
#include <string>

#include "app/App.h"
#include "data/DataBase.h"
#include "engine/GameObject.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/compat/DateTime.h"
#include "engine/compat/Format.h"
#include "engine/system/Platform.h"
#include "engine/system/Prefs.h"
#include "engine/web/UrlEscape.h"
#include "engine/web/WebRequest.h"
#include "framework/CollectionExtensions.h"
#include "framework/util/CoroutineUtil.h"
#include "game/devtools/TestLabEndpoints.h"
#include "game/devtools/TestRunner.h"

namespace Kavendro::DevTools {

namespace {

struct State {
    bool IsInitialized = false;
    bool IsRunning = false;
    bool IsDisableAds = false;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

void Info(const std::string& text) { engine::log(engine::LogType::Log, text); }
void Warn(const std::string& text) { engine::log(engine::LogType::Warning, text); }

// Lowers only the ASCII letters and so does not depend on the locale; other bytes pass unchanged.
std::string Lower(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

/// "1" or "true" in any case.
bool IsOn(const std::string& value) { return value == "1" || Lower(value) == "true"; }

/// A fetched key the sheet lacks; absent or empty reads as none.
std::optional<std::string> Key(const char* key)
{
    std::optional<std::string> value = Statics::DataBase::GetRemoteConfigValue(key);
    if (!value.has_value() || value->empty()) {
        return std::nullopt;
    }
    return value;
}

// Midnight of the current local day, so two values are equal exactly when they fall on the same
// date.
engine::compat::DateTime Today()
{
    return engine::compat::DateTime(engine::sim_clock().local_now(), engine::compat::DateTimeKind::Local).date();
}

// Ties disposal to the routine's frame, which covers every early co_return as well as a routine
// dropped while it waits.
struct Release {
    engine::WebRequest request;
    ~Release() { request.dispose(); }
};

/// The configuration from the defaults and the keys; none when a decimal key
/// is not a number (logged).
std::optional<TestConfiguration> ReadConfiguration()
{
    TestConfiguration config = TestConfiguration::CreateDefault();
    if (const auto scenario = Key(TestLabManager::KEY_SCENARIO_NUMBER)) {
        // A scenario of 0 or below is not refused here but by IsValid in StartTest.
        config.scenarioNumber = Util::CollectionExtensions::IntValue(*scenario, 0);
    }
    // Returns false only for text that is not a number. An absent key returns true and leaves the
    // default, such as 61 minutes for the duration.
    const auto decimal = [](const char* key, float& field) {
        const auto text = Key(key);
        if (!text) {
            return true;
        }
        const std::optional<float> value = engine::compat::parse_float(*text);
        if (!value.has_value()) {
            engine::log(engine::LogType::Error,
                        std::string("[TestLab] ") + key + " is not a number: \"" + *text + "\"; no test runs");
            return false;
        }
        field = *value;
        return true;
    };
    // The first bad key ends the chain: with a good duration and a save interval of "abc", the two
    // FPS keys are no longer read and no configuration is returned.
    if (!decimal(TestLabManager::KEY_TEST_DURATION_MINUTES, config.testDurationMinutes) ||
        !decimal(TestLabManager::KEY_SAVE_INTERVAL_SECONDS, config.saveIntervalSeconds) ||
        !decimal(TestLabManager::KEY_FPS_DROP_THRESHOLD, config.fpsDropThreshold) ||
        !decimal(TestLabManager::KEY_FPS_MEASUREMENT_INTERVAL, config.fpsMeasurementInterval)) {
        return std::nullopt;
    }
    if (const auto profiling = Key(TestLabManager::KEY_ENABLE_MEMORY_PROFILING)) {
        config.enableMemoryProfiling = IsOn(*profiling);
    }
    if (const auto saves = Key(TestLabManager::KEY_ENABLE_INTERMEDIATE_SAVES)) {
        config.enableIntermediateSaves = IsOn(*saves);
    }
    return config;
}

}  // namespace

// Finds the manager in the scene or creates its object, so a call can have the side effect of
// adding one.
TestLabManager& TestLabManager::Instance()
{
    if (TestLabManager* found = engine::find_first_of_type<TestLabManager>()) {
        return *found;
    }
    engine::Handle<engine::GameObject> object = engine::create_object("TestLabManager");
    return *object->add<TestLabManager>();
}

void TestLabManager::on_create()
{
    // A template is not a live manager: it must neither count as a duplicate nor be kept across
    // loads.
    if (game_object().is_template()) {
        return;
    }
    // A second manager removes its whole object, not just this component, and leaves the first one
    // in place.
    if (TestLabManager* first = engine::find_first_of_type<TestLabManager>(); first != nullptr && first != this) {
        engine::destroy(game_object_handle());
        return;
    }
    engine::keep_across_loads(game_object_handle());
}

void TestLabManager::Initialize()
{
    // One routine at a time: calls made while it waits for App would
    // otherwise each ask the server and each start a measuring loop.
    if (state().IsInitialized || _initRoutine.running()) {
        return;
    }
    _initRoutine = start_routine(Co_TryInitializeRemoteConfigTest());
}

engine::Routine TestLabManager::Co_TryInitializeRemoteConfigTest()
{
    // Remote keys are read only after App reports that it is initialized.
    engine::Routine appReady = Util::CoroutineUtil::WaitUntil([] { return Core::App::IsInitialized(); });
    co_await std::move(appReady);
    const std::optional<std::string> enabled = Key(KEY_ENABLED);
    if (!enabled.has_value()) {
        Info("[TestLab] TestLab mode initialized - TestEnabled is null or empty");
        co_return;
    }
    Info("[TestLab] TestLab mode initialized - TestEnabled: " + *enabled);
    if (!IsOn(*enabled)) {
        co_return;
    }
    // Key treats an empty value as absent, so an empty remote address falls back to the settings
    // asset too.
    const std::string endpoint = Key(KEY_CHECK_URL).value_or(TestLabEndpoints::Instance()._permissionUrl);
    bool allowed = false;
    if (IsTestingAllowedCached()) {
        // The cached answer counts as a yes only when it is exactly 1; a missing entry reads as 0
        // and refuses.
        allowed = engine::prefs().get_int(PREF_KEY_TESTING_ALLOWED, 0) == 1;
        Info(engine::compat::format("[TestLab] Using cached testing allowed status: {0}", allowed));
    } else {
        // The answer is shared with the check routine, which has no return value. It starts as
        // false, so a check that ends early refuses.
        const auto answer = std::make_shared<bool>(false);
        engine::Routine check = Co_CheckTestingAllowed(endpoint, answer);
        co_await std::move(check);
        allowed = *answer;
        // Refusals and failed checks are stored like a yes, so the server is not asked again on
        // the same local date.
        SaveTestingAllowedCache(allowed);
    }
    if (!allowed) {
        Info("[TestLab] TestLab mode - Testing not allowed by server (data collection completed)");
        co_return;
    }
    Info("[TestLab] TestLab mode - Testing allowed by server");
    const std::optional<TestConfiguration> config = ReadConfiguration();
    if (!config.has_value()) {
        co_return;
    }
    StartTest(*config);
    // The early exits above leave this false, so a later Initialize can run the whole sequence
    // again.
    state().IsInitialized = true;
}

engine::Routine TestLabManager::Co_CheckTestingAllowed(std::string endpoint, std::shared_ptr<bool> allowed)
{
    const engine::AppInfo app = engine::platform().app();
    // The query is appended with "?", so the endpoint must not carry a query of its own. Both
    // values are escaped, as they may hold characters with a meaning in a URL.
    const std::string url = endpoint + "?packageName=" + engine::url_escape(app.identifier) +
                            "&gameVersion=" + engine::url_escape(app.version);
    Info("[TestLab] Checking testing allowed: " + url);
    Release guard{engine::WebRequest::get(url)};
    engine::WebRequest& request = guard.request;
    request.set_timeout(PERMISSION_TIMEOUT_SECONDS);
    // A second limit beside the request's own: the wait ends at this time even if the transport
    // never reports an end.
    const double deadline = engine::time::realtime_since_startup() + PERMISSION_TIMEOUT_SECONDS;
    {
        auto sent = request.send();
        (void)sent;
    }
    const engine::PredicateWait finished = engine::wait_until(
        [&request, deadline] { return request.done() || engine::time::realtime_since_startup() >= deadline; });
    co_await finished;
    *allowed = false;
    // The result is read only once the request is done. Running into the deadline takes the same
    // path as a failed request, with the time-out text in place of an error.
    if (!request.done() || request.result() != engine::WebResult::Success) {
        Warn("[TestLab] Failed to check testing allowed: " +
             (request.done() ? request.error() : std::string(engine::kRequestTimeoutError)));
        co_return;
    }
    const std::string body = request.text();
    Info("[TestLab] Server response: " + body);
    try {
        TestingAllowedResponse response;
        // A body that does not parse leaves the answer at false, so an unclear reply blocks the
        // test.
        if (!engine::compat::from_text(body, response).parsed) {
            Warn("[TestLab] Failed to parse server response, blocking test");
            co_return;
        }
        Info(engine::compat::format("[TestLab] Testing allowed: {0}, Reason: {1}", response.allowed, response.reason));
        *allowed = response.allowed;
    } catch (const std::exception& e) {
        Warn(std::string("[TestLab] Error parsing server response: ") + e.what());
    }
}

// The stored answer holds for one calendar day, not for 24 hours: one saved at 23:50 is already
// stale at 00:10.
bool TestLabManager::IsTestingAllowedCached()
{
    const std::string stored = engine::prefs().get_string(PREF_KEY_LAST_CHECK_DATE, "");
    if (stored.empty()) {
        return false;
    }
    // A stored date in another format gives no value and counts as not cached. The pattern must
    // match the one used in SaveTestingAllowedCache.
    const std::optional<engine::compat::DateTime> date = engine::compat::DateTime::parse_exact(stored, "yyyy-MM-dd");
    return date.has_value() && date->date().ticks() == Today().ticks();
}

void TestLabManager::SaveTestingAllowedCache(bool allowed)
{
    // The date is taken once, so the stored and the logged date agree even when midnight passes in
    // between.
    const engine::compat::DateTime today = Today();
    engine::prefs().set_int(PREF_KEY_TESTING_ALLOWED, allowed ? 1 : 0);
    engine::prefs().set_string(PREF_KEY_LAST_CHECK_DATE, today.format("yyyy-MM-dd"));
    (void)engine::prefs().save();
    Info(engine::compat::format("[TestLab] Cached testing allowed status: {0} at {1}", allowed,
                                today.format("yyyy-MM-dd")));
}

void TestLabManager::StartTest(const TestConfiguration& config)
{
    // An invalid configuration ends here, before the running flag is set or a runner is added.
    if (!config.IsValid()) {
        Warn("[TestLabManager] 유효하지 않은 테스트 설정입니다.");
        return;
    }
    state().IsRunning = true;
    // The runner sits on the manager's own object and is reused when one is already there, so
    // repeated starts do not pile up components.
    TestRunner* runner = game_object().get<TestRunner>();
    if (runner == nullptr) {
        runner = game_object().add<TestRunner>().get();
    }
    start_routine(runner->RunPlayModeTests(config));
    Info(engine::compat::format("[TestLabManager] 수동 테스트 시작: {0}", config.ToString()));
}

void TestLabManager::StopTest()
{
    state().IsRunning = false;
    Info("[TestLabManager] 테스트 중지됨");
}

bool TestLabManager::IsInitialized() { return state().IsInitialized; }
bool TestLabManager::IsRunning() { return state().IsRunning; }
bool TestLabManager::IsDisableAds() { return state().IsDisableAds; }
void TestLabManager::IsDisableAds(bool value) { state().IsDisableAds = value; }

}  // namespace Kavendro::DevTools
