#pragma once
// A font or font asset, known by name only: headless text has no glyphs.

#include <memory>
#include <string>

namespace engine {

struct Font {
    std::string name;

    [[nodiscard]] static std::shared_ptr<Font> named(std::string name) {
        auto f = std::make_shared<Font>();
        f->name = std::move(name);
        return f;
    }
};

}  // namespace engine
