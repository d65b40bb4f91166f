#include "engine/compat/Hash.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine::compat {

namespace {

template <std::size_t N>
std::array<std::uint8_t, N> digest(std::string_view bytes, const EVP_MD* type, const char* what)
{
    std::array<std::uint8_t, N> out{};
    unsigned int written = 0;
    if (type == nullptr || EVP_Digest(bytes.data(), bytes.size(), out.data(), &written, type, nullptr) != 1
        || written != N)
        throw std::runtime_error(std::string("digest failed: ") + what);
    return out;
}

} // namespace

Md5Digest md5(std::string_view bytes) { return digest<16>(bytes, EVP_md5(), "md5"); }

Sha256Digest sha256(std::string_view bytes) { return digest<32>(bytes, EVP_sha256(), "sha256"); }

std::string to_hex_lower(const std::uint8_t* data, std::size_t size)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out.push_back(digits[data[i] >> 4]);
        out.push_back(digits[data[i] & 0x0F]);
    }
    return out;
}

std::string md5_hex(std::string_view bytes) { return to_hex_lower(md5(bytes)); }

std::string sha256_hex(std::string_view bytes) { return to_hex_lower(sha256(bytes)); }

} // namespace engine::compat
