#include "services/EndpointChatUploadUrl.h"

#include "engine/web/UrlEscape.h"

namespace services::endpoints {

ChatUploadUrl::ChatUploadUrl(engine::FakeTransport& fake, const ChatSettings& settings)
    : Scripted(fake, "GET", Route::any_when_empty(settings.upload_url_endpoint) + "?filename=*"),
      bearer_(settings.bearer()) {
    route().redact(settings.token);
}

std::string ChatUploadUrl::url_for(const ChatSettings& settings, const std::string& filename, std::int64_t length) {
    return engine::url_with_query(settings.upload_url_endpoint, {{"filename", filename}, {"length", std::to_string(length)}});
}

ChatUploadUrl& ChatUploadUrl::grants(const std::string& upload_url, const std::string& file_id) {
    Json j = Json::object();
    j["ok"] = true;
    j["error"] = "";
    j["upload_url"] = upload_url;
    j["file_id"] = file_id;
    return answers_json(j);
}

ChatUploadUrl& ChatUploadUrl::refuses(const std::string& error) {
    Json j = Json::object();
    j["ok"] = false;
    j["error"] = error;
    j["upload_url"] = "";
    j["file_id"] = "";
    return answers_json(j);
}

}  // namespace services::endpoints
