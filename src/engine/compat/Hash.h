#pragma once

// Message digests over bytes, computed by OpenSSL's libcrypto. Hex text is
// lower case, two digits per byte, as the game's checksum texts expect.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::compat {

using Md5Digest = std::array<std::uint8_t, 16>;
using Sha256Digest = std::array<std::uint8_t, 32>;

// `bytes` is taken as raw bytes: pass UTF-8 text as is, or utf16le_bytes()
// where the runtime hashed UTF-16 text. Throws std::runtime_error only when
// the crypto library itself fails, which a working install never does.
Md5Digest md5(std::string_view bytes);
Sha256Digest sha256(std::string_view bytes);

std::string to_hex_lower(const std::uint8_t* data, std::size_t size);

template <std::size_t N>
std::string to_hex_lower(const std::array<std::uint8_t, N>& digest)
{
    return to_hex_lower(digest.data(), digest.size());
}

std::string md5_hex(std::string_view bytes);
std::string sha256_hex(std::string_view bytes);

} // namespace engine::compat
