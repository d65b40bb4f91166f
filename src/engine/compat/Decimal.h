#pragma once

// The managed runtime's decimal as far as money stored as text needs it: an
// unscaled integer below 2^96 and a scale of 0..28 decimals. The scale is
// kept, so "1.50" reads back as "1.50".

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/compat/BigInt.h"

namespace engine::compat {

class Decimal {
public:
    Decimal() = default;
    explicit Decimal(std::int64_t value) : unscaled_(value) {}

    // Optional surrounding white space and sign, digits with at most one ".",
    // "," allowed as a group separator in the integer part. None for other
    // text, for more than 28 decimals, and for values beyond the range.
    [[nodiscard]] static std::optional<Decimal> parse(std::string_view text);

    // Invariant text, keeping the scale: "123.45", "-0.5", "1.50".
    [[nodiscard]] std::string to_string() const;

    // Toward zero; values beyond the range saturate.
    [[nodiscard]] std::int32_t trunc_to_i32() const;
    [[nodiscard]] std::int64_t trunc_to_i64() const;

    [[nodiscard]] const BigInt& unscaled() const noexcept { return unscaled_; }
    [[nodiscard]] int scale() const noexcept { return scale_; }

    // By value: 1.5 equals 1.50.
    friend bool operator==(const Decimal& a, const Decimal& b);
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

private:
    BigInt unscaled_;
    int scale_ = 0;
};

}  // namespace engine::compat
