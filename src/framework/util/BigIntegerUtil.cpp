/*
 * Converts big integers to short texts with a letter unit and back. Both directions work on
 * decimal digit strings, not on arithmetic: formatting cuts the leading characters and counts the
 * groups of three behind them, while parsing drops the point and appends zeros. UnitLetters
 * numbers the units from 1, and the parser inverts that numbering itself.
 */
#include "framework/util/BigIntegerUtil.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/Runtime.h"

namespace Kavendro::Util {

using engine::compat::BigInt;

// Subtracting 1 before each division makes the digits run from 1 to 26 with no zero. For 28: 27 %
// 26 gives B, k becomes 1, which gives A; the letters come out last first, so the reversal yields
// "AB". Zero or a negative k gives an empty text.
std::string BigIntegerUtil::UnitLetters(long long k)
{
    std::string letters;
    while (k > 0) {
        const long long digit = (k - 1) % ALPHABET_COUNT;
        letters.push_back(static_cast<char>(ALPHABET_START_CHAR + digit));
        k = (k - 1) / ALPHABET_COUNT;
    }
    std::reverse(letters.begin(), letters.end());
    return letters;
}

std::string BigIntegerUtil::ToUnitString(const BigInt& self)
{
    const std::string s = self.to_string();
    const std::size_t n = s.size();
    if (n < 4) {
        return s;
    }
    // "1234567" has 7 characters: unit 2 and lead 1, hence "1.23B". Lead is always 1 to 3, and the
    // rest is cut off, not rounded.
    const std::size_t unit = (n - 1) / 3;
    const std::size_t lead = (n - 1) % 3 + 1;
    const std::string letters = UnitLetters(static_cast<long long>(unit));
    switch (lead) {
    case 3:
        return s.substr(0, 3) + letters;
    case 2:
        return s.substr(0, 2) + "." + s.substr(2, 1) + letters;
    default:
        return s.substr(0, 1) + "." + s.substr(1, 2) + letters;
    }
}

BigInt BigIntegerUtil::ParseFromUnitString(std::string_view str)
{
    if (str.empty()) {
        return BigInt{};
    }
    // Shared by the refusals, so each one logs the whole input and gives zero.
    const auto reject = [str] {
        engine::log(engine::LogType::Warning,
                    "[ParseFromDigitString] Is Not Unit String!\n\nValue: " + std::string(str));
        return BigInt{};
    };

    std::string buffer;
    bool has_point = false;
    int decimals = 0;
    std::string_view unit_part;
    for (std::size_t i = 0; i < str.size(); ++i) {
        const char c = str[i];
        if (c >= 'A' && c <= 'Z') {
            if (i == 0) {
                return reject();
            }
            unit_part = str.substr(i);
            break;
        }
        if (c == '.') {
            has_point = true;
            continue;
        }
        if (c >= '0' && c <= '9') {
            buffer.push_back(c);
            // This limit also keeps decimals at 3 or below, so the unsigned padding count 3 -
            // decimals cannot wrap.
            if (buffer.size() > 3) {
                return reject();
            }
            if (has_point) {
                ++decimals;
            }
            continue;
        }
        return reject();
    }

    if (!unit_part.empty()) {
        // Only a known unit may make the digits grow: anything else (a
        // lower-case letter, a NUL, a fifth letter) would ask for gigabytes or
        // seconds of zeros before the number could be refused.
        if (unit_part.size() > MAX_UNIT_LETTERS ||
            !std::all_of(unit_part.begin(), unit_part.end(), [](char u) { return u >= 'A' && u <= 'Z'; })) {
            return reject();
        }
        // Inverse of UnitLetters: "AB" is 1 * 26 + 2 = 28. The length limit caps the index at
        // 18278 for "ZZZ", far inside 32 bits.
        std::int32_t index = 0;
        for (const char u : unit_part) {
            index = index * ALPHABET_COUNT + (u - ALPHABET_START_CHAR + 1);
        }
        if (index >= 1) {
            // The first unit absorbs the dropped point: "1.23A" holds "123" with 2 decimals, gets
            // one zero and becomes "1230". Each further unit adds three zeros, so "1.23B" becomes
            // "1230000".
            buffer.append(static_cast<std::size_t>(3 - decimals), '0');
            buffer.reserve(buffer.size() + 3 * static_cast<std::size_t>(index - 1));
            for (std::int32_t step = 1; step < index; ++step) {
                buffer.append("000");
            }
        }
    }

    const std::optional<BigInt> parsed = BigInt::parse(buffer);
    if (!parsed) {
        engine::log(engine::LogType::Warning, "[ParseFromDigitString] Failed to Parse!\n\nValue: " + std::string(str));
        return BigInt{};
    }
    return *parsed;
}

}  // namespace Kavendro::Util
