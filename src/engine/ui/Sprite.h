#pragma once
// A region of a texture used by images. An asset, held by shared_ptr.

#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/ui/Rect.h"

namespace engine {

class Texture2D;

struct Sprite {
    std::string name;
    std::shared_ptr<Texture2D> texture;
    Rect rect{};                   ///< pixels within the texture
    Vector2 pivot{0.5f, 0.5f};     ///< normalised
    float pixels_per_unit = 100.0f;

    [[nodiscard]] static std::shared_ptr<Sprite> create(std::string name, float width, float height) {
        auto s = std::make_shared<Sprite>();
        s->name = std::move(name);
        s->rect = {0.0f, 0.0f, width, height};
        return s;
    }
};

}  // namespace engine
