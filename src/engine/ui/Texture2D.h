#pragma once
// A CPU-side texture with real pixels, so game code that builds, scales,
// reads and encodes images gets exact results headless. Pixels are stored
// as 8-bit channels, bottom row first; RGB24 keeps alpha at 1.

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Texture.h"

namespace engine {

enum class TextureFormat { RGBA32, RGB24 };

class Texture2D : public Texture {
public:
    /// A size below 1 is logged and read as 1. New pixels are clear black
    /// (opaque for RGB24).
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipmaps = false);

    [[nodiscard]] int width() const override { return width_; }
    [[nodiscard]] int height() const override { return height_; }
    [[nodiscard]] TextureFormat format() const noexcept { return format_; }
    [[nodiscard]] bool mipmaps() const noexcept { return mipmaps_; }

    /// Coordinates outside the texture are clamped to the edge.
    [[nodiscard]] Color get_pixel(int x, int y) const;
    /// Coordinates outside the texture are ignored.
    void set_pixel(int x, int y, Color c);
    [[nodiscard]] std::vector<Color> get_pixels() const;
    /// Needs exactly width x height colours; otherwise logged and ignored.
    void set_pixels(const std::vector<Color>& colours);
    [[nodiscard]] std::vector<Color32> get_pixels32() const;
    void set_pixels32(const std::vector<Color32>& colours);

    /// New size (and format); the contents are cleared.
    void reinitialize(int width, int height);
    void reinitialize(int width, int height, TextureFormat format);
    /// Uploads are recorded only.
    void apply() { ++apply_count_; }
    [[nodiscard]] int apply_count() const noexcept { return apply_count_; }

    /// Copies `source` (pixel units, bottom-left origin) of the active render
    /// target, or of the screen when none is active, to (dest_x, dest_y).
    /// Nothing is ever rendered headless, so the copied pixels are blank;
    /// parts outside either image are skipped.
    void read_pixels(Rect source, int dest_x, int dest_y);

    /// A valid PNG of the pixels (RGBA or RGB, 8 bits, stored deflate).
    [[nodiscard]] std::vector<std::uint8_t> encode_png() const;

private:
    void allocate(int width, int height);
    [[nodiscard]] Color32 normalised(Color32 c) const;

    int width_ = 1;
    int height_ = 1;
    TextureFormat format_ = TextureFormat::RGBA32;
    bool mipmaps_ = false;
    int apply_count_ = 0;
    std::vector<Color32> pixels_;
};

}  // namespace engine
