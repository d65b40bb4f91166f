#pragma once
// Base of every texture: a name and a pixel size. Textures are assets held
// by shared_ptr; they are never components.

#include <string>

namespace engine {

class Texture {
public:
    Texture() = default;
    Texture(const Texture&) = default;
    Texture& operator=(const Texture&) = default;
    virtual ~Texture() = default;

    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    [[nodiscard]] virtual int width() const = 0;
    [[nodiscard]] virtual int height() const = 0;

private:
    std::string name_;
};

}  // namespace engine
