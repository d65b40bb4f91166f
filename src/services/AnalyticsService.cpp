/*
 * Turns analytics calls into recorded entries; nothing is answered.
 */
#include "services/AnalyticsService.h"

namespace services {

// Values keep their type: an integer 3 stays a number. A repeated parameter name keeps the last
// value.
void AnalyticsService::log_event(const std::string& name, const std::vector<AnalyticsParam>& params) {
    Json p = Json::object();
    for (const AnalyticsParam& param : params)
        std::visit([&](const auto& v) { p[param.name] = v; }, param.value);
    record("log_event", CallArgs().add("name", name).add("params", std::move(p)));
}

void AnalyticsService::set_user_property(const std::string& name, const std::string& value) {
    record("set_user_property", CallArgs().add("name", name).add("value", value));
}

}  // namespace services
