#include "services/EndpointChatMessage.h"

namespace services::endpoints {

ChatMessage::ChatMessage(engine::FakeTransport& fake, const ChatSettings& settings)
    : Scripted(fake, "POST", Route::any_when_empty(settings.message_url)), bearer_(settings.bearer()) {
    route().redact(settings.token);
}

ChatMessage& ChatMessage::posts(const std::string& ts) {
    Json j = Json::object();
    j["ok"] = true;
    j["error"] = "";
    j["warning"] = "";
    j["ts"] = ts;
    return answers_json(j);
}

ChatMessage& ChatMessage::refuses(const std::string& error) {
    Json j = Json::object();
    j["ok"] = false;
    j["error"] = error;
    j["warning"] = "";
    j["ts"] = "";
    return answers_json(j);
}

}  // namespace services::endpoints
