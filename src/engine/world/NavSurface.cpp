/*
 * Answers whether a point lies on walkable ground. Building or loading data switches a surface on
 * and removal switches it off; contains() combines that flag with the enabled and active state and
 * the optional rectangle. on_create() lists the surface in the registry, which any_contains()
 * searches.
 */
#include "engine/world/NavSurface.h"

#include "engine/GameObject.h"
#include "engine/world/WorldRegistry.h"

namespace engine {

void NavSurface::build() {
    ++build_calls_;
    built_ = true;
}

void NavSurface::update_data(const std::string& data) {
    ++update_calls_;
    data_ = data;
    built_ = true;
}

void NavSurface::remove_data() {
    built_ = false;
    data_.clear();
}

void NavSurface::set_bounds(Vector3 min, Vector3 max) {
    // Corners may come in either order: x values 5 and -5 are stored as -5 to 5, the ordering
    // contains() relies on.
    bounded_ = true;
    min_ = Vector3::min(min, max);
    max_ = Vector3::max(min, max);
}

bool NavSurface::contains(Vector3 p) const {
    const GameObject* o = live_owner();
    if (!built_ || !enabled() || o == nullptr || !o->active_in_hierarchy()) return false;
    if (!bounded_) return true;
    return p.x >= min_.x && p.x <= max_.x && p.z >= min_.z && p.z <= max_.z;
}

bool NavSurface::any_contains(Vector3 p) {
    // Asked by every walking agent every frame: no snapshot is taken.
    return WorldRegistry::current().any_live<NavSurface>(WorldKind::NavSurface,
                                                         [p](const NavSurface& s) { return s.contains(p); });
}

void NavSurface::on_create() { WorldRegistry::current().enroll(WorldKind::NavSurface, *this); }

}  // namespace engine
