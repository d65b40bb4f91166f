#include "engine/compat/Record.h"

#include "engine/compat/JsonRead.h"

#include <array>
#include <charconv>
#include <cmath>

namespace engine::compat {

namespace {

void append_number(std::string& out, double v)
{
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    // "-0" would read back as the integer 0 and lose the sign.
    if (v == 0.0 && std::signbit(v)) {
        out += "-0.0";
        return;
    }
    std::array<char, 32> buf{};
    const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    out.append(buf.data(), result.ptr);
}

template <class T>
void append_integer(std::string& out, T v)
{
    std::array<char, 24> buf{};
    const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    out.append(buf.data(), result.ptr);
}

// Copies well-formed UTF-8 as is and replaces every ill-formed byte with
// U+FFFD, so the text stays valid JSON whatever a member held.
void append_string(std::string& out, const std::string& s)
{
    static constexpr char hex[] = "0123456789abcdef";
    out.push_back('"');
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out.push_back(hex[c >> 4]);
                    out.push_back(hex[c & 0x0F]);
                } else {
                    out.push_back(static_cast<char>(c));
                }
            }
            ++i;
            continue;
        }
        std::size_t need = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            need = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            need = 2;
            lo = c == 0xE0 ? 0xA0 : 0x80;
            hi = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            need = 3;
            lo = c == 0xF0 ? 0x90 : 0x80;
            hi = c == 0xF4 ? 0x8F : 0xBF;
        }
        std::size_t len = 0;
        if (need != 0) {
            len = 1;
            while (len <= need && i + len < s.size()) {
                const auto b = static_cast<unsigned char>(s[i + len]);
                if (b < (len == 1 ? lo : 0x80) || b > (len == 1 ? hi : 0xBF))
                    break;
                ++len;
            }
        }
        if (need != 0 && len == need + 1) {
            out.append(s, i, len);
            i += len;
        } else {
            out += "\xEF\xBF\xBD";
            i += len == 0 ? 1 : len;
        }
    }
    out.push_back('"');
}

void write(std::string& out, const Json& j, int indent, int depth)
{
    const auto newline = [&](int level) {
        if (indent <= 0)
            return;
        out.push_back('\n');
        out.append(static_cast<std::size_t>(indent * level), ' ');
    };
    switch (j.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
        out += "null";
        break;
    case Json::value_t::boolean:
        out += j.get<bool>() ? "true" : "false";
        break;
    case Json::value_t::number_integer:
        append_integer(out, j.get<std::int64_t>());
        break;
    case Json::value_t::number_unsigned:
        append_integer(out, j.get<std::uint64_t>());
        break;
    case Json::value_t::number_float:
        append_number(out, j.get<double>());
        break;
    case Json::value_t::string:
        append_string(out, j.get_ref<const std::string&>());
        break;
    case Json::value_t::binary:
        out += "null";
        break;
    case Json::value_t::array: {
        if (j.empty()) {
            out += "[]";
            break;
        }
        out.push_back('[');
        bool first = true;
        for (const Json& element : j) {
            if (!first)
                out.push_back(',');
            first = false;
            newline(depth + 1);
            write(out, element, indent, depth + 1);
        }
        newline(depth);
        out.push_back(']');
        break;
    }
    case Json::value_t::object: {
        if (j.empty()) {
            out += "{}";
            break;
        }
        out.push_back('{');
        bool first = true;
        for (const auto& [key, value] : j.items()) {
            if (!first)
                out.push_back(',');
            first = false;
            newline(depth + 1);
            append_string(out, key);
            out += indent > 0 ? ": " : ":";
            write(out, value, indent, depth + 1);
        }
        newline(depth);
        out.push_back('}');
        break;
    }
    }
}

} // namespace

std::string ReadContext::path() const
{
    std::string out;
    for (const Part& part : parts_) {
        if (part.is_index) {
            out.push_back('[');
            append_integer(out, part.index);
            out.push_back(']');
        } else {
            if (!out.empty())
                out.push_back('.');
            out.append(part.name);
        }
    }
    return out;
}

double detail::float_as_shortest_double(float value)
{
    if (!std::isfinite(value))
        return static_cast<double>(value);
    std::array<char, 32> buf{};
    const auto written = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    double out = 0.0;
    std::from_chars(buf.data(), written.ptr, out);
    return out;
}

std::string dump_compact(const Json& json)
{
    std::string out;
    write(out, json, 0, 0);
    return out;
}

std::string dump_pretty(const Json& json)
{
    std::string out;
    write(out, json, 4, 0);
    return out;
}

std::optional<Json> parse_json(std::string_view text)
{
    return read_json_as<Json>(text).tree;
}

} // namespace engine::compat
