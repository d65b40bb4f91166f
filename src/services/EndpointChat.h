#pragma once
// The chat service's endpoints together, from one set of settings:
//
//   endpoints::Chat chat(fake, settings);
//   chat.message().posts("1700000000.000100");
//   chat.upload_url().grants(upload_address, "F1");
//   chat.upload(upload_address).accepts();
//   chat.complete().completes("F1", "shot.png");

#include "services/EndpointChatComplete.h"
#include "services/EndpointChatMessage.h"
#include "services/EndpointChatSettings.h"
#include "services/EndpointChatUpload.h"
#include "services/EndpointChatUploadUrl.h"

#include <memory>
#include <string>

namespace services::endpoints {

class Chat {
public:
    Chat(engine::FakeTransport& fake, ChatSettings settings);
    Chat(const std::shared_ptr<engine::FakeTransport>& fake, ChatSettings settings) : Chat(*fake, std::move(settings)) {}

    [[nodiscard]] ChatMessage& message() { return message_; }
    [[nodiscard]] ChatUploadUrl& upload_url() { return upload_url_; }
    [[nodiscard]] ChatComplete& complete() { return complete_; }
    /// The upload route of one granted address; its outcomes stay with the fake.
    [[nodiscard]] ChatUpload upload(const std::string& upload_address) const;
    [[nodiscard]] const ChatSettings& settings() const { return settings_; }

private:
    engine::FakeTransport* fake_;
    ChatSettings settings_;
    ChatMessage message_;
    ChatUploadUrl upload_url_;
    ChatComplete complete_;
};

}  // namespace services::endpoints
