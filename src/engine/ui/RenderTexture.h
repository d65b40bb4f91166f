#pragma once
// An off-screen render target. Nothing is drawn headless: its pixels read
// blank. The active target is per runtime.

#include <memory>

#include "engine/ui/Texture.h"

namespace engine {

enum class RenderTextureFormat { Default, ARGB32, RGB565, Depth };

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depth = 24, RenderTextureFormat format = RenderTextureFormat::Default);

    [[nodiscard]] int width() const override { return width_; }
    [[nodiscard]] int height() const override { return height_; }
    [[nodiscard]] int depth() const noexcept { return depth_; }
    [[nodiscard]] RenderTextureFormat format() const noexcept { return format_; }

    void create() { created_ = true; }
    void release() { created_ = false; }
    [[nodiscard]] bool is_created() const noexcept { return created_; }

    /// The target that read_pixels copies from; null means the screen.
    [[nodiscard]] static std::shared_ptr<RenderTexture> active();
    static void set_active(std::shared_ptr<RenderTexture> target);

private:
    int width_;
    int height_;
    int depth_;
    RenderTextureFormat format_;
    bool created_ = false;
};

}  // namespace engine
