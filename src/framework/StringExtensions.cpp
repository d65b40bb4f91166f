/*
 * Converts text for the rest of the framework: digests, base64, identifier case, escapes, joins
 * and dates, plus the number and enumeration readers behind the header's DecodeTo. Functions that
 * count or visit characters work on UTF-16 units, although strings come in and go out as UTF-8.
 * The readers try the strictest grammar first and fall back step by step, so unreadable text ends
 * as a default value. No state is kept between calls.
 */
#include "framework/StringExtensions.h"

#include "engine/compat/Hash.h"
#include "engine/compat/Text.h"

#include <limits>

namespace Kavendro::Util {

namespace {

constexpr char16_t kHexDigits[] = u"0123456789abcdef";

// Chooses the branch in ParseEnumText: a leading digit or sign means a number, anything else a
// list of names.
bool starts_number(char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-'; }

}  // namespace

std::string StringExtensions::Md5Sum(std::string_view strToEncrypt)
{
    return engine::compat::md5_hex(strToEncrypt);
}

std::string StringExtensions::ToSha256(std::string_view strOrg)
{
    const engine::compat::Sha256Digest digest = engine::compat::sha256(strOrg);
    return engine::compat::base64_encode(
        std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
}

std::string StringExtensions::ConvertClassString(std::string_view inValue)
{
    // front() below needs at least one character.
    if (inValue.empty()) {
        return "";
    }
    std::string out;
    out.reserve(inValue.size());
    out += static_cast<char>(inValue.front() >= 'a' && inValue.front() <= 'z' ? inValue.front() - 'a' + 'A'
                                                                                 : inValue.front());
    bool upper_next = false;
    // The first character is already written, so a leading underscore stays and does not
    // capitalise what follows: '_a' remains '_a'. Later underscores are dropped, and a run of them
    // acts as one, so 'a__b' gives 'AB'.
    for (std::size_t i = 1; i < inValue.size(); ++i) {
        const char c = inValue[i];
        if (c == '_') {
            upper_next = true;
            continue;
        }
        if (upper_next && c >= 'a' && c <= 'z') {
            out += static_cast<char>(c - 'a' + 'A');
        } else {
            out += c;
        }
        // Cleared by whatever character follows the underscore, even one with no upper case:
        // 'stage_1st' gives 'Stage1st'.
        upper_next = false;
    }
    return out;
}

std::string StringExtensions::Short(std::string_view o, int length)
{
    // A negative length returns the whole text. The dots come on top of the limit, so with 7 the
    // eight letters 'abcdefgh' become the ten characters 'abcdefg...'.
    if (length < 0 || engine::compat::utf16_length(o) <= static_cast<std::size_t>(length)) {
        return std::string(o);
    }
    return engine::compat::utf16_substring(o, 0, static_cast<std::size_t>(length)) + "...";
}

std::string StringExtensions::EncodeToBase64(std::string_view txt)
{
    return engine::compat::base64_utf16(txt);
}

std::optional<std::string> StringExtensions::DecodeFromBase64(std::string_view base64)
{
    return engine::compat::from_base64_utf16(base64);
}

std::string StringExtensions::Unicode(std::string_view o)
{
    return engine::compat::utf16_to_utf8(engine::compat::utf8_to_utf16(o));
}

std::string StringExtensions::UTF8(std::string_view str)
{
    const std::u16string units = engine::compat::utf8_to_utf16(str);
    std::string out;
    out.reserve(units.size());
    for (const char16_t unit : units) {
        if (unit >= 0x20 && unit <= 0x7E) {
            out += static_cast<char>(unit);
            continue;
        }
        out += "\\u";
        // Takes the four hex digits from the highest down: U+00E9 gives 0, 0, e, 9. A character
        // beyond U+FFFF is two units and so yields two escapes.
        for (int shift = 12; shift >= 0; shift -= 4) {
            out += static_cast<char>(kHexDigits[(unit >> shift) & 0xF]);
        }
    }
    return out;
}

std::string StringExtensions::Join(std::span<const std::string> list, std::string_view delemiter)
{
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) {
            out += delemiter;
        }
        out += list[i];
    }
    return out;
}

std::string StringExtensions::ReplaceChar(std::string_view value,
                                          const std::function<std::optional<char16_t>(char16_t)>& callback)
{
    // Calling an empty std::function would throw, so a missing callback leaves the text as it is.
    if (!callback || value.empty()) {
        return std::string(value);
    }
    std::u16string units = engine::compat::utf8_to_utf16(value);
    // Going backwards keeps the indices still to be visited valid after an erase. The decrement
    // sits in the test because an unsigned index cannot drop below zero.
    for (std::size_t i = units.size(); i-- > 0;) {
        const std::optional<char16_t> replacement = callback(units[i]);
        if (!replacement.has_value()) {
            units.erase(i, 1);
        } else if (*replacement != units[i]) {
            units[i] = *replacement;
        }
    }
    return engine::compat::utf16_to_utf8(units);
}

StringExtensions::DateTime StringExtensions::ToDateTime(std::string_view s, std::string_view format)
{
    return DateTime::parse_exact(s, format).value_or(DateTime::min_value());
}

std::string StringExtensions::DateTimeToString(const DateTime& t)
{
    // Uses the same pattern that ToDateTime takes by default, so the text can be read back, though
    // only to the whole second.
    return t.format(DefaultFormatForDateTime);
}

std::int32_t StringExtensions::DecodeInt32(std::string_view text)
{
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    // Integers go first because a float holds them exactly only up to 2^24: 16777217 read as a
    // float would become 16777216. Text such as '3.7' fails here and is truncated to 3 below.
    if (const auto value = CollectionExtensions::TryInteger(text, min, max)) {
        return static_cast<std::int32_t>(*value);
    }
    if (const auto value = CollectionExtensions::TryFloat(text)) {
        return engine::compat::trunc_to_i32(*value);
    }
    return 0;
}

std::int64_t StringExtensions::DecodeInt64(std::string_view text)
{
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    // Same order as DecodeInt32, but with double as the fallback, which is exact for integers up
    // to 2^53.
    if (const auto value = CollectionExtensions::TryInteger(text, min, max)) {
        return *value;
    }
    if (const auto value = CollectionExtensions::TryDouble(text)) {
        return engine::compat::trunc_to_i64(*value);
    }
    return 0;
}

std::optional<std::int64_t> StringExtensions::ParseEnumText(
    std::string_view text, const std::function<std::optional<std::int64_t>(std::string_view)>& byName)
{
    const std::string_view trimmed = engine::compat::trim(text);
    if (trimmed.empty()) {
        return std::nullopt;
    }
    // A number that fails here is not tried as a name. The caller DecodeEnum then falls back to
    // DecodeInt32, which can still read '2.5' as 2.
    if (starts_number(trimmed.front())) {
        return CollectionExtensions::TryInteger(trimmed, std::numeric_limits<std::int32_t>::min(),
                                                std::numeric_limits<std::int32_t>::max());
    }
    std::int64_t combined = 0;
    for (const std::string& piece : engine::compat::split(trimmed, ',')) {
        const std::string_view name = engine::compat::trim(piece);
        // An empty or unknown name voids the whole list instead of being skipped. Otherwise the
        // values are joined with OR, so names worth 1 and 4 give 5.
        const std::optional<std::int64_t> value = name.empty() ? std::nullopt : byName(name);
        if (!value.has_value()) {
            return std::nullopt;
        }
        combined |= *value;
    }
    return combined;
}

}  // namespace Kavendro::Util
