#pragma once
// A material as data: renderers share one unless game code asks for its own.

#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace engine {

class Texture;

class Material {
public:
    Material() = default;
    explicit Material(std::string name) : name(std::move(name)) {}

    std::string name;
    /// The main colour.
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::shared_ptr<Texture> main_texture;
    std::string shader;

    /// The same main colour, for code that treats every colour holder alike.
    [[nodiscard]] Color main_color() const noexcept { return color; }
    void set_main_color(Color c) noexcept { color = c; }
};

}  // namespace engine
