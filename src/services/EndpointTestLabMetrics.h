#pragma once
// The test lab's metrics collection behind the fake transport: a POST of one
// JSON report, answered 200 or an error.

#include "services/EndpointScripted.h"

#include <memory>
#include <string>
#include <vector>

namespace services::endpoints {

class TestLabMetrics : public Scripted<TestLabMetrics> {
public:
    /// `url` is the metrics setting; empty: any POST at all, so give one when other POST routes share the fake.
    TestLabMetrics(engine::FakeTransport& fake, const std::string& url);
    TestLabMetrics(const std::shared_ptr<engine::FakeTransport>& fake, const std::string& url)
        : TestLabMetrics(*fake, url) {}

    TestLabMetrics& accepts(std::string reply = "{}") { return responds(200, std::move(reply)); }

    /// Each posted report, parsed; null for a body that is not JSON.
    [[nodiscard]] std::vector<Json> reports() const { return json_bodies(); }
};

}  // namespace services::endpoints
