#include "services/AbConfigService.h"

namespace services {

void AbConfigService::sdk_created(const std::string& object_name) {
    record("sdk_created", CallArgs().add("object", object_name));
    ++sdk_objects_;
}

void AbConfigService::initialize() {
    record("initialize");
    answer("initialize", [this](const Outcome& o) {
        // A failed answer leaves the flag as it was; nothing here sets it back to false.
        if (o.ok()) initialized_ = true;
    });
}

void AbConfigService::remote_configs_updated(std::function<void()> done) {
    record("remote_configs_updated");
    answer("remote_configs_updated", [done = std::move(done)](const Outcome& o) {
        // A failure is silent here, whereas update_remove_config reports it to its caller as
        // false.
        if (o.ok()) done();
    });
}

void AbConfigService::update_remove_config(std::function<void(bool)> done) {
    record("UpdateRemoveConfig");
    answer("UpdateRemoveConfig", [done = std::move(done)](const Outcome& o) {
        // A success whose payload lacks "changed" also gives false, so true needs an explicit
        // {"changed": true}.
        done(o.ok() && o.payload().value("changed", false));
    });
}

std::string AbConfigService::get_remote_config_for_key(const std::string& key, const std::string& fallback) {
    record("get_remote_config_for_key", CallArgs().add("key", key).add("default", fallback));
    std::lock_guard lock(state_mutex_);
    const auto it = configs_.find(key);
    // A key stored with an empty value returns that value, not the fallback.
    return it == configs_.end() ? fallback : it->second;
}

void AbConfigService::set_remote_config(std::string key, std::string value) {
    std::lock_guard lock(state_mutex_);
    configs_[std::move(key)] = std::move(value);
}

void AbConfigService::new_custom_event(const std::string& name, Json params) {
    record("new_custom_event", CallArgs().add("name", name).add("params", std::move(params)));
}

void AbConfigService::track_ad_event(const std::string& type, const std::string& placement) {
    record("track_ad_event", CallArgs().add("type", type).add("placement", placement));
}

void AbConfigService::new_progression_event(const std::string& type, const std::string& world,
                                            const std::string& stage) {
    record("new_progression_event", CallArgs().add("type", type).add("world", world).add("stage", stage));
}

}  // namespace services
