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
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::shared_ptr<Texture> main_texture;
    std::string shader;
};

}  // namespace engine
