/*
 * Declares a typed event parameter and a service that takes lists of them and just records them.
 */
#pragma once
// The app-services analytics: a recorder ("log_event", "set_user_property").

#include "services/FakeService.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace services {

struct AnalyticsParam {
    std::string name;
    // std::string comes first, so a default-built parameter holds an empty string.
    std::variant<std::string, std::int64_t, double> value;
};

class AnalyticsService : public FakeService {
public:
    AnalyticsService() : FakeService("Analytics") {}
    void log_event(const std::string& name, const std::vector<AnalyticsParam>& params = {});
    void set_user_property(const std::string& name, const std::string& value);
};

}  // namespace services
