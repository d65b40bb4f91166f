#pragma once
// Reading back what a request asked for: the path and the decoded query
// values of a URL, so asserts compare the values the game meant to send
// rather than their escaped form.

#include "engine/web/UrlEscape.h"

#include <optional>
#include <string>
#include <string_view>

namespace services::endpoints {

class Query {
public:
    explicit Query(std::string_view url);

    /// The URL before its query (and before any fragment).
    [[nodiscard]] const std::string& path() const { return path_; }
    /// Every key and value in order, decoded.
    [[nodiscard]] const engine::UrlQuery& pairs() const { return pairs_; }
    /// The first value of `key`; none when the key is absent.
    [[nodiscard]] std::optional<std::string> value(std::string_view key) const;
    [[nodiscard]] bool has(std::string_view key) const { return value(key).has_value(); }

    /// Undoes percent-encoding; a '%' not followed by two hex digits stays as it is.
    [[nodiscard]] static std::string unescape(std::string_view text);

private:
    std::string path_;
    engine::UrlQuery pairs_;
};

}  // namespace services::endpoints
