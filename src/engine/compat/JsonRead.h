#pragma once
// The one way JSON text from outside the process (server answers, files,
// preferences, sheets) becomes a tree. The tree library copies, compares,
// dumps and destroys trees recursively, so a text nested thousands deep
// would overflow the stack long after parsing: such a text is refused
// before any tree is built, at the same depth the save-text reader allows.
//
// Reading never throws; a refused text gives no tree and an error that says
// why and where, for the caller's log line.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::compat {

/// Deepest nesting of arrays and objects, counted together, that outside
/// text may hold.
inline constexpr int kMaxJsonDepth = 256;

/// Empty when no point of `text` lies inside more than `max_depth` arrays and
/// objects; else the error. Brackets inside strings do not count. A cheap
/// scan that allocates nothing; it does not check the rest of the grammar.
[[nodiscard]] std::string json_nesting_error(std::string_view text, int max_depth = kMaxJsonDepth);

namespace detail {
// The parser quotes the token it stopped at, which may be most of the text.
[[nodiscard]] std::string shortened_error(std::string_view what);
}  // namespace detail

template <class J>
struct JsonRead {
    /// Absent when the text was refused.
    std::optional<J> tree;
    /// Empty unless the text was refused.
    std::string error;
};

/// Any nlohmann tree type (ordered or not).
template <class J>
[[nodiscard]] JsonRead<J> read_json_as(std::string_view text)
{
    JsonRead<J> result;
    result.error = json_nesting_error(text);
    if (!result.error.empty()) {
        return result;
    }
    try {
        result.tree = J::parse(text);
    } catch (const typename J::exception& e) {
        result.error = detail::shortened_error(e.what());
    }
    return result;
}

}  // namespace engine::compat
