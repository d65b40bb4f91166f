#pragma once
// The team chat service that developer builds' error reports would go to:
// the bearer token and the three endpoints (messages, upload addresses,
// upload completion). The token is a secret: it is only ever put in the
// authorisation header, never logged or shown. All empty in the shipped
// content.

#include <memory>
#include <string>

namespace Kavendro::Core {

class ChatReportSettings {
public:
    static constexpr const char* RESOURCE_PATH = "Kavendro/ChatReportSettings";
    static constexpr const char* PLATFORM_TYPE = "Android";

    std::string _token;
    std::string _messageUrl;
    std::string _uploadUrlEndpoint;
    std::string _completeUrl;

    /// The asset, loaded once per runtime; empty settings when it is missing.
    [[nodiscard]] static const ChatReportSettings& Instance();
};

}  // namespace Kavendro::Core
