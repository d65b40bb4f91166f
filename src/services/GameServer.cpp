/*
 * Builds the status address, its route pattern and the JSON answers from four values fixed at
 * construction, then hands an outcome to the transport under that pattern.
 */
#include "services/GameServer.h"

#include "engine/web/FakeTransport.h"
#include "services/Outcome.h"

namespace services {

GameServer::GameServer(std::string base, std::string app_id, int version, std::string blocked_key)
    : base_(std::move(base)), app_id_(std::move(app_id)), version_(version), blocked_key_(std::move(blocked_key)) {}

// Nothing separates the app id from the "v": base "b/", id "app" and version 3 give "b/appv3".
std::string GameServer::status_url() const { return base_ + app_id_ + "v" + std::to_string(version_); }

std::string GameServer::status_pattern() const { return status_url() + "?user_id=*"; }

std::string GameServer::body(int code, std::optional<bool> blocked) const {
    Json j = Json::object();
    j["code"] = code;
    j["message"] = code == 200 ? "ok" : "failed";
    j["error_msg"] = "";
    j["detail"] = "";
    Json data = Json::object();
    // nullopt leaves "data" an empty object, whereas false still writes the flag.
    if (blocked.has_value()) data[blocked_key_] = *blocked;
    j["data"] = std::move(data);
    return j.dump();
}

engine::FakeOutcome GameServer::status(bool blocked) const { return engine::FakeOutcome::ok(body(200, blocked)); }

void GameServer::answer(engine::FakeTransport& transport, engine::FakeOutcome outcome) const {
    transport.route("GET", status_pattern(), std::move(outcome));
}

}  // namespace services
