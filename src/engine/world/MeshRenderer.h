#pragma once
#include "engine/world/Renderer.h"

namespace engine {

/// Draws the mesh of its object's mesh filter.
class MeshRenderer : public Renderer {};

}  // namespace engine
