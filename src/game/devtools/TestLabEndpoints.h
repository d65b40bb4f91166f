#pragma once
// The test lab's two endpoints, a settings asset ("Kavendro/TestLabEndpoints"):
// the default permission check (used when the remote key TESTLAB_CHECK_URL is
// absent or empty) and the metrics collection that reports are posted to.
// Empty in the shipped content, so nothing leaves the machine: a permission
// check without an address fails at once and counts as a refusal.

#include <string>

namespace Kavendro::DevTools {

class TestLabEndpoints {
public:
    static constexpr const char* RESOURCE_PATH = "Kavendro/TestLabEndpoints";

    std::string _permissionUrl;
    std::string _metricsUrl;

    /// The asset of the current runtime; empty settings when the content has none.
    [[nodiscard]] static const TestLabEndpoints& Instance();
};

}  // namespace Kavendro::DevTools
