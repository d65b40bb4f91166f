/*
 * Keeps a small device record in memory and in a file, and finds the country code in the
 * background when the file has none. Initialize loads the record, fills gaps from the platform,
 * saves it, and then either runs the caller's action at once or starts a worker for the lookup.
 * Success and failure both leave a non-empty code, which is what lets CompletionCheck release the
 * action. One mutex guards the fields for the worker, setters and getters; Quit stops the worker.
 */
#include "game/analytics/DeviceInfoManager.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "app/BuildSetting.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/compat/Text.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "engine/system/Platform.h"
#include "engine/system/Threads.h"
#include "engine/web/BackgroundHttp.h"
#include "engine/web/HttpMessage.h"
#include "game/analytics/TelemetryEndpoints.h"

namespace Kavendro::Analytics::DeviceInfo {

namespace {

/// Shared with the lookup's thread.
struct Shared {
    Shared(engine::FileSystem& f, engine::Log& l, std::string p) : files(f), log(l), path(std::move(p)) {}

    // Handed in when the object is made, so the worker reaches files and log without asking for
    // the current runtime.
    engine::FileSystem& files;
    engine::Log& log;
    const std::string path;

    mutable std::mutex mutex;  // the fields, the action and every save
    std::string CountryCode;
    std::string DeviceId;
    std::string OperatingSystem;
    std::string GoogleAdId;
    std::string AdjustId;
    // Held until a code is known; CompletionCheck takes it out, so it runs at most once.
    std::function<void()> _onInitialized;

