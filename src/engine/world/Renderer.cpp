/*
 * Manages material slot 0, tracking in owns_first_ whether it holds a shared material or a private
 * copy.
 */
#include "engine/world/Renderer.h"

namespace engine {

std::shared_ptr<Material> Renderer::shared_material() const { return materials_.empty() ? nullptr : materials_.front(); }

void Renderer::set_shared_material(std::shared_ptr<Material> m) {
    if (materials_.empty()) materials_.push_back(std::move(m));
    else materials_.front() = std::move(m);
    owns_first_ = false;
}

// The copy replaces slot 0, so shared_material() returns it too from then on. An empty list or
// null slot gets a default Material.
std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty()) materials_.push_back(std::make_shared<Material>());
    else if (!owns_first_) materials_.front() = std::make_shared<Material>(materials_.front() ? *materials_.front() : Material());
    owns_first_ = true;
    return materials_.front();
}

}  // namespace engine
