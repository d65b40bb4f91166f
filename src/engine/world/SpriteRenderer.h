#pragma once
#include <memory>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/world/Renderer.h"

namespace engine {

class Sprite;

/// A sprite in the world; its size is the drawn size in world units.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Vector2 size{1.0f, 1.0f};
    bool flip_x = false;
    bool flip_y = false;

    /// The tint, float channels like every other colour holder (a tween may
    /// take them past 0..1).
    [[nodiscard]] Color color() const noexcept { return color_; }
    void set_color(Color c) noexcept { color_ = c; }

    /// The world box around the drawn rectangle: `size` centred on the
    /// object in its local x-y plane, under its world rotation and lossy
    /// scale (a negative scale mirrors, the box stays the same).
    [[nodiscard]] Bounds bounds() const;

private:
    Color color_ = Color::white();
};

}  // namespace engine
