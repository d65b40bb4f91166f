#pragma once
// Building URLs from parts the game does not control (ids, names, file names):
// every query value and path segment is percent-encoded, so a "/", "?" or "#"
// inside one can never change where a request goes.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// UTF-8 percent-encoding of every byte except A-Z a-z 0-9 - _ . ~, with
/// upper-case hex; a blank becomes "%20".
[[nodiscard]] std::string url_escape(std::string_view text);

/// `base` plus "/" plus the escaped segment, with exactly one slash between.
[[nodiscard]] std::string url_append_path(std::string_view base, std::string_view segment);

using UrlQuery = std::vector<std::pair<std::string, std::string>>;
/// `base` plus "?k=v&..." (or "&..." when it has a query already), keys and values escaped.
[[nodiscard]] std::string url_with_query(std::string_view base, const UrlQuery& query);

}  // namespace engine
