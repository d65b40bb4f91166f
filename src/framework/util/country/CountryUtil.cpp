/*
 * Runs a country lookup as a routine: send the request, wait for a reply or the deadline, read the
 * JSON, map the code. Each outcome of a lookup that runs to its end goes through Answer, followed
 * at once by the routine's end, which keeps the callback to a single call. A routine destroyed
 * while waiting gives no answer but still releases its request.
 */
#include "framework/util/country/CountryUtil.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/Runtime.h"
#include "engine/web/UrlEscape.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebTransport.h"
#include "framework/util/country/CountryUtilSettings.h"
#include "framework/util/country/IPInfoResponse.h"
#include "framework/util/country/RoutineHostHelper.h"

namespace Kavendro::Util {

namespace {

// Calling an empty std::function throws, so a caller that passes no callback is handled here.
void Answer(const CountryUtil::DoneCallback& doneCallback, ECountry country)
{
    if (doneCallback) {
        doneCallback(country);
    }
}

/// Releases the request however the routine ends, stop and destruction included.
struct Release {
    engine::WebRequest request;
    ~Release() { request.dispose(); }
};

}  // namespace

void CountryUtil::TryGetCurrentCountry(DoneCallback doneCallback)
{
    RoutineHostHelper* host = RoutineHostHelper::Instance();
    if (host == nullptr) {
        engine::log(engine::LogType::Error, std::string(RoutineHostHelper::NAME) + "를 초기화할 수 없습니다.");
        Answer(doneCallback, ECountry::Unknown);
        return;
    }
    // The callback is moved only here, after the failure path above has had its use of it.
    host->start_routine(GetCountryFromIP(std::move(doneCallback)));
}

// The callback is taken by value so that it lives in the routine's own frame; a reference could
// dangle once the caller has returned.
engine::Routine CountryUtil::GetCountryFromIP(DoneCallback doneCallback)
{
    const std::string url = engine::url_append_path(CountryUtilSettings::Instance()._host, "json");
    Release guard{engine::WebRequest::get(url)};
    // Refers into guard, which stays in the routine's frame across the wait, so the predicate
    // below can capture it by reference.
    engine::WebRequest& request = guard.request;
    request.set_timeout(REQUEST_TIMEOUT_SECONDS);
    // The transport ends a silent request at its time-out; one that never
    // answers at all must not hold the caller past it either.
    const double deadline = engine::time::realtime_since_startup() + REQUEST_TIMEOUT_SECONDS;
    {
        auto sent = request.send();
        (void)sent;
    }
    const engine::PredicateWait finished = engine::wait_until(
        [&request, deadline] { return request.done() || engine::time::realtime_since_startup() >= deadline; });
    co_await finished;

    // The wait also ends at the deadline, so done() is tested before the result is looked at.
    if (!request.done() || request.result() != engine::WebResult::Success) {
        const std::string error = request.done() ? request.error() : std::string(engine::kRequestTimeoutError);
        engine::log(engine::LogType::Error, "IP 정보 조회 실패: " + error);
        Answer(doneCallback, ECountry::Unknown);
        co_return;
    }

    // Only the reading is guarded; the answer is given once, outside.
    std::optional<IPInfoResponse> response;
    std::string refusal;
    try {
        // If this throws, response stays empty, so both kinds of failure meet in the one check
        // below.
        response = IPInfoResponse::FromJson(request.text(), engine::WebTransport::current()->max_body_bytes(), refusal);
    } catch (const std::exception& e) {
        refusal = e.what();
    }
    if (!response) {
        engine::log(engine::LogType::Error, "JSON 파싱 오류: " + refusal);
        Answer(doneCallback, ECountry::Unknown);
        co_return;
    }
    // An empty code must stop here: ParseCountryCode would turn it into _defaultCountry instead of
    // Unknown.
    if (response->country.empty()) {
        engine::log(engine::LogType::Warning, "IP 정보에서 국가 코드를 찾을 수 없습니다.");
        Answer(doneCallback, ECountry::Unknown);
        co_return;
    }
    Answer(doneCallback, ParseCountryCode(response->country));
}

ECountry CountryUtil::ParseCountryCode(std::string_view countryCode)
{
    if (countryCode.empty()) {
        return _defaultCountry;
    }
    std::string upper(countryCode);
    // Only ASCII letters are changed, whatever the locale: "kr" becomes "KR", and other bytes stay
    // as they are.
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    for (const auto& [country, code] : COUNTRY_CODES) {
        if (code == upper) {
            return country;
        }
    }
    return ECountry::Unknown;
}

}  // namespace Kavendro::Util
