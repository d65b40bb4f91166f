#include "services/EndpointDbWrite.h"

#include "services/EndpointDbRead.h"

namespace services::endpoints {

DbWrite::DbWrite(engine::FakeTransport& fake, const std::string& base, const std::vector<std::string>& path)
    : Scripted(fake, "PUT", (base.empty() ? "*" : std::string()) + DbRead::node_url(base, path)),
      url_(DbRead::node_url(base, path)) {}

DbWrite DbWrite::play_time(engine::FakeTransport& fake, const std::string& base, const std::string& device_id,
                           const std::string& bundle_key, const std::string& version_key) {
    return {fake, base, {"devices", device_id, bundle_key, "playTime", version_key}};
}

DbWrite DbWrite::test_log(engine::FakeTransport& fake, const std::string& base, const std::string& bundle_key,
                          const std::string& platform, const std::string& version_key) {
    return {fake, base, {"test_log", bundle_key, platform, version_key}};
}

std::vector<std::string> DbWrite::bodies() const {
    std::vector<std::string> out;
    for (const engine::HttpRequest& r : requests()) out.push_back(r.body);
    return out;
}

}  // namespace services::endpoints
