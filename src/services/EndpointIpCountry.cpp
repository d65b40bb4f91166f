#include "services/EndpointIpCountry.h"

#include "engine/web/UrlEscape.h"

namespace services::endpoints {

std::string IpCountry::url_for(const std::string& host) { return engine::url_append_path(host, "country"); }

IpCountry::IpCountry(engine::FakeTransport& fake, const std::string& host)
    : Scripted(fake, "GET", host.empty() ? "*/country" : url_for(host)) {}

}  // namespace services::endpoints
