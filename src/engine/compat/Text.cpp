/*
 * Text helpers over UTF-8 byte strings: conversion to and from UTF-16, base64, trimming, splitting
 * and ASCII case handling. decode_utf8 is the base of the conversions, the UTF-16 length count and
 * the white-space trims, while append_utf8 writes code points back. Ill-formed sequences are
 * turned into U+FFFD by the conversions instead of failing; the base64 decoders are the ones that
 * report bad input, with nullopt. The base64 text variants chain the layers: text to bytes to
 * base64, and back in reverse order.
 */
#include "engine/compat/Text.h"

#include <array>

namespace engine::compat {

namespace {

constexpr char32_t replacement = 0xFFFD;

// Decodes one code point at s[i] and advances i. On an ill-formed sequence
// it consumes only the maximal valid prefix (at least one byte), so the next
// byte starts a fresh attempt: the "maximal subpart" practice of Unicode.
char32_t decode_utf8(std::string_view s, std::size_t& i)
{
    // char may be signed, so without the cast bytes from 0x80 up could turn negative and fail the
    // range tests below.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    std::size_t need = 0;
    char32_t cp = 0;
    unsigned char lo = 0x80, hi = 0xBF;   // allowed range of the second byte
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII. Together
    // with stray continuation bytes and 0xF5 and above, they reach the last branch.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        cp = b0 & 0x0F;
        // The tighter bounds on the second byte refuse overlong forms after 0xE0 and 0xF0, and
        // values above U+10FFFF after 0xF4.
        if (b0 == 0xE0)
            lo = 0xA0;
        if (b0 == 0xED)
            hi = 0x9F;   // no encoded surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        cp = b0 & 0x07;
        if (b0 == 0xF0)
            lo = 0x90;
        if (b0 == 0xF4)
            hi = 0x8F;
    } else {
        ++i;
        return replacement;
    }
    ++i;
    for (std::size_t k = 0; k < need; ++k) {
        if (i >= s.size())
            return replacement;
        const unsigned char b = byte(i);
        const unsigned char min = k == 0 ? lo : 0x80;
        const unsigned char max = k == 0 ? hi : 0xBF;
        // i still points at the refused byte, so it is decoded afresh. E2 82 41 gives one U+FFFD
        // and then "A".
        if (b < min || b > max)
            return replacement;
        // Each continuation byte adds six bits: for E2 82 AC, cp goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
        ++i;
    }
    return cp;
}


bool is_high_surrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool is_low_surrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverts the alphabet at compile time: a byte maps to its 6-bit value, or to -1 when it is not in
// the alphabet, '=' included.
constexpr std::array<signed char, 256> make_decode_table()
{
    std::array<signed char, 256> table{};
    for (auto& v : table)
        v = -1;
    for (std::size_t i = 0; i < alphabet.size(); ++i)
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<signed char>(i);
    return table;
}
constexpr auto decode_table = make_decode_table();

bool is_base64_skippable(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool is_white_space(char32_t cp)
{
    if (cp == ' ' || (cp >= 0x09 && cp <= 0x0D))
        return true;
    // Early exit for the remaining ASCII characters, which spares them the long comparison.
    if (cp < 0x85)
        return false;
    return cp == 0x85 || cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028
        || cp == 0x2029 || cp == 0x202F || cp == 0x205F || cp == 0x3000;
}

// Byte length of the white-space character that ends at s[end - 1], or 0.
std::size_t trailing_white_space(std::string_view s, std::size_t end)
{
    // end must be at least 1, or this subtraction wraps around.
    std::size_t start = end - 1;
    // Back up over at most three continuation bytes to the lead byte.
    while (start > 0 && end - start < 4 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80)
        --start;
    std::size_t i = start;
    const char32_t cp = decode_utf8(s, i);
    // The decoded character has to finish exactly at end, otherwise the last byte is a stray one
    // and is not trimmed. For "C2 A0" with end 2, start backs up to 0, U+00A0 is decoded and the
    // result is 2.
    return (i == end && is_white_space(cp)) ? end - start : 0;
}

// Shared loop of the split functions. is_separator(i) tells whether a separator starts at byte i,
// and separator_length must be at least 1 for the loop to advance past a match.
template <class IsSeparator>
std::vector<std::string> split_impl(std::string_view s, std::size_t separator_length, IsSeparator is_separator,
                                    SplitOptions options)
{
    const bool remove_empty = (static_cast<unsigned>(options) & static_cast<unsigned>(SplitOptions::remove_empty)) != 0;
    const bool trim_entries = (static_cast<unsigned>(options) & static_cast<unsigned>(SplitOptions::trim_entries)) != 0;
    std::vector<std::string> out;
    const auto emit = [&](std::string_view entry) {
        // Trimming comes before the empty test, so with both options set an entry of blanks is
        // dropped too.
        if (trim_entries)
            entry = trim(entry);
        if (!(remove_empty && entry.empty()))
            out.emplace_back(entry);
    };
    std::size_t begin = 0;
    std::size_t i = 0;
    while (i < s.size()) {
        if (is_separator(i)) {
            emit(s.substr(begin, i - begin));
            // Matches do not overlap: "aaa" split on "aa" gives "" and "a".
            i += separator_length;
            begin = i;
        } else {
            ++i;
        }
    }
    // The rest after the last separator is an entry as well, so "a," gives "a" and "", and an
    // empty input gives one empty entry unless remove_empty is set.
    emit(s.substr(begin));
    return out;
}

bool ascii_equal_ignore_case(char a, char b) { return to_lower_ascii(a) == to_lower_ascii(b); }

} // namespace

std::u16string utf8_to_utf16(std::string_view utf8)
{
    std::u16string out;
    // Enough for any input, since no UTF-8 sequence yields more UTF-16 units than it has bytes.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t cp = decode_utf8(utf8, i);
        if (cp >= 0x10000) {
            // Code points past U+FFFF need a surrogate pair. U+1F600 leaves v = 0xF600, whose
            // upper ten bits give 0xD83D and lower ten 0xDE00.
            const char32_t v = cp - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string utf16_to_utf8(std::u16string_view utf16)
{
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t u = utf16[i];
        // The pair test must come first; a surrogate that gets past it has no partner and becomes
        // U+FFFD.
        if (is_high_surrogate(u) && i + 1 < utf16.size() && is_low_surrogate(utf16[i + 1])) {
            const char32_t cp = 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10)
                              + (static_cast<char32_t>(utf16[i + 1]) - 0xDC00);
            append_utf8(out, cp);
            ++i;
        } else if (is_high_surrogate(u) || is_low_surrogate(u)) {
            append_utf8(out, replacement);
        } else {
            append_utf8(out, u);
        }
    }
    return out;
}

// Counts units without building the UTF-16 string, by the same decoding as utf8_to_utf16, so the
// result equals that string's size.
std::size_t utf16_length(std::string_view utf8)
{
    std::size_t units = 0;
    std::size_t i = 0;
    while (i < utf8.size())
        units += decode_utf8(utf8, i) >= 0x10000 ? 2 : 1;
    return units;
}

std::string utf16_substring(std::string_view utf8, std::size_t start, std::size_t length)
{
    const std::u16string units = utf8_to_utf16(utf8);
    // substr would throw for a start beyond the end. A length that runs too far is simply cut, and
    // a cut through a surrogate pair leaves U+FFFD in the result.
    if (start >= units.size())
        return {};
    return utf16_to_utf8(std::u16string_view(units).substr(start, length));
}

std::string utf16le_bytes(std::string_view utf8)
{
    const std::u16string units = utf8_to_utf16(utf8);
    std::string out;
    out.reserve(units.size() * 2);
    for (char16_t u : units) {
        // The low byte goes first whatever the byte order of the machine: "A" becomes 41 00.
        out.push_back(static_cast<char>(u & 0xFF));
        out.push_back(static_cast<char>(u >> 8));
    }
    return out;
}

std::string from_utf16le_bytes(std::string_view bytes)
{
    std::u16string units;
    units.reserve(bytes.size() / 2 + 1);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto lo = static_cast<unsigned char>(bytes[i]);
        const auto hi = static_cast<unsigned char>(bytes[i + 1]);
        units.push_back(static_cast<char16_t>(lo | (hi << 8)));
    }
    // An odd byte left at the end is half a unit, and is reported as one U+FFFD rather than
    // dropped.
    if (bytes.size() % 2 != 0)
        units.push_back(static_cast<char16_t>(replacement));
    return utf16_to_utf8(units);
}

