/*
 * Compares MD5 and SHA-256 results with published digests in lower-case hex. Both hash 64-byte
 * blocks, and the inputs cover padding that fits in the last block as well as padding that needs
 * another one.
 */
#include "engine/compat/Hash.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::compat {
namespace {

// input is a std::string so that its length, not a terminator, marks the end and zero bytes count
// as data.
struct DigestCase {
    std::string input;
    const char* hex;
};

// RFC 1321, appendix A.5.
TEST(HashTest, Md5MatchesRfc1321Suite)
{
    // Padding takes at least nine bytes, so the 62-byte input needs a second block for it.
    const DigestCase cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string(1, '\0'), "93b885adfe0da089cdf634904fd59f71"},
    };
    for (const DigestCase& c : cases) {
        SCOPED_TRACE("input of " + std::to_string(c.input.size()) + " bytes: " + c.input);
        EXPECT_EQ(md5_hex(c.input), c.hex);
        // The two-step route, raw digest and then hex, must agree with md5_hex.
        EXPECT_EQ(to_hex_lower(md5(c.input)), c.hex);
    }
}

// FIPS 180-2 / RFC 6234 examples, plus embedded NUL to show bytes are not C strings.
TEST(HashTest, Sha256MatchesRfc6234Vectors)
{
    // The third input has 56 bytes, the shortest length whose padding spills over: 56 + 9 is 65.
    // The explicit 3 in the last case keeps the string from ending at the NUL.
    const DigestCase cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        {std::string("a\0b", 3), "59b271ae1bbcb1d31d41929817f4b16fb439eb4f31520b5ad1d5ce98920a7138"},
    };
    for (const DigestCase& c : cases) {
        SCOPED_TRACE("input of " + std::to_string(c.input.size()) + " bytes");
        EXPECT_EQ(sha256_hex(c.input), c.hex);
    }
}

TEST(HashTest, HexIsLowerCaseTwoDigitsPerByte)
{
    // 0x00 and 0x0f show that leading zeros are kept.
    const std::uint8_t bytes[] = {0x00, 0x0f, 0xa0, 0xff};
    EXPECT_EQ(to_hex_lower(bytes, 4), "000fa0ff");
    EXPECT_EQ(to_hex_lower(bytes, 0), "");
}

} // namespace
} // namespace engine::compat
