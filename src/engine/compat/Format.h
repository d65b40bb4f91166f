#pragma once

// Number text exactly as the managed runtime writes it under the invariant
// culture. Game-visible text must never go through printf or iostreams: those
// round exact ties to even (1.125 -> "1.12") where the runtime rounds away from
// zero ("1.13"), and they depend on the process locale.

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine::compat {

// One argument of to_text/format. It keeps the C# type that decides the text:
// float and double differ in precision, bool prints "True"/"False".
// Holds a view of string arguments, so it must not outlive the call it is made for.
class Arg {
public:
    enum class Kind { Bool, Int, UInt, Float, Double, Char, Text };

    Arg(bool value) noexcept : kind_(Kind::Bool), int_(value ? 1 : 0) {}
    Arg(char value) noexcept : kind_(Kind::Char), int_(static_cast<unsigned char>(value)) {}
    template <std::signed_integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    Arg(T value) noexcept : kind_(Kind::Int), int_(static_cast<std::int64_t>(value))
    {
    }
    template <std::unsigned_integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    Arg(T value) noexcept : kind_(Kind::UInt), uint_(static_cast<std::uint64_t>(value))
    {
    }
    Arg(float value) noexcept : kind_(Kind::Float), float_(value) {}
    Arg(double value) noexcept : kind_(Kind::Double), double_(value) {}
    Arg(std::string_view value) noexcept : kind_(Kind::Text), text_(value) {}
    Arg(const std::string& value) noexcept : kind_(Kind::Text), text_(value) {}
    Arg(const char* value) noexcept : kind_(Kind::Text), text_(value != nullptr ? value : "") {}

    [[nodiscard]] Kind kind() const noexcept { return kind_; }
    [[nodiscard]] std::int64_t as_int() const noexcept { return int_; }
    [[nodiscard]] std::uint64_t as_uint() const noexcept { return uint_; }
    [[nodiscard]] float as_float() const noexcept { return float_; }
    [[nodiscard]] double as_double() const noexcept { return double_; }
    [[nodiscard]] std::string_view as_text() const noexcept { return text_; }

private:
    Kind kind_;
    union {
        std::int64_t int_;
        std::uint64_t uint_;
        float float_;
        double double_;
    };
    std::string_view text_;
};

// The text of one value with a .NET format string (empty = the default text).
// Numbers: "G", "Gn", "R", "Dn" (integers), "Fn", "Nn", "En" and custom
// patterns built from "0", "#", ".", ",", "%", quoted literals and "\" escapes.
// Formats apply to numbers only; text, chars and bools ignore them.
// Custom patterns: section separators ";" and exponent parts are not supported
// (they print as literals).
[[nodiscard]] std::string to_text(const Arg& value, std::string_view format = {});

// Composite formatting: "{index[,alignment][:format]}", with "{{" and "}}" for
// braces. A malformed item or an index without an argument is copied to the
// output as written instead of failing.
[[nodiscard]] std::string format_args(std::string_view composite, std::span<const Arg> args);

template <typename... Ts>
[[nodiscard]] std::string format(std::string_view composite, const Ts&... args)
{
    if constexpr (sizeof...(Ts) == 0) {
        return format_args(composite, {});
    } else {
        const Arg list[] = {Arg(args)...};
        return format_args(composite, std::span<const Arg>(list, sizeof...(Ts)));
    }
}

// Invariant number parsing: surrounding white space, an optional sign, digits
// with one optional ".", an optional exponent; "Infinity", "-Infinity" and
// "NaN" (any letter case). Values beyond the range give an infinity.
// Thousands separators are not accepted.
[[nodiscard]] std::optional<double> parse_double(std::string_view text);
[[nodiscard]] std::optional<float> parse_float(std::string_view text);

// "(x.xx, y.yy, z.zz)": each component with "F2", separated by ", ".
[[nodiscard]] std::string vector3_text(float x, float y, float z);
// The reverse: strip the parentheses, split at the commas, parse each part.
// Exactly three parts are required.
[[nodiscard]] std::optional<std::array<float, 3>> parse_vector3(std::string_view text);

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hex digits in either case) into
// R, G, B, A bytes; alpha is 255 when absent. Colour names are not supported.
[[nodiscard]] std::optional<std::array<std::uint8_t, 4>> parse_html_colour(std::string_view text);
// "RRGGBB" or "RRGGBBAA", upper case, without the "#".
[[nodiscard]] std::string html_colour_text(const std::array<std::uint8_t, 4>& rgba, bool with_alpha);

}  // namespace engine::compat