std::string base64_encode(std::string_view bytes)
{
    std::string out;
    // Four characters for each started group of three bytes: 4 bytes give 6 / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    const auto at = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[k])); };
    for (; i + 3 <= bytes.size(); i += 3) {
        // Three bytes form 24 bits, read out as four 6-bit indices: "Man" is 0x4D616E, giving 19,
        // 22, 5, 46 and so "TWFu".
        const std::uint32_t v = (at(i) << 16) | (at(i + 1) << 8) | at(i + 2);
        out.push_back(alphabet[(v >> 18) & 63]);
        out.push_back(alphabet[(v >> 12) & 63]);
        out.push_back(alphabet[(v >> 6) & 63]);
        out.push_back(alphabet[v & 63]);
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        // A single byte sits at the top of the 24 bits, so two characters hold it: "M" gives 19
        // and 16, hence "TQ==".
        const std::uint32_t v = at(i) << 16;
        out.push_back(alphabet[(v >> 18) & 63]);
        out.push_back(alphabet[(v >> 12) & 63]);
        out += "==";
    } else if (rest == 2) {
        const std::uint32_t v = (at(i) << 16) | (at(i + 1) << 8);
        out.push_back(alphabet[(v >> 18) & 63]);
        out.push_back(alphabet[(v >> 12) & 63]);
        out.push_back(alphabet[(v >> 6) & 63]);
        out.push_back('=');
    }
    return out;
}

