/*
 * Builds the status address, sends one request and turns the answer into a success flag and a
 * blocked flag. Init starts Co_CallA on App's routine host and hands it a callback that reads the
 * boolean out of the result's Data. Co_CallA knows nothing of that boolean: it covers transport,
 * time-out and parsing, and reports each failure as an error result. Success therefore needs a
 * finished transfer, a success code in the body and the expected key.
 */
#include "app/gs/GSManager.h"

#include <cstdint>
#include <memory>

#include "app/App.h"
#include "app/LogClassPrinter.h"
#include "app/User.h"
#include "app/gs/GSSettings.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/web/UrlEscape.h"
#include "engine/web/WebRequest.h"

namespace Kavendro::Core::GS {

namespace {

Util::LogClassPrinter& Printer()
{
    static Util::LogClassPrinter printer("GSManager", "#5588ff");
    return printer;
}

const char* TypeName(GSManager::EAType type) { return type == GSManager::EAType::I ? "I" : "B"; }

// Accepts a JSON boolean or the text "true" in any ASCII case, so "True" counts. Anything else,
// the number 1 included, reads as false.
bool BoolOf(const GSResult::Json& value)
{
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        for (char& c : text) {
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
        return text == "true";
    }
    return false;
}

/// Releases the request however the routine ends, stop and destruction included.
struct Release {
    engine::WebRequest request;
    ~Release() { request.dispose(); }
};

}  // namespace

GSManager& GSManager::Instance()
{
    // Held by pointer: only this class may call its constructor.
    static engine::PerRuntime<std::unique_ptr<GSManager>> manager;
    return *manager.get([](std::unique_ptr<GSManager>& made) { made.reset(new GSManager()); });
}

std::string GSManager::GetFullU(EAType type)
{
    Util::FuncLogPrinter& log = Printer().GetFuncPrinter("GetFullU");
    log.Begin(std::string("type: ") + TypeName(type));
    if (const auto it = _fullUSet.find(type); it != _fullUSet.end()) {
        log.End("u: " + it->second);
        return it->second;
    }
    const GSSettings& settings = GSSettings::Instance();
    const std::string base = settings.GSU();
    log.Log("org-u: " + base);
    log.Log("sb: " + base);
    if (type != EAType::I) {
        // Nothing is stored for such a kind, so each call comes back here and returns an empty
        // address.
        log.Stop("type is not valid");
        return {};
    }
    std::string u = base + settings.AI() + "v" + std::to_string(settings.Version());
    _fullUSet[type] = u;
    log.End("result: " + u);
    return u;
}

void GSManager::Init(DoneCallback doneCallback)
{
    Util::FuncLogPrinter& log = Printer().GetFuncPrinter("Init");
    log.Begin(std::string("doneCallback: ") + (doneCallback ? "OnDone" : "null"));
    std::string u = GetFullU(EAType::I);
    // Added to the local copy, which keeps the user id out of the cached address. The id is
    // escaped so that its characters cannot break the query, and a missing id is sent as an empty
    // value.
    u += "?user_id=" + engine::url_escape(User::FIREBASE_UID().value_or(""));
    log.Call("Co_CallA", "u: " + u);
    // The callback moves into the lambda because the routine can outlive this call to Init.
    App::Coroutine(Co_CallA(u, [doneCallback = std::move(doneCallback)](bool isSuccess, const GSResult& result) {
        Util::FuncLogPrinter& done = Printer().GetFuncPrinter("Init");
        done.Callback("Co_CallA", engine::compat::format("isSuccess: {0}", isSuccess));
        const auto answer = [&doneCallback](bool success, bool blocked) {
            if (doneCallback) {
                doneCallback(success, blocked);
            }
        };
        if (!isSuccess) {
            done.Stop("Failed to call API");
            // Each failure passes false for blocked as well, so a caller must look at success
            // first to tell "not blocked" from "not known".
            answer(false, false);
            return;
        }
        if (!result.Data.has_value()) {
            done.Stop("result.Data is null");
            answer(false, false);
            return;
        }
        const std::string key = GSSettings::Instance().ISBKey();
        const auto it = result.Data->find(key);
        if (it == result.Data->end()) {
            done.Stop("result.Data does not contain key: " + key);
            answer(false, false);
            return;
        }
        const bool isB = BoolOf(*it);
        done.End(engine::compat::format("isB: {0}", isB));
        answer(true, isB);
    }));
}

// Both parameters are taken by value so that they live in the coroutine's frame; references could
// dangle once the routine is suspended.
engine::Routine GSManager::Co_CallA(std::string u, ResultCallback callback)
{
    Util::FuncLogPrinter& log = Printer().GetFuncPrinter("Co_CallA");
    log.Begin("u: " + u);
    if (u.empty()) {
        log.Stop("u is null or empty");
        callback(false, GSResult::ErrorResult("", EGSResultCode::UnknowError));
        co_return;
    }
    Release guard{engine::WebRequest::get(u)};
    engine::WebRequest& request = guard.request;
    request.set_timeout(REQUEST_TIMEOUT_SECONDS);
    // Measured on the real-time clock, so slowed or paused game time does not stretch the limit.
    const double deadline = engine::time::realtime_since_startup() + REQUEST_TIMEOUT_SECONDS;
    {
        auto sent = request.send();
        (void)sent;
    }
    // The transport's own time-out should end the request; a transport that
    // never answers must not hold the caller any longer than that either.
    const engine::PredicateWait finished = engine::wait_until(
        [&request, deadline] { return request.done() || engine::time::realtime_since_startup() >= deadline; });
    co_await finished;

    // The wait can end by the deadline with the request still open. That case is treated as a
    // connection error with the time-out text, and the request's own result is not read.
    engine::WebResult kind = request.done() ? request.result() : engine::WebResult::ConnectionError;
    std::string error = request.done() ? request.error() : std::string(engine::kRequestTimeoutError);
    if (kind != engine::WebResult::Success) {
        log.Stop(engine::compat::format("request.result is not success: {0}, error: {1}", engine::to_string(kind),
                                        error));
        callback(false, GSResult::ErrorResult(error, EGSResultCode::UnknowError));
        co_return;
    }
    const std::string body = request.text();
    std::string refusal;
    std::optional<GSResult> parsed = GSResult::FromBody(body, refusal);
    if (!parsed.has_value()) {
        engine::log(engine::LogType::Error, "[Kavendro.GSManager.Co_CallA] the answer is refused: " + refusal);
        log.Stop("Failed to parse json. result-text: " + body);
        callback(false, GSResult::ErrorResult("Invalid JSON", EGSResultCode::UnknowError));
        co_return;
    }
    const GSResult result = std::move(*parsed);
    log.End("result: " + result.ToString());
    // A transfer that worked can still report false here: a body with code 422 arrives as a full
    // result whose IsSuccess is false.
    callback(result.IsSuccess(), result);
}

}  // namespace Kavendro::Core::GS
