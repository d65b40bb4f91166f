/*
 * Stores pixels in one flat array, bottom row first, and encodes them as PNG without a compression
 * library. Every write passes through normalised, which keeps RGB24 pixels opaque. Encoding builds
 * filtered rows, wraps them in a zlib stream of stored blocks and frames that in chunks, with the
 * checksums computed by the helpers here.
 */
#include "engine/ui/Texture2D.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/Runtime.h"
#include "engine/ui/RenderTexture.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
int checked_size(int v, const char* what) {
    if (v >= 1) return v;
    // A texture may be built while no runtime is current; the size is then corrected without a log
    // entry.
    if (Runtime::current() != nullptr)
        log(LogType::Error, std::string("Texture2D: ") + what + " " + std::to_string(v) + " read as 1");
    return 1;
}

// Lookup table for the reflected CRC-32 that PNG uses. Each entry is the result of shifting one
// byte value through eight steps, so crc32 can take a whole byte at a time. It is built once, on
// first use.
const std::array<std::uint32_t, 256>& crc_table() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

std::uint32_t crc32(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0) {
    // Inverting on entry and exit is part of the CRC. It also lets a previous result be passed as
    // crc to continue over more data.
    crc = ~crc;
    for (std::size_t i = 0; i < n; ++i) crc = crc_table()[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

// Most significant byte first, as PNG fields and the zlib checksum require: 258 becomes 0, 0, 1,
// 2.
void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

void put_chunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
    put_u32(out, static_cast<std::uint32_t>(data.size()));
    // The CRC covers the type and data but not the length, so the start is taken after the length
    // is written.
    const std::size_t start = out.size();
    // Copies exactly four characters, leaving out the terminating null of a string literal.
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put_u32(out, crc32(out.data() + start, out.size() - start));
}

/// A zlib stream of stored (uncompressed) deflate blocks.
std::vector<std::uint8_t> zlib_stored(const std::vector<std::uint8_t>& raw) {
    // The two-byte zlib header; read as a big-endian number it must be a multiple of 31, and
    // 0x7801 = 31 * 991.
    std::vector<std::uint8_t> z{0x78, 0x01};
    std::size_t pos = 0;
    do {
        // A stored block has a 16-bit length, so longer data is split: 160200 bytes become blocks
        // of 65535, 65535 and 29130.
        const std::size_t len = std::min<std::size_t>(raw.size() - pos, 65535);
        const bool last = pos + len == raw.size();
        // The lowest bit marks the final block; the zero bits above it select the stored type.
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(len & 0xFFu));
        z.push_back(static_cast<std::uint8_t>(len >> 8));
        // The length is repeated inverted, low byte first, as the format demands. A length of 5
        // gives 05 00 FA FF.
        z.push_back(static_cast<std::uint8_t>(~len & 0xFFu));
        z.push_back(static_cast<std::uint8_t>((~len >> 8) & 0xFFu));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                 raw.begin() + static_cast<std::ptrdiff_t>(pos + len));
        pos += len;
    } while (pos < raw.size());
    // Adler-32 of the uncompressed bytes. For the bytes 1, 2 the pair (a, b) goes from (1, 0) to
    // (2, 2) to (4, 6), stored as 0x00060004.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    put_u32(z, (b << 16) | a);
    return z;
}
}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmaps) : format_(format), mipmaps_(mipmaps) {
    allocate(width, height);
}

void Texture2D::allocate(int width, int height) {
    width_ = checked_size(width, "width");
    height_ = checked_size(height, "height");
    // Reads format_ through normalised, so the format must be set before this call. The sizes are
    // widened before multiplying so the product is not computed in int.
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), normalised(Color32{}));
}

Color32 Texture2D::normalised(Color32 c) const {
    if (format_ == TextureFormat::RGB24) c.a = 255;
    return c;
}

Color Texture2D::get_pixel(int x, int y) const {
    // Both sizes are at least 1, so the upper bound is never below 0, as std::clamp requires. In a
    // texture 4 wide, (1, 2) is index 2 * 4 + 1 = 9.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)]
        .to_color();
}

void Texture2D::set_pixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
        normalised(Color32::from_color(c));
}

