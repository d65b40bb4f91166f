#pragma once
// Where developer builds report their testers: the tester database's base
// address and the registration web app's address, each kept as base64 of its
// UTF-8 text and decoded when a request is built. The tester database
// defaults to the build's tester-database setting; the web app has no
// default. Both are empty in the shipped content, so nothing leaves the
// machine.

#include <memory>
#include <string>

namespace Kavendro::Core {

class DevTesterSettings {
public:
    static constexpr const char* RESOURCE_PATH = "Kavendro/DevTesterSettings";

    DevTesterSettings();

    /// base64 of the tester database's base address (no trailing "/").
    std::string _testerDatabase;
    /// base64 of the registration web app's address.
    std::string _webApp;

    /// The asset, loaded once per runtime; the defaults when it is missing.
    [[nodiscard]] static const DevTesterSettings& Instance();

    /// A setting's text: the decoded base64, empty when it does not decode.
    [[nodiscard]] static std::string GetUrl(const std::string& base64);

    [[nodiscard]] std::string TesterDatabase() const { return GetUrl(_testerDatabase); }
    [[nodiscard]] std::string WebApp() const { return GetUrl(_webApp); }
};

}  // namespace Kavendro::Core
