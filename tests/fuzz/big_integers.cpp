// Big integers from text: the decimal parser, the short unit texts of the
// framework, and decimals. Whatever parses must write back to the same
// value, and two parsed values must obey the arithmetic identities.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/compat/BigInt.h"
#include "engine/compat/Decimal.h"
#include "framework/util/BigIntegerUtil.h"

namespace {

using engine::compat::BigInt;
using Kavendro::Util::BigIntegerUtil;

// Takes any two parsed values, negative ones and zero included. The division checks run only when
// b fits 64 bits and is not zero, because the divisor is passed as an int64.
void arithmetic(const BigInt& a, const BigInt& b)
{
    fuzzsupport::check(a + b - b == a, "a + b - b == a");
    fuzzsupport::check(a - b == -(b - a), "a - b == -(b - a)");
    fuzzsupport::check(a * b == b * a, "a * b == b * a");
    if (const auto d = b.to_int64(); d.has_value() && *d != 0) {
        const BigInt q = a / *d;
        const std::int64_t r = a % *d;
        // Holds for either rounding of negative quotients: -7 by 2 may give -3 and -1, or -4 and
        // 1.
        fuzzsupport::check(q * b + BigInt(r) == a, "(a / d) * d + a % d == a");
        // The magnitudes are taken as BigInt because the absolute value of the smallest int64 does
        // not fit an int64.
        fuzzsupport::check(BigInt(r).abs() < b.abs(), "|a % d| < |d|");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::shared_runtime();
    const std::string_view input = fuzzsupport::text_of(data, size);

    // The result is a plain value, not an optional, so text that is no number must also yield
    // something that is not negative.
    const BigInt unit = BigIntegerUtil::ParseFromUnitString(input);
    fuzzsupport::check(!unit.is_negative(), "a unit text is never negative");
    // The short text is only read again, not compared with the value it came from; the exact round
    // trip is checked on to_string below.
    const std::string shown = BigIntegerUtil::ToUnitString(unit);
    (void)BigIntegerUtil::ParseFromUnitString(shown);

    if (const auto value = BigInt::parse(input)) {
        const auto back = BigInt::parse(value->to_string());
        fuzzsupport::check(back.has_value() && *back == *value, "a parsed integer writes back to itself");
        if (const auto small = value->to_int64()) {
            fuzzsupport::check(BigInt(*small) == *value, "an integer that fits 64 bits converts both ways");
        }
    }
    if (const auto value = engine::compat::Decimal::parse(input)) {
        const auto back = engine::compat::Decimal::parse(value->to_string());
        // Compares the texts, not the values, so the written form must stay the same after a
        // second pass.
        fuzzsupport::check(back.has_value() && back->to_string() == value->to_string(),
                           "a parsed decimal writes back to itself");
    }

    // "<a> <b>": two integers for the arithmetic.
    if (const std::size_t cut = input.find(' '); cut != input.npos) {
        // Splits at the first space only: "12 -5" gives 12 and -5, while any later space stays in
        // the second text and is left to the parser. The arithmetic runs only if both halves
        // parse.
        const auto a = BigInt::parse(input.substr(0, cut));
        const auto b = BigInt::parse(input.substr(cut + 1));
        if (a && b) {
            arithmetic(*a, *b);
        }
    }
    return 0;
}
