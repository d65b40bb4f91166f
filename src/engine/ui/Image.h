#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

struct Sprite;

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fill_method = FillMethod::Radial360;
    int fill_origin = 0;
    bool fill_clockwise = true;
    bool preserve_aspect = false;

    [[nodiscard]] float fill_amount() const noexcept { return fill_amount_; }
    /// Clamped to 0..1.
    void set_fill_amount(float v);
    /// Sizes the rect to the sprite's pixel size; does nothing without a sprite or a rect.
    void set_native_size();

private:
    float fill_amount_ = 1.0f;
};

}  // namespace engine
