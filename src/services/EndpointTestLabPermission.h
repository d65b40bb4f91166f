#pragma once
// The test lab's permission check behind the fake transport:
// GET url + "?packageName=<id>&gameVersion=<version>", answered with
// {"allowed", "reason", "currentCount", "targetCount", "playtime", "limitReached"}.

#include "services/EndpointScripted.h"

#include <memory>
#include <string>
#include <vector>

namespace services::endpoints {

class TestLabPermission : public Scripted<TestLabPermission> {
public:
    /// `url` is the permission endpoint the game settled on; empty: any server.
    TestLabPermission(engine::FakeTransport& fake, const std::string& url);
    TestLabPermission(const std::shared_ptr<engine::FakeTransport>& fake, const std::string& url)
        : TestLabPermission(*fake, url) {}

    [[nodiscard]] static std::string url_for(const std::string& url, const std::string& package_name,
                                             const std::string& game_version);

    TestLabPermission& allows(const std::string& reason = "collecting", int current = 0, int target = 1);
    /// Refused because the data collection is complete.
    TestLabPermission& refuses(const std::string& reason = "limit reached", int current = 1, int target = 1);

    [[nodiscard]] std::vector<std::string> package_names() const { return query_values("packageName"); }
    [[nodiscard]] std::vector<std::string> game_versions() const { return query_values("gameVersion"); }

private:
    TestLabPermission& answer(bool allowed, const std::string& reason, int current, int target);
};

}  // namespace services::endpoints
