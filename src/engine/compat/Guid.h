#pragma once

// A 128-bit identifier with the managed runtime's byte order: built from 16
// bytes, its first three groups (4, 2 and 2 bytes) read little-endian in the
// text, the last 8 bytes in order.

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::compat {

class Guid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    // The all-zero value.
    constexpr Guid() noexcept = default;
    constexpr explicit Guid(const Bytes& bytes) noexcept : bytes_(bytes) {}

    // The bytes in the order the constructor takes them.
    [[nodiscard]] constexpr const Bytes& to_bytes() const noexcept { return bytes_; }
    [[nodiscard]] constexpr bool is_empty() const noexcept { return bytes_ == Bytes{}; }

    // "D" form: lower-case 8-4-4-4-12 hex digits.
    [[nodiscard]] std::string to_string() const;

    // Accepts the "D" form, the 32-digit "N" form and "D" in braces "{...}" or
    // parentheses "(...)", hex digits in either case, surrounding white space.
    [[nodiscard]] static std::optional<Guid> parse(std::string_view text);

    constexpr bool operator==(const Guid&) const noexcept = default;
    constexpr auto operator<=>(const Guid&) const noexcept = default;

private:
    Bytes bytes_{};
};

}  // namespace engine::compat
