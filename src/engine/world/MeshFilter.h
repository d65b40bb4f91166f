/*
 * A component that just holds a shared mesh, null until set.
 */
#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/world/Mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;
};

}  // namespace engine
