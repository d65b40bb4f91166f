#include "services/EndpointUserStatus.h"

#include "engine/web/UrlEscape.h"

namespace services::endpoints {

namespace {

std::string lookup_address(const UserStatusEndpoint& w) {
    std::string base = w.base;
    if (!base.empty() && base.back() != '/') base.push_back('/');
    return base + w.ai + "v" + std::to_string(w.version);
}

}  // namespace

UserStatus::UserStatus(engine::FakeTransport& fake, UserStatusEndpoint where)
    : Scripted(fake, "GET",
               (where.base.empty() ? "*" : std::string()) + lookup_address(where) + "?user_id=*"),
      where_(std::move(where)) {}

std::string UserStatus::url_for(std::string_view user_id) const {
    return engine::url_with_query(lookup_address(where_), {{"user_id", std::string(user_id)}});
}

Json UserStatus::envelope(int code, Json data) const {
    Json body = Json::object();
    body["code"] = code;
    body["message"] = code == 200 ? "OK" : "Refused";
    body["error_msg"] = "";
    body["detail"] = "";
    if (!data.is_null()) body["data"] = std::move(data);
    return body;
}

UserStatus& UserStatus::answers_flag(bool blocked) { return answers_code(200, blocked); }

UserStatus& UserStatus::answers_code(int code, bool blocked, long http_status) {
    Json data = Json::object();
    data[where_.flag_key] = blocked;
    return responds(http_status, envelope(code, std::move(data)).dump());
}

UserStatus& UserStatus::answers_without_key() { return answers_json(envelope(200, Json::object())); }

UserStatus& UserStatus::answers_without_data() { return answers_json(envelope(200, nullptr)); }

}  // namespace services::endpoints
