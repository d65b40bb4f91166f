#include "services/EndpointIpInfo.h"

#include "engine/web/UrlEscape.h"

namespace services::endpoints {

namespace {

Json to_json(const IpInfoAnswer& a, bool with_country) {
    Json j = Json::object();
    j["ip"] = a.ip;
    j["city"] = a.city;
    j["region"] = a.region;
    if (with_country) j["country"] = a.country;
    j["loc"] = a.loc;
    j["org"] = a.org;
    j["postal"] = a.postal;
    j["timezone"] = a.timezone;
    return j;
}

}  // namespace

std::string IpInfo::url_for(const std::string& host) { return engine::url_append_path(host, "json"); }

IpInfo::IpInfo(engine::FakeTransport& fake, const std::string& host)
    : Scripted(fake, "GET", host.empty() ? "*/json" : url_for(host)) {}

IpInfo& IpInfo::answers(const IpInfoAnswer& info) { return answers_json(to_json(info, true)); }

IpInfo& IpInfo::answers_country(std::string code) {
    IpInfoAnswer info;
    info.country = std::move(code);
    return answers(info);
}

IpInfo& IpInfo::answers_without_country() { return answers_json(to_json(IpInfoAnswer{}, false)); }

}  // namespace services::endpoints
