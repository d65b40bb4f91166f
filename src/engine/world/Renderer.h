#pragma once
// A renderer as data: an enabled flag and materials in slot order. Nothing
// is drawn; tests read what the game set.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/world/Material.h"

namespace engine {

class Renderer : public Behaviour {
public:
    /// Slot 0, shared with every renderer that uses it; null when none.
    [[nodiscard]] std::shared_ptr<Material> shared_material() const;
    void set_shared_material(std::shared_ptr<Material> m);
    [[nodiscard]] const std::vector<std::shared_ptr<Material>>& shared_materials() const noexcept { return materials_; }
    void set_shared_materials(std::vector<std::shared_ptr<Material>> ms) {
        materials_ = std::move(ms);
        owns_first_ = false;
    }
    /// This renderer's own copy of slot 0, made on first use, so edits stay
    /// off the shared asset.
    [[nodiscard]] std::shared_ptr<Material> material();

    bool cast_shadows = true;
    bool receive_shadows = true;
    int sorting_order = 0;

private:
    std::vector<std::shared_ptr<Material>> materials_;
    bool owns_first_ = false;
};

}  // namespace engine
