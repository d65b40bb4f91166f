/*
 * Adds a shared mesh to the material slots and flags of Renderer.
 */
#pragma once
#include <memory>

#include "engine/world/Mesh.h"
#include "engine/world/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> shared_mesh;
};

}  // namespace engine
