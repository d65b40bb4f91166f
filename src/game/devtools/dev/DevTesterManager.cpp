/*
 * Registers a developer build's device in the tester database and then keeps its play time there.
 * Init starts one coroutine on the app host, which runs Co_Init: first the advertising id, then
 * the display name, then the web app and a second lookup if no name was found. The order matters
 * because the web app's address carries the advertising id. Co_Init finally starts the play-time
 * loop as a coroutine of its own, and Init's callback follows. The steps share their results
 * through one State per runtime, and failed requests are logged without stopping the sequence.
 */
#include "game/devtools/dev/DevTesterManager.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/App.h"
#include "app/BuildSetting.h"
#include "app/DevTesterSettings.h"
#include "app/LogClassPrinter.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/compat/Hash.h"
#include "engine/system/Platform.h"
#include "engine/web/UrlEscape.h"
#include "engine/web/WebRequest.h"

namespace Kavendro::Core::DevTester {

namespace {

// running covers the time from Init's start to the end of Co_Init, and isInitialized everything
// after it. The initial "Unknown" also serves as the mark by which Co_Init sees that no name has
// been loaded.
struct State {
    bool isInitialized = false;
    bool running = false;
    std::string adId;
    std::string displayName = "Unknown";
};

State& state()
{
    static engine::PerRuntime<State> s;
    return s.get();
}

Util::LogClassPrinter& Printer()
{
    static Util::LogClassPrinter printer("DevTester", "#ff5588");
    return printer;
}

Util::FuncLogPrinter& Func(const std::string& name) { return Printer().GetFuncPrinter(name); }

// Blank text has no first character to keep and returns empty early; past that check the second
// search is bound to find something. For " 42\n", first is 1 and last is 2, so two characters are
// kept.
[[nodiscard]] std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

/// Empty or the text null: the database holds nothing there.
[[nodiscard]] bool Nothing(std::string_view text)
{
    // The comparison sees raw JSON, so a stored string "null" still has its quotes here and counts
    // as a value.
    const std::string t = Trimmed(text);
    return t.empty() || t == "null";
}

/// The whole text as a decimal integer, blanks around it allowed.
[[nodiscard]] std::optional<long long> ParseCount(std::string_view text)
{
    const std::string t = Trimmed(text);
    if (t.empty()) return std::nullopt;
    std::size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
    // A sign without digits is no number.
    if (i == t.size()) return std::nullopt;
    long long value = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return std::nullopt;
        // Checked before the multiplication, because signed overflow is undefined. The bound is
        // 922337203685477579: times 10 plus the largest digit 9 it gives 9223372036854775799,
        // which still fits. The few values above that are refused as well.
        if (value > (INT64_MAX - 9) / 10) return std::nullopt;
        value = value * 10 + (t[i] - '0');
    }
    return t[0] == '-' ? -value : value;
}

/// base + "/" + each escaped segment + ".json", as the database addresses its nodes.
[[nodiscard]] std::string NodeUrl(std::initializer_list<std::string> path)
{
    std::string out = DevTesterSettings::Instance().TesterDatabase();
    for (const std::string& segment : path) out = engine::url_append_path(out, segment);
    return out + ".json";
}

[[nodiscard]] const char* ResultName(engine::WebResult result)
{
    switch (result) {
    case engine::WebResult::InProgress: return "InProgress";
    case engine::WebResult::Success: return "Success";
    case engine::WebResult::ConnectionError: return "ConnectionError";
    case engine::WebResult::ProtocolError: return "ProtocolError";
    case engine::WebResult::DataProcessingError: return "DataProcessingError";
    }
    return "InProgress";
}

/// The display name as the tester wrote it: a JSON string's value, else the text as received.
[[nodiscard]] std::string NameOf(const std::string& text)
{
    // With exceptions turned off, bad JSON yields a discarded value instead of a throw. The body
    // "tester 1" with its quotes becomes tester 1 without them and with escapes resolved; a bare
    // number or broken text comes back unchanged.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_discarded() && parsed.is_string()) return parsed.get<std::string>();
    return text;
}

// The log texts of one counter, so that the version and total counters can share ReadCounter and
// WriteCounter. {0} is replaced by the count; the failure texts have no placeholder and get the
// error or the received text appended.
struct Counter {
    const char* current;
    const char* parseFailed;
    const char* getFailed;
    const char* updated;
    const char* updateFailed;
};

constexpr Counter kVersion{"Current version playTime: {0}", "Failed to parse version playTime: ",
                           "Failed to get current version playTime: ", "Updated version playTime: {0}",
                           "Failed to update version playTime: "};
constexpr Counter kTotal{"Current total playTime: {0}", "Failed to parse total playTime: ",
                         "Failed to get current total playTime: ", "Updated total playTime: {0}",
                         "Failed to update total playTime: "};

// The result goes through out, since the routine itself hands back no value. texts and out are
// references held across the wait, so both must outlive the routine: the texts are constants, and
// the caller keeps out in its own frame while it awaits. The url is taken by value for the same
// reason.
engine::Routine ReadCounter(std::string url, const Counter& texts, long long& out)
{
    const Util::FuncLogPrinter& fp = Func("Co_UpdatePlayTime");
    engine::WebRequest request = engine::WebRequest::get(url);
    const engine::PredicateWait sent = request.send();
    co_await sent;
    out = 0;
    if (request.result() != engine::WebResult::Success) {
        fp.Warning(std::string(texts.getFailed) + request.error());
        co_return;
    }
    // A node that does not exist yet is no error: out stays 0 and nothing is logged.
    if (Nothing(request.text())) co_return;
    if (const std::optional<long long> value = ParseCount(request.text())) {
        out = *value;
        fp.Log(engine::compat::format(texts.current, out));
    } else {
        fp.Warning(std::string(texts.parseFailed) + request.text());
    }
}

// Puts the whole count rather than an increment, so a write that fails is only logged: the next
// successful one carries the missed seconds too.
engine::Routine WriteCounter(std::string url, const Counter& texts, long long value)
{
    const Util::FuncLogPrinter& fp = Func("Co_UpdatePlayTime");
    engine::WebRequest request = engine::WebRequest::put(url, std::to_string(value));
    request.set_header("Content-Type", "application/json");
    const engine::PredicateWait sent = request.send();
    co_await sent;
    if (request.result() == engine::WebResult::Success) {
        fp.Log(engine::compat::format(texts.updated, value));
    } else {
        fp.Warning(std::string(texts.updateFailed) + request.error());
    }
}

}  // namespace

