#pragma once
// How a root canvas scales with the screen.

#include "engine/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };

class CanvasScaleRule : public Behaviour {
public:
    static constexpr float kReferenceDpi = 96.0f;

    CanvasScaleMode mode = CanvasScaleMode::ConstantPixelSize;
    Vector2 reference_resolution{800.0f, 600.0f};
    /// 0 follows the width, 1 the height, between mixes them logarithmically.
    float match_width_or_height = 0.0f;
    /// The scale of ConstantPixelSize.
    float scale_factor = 1.0f;

    /// ScaleWithScreenSize: 2^lerp(log2(w/rw), log2(h/rh), match).
    [[nodiscard]] float compute_scale_factor(float screen_width, float screen_height, float dpi) const;
};

}  // namespace engine
