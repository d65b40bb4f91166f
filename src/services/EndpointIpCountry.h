#pragma once
// The plain-text country lookup behind the fake transport: GET host +
// "/country", whose body is the two-letter code (the background device
// information asks it from a worker thread).

#include "services/EndpointScripted.h"

#include <memory>
#include <string>

namespace services::endpoints {

class IpCountry : public Scripted<IpCountry> {
public:
    /// `host` is the lookup setting; empty: any server.
    IpCountry(engine::FakeTransport& fake, const std::string& host);
    IpCountry(const std::shared_ptr<engine::FakeTransport>& fake, const std::string& host) : IpCountry(*fake, host) {}

    /// host + "/country", with exactly one slash.
    [[nodiscard]] static std::string url_for(const std::string& host);

    /// A 200 whose body is `code` byte for byte (a trailing line break included, when given).
    IpCountry& answers_country(std::string code) { return answers_text(std::move(code)); }
    /// A 200 with an empty body.
    IpCountry& answers_empty() { return answers_text(std::string()); }
};

}  // namespace services::endpoints
