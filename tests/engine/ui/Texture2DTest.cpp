#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/RenderTexture.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Screenshot.h"
#include "engine/ui/Texture2D.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

class Texture2DTest : public testsupport::RuntimeTest {};

std::uint32_t be32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           std::uint32_t{b[at + 3]};
}

std::uint32_t crc(const std::uint8_t* p, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return ~c;
}

struct Png {
    std::uint32_t width = 0, height = 0;
    int colour_type = -1;
    std::vector<std::uint8_t> raw;  ///< inflated scanlines
    bool crcs_ok = true;
};

/// Reads the PNG back: chunk CRCs, IHDR, and stored-deflate IDAT with its Adler-32.
Png decode(const std::vector<std::uint8_t>& b) {
    Png png;
    const std::vector<std::uint8_t> sig{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    EXPECT_TRUE(std::equal(sig.begin(), sig.end(), b.begin()));
    std::vector<std::uint8_t> z;
    for (std::size_t at = 8; at + 12 <= b.size();) {
        const std::uint32_t len = be32(b, at);
        const std::string type(b.begin() + static_cast<std::ptrdiff_t>(at + 4), b.begin() + static_cast<std::ptrdiff_t>(at + 8));
        if (crc(&b[at + 4], len + 4) != be32(b, at + 8 + len)) png.crcs_ok = false;
        if (type == "IHDR") {
            png.width = be32(b, at + 8);
            png.height = be32(b, at + 12);
            png.colour_type = b[at + 17];
        } else if (type == "IDAT") {
            z.insert(z.end(), b.begin() + static_cast<std::ptrdiff_t>(at + 8),
                     b.begin() + static_cast<std::ptrdiff_t>(at + 8 + len));
        }
        at += 12 + len;
    }
    EXPECT_EQ(z.at(0), 0x78);
    EXPECT_EQ((z.at(0) * 256 + z.at(1)) % 31, 0) << "zlib header check";
    std::size_t at = 2;
    for (bool last = false; !last;) {
        last = (z.at(at) & 1u) != 0;
        const std::size_t len = z.at(at + 1) | (std::size_t{z.at(at + 2)} << 8);
        const std::size_t nlen = z.at(at + 3) | (std::size_t{z.at(at + 4)} << 8);
        EXPECT_EQ(len ^ 0xFFFFu, nlen);
        png.raw.insert(png.raw.end(), z.begin() + static_cast<std::ptrdiff_t>(at + 5),
                       z.begin() + static_cast<std::ptrdiff_t>(at + 5 + len));
        at += 5 + len;
    }
    std::uint32_t a = 1, s = 0;
    for (std::uint8_t v : png.raw) {
        a = (a + v) % 65521u;
        s = (s + a) % 65521u;
    }
    EXPECT_EQ(be32(z, at), (s << 16) | a) << "adler-32";
    return png;
}

TEST_F(Texture2DTest, PixelsAreBottomRowFirstAndPngRowsTopFirst) {
    rt();
    Texture2D t(2, 2);
    t.set_pixel(0, 0, Color::red());    // bottom-left
    t.set_pixel(1, 1, Color(0, 0, 1, 0.5f));  // top-right
    t.set_pixel(5, 5, Color::green());  // outside: ignored
    EXPECT_EQ(t.get_pixels()[0], Color::red());
    EXPECT_EQ(t.get_pixel(9, 9).b, 1.0f) << "reads clamp to the edge";
    t.apply();
    EXPECT_EQ(t.apply_count(), 1);

    const Png png = decode(t.encode_png());
    EXPECT_TRUE(png.crcs_ok);
    EXPECT_EQ(png.width, 2u);
    EXPECT_EQ(png.colour_type, 6);
    const std::vector<std::uint8_t> rows{0, 0, 0, 0, 0, 0, 0, 255, 128,   // top: clear, blue half alpha
                                         0, 255, 0, 0, 255, 0, 0, 0, 0};  // bottom: red, clear
    EXPECT_EQ(png.raw, rows);
}

TEST_F(Texture2DTest, LargeRgbImageSpansSeveralStoredBlocks) {
    rt();
    Texture2D t(200, 120, TextureFormat::RGB24);
    EXPECT_FLOAT_EQ(t.get_pixel(3, 3).a, 1.0f);
    std::vector<Color> px(200 * 120, Color(0.2f, 0.4f, 0.6f, 0.1f));
    t.set_pixels(px);
    const Png png = decode(t.encode_png());
    EXPECT_TRUE(png.crcs_ok);
    EXPECT_EQ(png.colour_type, 2);
    ASSERT_EQ(png.raw.size(), 120u * (1 + 200 * 3));
    EXPECT_EQ(png.raw[1], 51);
    t.set_pixels(std::vector<Color>(3));
    EXPECT_TRUE(logged_fragment("3 colours for 24000 pixels"));
}

TEST_F(Texture2DTest, ReinitializeReadPixelsAndCaptures) {
    rt();
    Screen::set_device(8, 4);
    Texture2D t(1, 1);
    t.reinitialize(4, 4, TextureFormat::RGBA32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) t.set_pixel(x, y, Color::white());
    // The screen is 8 x 4 and blank: the copy clears only the overlap.
    t.read_pixels({6, 0, 4, 2}, 0, 0);
    EXPECT_EQ(t.get_pixel(0, 0), Color::clear());
    EXPECT_EQ(t.get_pixel(1, 1), Color::clear());
    EXPECT_EQ(t.get_pixel(2, 0), Color::white()) << "source x 8 is off the screen";
    EXPECT_EQ(t.get_pixel(0, 2), Color::white());

    auto target = std::make_shared<RenderTexture>(2, 2, 24);
    RenderTexture::set_active(target);
    EXPECT_EQ(RenderTexture::active(), target);
    t.read_pixels({0, 0, 4, 4}, 2, 2);
    EXPECT_EQ(t.get_pixel(2, 2), Color::clear());
    EXPECT_EQ(t.get_pixel(3, 1), Color::white());
    RenderTexture::set_active(nullptr);

    auto shot = Screenshot::capture_as_texture(2);
    EXPECT_EQ(shot->width(), 16);
    EXPECT_EQ(shot->get_pixel(0, 0), Color::black());
    Screenshot::capture("shot.png");
    EXPECT_EQ(Screenshot::captured_files(), (std::vector<std::string>{"shot.png"}));
}

}  // namespace
