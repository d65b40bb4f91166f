/*
 * Converts colours to and from "#RRGGBB" or "#RRGGBBAA" text, using Color32 as the byte form in
 * both directions. Parsing accepts either letter case, while writing gives capitals.
 */
#include "engine/math/Color.h"

#include "engine/math/Color32.h"

namespace engine {
namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

void append_hex_byte(std::string& out, std::uint8_t v) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    out.push_back(kDigits[v >> 4]);
    out.push_back(kDigits[v & 0x0F]);
}

}  // namespace

std::optional<Color> Color::from_html(std::string_view text) {
    if (text.empty() || text.front() != '#') {
        return std::nullopt;
    }
    text.remove_prefix(1);
    // Only even lengths pass, so the loop can read text[i + 1] without a bounds check.
    if (text.size() != 6 && text.size() != 8) {
        return std::nullopt;
    }
    // Alpha starts at 255, so six digits give an opaque colour.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = hex_digit(text[i]);
        const int lo = hex_digit(text[i + 1]);
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        // The first digit is the high half: "8F" gives 8 * 16 + 15 = 143.
        bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Color32{bytes[0], bytes[1], bytes[2], bytes[3]}.to_color();
}

std::string Color::to_html(bool with_alpha) const {
    const Color32 c = Color32::from_color(*this);
    std::string out = "#";
    append_hex_byte(out, c.r);
    append_hex_byte(out, c.g);
    append_hex_byte(out, c.b);
    if (with_alpha) {
        append_hex_byte(out, c.a);
    }
    return out;
}

}  // namespace engine
