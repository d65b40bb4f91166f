/*
 * Computes layout on demand and caches nothing: each size or pose query climbs the parent chain
 * until a screen canvas or a rect without a parent rect ends it. Sizes come from the parent's size
 * through the anchors, poses from the parent's pose through local_position(). Setters change only
 * stored values or the Transform, so their effect shows at the next query.
 */
#include "engine/ui/UiRect.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
Vector3 mul(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// A zero divisor gives 0 instead of infinity, so a zero scale factor yields an empty size and a
// collapsed axis maps every point to 0.
float safe_div(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
/// The canvas of a screen root, else null: what is_screen_root() asks, with
/// the canvas kept for the caller that goes on to read its scale.
const Canvas* screen_canvas(const GameObject& o) {
    const auto* c = o.get<Canvas>();
    return c != nullptr && c->covers_screen() ? c : nullptr;
}
}  // namespace

// With size_delta 100, pivot 0.5 and anchored position 20 this is 20 - 50 = -30, and offset_max()
// is 70.
Vector2 UiRect::offset_min() const {
    return {anchored_.x - size_delta_.x * pivot_.x, anchored_.y - size_delta_.y * pivot_.y};
}

Vector2 UiRect::offset_max() const {
    return {anchored_.x + size_delta_.x * (1.0f - pivot_.x), anchored_.y + size_delta_.y * (1.0f - pivot_.y)};
}

// Moves the lower-left corner and leaves offset_max() where it was. From -30 and 70 with pivot
// 0.5, setting -10 gives d = 20, size_delta 80 and anchored position 30, so the corners are -10
// and 70.
void UiRect::set_offset_min(Vector2 v) {
    const Vector2 old = offset_min();
    const Vector2 d{v.x - old.x, v.y - old.y};
    size_delta_ = {size_delta_.x - d.x, size_delta_.y - d.y};
    anchored_.x += d.x * (1.0f - pivot_.x);
    anchored_.y += d.y * (1.0f - pivot_.y);
}

// The mirror case: the growth is shared out by the pivot so that offset_min() stays put.
void UiRect::set_offset_max(Vector2 v) {
    const Vector2 old = offset_max();
    const Vector2 d{v.x - old.x, v.y - old.y};
    size_delta_ = {size_delta_.x + d.x, size_delta_.y + d.y};
    anchored_.x += d.x * pivot_.x;
    anchored_.y += d.y * pivot_.y;
}

// Solves the formula in size() for size_delta. In a parent 400 wide with anchors 0 and 1, a size
// of 300 stores -100.
void UiRect::set_size_with_current_anchors(Axis axis, float size) {
    const Vector2 ps = parent_size();
    if (axis == Axis::Horizontal)
        size_delta_.x = size - ps.x * (anchor_max_.x - anchor_min_.x);
    else
        size_delta_.y = size - ps.y * (anchor_max_.y - anchor_min_.y);
}

// The pivot keeps its value, because with zero size_delta and zero offset the rect covers the
// parent for any pivot. The depth in anchored_.z is kept as well.
void UiRect::stretch_to_parent() {
    anchor_min_ = {0.0f, 0.0f};
    anchor_max_ = {1.0f, 1.0f};
    size_delta_ = {0.0f, 0.0f};
    anchored_ = {0.0f, 0.0f, anchored_.z};
}

Quaternion UiRect::local_rotation() const { return transform().local_rotation(); }
void UiRect::set_local_rotation(Quaternion q) { transform().set_local_rotation(q); }
Vector3 UiRect::local_scale() const { return transform().local_scale(); }
void UiRect::set_local_scale(Vector3 s) { transform().set_local_scale(s); }
float UiRect::local_euler_z() const { return transform().local_euler_angles().z; }

void UiRect::set_local_euler_z(float degrees) {
    Vector3 e = transform().local_euler_angles();
    e.z = degrees;
    transform().set_local_euler_angles(e);
}

// Looks at the direct parent only, so an object without a UiRect in between breaks the layout
// chain.
UiRect* UiRect::parent_rect() const {
    const GameObject* p = game_object().parent();
    return p == nullptr ? nullptr : p->get<UiRect>();
}

bool UiRect::is_screen_root() const {
    const auto* c = game_object().get<Canvas>();
    return c != nullptr && c->covers_screen();
}

Vector2 UiRect::parent_size() const {
    const UiRect* p = parent_rect();
    return p == nullptr ? Vector2{} : p->size();
}

Vector2 UiRect::size() const {
    if (const Canvas* canvas = screen_canvas(game_object())) {
        const float s = canvas->scale_factor();
        return {safe_div(static_cast<float>(Screen::width()), s), safe_div(static_cast<float>(Screen::height()), s)};
    }
    const Vector2 ps = parent_size();
    return {ps.x * (anchor_max_.x - anchor_min_.x) + size_delta_.x,
            ps.y * (anchor_max_.y - anchor_min_.y) + size_delta_.y};
}

Rect UiRect::rect() const {
    const Vector2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// Measured from the parent's pivot. For a parent 400 wide with pivot 0.5, anchors 0 and 1, own
// pivot 0.25 and offset 10, x is -200 + 100 + 10 = -90.
Vector3 UiRect::local_position() const {
    const UiRect* p = parent_rect();
    if (p == nullptr) return anchored_;
    const Rect pr = p->rect();
    const float ref_x = anchor_min_.x + (anchor_max_.x - anchor_min_.x) * pivot_.x;
    const float ref_y = anchor_min_.y + (anchor_max_.y - anchor_min_.y) * pivot_.y;
    return {pr.x + ref_x * pr.width + anchored_.x, pr.y + ref_y * pr.height + anchored_.y, anchored_.z};
}

UiRect::Pose UiRect::world_pose() const {
    if (const Canvas* canvas = screen_canvas(game_object())) {
        const float s = canvas->scale_factor();
        return {{static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f, 0.0f},
                Quaternion::identity(),
                {s, s, s}};
    }
    const Transform& t = transform();
    if (const UiRect* p = parent_rect()) {
        // The local offset is scaled and rotated by the parent's pose before it is added; the
        // object's own rotation and scale affect only what lies inside it.
        const Pose pp = p->world_pose();
        return {pp.position + pp.rotation * mul(pp.scale, local_position()), pp.rotation * t.local_rotation(),
                mul(pp.scale, t.local_scale())};
    }
    return {t.position(), t.rotation(), t.lossy_scale()};
}

Vector3 UiRect::local_to_world(Vector3 local) const {
    const Pose p = world_pose();
    return p.position + p.rotation * mul(p.scale, local);
}

// Undoes local_to_world() in reverse order: translation, rotation, then scale.
Vector3 UiRect::world_to_local(Vector3 world) const {
    const Pose p = world_pose();
    const Vector3 v = Quaternion::inverse(p.rotation) * (world - p.position);
    return {safe_div(v.x, p.scale.x), safe_div(v.y, p.scale.y), safe_div(v.z, p.scale.z)};
}

void UiRect::set_position(Vector3 world) {
    if (is_screen_root()) return;  // the screen places it
    if (const UiRect* p = parent_rect()) {
        // Target and current pivot are compared in the parent's space, and only the difference
        // goes into anchored_, so anchors, pivot and size stay as they are.
        const Vector3 target = p->world_to_local(world);
        const Vector3 now = local_position();
        anchored_ = anchored_ + (target - now);
        return;
    }
    transform().set_position(world);
}

std::array<Vector3, 4> UiRect::world_corners() const {
    const Rect r = rect();
    return {local_to_world({r.x_min(), r.y_min(), 0.0f}), local_to_world({r.x_min(), r.y_max(), 0.0f}),
            local_to_world({r.x_max(), r.y_max(), 0.0f}), local_to_world({r.x_max(), r.y_min(), 0.0f})};
}

Vector2 UiRect::screen_position() const {
    const Vector3 p = position();
    return {p.x, p.y};
}

}  // namespace engine
