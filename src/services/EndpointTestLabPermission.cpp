#include "services/EndpointTestLabPermission.h"

#include "engine/web/UrlEscape.h"

namespace services::endpoints {

TestLabPermission::TestLabPermission(engine::FakeTransport& fake, const std::string& url)
    : Scripted(fake, "GET", Route::any_when_empty(url) + "?packageName=*&gameVersion=*") {}

std::string TestLabPermission::url_for(const std::string& url, const std::string& package_name,
                                       const std::string& game_version) {
    return engine::url_with_query(url, {{"packageName", package_name}, {"gameVersion", game_version}});
}

TestLabPermission& TestLabPermission::answer(bool allowed, const std::string& reason, int current, int target) {
    Json j = Json::object();
    j["allowed"] = allowed;
    j["reason"] = reason;
    j["currentCount"] = current;
    j["targetCount"] = target;
    j["playtime"] = 0;
    j["limitReached"] = !allowed && current >= target;
    return answers_json(j);
}

TestLabPermission& TestLabPermission::allows(const std::string& reason, int current, int target) {
    return answer(true, reason, current, target);
}

TestLabPermission& TestLabPermission::refuses(const std::string& reason, int current, int target) {
    return answer(false, reason, current, target);
}

}  // namespace services::endpoints