bool DevTesterManager::IsInitialized() { return state().isInitialized; }
const std::string& DevTesterManager::AdId() { return state().adId; }
const std::string& DevTesterManager::DisplayName() { return state().displayName; }
std::string DevTesterManager::BundleId() { return engine::platform().app().identifier; }
std::string DevTesterManager::AppVersion() { return engine::platform().app().version; }
std::string DevTesterManager::DeviceId() { return engine::platform().device().unique_identifier; }

std::string DevTesterManager::DotToUnderScope(std::string text)
{
    for (char& c : text) {
        if (c == '.') c = '_';
    }
    return text;
}

std::string DevTesterManager::DisplayNameUrl()
{
    return NodeUrl({"devices", DeviceId(), DotToUnderScope(BundleId()), "displayName"});
}

// Version 1.2.3 ends in playTime/1_2_3.json, beside the node total, so each app version has its
// own counter under the same device and app.
std::string DevTesterManager::VersionPlayTimeUrl()
{
    return NodeUrl({"devices", DeviceId(), DotToUnderScope(BundleId()), "playTime", DotToUnderScope(AppVersion())});
}

std::string DevTesterManager::TotalPlayTimeUrl()
{
    return NodeUrl({"devices", DeviceId(), DotToUnderScope(BundleId()), "playTime", "total"});
}

std::string DevTesterManager::WebAppUrl()
{
    return engine::url_with_query(DevTesterSettings::Instance().WebApp(),
                                  {{"bundleId", BundleId()}, {"adId", AdId()}, {"deviceId", DeviceId()}});
}

