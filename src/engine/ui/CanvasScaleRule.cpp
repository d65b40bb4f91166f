/*
 * Turns the screen's size or dpi into one scale factor, as the mode asks.
 */
#include "engine/ui/CanvasScaleRule.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

float CanvasScaleRule::compute_scale_factor(float screen_width, float screen_height, float dpi) const {
    switch (mode) {
        case CanvasScaleMode::ConstantPixelSize:
            return scale_factor;
        case CanvasScaleMode::ConstantPhysicalSize:
            return dpi > 0.0f ? dpi / kReferenceDpi : 1.0f;
        case CanvasScaleMode::ScaleWithScreenSize:
            break;
    }
    // The logarithms below need positive ratios, so an empty screen or reference falls back to no
    // scaling.
    if (reference_resolution.x <= 0.0f || reference_resolution.y <= 0.0f || screen_width <= 0.0f ||
        screen_height <= 0.0f)
        return 1.0f;
    // Mixing logarithms lets opposite ratios cancel: a width ratio of 2 and a height ratio of 0.5
    // at match 0.5 give logs 1 and -1, a mix of 0 and a scale of 1, where a plain average gives
    // 1.25.
    const float log_w = std::log2(screen_width / reference_resolution.x);
    const float log_h = std::log2(screen_height / reference_resolution.y);
    return std::exp2(Mathf::lerp(log_w, log_h, match_width_or_height));
}

}  // namespace engine
