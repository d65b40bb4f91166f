/*
 * Turns a pattern with named groups into one std::regex accepts, and looks up match texts by those
 * names. NamedRegex first runs rewrite_named_groups, which scans the pattern twice over one
 * NamedGroups: once to fill the name list, once to write the plain pattern. The regex is then
 * compiled from that text, and group() maps a name to its number and the number to a sub-match.
 * For example "(a)(?<x>b)\k<x>" becomes "(a)(b)\2", with x kept as 2.
 */
#include "engine/compat/Regex.h"

namespace engine::compat {

namespace {

bool is_name_char(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The name closed by `close` starting at p[i]; its length, or 0 when there is
// no well-formed name there.
std::size_t name_length(std::string_view p, std::size_t i, char close)
{
    // The start may equal p.size(), as in a pattern ending in "(?<"; the bounds checks then give
    // 0.
    std::size_t k = i;
    while (k < p.size() && is_name_char(p[k]))
        ++k;
    return (k > i && k < p.size() && p[k] == close) ? k - i : 0;
}

// One scan serves both passes: the first collects the names (so that a
// back-reference may precede its group), the second writes the pattern.
void scan(std::string_view p, NamedGroups& out, bool emit)
{
    std::size_t captures = 0;
    bool in_class = false;
    std::size_t i = 0;
    const auto put = [&](std::string_view s) {
        if (emit)
            out.pattern.append(s);
    };
    while (i < p.size()) {
        const char c = p[i];
        if (c == '\\' && i + 1 < p.size()) {
            // Inside a class, \k is no back-reference, so it is copied as it stands.
            if (!in_class && p[i + 1] == 'k' && i + 2 < p.size() && (p[i + 2] == '<' || p[i + 2] == '\'')) {
                const char close = p[i + 2] == '<' ? '>' : '\'';
                const std::size_t n = name_length(p, i + 3, close);
                if (n != 0) {
                    if (emit) {
                        const auto index = out.index_of(p.substr(i + 3, n));
                        // A reference to an undeclared name is copied unchanged, leaving
                        // std::regex to judge it.
                        put(index ? "\\" + std::to_string(*index) : std::string(p.substr(i, n + 4)));
                    }
                    // The 4 counts the backslash, k and the two delimiters; "\k<ab>" is 2 + 4 = 6
                    // characters.
                    i += n + 4;
                    continue;
                }
            }
            // An escape is copied as a pair, so "\(" is not counted as a group and "\[" does not
            // open a class.
            put(p.substr(i, 2));
            i += 2;
            continue;
        }
        // A parenthesis inside a class is a literal and must not raise the capture count.
        if (in_class) {
            if (c == ']')
                in_class = false;
            put(p.substr(i, 1));
            ++i;
            continue;
        }
        if (c == '[') {
            in_class = true;
            put(p.substr(i, 1));
            ++i;
            continue;
        }
        if (c == '(') {
            if (i + 1 < p.size() && p[i + 1] == '?') {
                const bool angle = i + 2 < p.size() && p[i + 2] == '<';
                const bool quote = i + 2 < p.size() && p[i + 2] == '\'';
                if (angle || quote) {
                    const std::size_t n = name_length(p, i + 3, angle ? '>' : '\'');
                    if (n != 0) {
                        // Unnamed groups raise the same counter, which keeps the stored numbers in
                        // step with those std::regex assigns.
                        ++captures;
                        if (!emit) {
                            std::string name(p.substr(i + 3, n));
                            if (!out.index_of(name))
                                out.names.emplace_back(std::move(name), captures);
                        }
                        put("(");
                        i += n + 4;
                        continue;
                    }
                }
                // (?: (?= (?! (?<= (?<! and anything malformed: not a capture.
            } else {
                ++captures;
            }
        }
        put(p.substr(i, 1));
        ++i;
    }
}

} // namespace

std::optional<std::size_t> NamedGroups::index_of(std::string_view name) const
{
    for (const auto& [n, index] : names)
        if (n == name)
            return index;
    return std::nullopt;
}

NamedGroups rewrite_named_groups(std::string_view pattern)
{
    NamedGroups out;
    // The order matters: the second pass resolves references from the names that the first one
    // stored.
    scan(pattern, out, false);
    out.pattern.reserve(pattern.size());
    scan(pattern, out, true);
    return out;
}

NamedRegex::NamedRegex(std::string_view pattern, std::regex::flag_type flags)
    : groups_(rewrite_named_groups(pattern)), regex_(groups_.pattern, flags)
{
}

std::string NamedRegex::group(const std::smatch& match, std::string_view name) const
{
    const auto index = groups_.index_of(name);
    // The size check covers a match with fewer groups, such as an smatch not yet filled.
    if (!index || *index >= match.size() || !match[*index].matched)
        return {};
    return match[*index].str();
}

} // namespace engine::compat