std::string DevTesterManager::GenerateAdIdFromDeviceId()
{
    const Util::FuncLogPrinter& fp = Func("GenerateAdIdFromDeviceId");
    std::string base = DeviceId();
    // Without a device id the local time goes into the base, so the result differs from one call
    // to the next; with a device id it is always the same.
    if (base.empty()) {
        const engine::DeviceInfo device = engine::platform().device();
        base = device.model + device.name + std::to_string(engine::clock().local_now());
        fp.Log("Generated baseId from Device info");
    }
    const engine::compat::Md5Digest digest = engine::compat::md5(base);
    std::string id;
    for (std::size_t i = 0; i < digest.size(); ++i) {
        id += engine::compat::to_hex_lower(&digest[i], 1);
        // Each of the 16 bytes gives two hex digits, so dashes after bytes 3, 5, 7 and 9 cut them
        // into groups of 4, 2, 2, 2 and 6 bytes.
        if (i == 3 || i == 5 || i == 7 || i == 9) id += '-';
    }
    fp.End(engine::compat::format("Generated AdId: {0}", id));
    return id;
}

void DevTesterManager::Init(const std::function<void()>& done)
{
    const Util::FuncLogPrinter& fp = Func("Init");
    fp.Begin();
    // Holds its own copy of done, because the coroutine below may finish long after the caller's
    // reference is gone. Each early exit calls it too, so a start-up waiting on the callback goes
    // on in every case; an empty function is allowed.
    const auto finish = [done] {
        if (done) done();
    };
    if constexpr (!BuildTools::BuildSetting::IS_DEV()) {
        fp.Stop("Not in dev mode. Skip DevTesterManager");
        finish();
        return;
    }
    // A call made while the first is still running also gets its callback at once, without waiting
    // for the registration to finish.
    if (state().isInitialized || state().running) {
        fp.Stop("Already initialized");
        finish();
        return;
    }
    if (App::singleton() == nullptr) {
        fp.Stop("No app to run on");
        finish();
        return;
    }
    if (DevTesterSettings::Instance().TesterDatabase().empty()) {
        fp.Warning("no tester database address in this build; the tester is not registered");
        fp.Stop();
        finish();
        return;
    }
    state().running = true;
    fp.Call("Co_Init");
    // The lambda captures nothing and takes the callback as a parameter: parameters are copied
    // into the coroutine's frame, while captures would die with the temporary lambda at the first
    // suspension. The flags change before then() runs, so the callback already sees
    // IsInitialized() as true.
    App::Coroutine([](std::function<void()> then) -> engine::Routine {
        co_await Co_Init();
        state().running = false;
        state().isInitialized = true;
        const Util::FuncLogPrinter& f = Func("Init");
        f.Callback("Co_Init");
        f.End();
        then();
    }(finish));
}

engine::Routine DevTesterManager::Co_Init()
{
    const Util::FuncLogPrinter& fp = Func("Co_Init");
    fp.Begin();
    fp.Proc("CollectAdvertisingId");
    co_await CollectAdvertisingId();
    co_await engine::next_frame();
    fp.Proc("TryLoadDisplayNameFromFirebase");
    co_await TryLoadDisplayNameFromFirebase();
    co_await engine::next_frame();
    // A reference into the shared state, holding what the lookup just stored. An empty name is
    // treated like the initial "Unknown", as the database may hold an empty string.
    const std::string& name = state().displayName;
    if (name.empty() || name == "Unknown") {
        fp.Proc("CallWebApp");
        co_await CallWebApp();
        co_await engine::next_frame();
        fp.Proc("TryLoadDisplayNameFromFirebase. Retry");
        co_await TryLoadDisplayNameFromFirebase();
        co_await engine::next_frame();
    }
    // Started, not awaited: the play-time loop never ends, so awaiting it would keep Init's
    // callback from ever running.
    App::Coroutine(Co_UpdatePlayTime());
    co_await engine::next_frame();
    fp.End();
}

engine::Routine DevTesterManager::CollectAdvertisingId() { co_await Co_AdvertisingId_Android(); }