std::optional<std::string> base64_decode(std::string_view text)
{
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (!is_base64_skippable(c))
            clean.push_back(c);
    // White space is already gone here, so wrapped text passes. Empty text also passes and decodes
    // to an empty string, not nullopt.
    if (clean.size() % 4 != 0)
        return std::nullopt;

    // Looks at the last two characters only; an '=' anywhere else fails in the table lookup.
    std::size_t padding = 0;
    if (!clean.empty() && clean.back() == '=')
        padding = (clean.size() >= 2 && clean[clean.size() - 2] == '=') ? 2 : 1;

    std::string out;
    out.reserve(clean.size() / 4 * 3);
    for (std::size_t i = 0; i < clean.size(); i += 4) {
        const bool last = i + 4 == clean.size();
        const std::size_t data_chars = last ? 4 - padding : 4;
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = clean[i + k];
            if (k >= data_chars) {
                // Padding still shifts, so that the data bits end up at the same positions as in a
                // full group.
                v <<= 6;
                continue;
            }
            const signed char d = decode_table[static_cast<unsigned char>(c)];
            if (d < 0)
                return std::nullopt;   // also catches '=' before the end
            v = (v << 6) | static_cast<std::uint32_t>(d);
        }
        out.push_back(static_cast<char>((v >> 16) & 0xFF));
        // Two data characters give one byte, three give two and four give three; "TQ==" yields
        // just 0x4D.
        if (data_chars > 2)
            out.push_back(static_cast<char>((v >> 8) & 0xFF));
        if (data_chars > 3)
            out.push_back(static_cast<char>(v & 0xFF));
    }
    return out;
}

// Encodes the UTF-16LE bytes, not the UTF-8 ones: "A" is 41 00 and gives "QQA=", where base64_utf8
// gives "QQ==".
std::string base64_utf16(std::string_view utf8) { return base64_encode(utf16le_bytes(utf8)); }

std::optional<std::string> from_base64_utf16(std::string_view text)
{
    auto bytes = base64_decode(text);
    if (!bytes)
        return std::nullopt;
    return from_utf16le_bytes(*bytes);
}

