#include "game/analytics/FirebaseHelper.h"

#include <cstdint>

#include "app/App.h"
#include "game/analytics/AnalyticsSender.h"
#include "services/AnalyticsService.h"
#include "services/ServiceHub.h"

namespace Kavendro::Analytics {

void FirebaseHelper::LogEvent(const std::string& eventName, const EventParameters& parameters)
{
    if (!Core::App::IsInitedFirebase()) {
        return;
    }
    std::vector<services::AnalyticsParam> list;
    for (const auto& [name, value] : parameters) {
        if (!value.has_value()) {
            continue;
        }
        if (const auto* text = std::any_cast<std::string>(&value)) {
            list.push_back({name, *text});
        } else if (const auto* i32 = std::any_cast<std::int32_t>(&value)) {
            list.push_back({name, static_cast<std::int64_t>(*i32)});
        } else if (const auto* i64 = std::any_cast<std::int64_t>(&value)) {
            list.push_back({name, *i64});
        } else if (const auto* d = std::any_cast<double>(&value)) {
            list.push_back({name, *d});
        } else if (const auto* f = std::any_cast<float>(&value)) {
            list.push_back({name, static_cast<double>(*f)});
        }
    }
    AnalyticsSender::TryAppendUserPropertiesToFBParam(&list);
    services::ServiceHub::Current().analytics->log_event(eventName, list);
}

}  // namespace Kavendro::Analytics
