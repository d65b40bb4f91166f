#pragma once
// The game server's user-status lookup behind the fake transport:
// GET base + app id + "v<version>?user_id=<uid>", answered with a JSON
// envelope {"code", "message", "error_msg", "detail", "data"} whose data holds
// the blocked flag under a configured key.
//
//   endpoints::UserStatus(fake, {base, ai, 1, key}).answers_flag(true);

#include "services/EndpointScripted.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace services::endpoints {

struct UserStatusEndpoint {
    std::string base;  ///< the server's address; a missing trailing "/" is added, as the game does; empty: any server
    std::string ai;    ///< the app's identifier on the server
    int version = 1;
    std::string flag_key;  ///< the name of the blocked flag inside "data"
};

class UserStatus : public Scripted<UserStatus> {
public:
    explicit UserStatus(engine::FakeTransport& fake, UserStatusEndpoint where = {});
    explicit UserStatus(const std::shared_ptr<engine::FakeTransport>& fake, UserStatusEndpoint where = {})
        : UserStatus(*fake, std::move(where)) {}

    /// The address the game asks for `user_id`, escaped.
    [[nodiscard]] std::string url_for(std::string_view user_id) const;

    /// HTTP 200, "code" 200, data {flag key: blocked}.
    UserStatus& answers_flag(bool blocked);
    /// HTTP `http_status` carrying "code" `code` and data with the flag (201, 422: refusals the body states).
    UserStatus& answers_code(int code, bool blocked = false, long http_status = 200);
    /// "code" 200 with a data object lacking the flag key.
    UserStatus& answers_without_key();
    /// "code" 200 with no "data" member.
    UserStatus& answers_without_data();

    /// The decoded user_id of each request, in order.
    [[nodiscard]] std::vector<std::string> user_ids() const { return query_values("user_id"); }
    [[nodiscard]] const UserStatusEndpoint& where() const { return where_; }

private:
    [[nodiscard]] Json envelope(int code, Json data) const;

    UserStatusEndpoint where_;
};

}  // namespace services::endpoints