    // Atomic, so WaitForLookup can poll it without taking the mutex.
    std::atomic<bool> lookupRunning{false};
};

struct State {
    std::shared_ptr<Shared> shared;
    // Not owned: the runtime's workers hold the thread. It stays set after the lookup ends, until
    // Quit clears it.
    engine::WorkerThread* lookup = nullptr;
};

State& state()
{
    static engine::PerRuntime<State> current;
    State& s = current.get();
    if (s.shared == nullptr) {
        engine::Runtime& rt = engine::runtime();
        s.shared = std::make_shared<Shared>(rt.files(), rt.log(), DeviceInfoManager::FilePath());
    }
    return s;
}

/// Caller holds the lock. "Unknown" is what a failed lookup leaves in
/// memory; the file keeps no code, so the next start asks again.
void SaveLocked(const Shared& s)
{
    DeviceInfoData data;
    data.countryCode = s.CountryCode == DeviceInfoManager::UnknownCountry ? std::string() : s.CountryCode;
    data.deviceId = s.DeviceId;
    data.operatingSystem = s.OperatingSystem;
    data.googleAdId = s.GoogleAdId;
    data.adjustId = s.AdjustId;
    if (!s.files.write_atomic(s.path, engine::compat::to_pretty_text(data))) {
        s.log.error("Failed to save device info: could not write " + s.path);
    }
}

/// Caller holds the lock.
void LoadLocked(Shared& s)
{
    if (!s.files.exists(s.path)) {
        return;
    }
    const std::optional<std::string> text = s.files.read_all_text(s.path);
    if (!text.has_value()) {
        s.log.error("Failed to load device info: could not read " + s.path);
        return;
    }
    // Parsed into a separate record first, so an unreadable file leaves the fields as they were.
    DeviceInfoData data;
    if (!engine::compat::from_text(*text, data).ok()) {
        s.log.error("Failed to load device info: not a device info record");
        return;
    }
    s.CountryCode = data.countryCode;
    s.DeviceId = data.deviceId;
    s.OperatingSystem = data.operatingSystem;
    s.GoogleAdId = data.googleAdId;
    s.AdjustId = data.adjustId;
}

/// Runs the action once, outside the lock, as soon as a code is known.
void CompletionCheck(Shared& s)
{
    // The action may call a getter such as CountryCode, which takes the same mutex and would
    // deadlock if the lock were still held. It runs on the calling thread: the worker's after a
    // lookup, otherwise the one in Initialize.
    std::function<void()> action;
    {
        std::lock_guard lock(s.mutex);
        if (s.CountryCode.empty()) {
            return;
        }
        action = std::move(s._onInitialized);
        s._onInitialized = nullptr;
    }
    if (action) {
        action();
    }
}

void LookupFailed(Shared& s, const std::string& message, engine::LogType level)
{
    s.log.write(level, "Error fetching country code: " + message);
    std::lock_guard lock(s.mutex);
    // Nothing is saved here. The placeholder is not empty, so it passes CompletionCheck and the
    // action runs after a failure too.
    s.CountryCode = DeviceInfoManager::UnknownCountry;
}

void Lookup(Shared& s, const engine::BackgroundHttp& http, const std::string& url)
{
    // The request runs without the lock, so getters and setters do not wait for the network.
    const engine::HttpTextResult result = http.get_text(url, 0.0);
    const std::string code(engine::compat::trim(result.body));
    if (!result.ok()) {
        // The transport's own message comes first; without one the status is used, for example
        // "HTTP status 503".
        LookupFailed(s, result.error.empty() ? "HTTP status " + std::to_string(result.status) : result.error,
                     engine::LogType::Error);
    } else if (code.empty()) {
        // An empty answer is no code: kept as a failure, so the action still runs.
        LookupFailed(s, "the reply holds no country code", engine::LogType::Error);
    } else {
        {
            std::lock_guard lock(s.mutex);
            s.CountryCode = code;
            SaveLocked(s);
        }
        s.log.info("Country code fetched and saved: " + code);
    }
}

}  // namespace

std::string DeviceInfoManager::FilePath()
{
    return engine::FileSystem::join(engine::files().persistent_data_path(), InfoFileName);
}

void DeviceInfoManager::Initialize(std::function<void()> onInitialized)
{
    State& st = state();
    Shared& s = *st.shared;
    bool known = false;
    {
        std::lock_guard lock(s.mutex);
        // Replaces an action from an earlier call that has not run yet.
        s._onInitialized = std::move(onInitialized);
        LoadLocked(s);
        known = !s.CountryCode.empty() && s.CountryCode != UnknownCountry;
        // Only gaps are filled, so an id loaded from the file stays even if the platform now
        // reports another one.
        if (s.DeviceId.empty()) {
            s.DeviceId = engine::platform().device().unique_identifier;
        }
        if (s.OperatingSystem.empty()) {
            s.OperatingSystem = engine::platform().device().operating_system;
        }
    }
    // CompletionCheck takes the lock itself, so the block above must have released it. With a
    // known code the action has finished before Initialize returns.
    if (known) {
        CompletionCheck(s);
    }
    {
        std::lock_guard lock(s.mutex);
        SaveLocked(s);
    }
    // Prevents a second worker: the pointer covers one already started, and the flag covers one
    // still finishing after Quit cleared the pointer.
    if (known || st.lookup != nullptr || s.lookupRunning.load(std::memory_order_acquire)) {
        return;
    }
    const std::string url = TelemetryEndpoints::Instance().CountryUrl();
    // Without an address there is nothing to ask, so the failure is settled on this thread, logged
    // at normal level and not as an error.
    if (url.empty()) {
        LookupFailed(s, std::string(engine::kNoHostError), engine::LogType::Log);
        CompletionCheck(s);
        return;
    }
    // Raised before the thread starts, so a WaitForLookup right after Initialize cannot miss it.
    s.lookupRunning.store(true, std::memory_order_release);
    std::shared_ptr<Shared> keep = st.shared;
    const engine::BackgroundHttp http;
    st.lookup = &engine::runtime().workers().start("DeviceInfoManager", [keep, http, url](std::stop_token) {
        // Whatever happens, the action is released and the lookup counts as done.
        struct Done {
            Shared& s;
            // Runs when the lambda is left, after CompletionCheck, so a cleared flag also means
            // the action has returned.
            ~Done() { s.lookupRunning.store(false, std::memory_order_release); }
        } done{*keep};
        try {
            Lookup(*keep, http, url);
        } catch (const std::exception& e) {
            LookupFailed(*keep, e.what(), engine::LogType::Error);
        }
        CompletionCheck(*keep);
    });
}

void DeviceInfoManager::SetGoogleAdId(const std::string& googleAdId)
{
    Shared& s = *state().shared;
    std::lock_guard lock(s.mutex);
    s.GoogleAdId = googleAdId;
    SaveLocked(s);
}

void DeviceInfoManager::SetAdjustId(const std::string& adId)
{
    // An empty id or the text "null" keeps the id already stored. SetGoogleAdId has no such filter
    // and stores what it is given.
    if (adId.empty() || adId == "null") {
        return;
    }
    Shared& s = *state().shared;
    std::lock_guard lock(s.mutex);
    s.AdjustId = adId;
    SaveLocked(s);
}

bool DeviceInfoManager::IsVaildBuildVersion()
{
    if constexpr (BuildTools::BuildSetting::IS_DEV()) {
        return true;
    }
    // Outside developer builds only versions of the form x.y.0 pass: "1.4.0" does, while "1.4.2"
    // and "1.4" do not.
    const std::vector<std::string> parts = engine::compat::split(BuildVersion(), '.');
    return parts.size() == 3 && parts[2] == "0";
}

// Empty until a code is loaded or looked up, and UnknownCountry after a failed lookup. Like the
// getters below, it returns a copy made under the lock.
std::string DeviceInfoManager::CountryCode()
{
    const Shared& s = *state().shared;
    std::lock_guard lock(s.mutex);
    return s.CountryCode;
}

std::string DeviceInfoManager::DeviceId()
{
    const Shared& s = *state().shared;
    std::lock_guard lock(s.mutex);
    return s.DeviceId;
}

std::string DeviceInfoManager::OperatingSystem()
{
    const Shared& s = *state().shared;
    std::lock_guard lock(s.mutex);
    return s.OperatingSystem;
}

std::string DeviceInfoManager::GoogleAdId()
{
    const Shared& s = *state().shared;
    std::lock_guard lock(s.mutex);
    return s.GoogleAdId;
}

std::string DeviceInfoManager::AdjustId()
{
    const Shared& s = *state().shared;
    std::lock_guard lock(s.mutex);
    return s.AdjustId;
}

std::string DeviceInfoManager::BuildVersion() { return engine::platform().app().version; }

void DeviceInfoManager::Quit()
{
    State& st = state();
    engine::WorkerThread* thread = st.lookup;
    // Cleared before stopping, so a second Quit does nothing.
    st.lookup = nullptr;
    // After the runtime's end its workers are already joined and gone.
    if (thread != nullptr && !engine::runtime().ended()) {
        thread->stop();
    }
}

// Also true when no lookup was started. The flag is read before the clock, so a timeout of 0
// simply reports whether a lookup is running.
bool DeviceInfoManager::WaitForLookup(double timeoutSeconds)
{
    const std::shared_ptr<Shared> shared = state().shared;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (shared->lookupRunning.load(std::memory_order_acquire)) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace Kavendro::Analytics::DeviceInfo
