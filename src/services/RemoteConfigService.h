#pragma once
// The remote-configuration stand-in. Tests set the server's values; fetch
// brings them in, activate makes them visible. Scripted calls: "set_defaults",
// "fetch" (a success with payload {"status": "cancelled"} answers Cancelled;
// a failure whose message is "throttled" or "invalid" sets that reason),
// "activate". Completions run
// on the outcome's thread; game code continues on the main thread through
// main_thread().

#include "services/FakeService.h"

#include "engine/system/Clock.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace services {

enum class FetchResult { Completed, Cancelled, Faulted };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error, Invalid };

struct RemoteConfigInfo {
    LastFetchStatus last_fetch_status = LastFetchStatus::Pending;
    FetchFailureReason failure_reason = FetchFailureReason::None;
    engine::Ticks throttled_end_time = 0;
    engine::Ticks fetch_time = 0;
};

struct RemoteConfigValue {
    std::string string_value;
    bool from_remote = false;
};

using ConfigPairs = std::vector<std::pair<std::string, std::string>>;

class RemoteConfigService : public FakeService {
public:
    RemoteConfigService() : FakeService("RemoteConfig") {}

    void set_defaults(ConfigPairs defaults, std::function<void()> done);
    void fetch(double cache_age_seconds, std::function<void(FetchResult)> done);
    void activate(std::function<void(bool changed)> done);
    [[nodiscard]] RemoteConfigInfo info();
    /// The defaults' keys, then the active fetched keys that are not defaults, in service order.
    [[nodiscard]] std::vector<std::string> keys();
    /// Throws std::runtime_error for a key with an injected failure.
    [[nodiscard]] RemoteConfigValue get_value(const std::string& key);

    // Controls.
    void set_server_values(ConfigPairs values);
    void throw_on_get(std::string key, std::string message);
    void reset() override;

private:
    static void put(ConfigPairs& pairs, const std::string& key, const std::string& value);
    static const std::string* find(const ConfigPairs& pairs, const std::string& key);

    ConfigPairs defaults_, server_, fetched_, active_;
    std::map<std::string, std::string> throws_;
    RemoteConfigInfo info_;
};

}  // namespace services
