/*
 * Converts points between world, viewport and screen space, and picks the main camera. World
 * points are brought into camera space by the inverse rotation, scaled so the view spans -1..1,
 * then shifted to 0..1; viewport_to_world runs the same steps backwards. The screen versions only
 * multiply or divide by the registry's screen size.
 */
#include "engine/world/Camera.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/world/WorldRegistry.h"

namespace engine {

namespace {
/// Keeps a point on the camera plane finite; the sign of z is kept.
float safe_depth(float z) {
    constexpr float tiny = 1e-6f;
    if (std::fabs(z) >= tiny) return z;
    return z < 0.0f ? -tiny : tiny;
}
}  // namespace

float Camera::aspect() const {
    // Zero or less means no override, which is how reset_aspect works. A screen without height
    // falls back to a square view.
    if (aspect_override_ > 0.0f) return aspect_override_;
    const ScreenSize s = WorldRegistry::current().screen();
    return s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 1.0f;
}

int Camera::pixel_width() const { return WorldRegistry::current().screen().width; }

int Camera::pixel_height() const { return WorldRegistry::current().screen().height; }

Vector3 Camera::world_to_viewport(Vector3 world) const {
    // The override also shapes world_to_screen, which builds on this method, but not the way back
    // in viewport_to_world.
    if (override_) return override_(*this, world);
    const Transform& t = transform();
    const Vector3 d = Quaternion::inverse(t.rotation()) * (world - t.position());
    const float a = aspect();
    float nx = 0.0f, ny = 0.0f;
    if (orthographic) {
        nx = d.x / (orthographic_size * a);
        ny = d.y / orthographic_size;
    } else {
        const float half = std::tan(field_of_view * 0.5f * Mathf::kDeg2Rad);
        const float z = safe_depth(d.z);
        // At 60 degrees half is about 0.577, so a point 0.577 up at depth 1 gives ny = 1, the top
        // edge.
        nx = d.x / (z * half * a);
        ny = d.y / (z * half);
    }
    // The true depth is returned, not the one nudged away from zero for the division.
    return {0.5f + 0.5f * nx, 0.5f + 0.5f * ny, d.z};
}

Vector3 Camera::world_to_screen(Vector3 world) const {
    const Vector3 v = world_to_viewport(world);
    return {v.x * static_cast<float>(pixel_width()), v.y * static_cast<float>(pixel_height()), v.z};
}

Vector3 Camera::viewport_to_world(Vector3 viewport) const {
    const Transform& t = transform();
    const float a = aspect();
    const float nx = viewport.x * 2.0f - 1.0f;
    const float ny = viewport.y * 2.0f - 1.0f;
    Vector3 local;
    if (orthographic) {
        local = {nx * orthographic_size * a, ny * orthographic_size, viewport.z};
    } else {
        const float half = std::tan(field_of_view * 0.5f * Mathf::kDeg2Rad);
        // The spread grows with depth, so at depth 0 every perspective viewport point lands on the
        // camera's position.
        local = {nx * viewport.z * half * a, ny * viewport.z * half, viewport.z};
    }
    return t.position() + t.rotation() * local;
}

Vector3 Camera::screen_to_world(Vector3 screen) const {
    const float w = static_cast<float>(pixel_width());
    const float h = static_cast<float>(pixel_height());
    return viewport_to_world({w > 0.0f ? screen.x / w : 0.0f, h > 0.0f ? screen.y / h : 0.0f, screen.z});
}

Camera* Camera::main_camera() {
    for (Camera* c : WorldRegistry::current().live<Camera>(WorldKind::Camera)) {
        const GameObject* o = c->live_owner();
        if (c->is_main && c->enabled() && o != nullptr && o->active_in_hierarchy()) return c;
    }
    return nullptr;
}

void Camera::on_create() { WorldRegistry::current().enroll(WorldKind::Camera, *this); }

}  // namespace engine
