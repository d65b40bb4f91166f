#pragma once
// Base of every visible UI element. Nothing is drawn; the mesh a graphic
// would emit can still be built on request, for effects that generate their
// own vertices.

#include <vector>

#include "engine/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/UiVertex.h"

namespace engine {

class UiRect;

class Graphic : public Behaviour {
public:
    /// The tint; a change marks the vertices dirty.
    [[nodiscard]] Color color() const noexcept { return color_; }
    void set_color(Color c);
    /// Off: taps pass through this graphic to whatever is below (UiRaycast).
    bool raycast_target = true;

    [[nodiscard]] UiRect* rect_transform() const;

    /// Rebuild requests, counted.
    void set_vertices_dirty() { ++vertices_dirty_count_; }
    void set_material_dirty() { ++material_dirty_count_; }
    void set_all_dirty() {
        set_vertices_dirty();
        set_material_dirty();
    }
    [[nodiscard]] int vertices_dirty_count() const noexcept { return vertices_dirty_count_; }
    [[nodiscard]] int material_dirty_count() const noexcept { return material_dirty_count_; }

    /// Builds the mesh through populate_mesh and returns it.
    std::vector<UiVertex> build_mesh();

protected:
    /// Emits the graphic's vertices; the base emits none.
    virtual void populate_mesh(std::vector<UiVertex>&) {}

private:
    Color color_ = Color::white();
    int vertices_dirty_count_ = 0;
    int material_dirty_count_ = 0;
};

}  // namespace engine
