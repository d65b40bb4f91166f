#pragma once
// The root (or a nested sorting layer) of a UI tree.

#include "engine/Component.h"

namespace engine {

enum class CanvasRenderMode { ScreenOverlay, ScreenCamera, World };

class Canvas : public Behaviour {
public:
    CanvasRenderMode render_mode = CanvasRenderMode::ScreenOverlay;
    int sorting_order = 0;
    bool override_sorting = false;
    float plane_distance = 100.0f;

    /// A scale rule on the same root canvas decides; otherwise the value set here.
    [[nodiscard]] float scale_factor() const;
    void set_scale_factor(float f) { scale_factor_ = f; }
    /// No canvas above it.
    [[nodiscard]] bool is_root() const;
    [[nodiscard]] Canvas* root_canvas();
    /// A root canvas drawn over the screen (overlay or camera mode).
    [[nodiscard]] bool covers_screen() const;

private:
    float scale_factor_ = 1.0f;
};

}  // namespace engine
