#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

class Texture;

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uv_rect{0.0f, 0.0f, 1.0f, 1.0f};

    /// Sizes the rect to the texture's pixel size; does nothing without a texture or a rect.
    void set_native_size();
};

}  // namespace engine
