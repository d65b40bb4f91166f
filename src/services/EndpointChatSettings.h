#pragma once
// The chat service's settings as the error reporter reads them. The token is
// a secret: the chat endpoint helpers show it as "<redacted>" in every
// request they hand back.

#include <string>

namespace services::endpoints {

struct ChatSettings {
    std::string token;
    std::string message_url;
    std::string upload_url_endpoint;
    std::string complete_url;

    [[nodiscard]] std::string bearer() const { return "Bearer " + token; }
};

}  // namespace services::endpoints
