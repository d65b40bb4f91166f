#pragma once
// The rectangle of a UI object, laid out against its parent's rectangle.
//
// The size is (anchor_max - anchor_min) x parent size + size_delta; the
// pivot point sits at the anchor reference point (the anchors mixed by the
// pivot) plus anchored_position. A root screen canvas is the exception: it
// covers the screen (size = screen / scale factor, pivot at the screen
// centre, scale = the scale factor), so on screen canvases world positions
// are screen pixels. A rect without a parent rect (a world canvas root)
// takes its pose from its Transform. Rotation and scale always come from
// the object's Transform.

#include <array>

#include "engine/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Rect.h"

namespace engine {

class UiRect : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    /// World pose through the chain of rects.
    struct Pose {
        Vector3 position{};
        Quaternion rotation = Quaternion::identity();
        Vector3 scale = Vector3::one();
    };

    [[nodiscard]] Vector2 anchor_min() const noexcept { return anchor_min_; }
    void set_anchor_min(Vector2 v) { anchor_min_ = v; }
    [[nodiscard]] Vector2 anchor_max() const noexcept { return anchor_max_; }
    void set_anchor_max(Vector2 v) { anchor_max_ = v; }
    [[nodiscard]] Vector2 pivot() const noexcept { return pivot_; }
    void set_pivot(Vector2 v) { pivot_ = v; }
    [[nodiscard]] Vector2 size_delta() const noexcept { return size_delta_; }
    void set_size_delta(Vector2 v) { size_delta_ = v; }
    [[nodiscard]] Vector2 anchored_position() const noexcept { return {anchored_.x, anchored_.y}; }
    void set_anchored_position(Vector2 v) { anchored_ = {v.x, v.y, anchored_.z}; }
    [[nodiscard]] Vector3 anchored_position_3d() const noexcept { return anchored_; }
    void set_anchored_position_3d(Vector3 v) { anchored_ = v; }

    /// Lower-left and upper-right corners relative to the anchors.
    [[nodiscard]] Vector2 offset_min() const;
    void set_offset_min(Vector2 v);
    [[nodiscard]] Vector2 offset_max() const;
    void set_offset_max(Vector2 v);

    /// Sets size_delta on one axis so the size becomes `size` under the current anchors.
    void set_size_with_current_anchors(Axis axis, float size);
    /// Anchors, offsets and pivot that make the rect cover its parent.
    void stretch_to_parent();

    [[nodiscard]] Quaternion local_rotation() const;
    void set_local_rotation(Quaternion q);
    [[nodiscard]] Vector3 local_scale() const;
    void set_local_scale(Vector3 s);
    [[nodiscard]] float local_euler_z() const;
    void set_local_euler_z(float degrees);

    // --- computed ------------------------------------------------------------
    /// The rect in its own space: origin at the pivot.
    [[nodiscard]] Rect rect() const;
    [[nodiscard]] Vector2 size() const;
    /// The pivot point in the parent rect's space.
    [[nodiscard]] Vector3 local_position() const;
    [[nodiscard]] Pose world_pose() const;
    [[nodiscard]] Vector3 position() const { return world_pose().position; }
    /// Moves the rect so its pivot lands on `world` (anchored_position changes).
    void set_position(Vector3 world);
    /// Bottom-left, top-left, top-right, bottom-right, in world space.
    [[nodiscard]] std::array<Vector3, 4> world_corners() const;
    /// The screen point of the pivot; equal to the world position on screen canvases.
    [[nodiscard]] Vector2 screen_position() const;
    [[nodiscard]] Vector3 local_to_world(Vector3 local) const;
    [[nodiscard]] Vector3 world_to_local(Vector3 world) const;

    /// The parent rect, when the parent object has one.
    [[nodiscard]] UiRect* parent_rect() const;
    /// True for a root canvas that covers the screen.
    [[nodiscard]] bool is_screen_root() const;

private:
    [[nodiscard]] Vector2 parent_size() const;

    Vector2 anchor_min_{0.5f, 0.5f};
    Vector2 anchor_max_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 size_delta_{100.0f, 100.0f};
    Vector3 anchored_{};
};

}  // namespace engine
