// The custom, design and funnel handlers: the game's custom events to the
// analytics and A/B services, design ids to game analytics and the A/B
// service, and funnel steps to both.

#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/compat/Format.h"
#include "game/analytics/AnalyticsSender.h"
#include "game/analytics/DebugLogger.h"
#include "game/analytics/EventHandlers.h"
#include "game/analytics/FirebaseHelper.h"
#include "services/AbConfigService.h"
#include "services/GameAnalyticsService.h"
#include "services/ServiceHub.h"

namespace Kavendro::Analytics {

namespace {

// Both lookups dereference the hub's entry without a check, so the hub must hold these services
// before an event is sent.
services::GameAnalyticsService& GA() { return *services::ServiceHub::Current().game_analytics; }
services::AbConfigService& AB() { return *services::ServiceHub::Current().ab_config; }

/// The shortest text that reads back as the same number, invariant.
template <class T>
std::string NumberText(T value)
{
    // 64 characters hold the shortest form of every float or double, so the "0" fallback is only a
    // guard. The type matters: 0.1f gives "0.1", while the same value widened to double first
    // would give "0.10000000149011612".
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc{} ? std::string(buffer, end) : std::string("0");
}

// These words become part of the funnel ids sent to both services, so changing one starts a new id
// there. The switch has no default, which lets a compiler warn about an unhandled enumerator;
// "Unknown" is left for values outside the enumeration.
std::string_view CategoryName(EFunnelCategory category)
{
    switch (category) {
        case EFunnelCategory::Tutorial: return "Tutorial";
        case EFunnelCategory::Normal: return "Normal";
    }
    return "Unknown";
}

std::string_view ActionName(EFunnelAction action)
{
    switch (action) {
        case EFunnelAction::Start: return "Start";
        case EFunnelAction::End: return "End";
        case EFunnelAction::Open: return "Open";
    }
    return "Unknown";
}

/// Each present parameter that passes the check goes to `onAppend`, with its
/// debug line; an absent list does nothing.
template <class T, class Check, class Append>
void TryAppend(const std::vector<CustomEventParam<T>>* parameters, Check onValidateValue, Append onAppend)
{
    if (parameters == nullptr) {
        return;
    }
    for (const CustomEventParam<T>& p : *parameters) {
        // A rejected value is skipped before onAppend sees it, so it has no side effect there,
        // such as claiming a name. The debug line follows onAppend whatever that did with the
        // entry, so a duplicate that is then dropped is still logged.
        if (!onValidateValue(p.Value)) {
            continue;
        }
        onAppend(p);
        DebugLogger::Log("CustomEventHandler_Firebase", "TryAppend",
                         engine::compat::format("name: {0},  value: {1}", p.Name, p.Value));
    }
}

/// Name → value as text, each replacing an entry of the same name.
template <class T, class ToText>
void TryAppendText(const std::vector<CustomEventParam<T>>* parameters, services::Json& dest, ToText toText)
{
    if (parameters == nullptr) {
        return;
    }
    for (const CustomEventParam<T>& p : *parameters) {
        // No value check here: an empty text is written as well, and it replaces what an earlier
        // list put under that name.
        dest[p.Name] = toText(p.Value);
    }
}

}  // namespace

// ---- custom events ----------------------------------------------------------------

// A name that comes twice keeps its first entry: the service takes one value
// per name.
void CustomEventHandler_Firebase::Send(const std::string& eventName,
                                       const std::vector<CustomEventStringParam>* stringParams,
                                       const std::vector<CustomEventLongParam>* longParams,
                                       const std::vector<CustomEventDoubleParam>* doubleParams, bool, bool)
{
    DebugLogger::Log("CustomEventHandler_Firebase", "SendCustomEvent", "Begin.  eventName: " + eventName);
    EventParameters parameters;
    // One set serves all three lists, so a name is unique across types and the calling order below
    // is the priority: texts, then 64-bit values, then doubles. With text "mode" = "hard" and long
    // "mode" = 3, "hard" is sent. If the text is empty it is filtered out before it claims the
    // name, and 3 is sent.
    std::set<std::string> names;
    const auto add = [&](const auto& p) {
        if (names.insert(p.Name).second) {
            parameters.emplace_back(p.Name, p.Value);
        }
    };
    TryAppend(stringParams, [](const std::string& v) { return !v.empty(); }, add);
    TryAppend(longParams, [](std::int64_t) { return true; }, add);
    TryAppend(doubleParams, [](double) { return true; }, add);
    FirebaseHelper::LogEvent(eventName, parameters);
    DebugLogger::Log("CustomEventHandler_Firebase", "SendCustomEvent", "End");
}

void CustomEventHandler_ByteBrew::Send(const std::string& eventName,
                                       const std::vector<CustomEventStringParam>* stringParams,
                                       const std::vector<CustomEventLongParam>* longParams,
                                       const std::vector<CustomEventDoubleParam>* doubleParams, bool, bool)
{
    // Here the last writer of a name wins, the reverse of the Firebase handler. User properties go
    // in first so that the event's own parameters can replace them, then texts, 64-bit values and
    // doubles. With property "level" = "7", long "level" = 8 and double "level" = 8.5, the service
    // gets "8.5", while the Firebase handler would keep 8.
    services::Json map = services::Json::object();
    std::map<std::string, std::string> properties;
    AnalyticsSender::TryAppendUserPropertiesTo(&properties);
    for (const auto& [key, value] : properties) {
        map[key] = value;
    }
    TryAppendText(stringParams, map, [](const std::string& v) { return v; });
    // Numbers are turned into text too, so every entry of the map has the same type.
    TryAppendText(longParams, map, [](std::int64_t v) { return std::to_string(v); });
    TryAppendText(doubleParams, map, [](double v) { return NumberText(v); });
    AB().new_custom_event(eventName, std::move(map));
}

// ---- design events ----------------------------------------------------------------

void DesignEventHandler_GameAnalytics::SendEvent(const std::string& eventName) { GA().add_design_event(eventName); }

// The value travels beside the id, not inside it, so events with different values still share one
// id.
void DesignEventHandler_GameAnalytics::SendEvent(const std::string& eventName, float eventValue)
{
    GA().add_design_event(eventName, eventValue);
}

void DesignEventHandler_GameAnalytics::SendEvent(const std::string& category, const std::string& eventName)
{
    // Game analytics reads ":" as the separator between the levels of an id: "Shop" and "Open"
    // become "Shop:Open". A part that itself contains a colon therefore adds a level.
    GA().add_design_event(category + ":" + eventName);
}

void DesignEventHandler_GameAnalytics::SendEvent(const std::string& category, const std::string& eventName,
                                                 float eventValue)
{
    GA().add_design_event(category + ":" + eventName, eventValue);
}

void DesignEventHandler_GameAnalytics::SendEvent(const std::string& mainCategory, const std::string& subCategory,
                                                 const std::string& eventName)
{
    GA().add_design_event(mainCategory + ":" + subCategory + ":" + eventName);
}

void DesignEventHandler_GameAnalytics::SendEvent(const std::string& mainCategory, const std::string& subCategory,
                                                 const std::string& eventName, float eventValue)
{
    GA().add_design_event(mainCategory + ":" + subCategory + ":" + eventName, eventValue);
}

void DesignEventHandler_GameAnalytics::SendEvent(const std::string& mainCategory, const std::string& subCategory1,
                                                 const std::string& subCategory2, const std::string& eventName)
{
    // Widest form, with four levels, as in "Shop:Gems:Pack1:Buy". The order runs from general to
    // specific and must match the overload with a value, or the two would report under different
    // ids.
    GA().add_design_event(mainCategory + ":" + subCategory1 + ":" + subCategory2 + ":" + eventName);
}

void DesignEventHandler_GameAnalytics::SendEvent(const std::string& mainCategory, const std::string& subCategory1,
                                                 const std::string& subCategory2, const std::string& eventName,
                                                 float eventValue)
{
    GA().add_design_event(mainCategory + ":" + subCategory1 + ":" + subCategory2 + ":" + eventName, eventValue);
}

// Returns the count before this call and stores it raised by one: the first call gives 0 and
// stores 1, the second gives 1 and stores 2. The key holds the event name alone, so "Open" under
// "Shop" and "Open" under "Menu" share a counter. Changing the prefix would restart every count.
int DesignEventHandler_ByteBrew::AddCallCount(const std::string& eventName)
{
    const std::string key = "deh_bb_" + eventName;
    const int count = engine::prefs().get_int(key, 0);
    engine::prefs().set_int(key, count + 1);
    return count;
}

namespace {

/// One A/B design event: the count is read (and raised) first, then the
/// map in its fixed order; the event is named by the main category when
/// there is one.
void SendDesign(const std::optional<std::string>& main, const std::optional<std::string>& sub1,
                const std::optional<std::string>& sub2, const std::string& eventName,
                std::optional<float> eventValue)
{
    using H = DesignEventHandler_ByteBrew;
    // Reading the count also raises it, so this must run exactly once per event. All the overloads
    // below come through here and none of them touches the counter itself.
    const int count = H::AddCallCount(eventName);
    services::Json map = services::Json::object();
    map[H::KEY_CALL_COUNT] = std::to_string(count);
    // Presence decides, not content: a category that was passed in is written even when its text
    // is empty, while an absent one leaves no entry.
    if (main) {
        map[H::KEY_CATEGORY_MAIN] = *main;
    }
    if (sub1) {
        map[H::KEY_CATEGORY_SUB_1] = *sub1;
    }
    if (sub2) {
        map[H::KEY_CATEGORY_SUB_2] = *sub2;
    }
    map[H::KEY_EVENT_NAME] = eventName;
    // Testing the optional and not the number keeps a value of 0 apart from no value: 0 is written
    // as "0", and no value writes no entry.
    if (eventValue) {
        map[H::KEY_EVENT_VALUE] = NumberText(*eventValue);
    }
    // A first SendEvent("Shop", "Open") is sent as event "Shop" with call count "0" and event name
    // "Open"; SendEvent("Open") is sent as event "Open". The name is repeated in the map because
    // the event's own name shows only the main category when there is one.
    AB().new_custom_event(main ? *main : eventName, std::move(map));
}

}  // namespace

// The overloads differ only in which slots they fill. Unused ones get nullopt, not an empty text,
// so that SendDesign leaves their entries out.
void DesignEventHandler_ByteBrew::SendEvent(const std::string& eventName)
{
    SendDesign(std::nullopt, std::nullopt, std::nullopt, eventName, std::nullopt);
}

void DesignEventHandler_ByteBrew::SendEvent(const std::string& eventName, float eventValue)
{
    SendDesign(std::nullopt, std::nullopt, std::nullopt, eventName, eventValue);
}

void DesignEventHandler_ByteBrew::SendEvent(const std::string& category, const std::string& eventName)
{
    SendDesign(category, std::nullopt, std::nullopt, eventName, std::nullopt);
}

void DesignEventHandler_ByteBrew::SendEvent(const std::string& category, const std::string& eventName,
                                            float eventValue)
{
    SendDesign(category, std::nullopt, std::nullopt, eventName, eventValue);
}

// With three texts the middle one fills the first sub category, and the second stays absent.
void DesignEventHandler_ByteBrew::SendEvent(const std::string& mainCategory, const std::string& subCategory,
                                            const std::string& eventName)
{
    SendDesign(mainCategory, subCategory, std::nullopt, eventName, std::nullopt);
}

void DesignEventHandler_ByteBrew::SendEvent(const std::string& mainCategory, const std::string& subCategory,
                                            const std::string& eventName, float eventValue)
{
    SendDesign(mainCategory, subCategory, std::nullopt, eventName, eventValue);
}

void DesignEventHandler_ByteBrew::SendEvent(const std::string& mainCategory, const std::string& subCategory1,
                                            const std::string& subCategory2, const std::string& eventName)
{
    SendDesign(mainCategory, subCategory1, subCategory2, eventName, std::nullopt);
}

void DesignEventHandler_ByteBrew::SendEvent(const std::string& mainCategory, const std::string& subCategory1,
                                            const std::string& subCategory2, const std::string& eventName,
                                            float eventValue)
{
    SendDesign(mainCategory, subCategory1, subCategory2, eventName, eventValue);
}

// ---- funnel steps (their info lines are written in every build) ---------------------

void FunnelEventHandler_GameAnalytics::SendFunnelEvent(EFunnelCategory category, EFunnelAction action,
                                                       const std::string& eventLog)
{
    // The event text sits between category and action: Tutorial, "Step3" and End give
    // "Tutorial:Step3:End". A colon inside the event text would add a level to the id.
    const std::string id =
        engine::compat::format("{0}:{1}:{2}", std::string(CategoryName(category)), eventLog,
                               std::string(ActionName(action)));
    engine::log_sink().info("[Kavendro.AnalyticsV2.Funnel.GameAnalytics.SendFunnelEvent] " + id);
    GA().add_design_event(id);
}

void FunnelEventHandler_ByteBrew::SendFunnelEvent(EFunnelCategory category, EFunnelAction action,
                                                  const std::string& eventLog)
{
    // The same three parts in the same order as for game analytics, so a step can be matched
    // between the two services.
    const std::string category_name(CategoryName(category));
    const std::string action_name(ActionName(action));
    engine::log_sink().info("[Kavendro.AnalyticsV2.Funnel.ByteBrew.SendFunnelEvent] " +
                            engine::compat::format("{0}:{1}:{2}", category_name, eventLog, action_name));
    // The name sent is joined with underscores, while the info line above uses colons:
    // "Tutorial_Step3_End" is logged as "Tutorial:Step3:End". The step is carried by the name
    // alone; no parameters go with it.
    AB().new_custom_event(engine::compat::format("{0}_{1}_{2}", category_name, eventLog, action_name));
}

}  // namespace Kavendro::Analytics
