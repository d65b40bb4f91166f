#include "engine/compat/JsonRead.h"

namespace engine::compat {

std::string json_nesting_error(std::string_view text, int max_depth)
{
    int depth = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                in_string = false;
            }
            continue;
        }
        switch (c) {
        case '"': in_string = true; break;
        case '[':
        case '{':
            if (++depth > max_depth) {
                return "nesting deeper than " + std::to_string(max_depth) + " at byte " + std::to_string(i);
            }
            break;
        case ']':
        case '}':
            if (depth > 0) {
                --depth;
            }
            break;
        default: break;
        }
    }
    return {};
}

std::string detail::shortened_error(std::string_view what)
{
    constexpr std::size_t kLongest = 200;
    if (what.size() <= kLongest) {
        return std::string(what);
    }
    return std::string(what.substr(0, kLongest)) + "...";
}

}  // namespace engine::compat
