/*
 * Turns analytics calls into entries of the inherited call log, so a test can check what was sent
 * and in what order. Optional arguments get a key in the entry only when the caller supplied them.
 * Beyond the log, the code keeps just an initialized flag and the first custom dimension, both
 * guarded by one mutex. No call here depends on initialize() having run first.
 */
#include "services/GameAnalyticsService.h"

namespace services {

void GameAnalyticsService::configure_build(const std::string& build) {
    record("configure_build", CallArgs().add("build", build));
}

void GameAnalyticsService::initialize() {
    // Logged before the lock is taken, so the mutex covers only the flag. A second call adds
    // another entry and leaves the flag true.
    record("initialize");
    std::lock_guard lock(mutex_);
    initialized_ = true;
}

bool GameAnalyticsService::initialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void GameAnalyticsService::subscribe_ad_revenue() { record("subscribe_ad_revenue"); }

void GameAnalyticsService::set_custom_dimension01(const std::string& value) {
    record("set_custom_dimension01", CallArgs().add("value", value));
    std::lock_guard lock(mutex_);
    dimension01_ = value;
}

std::string GameAnalyticsService::custom_dimension01() const {
    // The copy is made under the lock, so the caller's string is unaffected by a later
    // set_custom_dimension01().
    std::lock_guard lock(mutex_);
    return dimension01_;
}

void GameAnalyticsService::pause_timer(const std::string& name) { record("pause_timer", CallArgs().add("name", name)); }
void GameAnalyticsService::resume_timer(const std::string& name) { record("resume_timer", CallArgs().add("name", name)); }

void GameAnalyticsService::add_design_event(const std::string& event_id, std::optional<double> value) {
    CallArgs args;
    args.add("event", event_id);
    // Tests presence, not the number: a value of 0.0 is logged as 0, while nullopt leaves the
    // "value" key out.
    if (value) args.add("value", *value);
    record("add_design_event", std::move(args));
}

void GameAnalyticsService::add_progression_event(const std::string& status, const std::string& progression01,
                                                 const std::string& progression02,
                                                 const std::string& progression03, std::optional<int> score) {
    CallArgs args;
    args.add("status", status).add("progression01", progression01);
    // The levels are tested separately, so an empty second level does not suppress a third.
    // "Start" with just "world1" logs two keys, status and progression01.
    if (!progression02.empty()) args.add("progression02", progression02);
    if (!progression03.empty()) args.add("progression03", progression03);
    if (score) args.add("score", *score);
    record("add_progression_event", std::move(args));
}

void GameAnalyticsService::add_resource_event(const std::string& flow, const std::string& currency, double amount,
                                              const std::string& item_type, const std::string& item_id) {
    record("add_resource_event", CallArgs()
                                     .add("flow", flow)
                                     .add("currency", currency)
                                     .add("amount", amount)
                                     .add("item_type", item_type)
                                     .add("item_id", item_id));
}

void GameAnalyticsService::start_timer(const std::string& name) { record("start_timer", CallArgs().add("name", name)); }

long long GameAnalyticsService::stop_timer(const std::string& name) {
    record("stop_timer", CallArgs().add("name", name));
    // No start time is kept, so the result does not depend on start_timer(), pause_timer() or
    // resume_timer().
    return 0;
}

void GameAnalyticsService::add_ad_event(const std::string& action, const std::string& type, const std::string& sdk,
                                        const std::string& placement, std::optional<int> reason,
                                        std::optional<long long> duration) {
    CallArgs args;
    args.add("action", action).add("type", type).add("sdk", sdk).add("placement", placement);
    if (reason) args.add("reason", *reason);
    // long long and std::int64_t can be distinct types of the same width, so the cast fixes which
    // one is passed to add().
    if (duration) args.add("duration", static_cast<std::int64_t>(*duration));
    record("add_ad_event", std::move(args));
}

}  // namespace services
