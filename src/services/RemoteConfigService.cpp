/*
 * Moves configuration through stages: server values are copied to the fetched set by fetch(), and
 * from there to the active set by activate(). Lookups prefer active values and fall back to
 * defaults. The stages share state_mutex_, because scripted answers may arrive on a worker thread.
 * Callbacks run after the lock is released, so they can call back into the service.
 */
#include "services/RemoteConfigService.h"

#include "engine/Runtime.h"

#include <stdexcept>

namespace services {

void RemoteConfigService::put(ConfigPairs& pairs, const std::string& key, const std::string& value) {
    // A linear search keeps keys unique and in first-insertion order; a repeated key overwrites
    // its value where it stands.
    for (auto& [k, v] : pairs) {
        if (k == key) {
            v = value;
            return;
        }
    }
    pairs.emplace_back(key, value);
}

const std::string* RemoteConfigService::find(const ConfigPairs& pairs, const std::string& key) {
    for (const auto& [k, v] : pairs)
        if (k == key) return &v;
    return nullptr;
}

void RemoteConfigService::set_defaults(ConfigPairs defaults, std::function<void()> done) {
    Json keys = Json::array();
    for (const auto& [k, v] : defaults) keys.push_back(k);
    record("set_defaults", CallArgs().add("keys", keys));
    {
        std::lock_guard lock(state_mutex_);
        // Merges into the existing defaults: keys absent from the new list keep their old values.
        for (const auto& [k, v] : defaults) put(defaults_, k, v);
    }
    answer("set_defaults", [done = std::move(done)](const Outcome&) { done(); });
}

void RemoteConfigService::fetch(double cache_age_seconds, std::function<void(FetchResult)> done) {
    record("fetch", CallArgs().add("cache_age", cache_age_seconds));
    // Looked up during the call itself, because the answer may run later on another thread.
    const engine::Clock* clock = &engine::sim_clock();
    answer("fetch", [this, clock, done = std::move(done)](const Outcome& o) {
        FetchResult result = FetchResult::Completed;
        {
            std::lock_guard lock(state_mutex_);
            info_.fetch_time = clock->utc_now();
            // A cancelled fetch is scripted as a success whose payload has status "cancelled", so
            // it must be tested before the plain success branch.
            if (o.ok() && o.payload().value("status", std::string()) == "cancelled") {
                result = FetchResult::Cancelled;
                info_.last_fetch_status = LastFetchStatus::Failure;
                info_.failure_reason = FetchFailureReason::Error;
            } else if (o.ok()) {
                // Active values stay as they were until activate() runs.
                fetched_ = server_;
                info_.last_fetch_status = LastFetchStatus::Success;
                info_.failure_reason = FetchFailureReason::None;
            } else {
                result = FetchResult::Faulted;
                info_.last_fetch_status = LastFetchStatus::Failure;
                const std::string& reason = o.message();
                info_.failure_reason = reason == "throttled" ? FetchFailureReason::Throttled
                                       : reason == "invalid" ? FetchFailureReason::Invalid
                                                             : FetchFailureReason::Error;
                // The end time is 3600 seconds, one hour, after this answer. Other results leave
                // an earlier end time in place.
                if (info_.failure_reason == FetchFailureReason::Throttled)
                    info_.throttled_end_time = clock->utc_now() + 3600 * engine::kTicksPerSecond;
            }
        }
        done(result);
    });
}

void RemoteConfigService::activate(std::function<void(bool)> done) {
    record("activate");
    answer("activate", [this, done = std::move(done)](const Outcome& o) {
        bool changed = false;
        if (o.ok()) {
            std::lock_guard lock(state_mutex_);
            // Compared before the copy, since afterwards the two sets would be equal. A second
            // activation without a new fetch reports false, as does a failed one.
            changed = active_ != fetched_;
            active_ = fetched_;
        }
        done(changed);
    });
}

RemoteConfigInfo RemoteConfigService::info() {
    std::lock_guard lock(state_mutex_);
    return info_;
}

std::vector<std::string> RemoteConfigService::keys() {
    std::lock_guard lock(state_mutex_);
    std::vector<std::string> out;
    for (const auto& [k, v] : defaults_) out.push_back(k);
    // Defaults come first, then active keys that have no default, so a key in both sets is listed
    // once.
    for (const auto& [k, v] : active_)
        if (find(defaults_, k) == nullptr) out.push_back(k);
    return out;
}

RemoteConfigValue RemoteConfigService::get_value(const std::string& key) {
    record("get_value", CallArgs().add("key", key));
    std::lock_guard lock(state_mutex_);
    // A scripted throw wins over stored values, and the call is already logged by then. The lock
    // guard releases the mutex as the exception leaves.
    if (auto it = throws_.find(key); it != throws_.end()) throw std::runtime_error(it->second);
    if (const std::string* v = find(active_, key)) return {*v, true};
    if (const std::string* v = find(defaults_, key)) return {*v, false};
    return {};
}

void RemoteConfigService::set_server_values(ConfigPairs values) {
    std::lock_guard lock(state_mutex_);
    // Replaces the whole set, so keys missing from the new values disappear at the next successful
    // fetch and activation.
    server_ = std::move(values);
}

void RemoteConfigService::throw_on_get(std::string key, std::string message) {
    std::lock_guard lock(state_mutex_);
    throws_[std::move(key)] = std::move(message);
}

void RemoteConfigService::reset() {
    FakeService::reset();
    std::lock_guard lock(state_mutex_);
    defaults_.clear();
    server_.clear();
    fetched_.clear();
    active_.clear();
    throws_.clear();
    info_ = {};
}

}  // namespace services
