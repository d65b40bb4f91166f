#include "services/EndpointChat.h"

namespace services::endpoints {

Chat::Chat(engine::FakeTransport& fake, ChatSettings settings)
    : fake_(&fake),
      settings_(std::move(settings)),
      message_(fake, settings_),
      upload_url_(fake, settings_),
      complete_(fake, settings_) {}

ChatUpload Chat::upload(const std::string& upload_address) const { return {*fake_, upload_address, settings_.token}; }

}  // namespace services::endpoints
