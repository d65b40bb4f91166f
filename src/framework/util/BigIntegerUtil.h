#pragma once
// Short unit texts of big integers: three digits, truncated, then a unit of
// letters worth a factor of 1 000 each (A a thousand, Z 10^78, AA 10^81...).

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/compat/BigInt.h"

namespace Kavendro::Util {

class BigIntegerUtil {
public:
    BigIntegerUtil() = delete;

    static constexpr char ALPHABET_START_CHAR = 'A';
    static constexpr int ALPHABET_COUNT = 26;
    /// The units ParseFromUnitString knows: A to ZZZ, up to 10^54834.
    static constexpr std::size_t MAX_UNIT_LETTERS = 3;

    /// 999 -> "999", 1 234 -> "1.23A", 12 345 -> "12.3A", 10^81 -> "1.00AA".
    /// A negative value's minus sign counts as one of the leading characters.
    [[nodiscard]] static std::string ToUnitString(const engine::compat::BigInt& self);

    /// The reverse: at most three digits with an optional ".", then a known
    /// unit (one to MAX_UNIT_LETTERS capital letters). Text it rejects or
    /// cannot parse logs a warning and gives 0; empty text gives 0 silently.
    /// Without a unit the point is ignored: "1.5" is 15.
    [[nodiscard]] static engine::compat::BigInt ParseFromUnitString(std::string_view str);

    /// Letters of unit index k >= 1 in bijective base 26: 1 "A", 26 "Z", 27 "AA".
    [[nodiscard]] static std::string UnitLetters(long long k);
};

}  // namespace Kavendro::Util