// The device-made id stands in for three cases: tracking is limited, the platform reports no id,
// or the call throws. Apart from an exception of another type, adId is therefore set when this
// ends. The frame wait comes after the try block because C++ does not allow co_await inside a
// handler.
engine::Routine DevTesterManager::Co_AdvertisingId_Android()
{
    const Util::FuncLogPrinter& fp = Func("Co_AdvertisingId_Android");
    fp.Begin();
    try {
        const std::optional<engine::AdvertisingIdInfo> info = engine::platform().advertising_id_info();
        if (info.has_value()) {
            state().adId = info->id;
            if (info->limit_tracking) {
                fp.Log("Ad tracking is limited on this device");
                state().adId = GenerateAdIdFromDeviceId();
            }
        } else {
            state().adId = GenerateAdIdFromDeviceId();
        }
    } catch (const engine::PlatformCallError& e) {
        fp.Warning(std::string("Failed to get Android Advertising ID: ") + e.what());
        state().adId = GenerateAdIdFromDeviceId();
    }
    fp.End();
    co_await engine::next_frame();
}

engine::Routine DevTesterManager::TryLoadDisplayNameFromFirebase()
{
    const Util::FuncLogPrinter& fp = Func("TryLoadDisplayNameFromFirebase");
    fp.Begin();
    engine::WebRequest request = engine::WebRequest::get(DisplayNameUrl());
    const engine::PredicateWait sent = request.send();
    co_await sent;
    const bool ok = request.result() == engine::WebResult::Success;
    fp.Callback("GET", engine::compat::format("Response: {0},  result: {1}",
                                              ResultName(request.result()),
                                              request.text().empty() ? std::string("null") : request.text()));
    // The body of a failed request is dropped here, so an error page cannot become the display
    // name. With nothing found, displayName keeps its earlier value.
    const std::string result = ok ? request.text() : std::string();
    if (Nothing(result)) {
        fp.Log("No response from Firebase. Call web app. result: " + result);
    } else {
        state().displayName = NameOf(result);
        fp.Log("Loaded DisplayName from Firebase: " + state().displayName);
    }
    co_await engine::next_frame();
    fp.End();
}

engine::Routine DevTesterManager::CallWebApp()
{
    const Util::FuncLogPrinter& fp = Func("CallWebApp");
    fp.Begin();
    if (DevTesterSettings::Instance().WebApp().empty()) {
        fp.Warning("no web app address in this build; the registration page is not opened");
    } else {
        const std::string url = WebAppUrl();
        fp.Log("Call web app: " + url);
        // Only opens the page and does not wait for the tester to fill it in, so the lookup that
        // follows in Co_Init may still find no name.
        engine::platform().open_url(url);
    }
    fp.End();
    co_await engine::next_frame();
}

engine::Routine DevTesterManager::Co_UpdatePlayTime()
{
    const Util::FuncLogPrinter& fp = Func("Co_UpdatePlayTime");
    fp.Begin();
    // Both addresses are built once, before the loop. The stored counts are read first so that
    // this run adds to them: with 120 stored, the first write after ten seconds sends 130.
    const std::string versionUrl = VersionPlayTimeUrl();
    const std::string totalUrl = TotalPlayTimeUrl();
    long long version = 0;
    long long total = 0;
    engine::Routine readVersion = ReadCounter(versionUrl, kVersion, version);
    co_await readVersion;
    engine::Routine readTotal = ReadCounter(totalUrl, kTotal, total);
    co_await readTotal;
    for (;;) {
        co_await engine::wait_seconds(PLAY_TIME_INTERVAL);
        version += PLAY_TIME_STEP;
        total += PLAY_TIME_STEP;
        // The writes run one after the other, and the next wait begins only when both have been
        // answered, so two writes to the same counter never overlap.
        engine::Routine writeVersion = WriteCounter(versionUrl, kVersion, version);
        co_await writeVersion;
        engine::Routine writeTotal = WriteCounter(totalUrl, kTotal, total);
        co_await writeTotal;
    }
}

}  // namespace Kavendro::Core::DevTester
