#include "engine/web/UrlEscape.h"

namespace engine {

namespace {

bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

}  // namespace

std::string url_escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (unreserved(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

std::string url_append_path(std::string_view base, std::string_view segment) {
    std::string out(base);
    if (out.empty() || out.back() != '/') out.push_back('/');
    out += url_escape(segment);
    return out;
}

std::string url_with_query(std::string_view base, const UrlQuery& query) {
    std::string out(base);
    bool first = out.find('?') == std::string::npos;
    for (const auto& [key, value] : query) {
        out.push_back(first ? '?' : '&');
        first = false;
        out += url_escape(key);
        out.push_back('=');
        out += url_escape(value);
    }
    return out;
}

}  // namespace engine
