#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInput.h"

namespace engine {

struct Sprite;

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

/// For layout an image reports its sprite's pixel size as the wanted size
/// (simple and filled images; sliced and tiled ones report none, as sprites
/// carry no borders here), and no least or flexible size.
class Image : public Graphic, public LayoutInput {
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

    [[nodiscard]] float min_size(int) const override { return 0.0f; }
    [[nodiscard]] float preferred_size(int axis) const override;
    [[nodiscard]] float flexible_size(int) const override { return -1.0f; }

private:
    float fill_amount_ = 1.0f;
};

}  // namespace engine
