#pragma once
// The A/B configuration stand-in. The app brings it up by creating its
// object from the template "ByteBrew"; the template's AbConfigSdk component
// reports here ("sdk_created"). initialize() answers through the
// "initialize" script; is_initialized() turns true when that answer
// succeeds (after its delay, or never). Config updates answer through
// "remote_configs_updated" (the refresh of the remote values, read back by
// get_remote_config_for_key) and "UpdateRemoveConfig" (payload {"changed":
// bool}: a whole overlay in one answer, for callers below the game); a long
// delay models an answer after the caller's budget.

#include "services/FakeService.h"

#include <atomic>
#include <functional>
#include <map>
#include <string>

namespace services {

class AbConfigService : public FakeService {
public:
    AbConfigService() : FakeService("AbConfig") {}

    /// Called by the component when its object comes to life.
    void sdk_created(const std::string& object_name);
    [[nodiscard]] int sdk_objects() const { return sdk_objects_.load(); }

    void initialize();
    [[nodiscard]] bool is_initialized() const { return initialized_.load(); }
    void remote_configs_updated(std::function<void()> done);
    void update_remove_config(std::function<void(bool changed)> done);
    [[nodiscard]] std::string get_remote_config_for_key(const std::string& key, const std::string& fallback);

    void new_custom_event(const std::string& name, Json params = Json::object());
    void track_ad_event(const std::string& type, const std::string& placement);
    void new_progression_event(const std::string& type, const std::string& world, const std::string& stage);

    // Controls.
    void set_remote_config(std::string key, std::string value);

private:
    std::atomic<bool> initialized_{false};
    std::atomic<int> sdk_objects_{0};
    std::map<std::string, std::string> configs_;
};

}  // namespace services
