#pragma once
// The IP-geolocation lookup behind the fake transport: GET host + "/json",
// answered with {ip, city, region, country, loc, org, postal, timezone}, all texts.

#include "services/EndpointScripted.h"

#include <memory>
#include <string>

namespace services::endpoints {

/// One geolocation answer; the defaults are documentation-range placeholders.
struct IpInfoAnswer {
    std::string ip = "192.0.2.10";
    std::string city = "Testville";
    std::string region = "Test Region";
    std::string country;
    std::string loc = "0.0000,0.0000";
    std::string org = "AS64496 Example Network";
    std::string postal = "00000";
    std::string timezone = "UTC";
};

class IpInfo : public Scripted<IpInfo> {
public:
    /// `host` is the lookup setting; empty: any server.
    IpInfo(engine::FakeTransport& fake, const std::string& host);
    IpInfo(const std::shared_ptr<engine::FakeTransport>& fake, const std::string& host) : IpInfo(*fake, host) {}

    /// The address the game asks: host + "/json", with exactly one slash.
    [[nodiscard]] static std::string url_for(const std::string& host);

    IpInfo& answers(const IpInfoAnswer& info);
    /// The placeholder answer with this country code (empty included).
    IpInfo& answers_country(std::string code);
    /// Every member but "country".
    IpInfo& answers_without_country();
};

}  // namespace services::endpoints
