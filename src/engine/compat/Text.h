#pragma once

// Text helpers with the managed runtime's semantics, on UTF-8 std::string.
//
// Game texts stay UTF-8 everywhere; these helpers convert only where the
// game counts characters (the runtime counts UTF-16 code units) or stores
// text as UTF-16LE bytes. Case mapping, trimming and comparison are ordinal
// and never depend on the process locale.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::compat {

// ---- UTF-8 / UTF-16 ----------------------------------------------------

// Ill-formed input never fails: each maximal ill-formed UTF-8 subsequence,
// and each unpaired surrogate, becomes U+FFFD, as the runtime's decoders do.
std::u16string utf8_to_utf16(std::string_view utf8);
std::string utf16_to_utf8(std::u16string_view utf16);
/// Appends one code point as UTF-8 (the caller keeps it a valid scalar value).
void append_utf8(std::string& out, char32_t cp);

// The runtime's string length: UTF-16 code units of the decoded text.
std::size_t utf16_length(std::string_view utf8);

// Substring by UTF-16 code-unit index, like the runtime's Substring but
// clamped instead of throwing: a start past the end gives "", a length past
// the end stops at the end. A cut through a surrogate pair leaves U+FFFD.
std::string utf16_substring(std::string_view utf8, std::size_t start,
                            std::size_t length = std::u16string::npos);

// UTF-16LE bytes without a byte-order mark; an odd trailing byte reads as U+FFFD.
std::string utf16le_bytes(std::string_view utf8);
std::string from_utf16le_bytes(std::string_view bytes);

// ---- Base64 (standard alphabet, '=' padding, no line breaks) -------------

std::string base64_encode(std::string_view bytes);
// nullopt for a length that is not a multiple of four (after skipping
// space, tab, CR and LF, which the runtime also skips), a character outside
// the alphabet, or misplaced padding.
std::optional<std::string> base64_decode(std::string_view text);

// Base64 of the text's UTF-16LE bytes ("abc" -> "YQBiAGMA").
std::string base64_utf16(std::string_view utf8);
std::optional<std::string> from_base64_utf16(std::string_view text);

// Base64 of the text's UTF-8 bytes; decoding replaces ill-formed UTF-8.
std::string base64_utf8(std::string_view utf8);
std::optional<std::string> from_base64_utf8(std::string_view text);

// ---- Ordinal string operations ----------------------------------------

// White space as the runtime's Trim() sees it: ASCII space and controls
// 0x09-0x0D plus the Unicode White_Space characters (U+0085, U+00A0,
// U+1680, U+2000-U+200A, U+2028, U+2029, U+202F, U+205F, U+3000).
std::string_view trim(std::string_view s);
std::string_view trim_start(std::string_view s);
std::string_view trim_end(std::string_view s);
// Trims the given ASCII characters only (the runtime's Trim(char[])).
std::string_view trim(std::string_view s, std::string_view ascii_chars);

enum class SplitOptions : unsigned {
    none = 0,
    remove_empty = 1,
    trim_entries = 2,   // trims before the empty check, as the runtime does
};
constexpr SplitOptions operator|(SplitOptions a, SplitOptions b)
{
    return static_cast<SplitOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// Split at every occurrence of the separator. An empty input gives one empty
// entry (or none with remove_empty), like the runtime.
std::vector<std::string> split(std::string_view s, char separator,
                               SplitOptions options = SplitOptions::none);
// Split at any of the given ASCII characters.
std::vector<std::string> split_any(std::string_view s, std::string_view separators,
                                   SplitOptions options = SplitOptions::none);
// Split at a multi-character separator; an empty separator gives the whole text.
std::vector<std::string> split(std::string_view s, std::string_view separator,
                               SplitOptions options = SplitOptions::none);

// ASCII-only case mapping; every other byte is kept, so UTF-8 stays valid.
std::string to_lower(std::string_view s);
std::string to_upper(std::string_view s);
constexpr char to_lower_ascii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equals_ignore_case(std::string_view a, std::string_view b);
bool starts_with(std::string_view s, std::string_view prefix);
bool ends_with(std::string_view s, std::string_view suffix);
bool starts_with_ignore_case(std::string_view s, std::string_view prefix);
bool ends_with_ignore_case(std::string_view s, std::string_view suffix);

// ---- Enumeration name tables -------------------------------------------

// Name <-> value table for one enumeration, written once next to the enum:
//
//   inline const EnumNames<Language> language_names{"Language", {
//       {"English", Language::English}, {"Korean", Language::Korean}, ...}};
//
// names() and values() list the entries in ascending unsigned order of the
// value (the runtime's listing order), whatever order the table was written
// in; entries with equal values keep their written order, and name_of()
// answers with the first of them.
template <class E>
class EnumNames {
    static_assert(std::is_enum_v<E>, "EnumNames needs an enumeration");
    using Underlying = std::underlying_type_t<E>;
    using Unsigned = std::make_unsigned_t<Underlying>;

public:
    struct Entry {
        std::string_view name;
        E value;
    };

    EnumNames(std::string_view type_name, std::initializer_list<Entry> entries)
        : type_name_(type_name), entries_(entries)
    {
        std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
            return as_unsigned(a.value) < as_unsigned(b.value);
        });
    }

    std::string_view type_name() const { return type_name_; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const std::vector<Entry>& entries() const { return entries_; }

    std::vector<std::string_view> names() const
    {
        std::vector<std::string_view> out;
        out.reserve(entries_.size());
        for (const Entry& e : entries_)
            out.push_back(e.name);
        return out;
    }

    std::vector<E> values() const
    {
        std::vector<E> out;
        out.reserve(entries_.size());
        for (const Entry& e : entries_)
            out.push_back(e.value);
        return out;
    }

    bool is_defined(E value) const { return name_of(value).has_value(); }

    std::optional<std::string_view> name_of(E value) const
    {
        for (const Entry& e : entries_)
            if (e.value == value)
                return e.name;
        return std::nullopt;
    }

    // The runtime's ToString(): the name, or the decimal value when undefined.
    std::string to_string(E value) const
    {
        if (auto name = name_of(value))
            return std::string(*name);
        return decimal(static_cast<Underlying>(value));
    }

    std::optional<E> parse(std::string_view name) const
    {
        for (const Entry& e : entries_)
            if (e.name == name)
                return e.value;
        return std::nullopt;
    }

    // An exact-case match wins over an earlier ignore-case one.
    std::optional<E> parse_ignore_case(std::string_view name) const
    {
        if (auto exact = parse(name))
            return exact;
        for (const Entry& e : entries_)
            if (equals_ignore_case(e.name, name))
                return e.value;
        return std::nullopt;
    }

private:
    static Unsigned as_unsigned(E value) { return static_cast<Unsigned>(static_cast<Underlying>(value)); }

    static std::string decimal(Underlying v)
    {
        // Widen first so the most negative value negates without overflow.
        const bool negative = v < 0;
        unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(v)
                                                : static_cast<unsigned long long>(v);
        std::string digits;
        do {
            digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
            magnitude /= 10;
        } while (magnitude != 0);
        return negative ? "-" + digits : digits;
    }

    std::string_view type_name_;
    std::vector<Entry> entries_;
};

} // namespace engine::compat
