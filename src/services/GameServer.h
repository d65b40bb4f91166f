#pragma once
// The game server's user-status endpoint, as tests meet it behind the fake
// transport: GET base + app id + "v" + version + "?user_id=" + id, answered
// with {"code", "message", "error_msg", "detail", "data"}. It builds the
// answers and puts them on the transport's route of that address.

#include "engine/web/FakeOutcome.h"

#include <optional>
#include <string>

namespace engine {
class FakeTransport;
}

namespace services {

class GameServer {
public:
    /// `base` ends in "/" as the app builds it; `blocked_key` names the flag in "data".
    GameServer(std::string base, std::string app_id, int version, std::string blocked_key);

    /// The address without the query.
    [[nodiscard]] std::string status_url() const;
    /// The route pattern of every user id.
    [[nodiscard]] std::string status_pattern() const;

    /// An answer body: the code, and "data" with the flag when `blocked` is given.
    [[nodiscard]] std::string body(int code, std::optional<bool> blocked) const;
    /// 200 with the flag.
    [[nodiscard]] engine::FakeOutcome status(bool blocked) const;
    /// Queues `outcome` on the status route.
    void answer(engine::FakeTransport& transport, engine::FakeOutcome outcome) const;

private:
    std::string base_;
    std::string app_id_;
    int version_;
    std::string blocked_key_;
};

}  // namespace services
