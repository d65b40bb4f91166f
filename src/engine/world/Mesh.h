#pragma once
// A mesh asset as data: a name, loaded by resource path.

#include <string>

namespace engine {

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name(std::move(name)) {}

    std::string name;
    int vertex_count = 0;
};

}  // namespace engine
