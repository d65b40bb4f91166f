/*
 * Turns events with loosely typed parameters into the typed list the analytics service takes.
 * SendEvent, SendFailEvent and RevenuePaid only assemble parameters and go through LogEvent, so
 * the readiness check, the conversion by type and the added user properties apply to them alike.
 * The ToString overloads turn enum values into the text that is sent. Nothing here keeps state
 * between calls.
 */
#include "game/analytics/FirebaseHelper.h"

#include <cstdint>
#include <string_view>

#include "app/App.h"
#include "game/analytics/AnalyticsSender.h"
#include "services/AnalyticsService.h"
#include "services/ServiceHub.h"

namespace Kavendro::Analytics {

void FirebaseHelper::LogEvent(const std::string& eventName, const EventParameters& parameters)
{
    // Checked before the list is built; an event raised too early is not kept for a later send.
    if (!Core::App::IsInitedFirebase()) {
        return;
    }
    std::vector<services::AnalyticsParam> list;
    for (const auto& [name, value] : parameters) {
        if (!value.has_value()) {
            continue;
        }
        // The pointer form of any_cast gives null on a mismatch instead of throwing, and it
        // matches the exact type only. A string literal stored as const char*, or a bool, would
        // fit no branch and vanish from the event, which is why the senders below wrap literals in
        // std::string and turn is_first into an int32.
        if (const auto* text = std::any_cast<std::string>(&value)) {
            list.push_back({name, *text});
        } else if (const auto* i32 = std::any_cast<std::int32_t>(&value)) {
            // Both integer widths leave as 64-bit values, so the receiver sees one integer kind.
            list.push_back({name, static_cast<std::int64_t>(*i32)});
        } else if (const auto* i64 = std::any_cast<std::int64_t>(&value)) {
            list.push_back({name, *i64});
        } else if (const auto* d = std::any_cast<double>(&value)) {
            list.push_back({name, *d});
        } else if (const auto* f = std::any_cast<float>(&value)) {
            // Widening is exact but shows the float's rounding: 0.1f goes out as about
            // 0.100000001.
            list.push_back({name, static_cast<double>(*f)});
        }
    }
    // Runs even when the caller gave no parameters, so a bare event can still carry the user
    // properties.
    AnalyticsSender::TryAppendUserPropertiesToFBParam(&list);
    services::ServiceHub::Current().analytics->log_event(eventName, list);
}

std::string_view ToString(EFirebaseEvent value)
{
    // There is no default label, so a compiler can warn when a new enumerator lacks its name; a
    // number outside the enum falls through to the empty text.
    switch (value) {
        case EFirebaseEvent::ad_banner: return "ad_banner";
        case EFirebaseEvent::ad_interstitial: return "ad_interstitial";
        case EFirebaseEvent::ad_rewarded: return "ad_rewarded";
        case EFirebaseEvent::ad_native: return "ad_native";
        case EFirebaseEvent::ad_openad: return "ad_openad";
        case EFirebaseEvent::level_start: return "level_start";
        case EFirebaseEvent::level_end: return "level_end";
        case EFirebaseEvent::earn_virtual_currency: return "earn_virtual_currency";
        case EFirebaseEvent::spend_virtual_currency: return "spend_virtual_currency";
    }
    return "";
}

std::string_view ToString(EFirebaseParamKey value)
{
    switch (value) {
        case EFirebaseParamKey::placement: return "placement";
        case EFirebaseParamKey::world_id: return "world_id";
        case EFirebaseParamKey::stage_id: return "stage_id";
        case EFirebaseParamKey::stage_state: return "stage_state";
        case EFirebaseParamKey::fail: return "fail";
        case EFirebaseParamKey::success: return "success";
        case EFirebaseParamKey::timespent: return "timespent";
        case EFirebaseParamKey::virtual_currency_name: return "virtual_currency_name";
        case EFirebaseParamKey::item_name: return "item_name";
        case EFirebaseParamKey::value: return "value";
    }
    return "";
}

std::string_view ToString(EFirebaseAction value)
{
    // Indexed by the enumerator's number, so the order must match EFirebaseAction exactly: click
    // is 6 and names[6] is "click". An action inserted in the middle of the enum needs its name at
    // the same place here.
    static constexpr std::string_view names[] = {"load",  "loaded",    "prompt",     "start",     "show",
                                                 "complete", "click",  "fail_load", "fail_start", "fail_show",
                                                 "fail_complete"};
    const auto i = static_cast<std::size_t>(value);
    // A negative value becomes a huge unsigned index and fails the same bound check.
    return i < std::size(names) ? names[i] : std::string_view{};
}

std::string_view ToString(EErrorFromType value)
{
    switch (value) {
        case EErrorFromType::Unknown: return "Unknown";
        case EErrorFromType::MaxSdk: return "MaxSdk";
        case EErrorFromType::Admob: return "Admob";
        case EErrorFromType::LevelPlay: return "LevelPlay";
    }
    // Unlike the other overloads, an out-of-range value still gives a word, so "fail_platform" is
    // not sent empty.
    return "Unknown";
}

void FirebaseHelper::SendEvent(EFirebaseEvent eventName, EFirebaseAction action, const std::string& placement,
                               bool isFirst)
{
    LogEvent(std::string(ToString(eventName)), {{"action", std::string(ToString(action))},
                                                {"placement", placement},
                                                {"is_first", static_cast<std::int32_t>(isFirst ? 1 : 0)}});
}

void FirebaseHelper::SendFailEvent(EFirebaseEvent eventName, EFirebaseAction action, const std::string& placement,
                                   const ErrorInfo& errorInfo)
{
    LogEvent(std::string(ToString(eventName)), {{"action", std::string(ToString(action))},
                                                {"placement", placement},
                                                {"fail_platform", std::string(ToString(errorInfo.ErrorFromType))},
                                                {"fail_code", std::to_string(errorInfo.ErrorCode)}});
}

void FirebaseHelper::RevenuePaid(const RevenuePaidInfo& info)
{
    // Platform and currency are fixed here, so Revenue is reported as an amount in USD. The same
    // amount goes out under both "value" and "revenue".
    LogEvent("ad_impression", {{"ad_platform", std::string("applovin")},
                               {"ad_source", info.NetworkName},
                               {"ad_unit_name", info.AdUnitId},
                               {"ad_format", info.NetworkPlacement},
                               {"currency", std::string("USD")},
                               {"value", info.Revenue},
                               {"revenue", info.Revenue}});
}

}  // namespace Kavendro::Analytics