std::vector<Color> Texture2D::get_pixels() const {
    std::vector<Color> out;
    out.reserve(pixels_.size());
    for (const Color32& p : pixels_) out.push_back(p.to_color());
    return out;
}

void Texture2D::set_pixels(const std::vector<Color>& colours) {
    // The count is checked before any write, so a mismatch leaves the texture unchanged.
    if (colours.size() != pixels_.size()) {
        log(LogType::Error, "Texture2D.set_pixels: " + std::to_string(colours.size()) + " colours for " +
                                std::to_string(pixels_.size()) + " pixels");
        return;
    }
    for (std::size_t i = 0; i < colours.size(); ++i) pixels_[i] = normalised(Color32::from_color(colours[i]));
}

std::vector<Color32> Texture2D::get_pixels32() const { return pixels_; }

void Texture2D::set_pixels32(const std::vector<Color32>& colours) {
    if (colours.size() != pixels_.size()) {
        log(LogType::Error, "Texture2D.set_pixels32: " + std::to_string(colours.size()) + " colours for " +
                                std::to_string(pixels_.size()) + " pixels");
        return;
    }
    for (std::size_t i = 0; i < colours.size(); ++i) pixels_[i] = normalised(colours[i]);
}

void Texture2D::reinitialize(int width, int height) { allocate(width, height); }

void Texture2D::reinitialize(int width, int height, TextureFormat format) {
    // Set before allocate, which picks the alpha of the cleared pixels from it.
    format_ = format;
    allocate(width, height);
}

void Texture2D::read_pixels(Rect source, int dest_x, int dest_y) {
    const auto target = RenderTexture::active();
    const int src_w = target ? target->width() : Screen::width();
    const int src_h = target ? target->height() : Screen::height();
    // The conversion drops fractions towards zero, so 2.9 becomes 2.
    const int x0 = static_cast<int>(source.x);
    const int y0 = static_cast<int>(source.y);
    const int w = static_cast<int>(source.width);
    const int h = static_cast<int>(source.height);
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const int sx = x0 + i, sy = y0 + j, dx = dest_x + i, dy = dest_y + j;
            // Skipped pixels keep their place in the destination. With source.x = -1, a width of 3
            // and dest_x = 0, column 0 stays untouched and columns 1 and 2 are blanked.
            if (sx < 0 || sy < 0 || sx >= src_w || sy >= src_h) continue;
            if (dx < 0 || dy < 0 || dx >= width_ || dy >= height_) continue;
            pixels_[static_cast<std::size_t>(dy) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(dx)] =
                normalised(Color32{});
        }
    }
}

std::vector<std::uint8_t> Texture2D::encode_png() const {
    const bool rgb = format_ == TextureFormat::RGB24;
    const std::size_t channels = rgb ? 3 : 4;
    std::vector<std::uint8_t> raw;
    // Each row takes one filter byte plus its channels: a 2x2 RGB24 image needs 2 * (1 + 6) = 14
    // bytes.
    raw.reserve(static_cast<std::size_t>(height_) * (1 + static_cast<std::size_t>(width_) * channels));
    // PNG rows run top to bottom; ours are stored bottom row first.
    for (int y = height_ - 1; y >= 0; --y) {
        raw.push_back(0);  // filter: none
        for (int x = 0; x < width_; ++x) {
            const Color32& p =
                pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
            raw.push_back(p.r);
            raw.push_back(p.g);
            raw.push_back(p.b);
            if (!rgb) raw.push_back(p.a);
        }
    }
    // The fixed PNG signature; IHDR must be the first chunk after it and IEND the last.
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<std::uint8_t> ihdr;
    put_u32(ihdr, static_cast<std::uint32_t>(width_));
    put_u32(ihdr, static_cast<std::uint32_t>(height_));
    ihdr.push_back(8);              // bit depth
    ihdr.push_back(rgb ? 2 : 6);    // colour type
    ihdr.push_back(0);              // compression
    ihdr.push_back(0);              // filter method
    ihdr.push_back(0);              // no interlace
    put_chunk(png, "IHDR", ihdr);
    put_chunk(png, "IDAT", zlib_stored(raw));
    put_chunk(png, "IEND", {});
    return png;
}

}  // namespace engine
