/*
 * Records the attribution calls and keeps the configuration, whose handler
 * fire_attribution_changed calls. Events and ad revenue are accepted before start() too; their
 * "started" field tells which side of it they fell on. The advertising id is answered by script,
 * while get_adid returns its stored value at once.
 */
#include "services/AttributionService.h"

#include <string>

namespace services {

namespace {

// An absent value becomes an explicit null, so its key is still in the entry and it differs from
// an empty string.
Json optional_json(const std::optional<std::string>& v) { return v ? Json(*v) : Json(nullptr); }

}  // namespace

AttributionService::AttributionService() : FakeService("Attribution") {}

void AttributionService::configure(AttributionConfig config) {
    // Read before the move below, which leaves config.app_token unspecified, and before the
    // record, so the token is already known as a secret by then. The entry reads config_ rather
    // than config because of the same move.
    call_log().add_secret(config.app_token);
    config_ = std::move(config);
    record("configure", CallArgs()
                            .secret("app_token")
                            .add("environment", config_.environment == AttributionEnvironment::Sandbox ? "sandbox"
                                                                                                        : "production")
                            .add("log_level", static_cast<int>(config_.log_level))
                            .add("allow_suppress", config_.allow_suppress_log_level)
                            .add("send_in_background", config_.send_in_background)
                            .add("event_buffering", config_.event_buffering)
                            .add("deferred_deep_link", config_.launch_deferred_deep_link)
                            .add("has_attribution_handler", static_cast<bool>(config_.on_attribution_changed)));
}

void AttributionService::add_session_parameter(const std::string& key, const std::string& value) {
    record("add_session_parameter", CallArgs().add("key", key).add("value", value));
}

// The arguments are neither stored nor recorded; the entry shows just that the call came.
void AttributionService::set_app_secret(std::int64_t id, std::int64_t p1, std::int64_t p2, std::int64_t p3,
                                        std::int64_t p4) {
    // The parts are short numbers, so they are not registered for scrubbing:
    // that would blank every matching digit run in the log.
    record("set_app_secret", CallArgs().secret("secret"));
}

void AttributionService::start() {
    started_ = true;
    record("start");
}

std::string AttributionService::get_adid() {
    record("get_adid");
    return adid_;
}

void AttributionService::get_google_ad_id(std::function<void(std::string)> done) {
    record("get_google_ad_id");
    answer("get_google_ad_id", [done = std::move(done)](const Outcome& o) {
        // A failure and a payload without "id" both give an empty string, so the caller hears back
        // on either outcome but cannot tell the two apart.
        done(o.ok() ? o.payload().value("id", std::string()) : std::string());
    });
}

void AttributionService::track_event(const std::string& token, Json callback_params, std::optional<double> revenue,
                                     std::optional<std::string> currency) {
    // Revenue and currency are recorded as given, without checking that they come together: 0.99
    // with no currency is entered as 0.99 and null.
    record("track_event", CallArgs()
                              .add("token", token)
                              .add("callback_params", std::move(callback_params))
                              .add("revenue", revenue ? Json(*revenue) : Json(nullptr))
                              .add("currency", optional_json(currency))
                              .add("started", started_));
}

void AttributionService::track_ad_revenue(const std::string& source, double revenue, const std::string& currency,
                                          const std::string& network, const std::string& unit,
                                          const std::string& placement) {
    record("track_ad_revenue", CallArgs()
                                   .add("source", source)
                                   .add("revenue", revenue)
                                   .add("currency", currency)
                                   .add("network", network)
                                   .add("unit", unit)
                                   .add("placement", placement)
                                   .add("started", started_));
}

void AttributionService::fire_attribution_changed(const AttributionData& data) {
    // Recorded even when no handler is configured, and before the handler runs, so calls made from
    // the handler come later in the log.
    record("attribution_changed",
           CallArgs().add("network", optional_json(data.network)).add("campaign", optional_json(data.campaign)));
    if (config_.on_attribution_changed) config_.on_attribution_changed(data);
}

}  // namespace services
