#pragma once

// Named groups for std::regex (ECMAScript grammar), which has none: the
// pattern's "(?<name>...)" and "(?'name'...)" become plain capturing groups,
// "\k<name>" back-references become "\N", and the names are kept with the
// ECMAScript group numbers (capturing groups counted left to right).
//
// Differences from the managed runtime, which no game pattern relies on:
// the runtime numbers named groups after the unnamed ones, so numeric
// back-references in a pattern mixing both would shift; a name used twice
// keeps the number of its first group.

#include <cstddef>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::compat {

struct NamedGroups {
    std::string pattern;                                      // ECMAScript text
    std::vector<std::pair<std::string, std::size_t>> names;   // in pattern order

    std::optional<std::size_t> index_of(std::string_view name) const;
};

NamedGroups rewrite_named_groups(std::string_view pattern);

// A compiled pattern that answers group texts by name.
class NamedRegex {
public:
    // Throws std::regex_error for a pattern std::regex rejects.
    explicit NamedRegex(std::string_view pattern,
                        std::regex::flag_type flags = std::regex::ECMAScript);

    const std::regex& regex() const { return regex_; }
    const NamedGroups& groups() const { return groups_; }

    // The group's text in `match`; "" for an unknown name or a group that
    // did not take part in the match.
    std::string group(const std::smatch& match, std::string_view name) const;

private:
    NamedGroups groups_;
    std::regex regex_;
};

} // namespace engine::compat
