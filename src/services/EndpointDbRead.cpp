#include "services/EndpointDbRead.h"

#include "engine/web/UrlEscape.h"

namespace services::endpoints {

std::string DbRead::node_url(const std::string& base, const std::vector<std::string>& path) {
    std::string out = base;
    for (const std::string& segment : path) out = engine::url_append_path(out, segment);
    return out + ".json";
}

DbRead::DbRead(engine::FakeTransport& fake, const std::string& base, const std::vector<std::string>& path)
    : Scripted(fake, "GET", (base.empty() ? "*" : std::string()) + node_url(base, path)), url_(node_url(base, path)) {}

DbRead DbRead::versions(engine::FakeTransport& fake, const std::string& base) { return {fake, base, {"versions"}}; }

DbRead DbRead::sheet(engine::FakeTransport& fake, const std::string& base, const std::string& name) {
    return {fake, base, {name, "data"}};
}

DbRead DbRead::display_name(engine::FakeTransport& fake, const std::string& base, const std::string& device_id,
                            const std::string& bundle_key) {
    return {fake, base, {"devices", device_id, bundle_key, "displayName"}};
}

}  // namespace services::endpoints
