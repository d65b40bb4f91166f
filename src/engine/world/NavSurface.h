#pragma once
// A walkable surface on the ground plane. Until build() (or update_data()) runs it
// holds no data and agents are not on it. The walkable area is the whole
// plane unless bounds are set.

#include <string>

#include "engine/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class NavSurface : public Behaviour {
public:
    void build();
    /// Replaces the surface data with `data` (recorded) and marks it built.
    /// Not named update: that would hide the per-frame callback and make the
    /// engine treat every surface as updating each frame.
    void update_data(const std::string& data);
    void remove_data();

    [[nodiscard]] bool is_built() const noexcept { return built_; }
    [[nodiscard]] bool has_data() const noexcept { return built_; }
    [[nodiscard]] int build_calls() const noexcept { return build_calls_; }
    [[nodiscard]] int update_calls() const noexcept { return update_calls_; }
    [[nodiscard]] const std::string& data() const noexcept { return data_; }

    /// World x/z rectangle; a point on an edge is inside.
    void set_bounds(Vector3 min, Vector3 max);
    void clear_bounds() noexcept { bounded_ = false; }
    /// Built, enabled, active, and (x, z) of p inside the area.
    [[nodiscard]] bool contains(Vector3 p) const;

    /// Any surface in the world holding p.
    [[nodiscard]] static bool any_contains(Vector3 p);

    void on_create() override;

private:
    bool built_ = false;
    int build_calls_ = 0;
    int update_calls_ = 0;
    std::string data_;
    bool bounded_ = false;
    Vector3 min_{};
    Vector3 max_{};
};

}  // namespace engine
