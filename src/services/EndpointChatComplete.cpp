#include "services/EndpointChatComplete.h"

namespace services::endpoints {

ChatComplete::ChatComplete(engine::FakeTransport& fake, const ChatSettings& settings)
    : Scripted(fake, "POST", Route::any_when_empty(settings.complete_url)), bearer_(settings.bearer()) {
    route().redact(settings.token);
}

ChatComplete& ChatComplete::completes(const std::string& file_id, const std::string& name, std::int64_t size) {
    Json file = Json::object();
    file["id"] = file_id;
    file["name"] = name;
    file["title"] = name;
    file["mimetype"] = "image/png";
    file["size"] = size;
    Json j = Json::object();
    j["ok"] = true;
    j["error"] = "";
    j["file"] = std::move(file);
    return answers_json(j);
}

ChatComplete& ChatComplete::refuses(const std::string& error) {
    Json j = Json::object();
    j["ok"] = false;
    j["error"] = error;
    return answers_json(j);
}

}  // namespace services::endpoints
