#pragma once
#include <memory>

#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/world/Renderer.h"

namespace engine {

class Sprite;

/// A sprite in the world; its size is the drawn size in world units.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color32 color{255, 255, 255, 255};
    Vector2 size{1.0f, 1.0f};
    bool flip_x = false;
    bool flip_y = false;
};

}  // namespace engine
