#pragma once
// The install-attribution stand-in. Calls made before start() are accepted
// and recorded with "started": false. The app token and the app secret are
// recorded as "<redacted>" and never appear anywhere in the call log.
// Scripted call: "get_google_ad_id" (payload {"id": text}).

#include "services/FakeService.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace services {

struct AttributionData {
    std::optional<std::string> network;
    std::optional<std::string> campaign;
};

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Info, Error, Suppress };

struct AttributionConfig {
    std::string app_token;  ///< a setting, never a literal
    AttributionEnvironment environment = AttributionEnvironment::Production;
    AttributionLogLevel log_level = AttributionLogLevel::Suppress;
    bool allow_suppress_log_level = true;
    bool send_in_background = true;
    bool event_buffering = false;
    bool launch_deferred_deep_link = false;
    std::function<void(const AttributionData&)> on_attribution_changed;
};

class AttributionService : public FakeService {
public:
    AttributionService();

    void configure(AttributionConfig config);
    void add_session_parameter(const std::string& key, const std::string& value);
    void set_app_secret(std::int64_t id, std::int64_t p1, std::int64_t p2, std::int64_t p3, std::int64_t p4);
    void start();
    [[nodiscard]] bool started() const { return started_; }
    [[nodiscard]] std::string get_adid();
    void get_google_ad_id(std::function<void(std::string)> done);
    void track_event(const std::string& token, Json callback_params, std::optional<double> revenue = std::nullopt,
                     std::optional<std::string> currency = std::nullopt);
    void track_ad_revenue(const std::string& source, double revenue, const std::string& currency,
                          const std::string& network, const std::string& unit, const std::string& placement);

    // Controls.
    void set_adid(std::string adid) { adid_ = std::move(adid); }
    /// Raises the configured attribution-changed handler (main thread).
    void fire_attribution_changed(const AttributionData& data);

private:
    AttributionConfig config_;
    bool started_ = false;
    std::string adid_;
};

}  // namespace services