std::string base64_utf8(std::string_view utf8) { return base64_encode(utf8); }

std::optional<std::string> from_base64_utf8(std::string_view text)
{
    auto bytes = base64_decode(text);
    if (!bytes)
        return std::nullopt;
    // The round trip through UTF-16 replaces ill-formed sequences in the decoded bytes with
    // U+FFFD, so the result is well-formed UTF-8.
    return utf16_to_utf8(utf8_to_utf16(*bytes));
}

std::string_view trim_start(std::string_view s)
{
    std::size_t begin = 0;
    while (begin < s.size()) {
        // Decoding moves a copy of the position, so begin stays in front of the first character
        // that is kept.
        std::size_t next = begin;
        if (!is_white_space(decode_utf8(s, next)))
            break;
        begin = next;
    }
    return s.substr(begin);
}

std::string_view trim_end(std::string_view s)
{
    std::size_t end = s.size();
    while (end > 0) {
        const std::size_t n = trailing_white_space(s, end);
        if (n == 0)
            break;
        end -= n;
    }
    return s.substr(0, end);
}

std::string_view trim(std::string_view s) { return trim_end(trim_start(s)); }

// Compares single bytes, so ascii_chars must hold ASCII only; a multi-byte character in it would
// match by its separate bytes. The result is a view into s.
std::string_view trim(std::string_view s, std::string_view ascii_chars)
{
    const std::size_t begin = s.find_first_not_of(ascii_chars);
    if (begin == std::string_view::npos)
        return {};
    const std::size_t end = s.find_last_not_of(ascii_chars);
    return s.substr(begin, end - begin + 1);
}

std::vector<std::string> split(std::string_view s, char separator, SplitOptions options)
{
    return split_impl(s, 1, [&](std::size_t i) { return s[i] == separator; }, options);
}

std::vector<std::string> split_any(std::string_view s, std::string_view separators, SplitOptions options)
{
    // Each byte of separators counts as a separator by itself, and neighbouring ones produce empty
    // entries between them.
    return split_impl(s, 1, [&](std::size_t i) { return separators.find(s[i]) != std::string_view::npos; },
                      options);
}

std::vector<std::string> split(std::string_view s, std::string_view separator, SplitOptions options)
{
    // An empty separator would match everywhere with a step of 0 and loop forever, so the text is
    // kept as a single entry instead.
    if (separator.empty())
        return split_impl(s, 1, [](std::size_t) { return false; }, options);
    // Near the end substr returns fewer bytes than the separator has, which compares unequal.
    return split_impl(s, separator.size(), [&](std::size_t i) { return s.substr(i, separator.size()) == separator; },
                      options);
}

std::string to_lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = to_lower_ascii(c);
    return out;
}

// Bytes outside a to z are left alone, so multi-byte UTF-8 sequences stay intact.
std::string to_upper(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

bool equals_ignore_case(std::string_view a, std::string_view b)
{
    // The sizes must be compared first, because this form of std::equal reads as many bytes from b
    // as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), ascii_equal_ignore_case);
}

bool starts_with(std::string_view s, std::string_view prefix) { return s.starts_with(prefix); }
bool ends_with(std::string_view s, std::string_view suffix) { return s.ends_with(suffix); }

bool starts_with_ignore_case(std::string_view s, std::string_view prefix)
{
    return s.size() >= prefix.size() && equals_ignore_case(s.substr(0, prefix.size()), prefix);
}

bool ends_with_ignore_case(std::string_view s, std::string_view suffix)
{
    // The size check also keeps the subtraction from wrapping when the suffix is longer than s.
    return s.size() >= suffix.size() && equals_ignore_case(s.substr(s.size() - suffix.size()), suffix);
}

// Picks the shortest form by range, and writes the lead byte followed by six bits per continuation
// byte: U+20AC becomes E2 82 AC. cp is not checked, so callers pass a valid code point;
// utf16_to_utf8 replaces lone surrogates before it calls.
void append_utf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

} // namespace engine::compat
