#pragma once
// The chat service's upload-completion endpoint behind the fake transport: a
// POST of {"files": [{"id", "title"}], "initial_comment", "thread_ts",
// "channels", "channel_id"}, answered with {"ok", "error", "file": {...}}.

#include "services/EndpointChatSettings.h"
#include "services/EndpointScripted.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace services::endpoints {

class ChatComplete : public Scripted<ChatComplete> {
public:
    ChatComplete(engine::FakeTransport& fake, const ChatSettings& settings);
    ChatComplete(const std::shared_ptr<engine::FakeTransport>& fake, const ChatSettings& settings)
        : ChatComplete(*fake, settings) {}

    /// "ok" true with the finished file.
    ChatComplete& completes(const std::string& file_id, const std::string& name, std::int64_t size = 0);
    ChatComplete& refuses(const std::string& error);

    /// Each completion request, parsed (token redacted); null for a body that is not JSON.
    [[nodiscard]] std::vector<Json> completions() const { return json_bodies(); }
    [[nodiscard]] bool authorised() const { return route().every_request_has("Authorization", bearer_); }

private:
    std::string bearer_;
};

}  // namespace services::endpoints
