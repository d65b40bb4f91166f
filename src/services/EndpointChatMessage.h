#pragma once
// The chat service's message endpoint behind the fake transport: a POST of a
// message (or a thread reply), answered with {"ok", "error", "warning", "ts"}.

#include "services/EndpointChatSettings.h"
#include "services/EndpointScripted.h"

#include <memory>
#include <string>
#include <vector>

namespace services::endpoints {

class ChatMessage : public Scripted<ChatMessage> {
public:
    ChatMessage(engine::FakeTransport& fake, const ChatSettings& settings);
    ChatMessage(const std::shared_ptr<engine::FakeTransport>& fake, const ChatSettings& settings)
        : ChatMessage(*fake, settings) {}

    /// "ok" true with the message's thread id `ts`.
    ChatMessage& posts(const std::string& ts);
    /// "ok" false with this error.
    ChatMessage& refuses(const std::string& error);

    /// Each posted message, parsed (token redacted); null for a body that is not JSON.
    [[nodiscard]] std::vector<Json> messages() const { return json_bodies(); }
    /// Every request so far carried "Authorization: Bearer <token>".
    [[nodiscard]] bool authorised() const { return route().every_request_has("Authorization", bearer_); }

private:
    std::string bearer_;
};

}  // namespace services::endpoints
