#pragma once
// A camera: its pose is its transform's (scale ignored). Viewport x and y run
// 0..1 across the view; z is the depth along the camera's forward, negative
// behind it. A perspective point behind the camera comes out mirrored
// through the centre, which is what callers that flip such points expect.

#include <functional>

#include "engine/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera : public Behaviour {
public:
    using Projection = std::function<Vector3(const Camera&, Vector3 world)>;

    float field_of_view = 60.0f;  ///< vertical, degrees
    float near_clip = 0.3f;
    float far_clip = 1000.0f;
    bool orthographic = false;
    float orthographic_size = 5.0f;  ///< half the view height in world units
    /// Candidate for main_camera().
    bool is_main = false;

    /// Screen width / height unless overridden.
    [[nodiscard]] float aspect() const;
    void set_aspect(float a) noexcept { aspect_override_ = a; }
    void reset_aspect() noexcept { aspect_override_ = 0.0f; }
    [[nodiscard]] int pixel_width() const;
    [[nodiscard]] int pixel_height() const;

    [[nodiscard]] Vector3 world_to_viewport(Vector3 world) const;
    /// Viewport x and y times the screen pixels, same z.
    [[nodiscard]] Vector3 world_to_screen(Vector3 world) const;
    /// z is the depth in front of the camera.
    [[nodiscard]] Vector3 viewport_to_world(Vector3 viewport) const;
    [[nodiscard]] Vector3 screen_to_world(Vector3 screen) const;

    /// Tests may replace the projection of world_to_viewport.
    void set_projection_override(Projection p) { override_ = std::move(p); }

    /// The first enabled camera flagged main on an active object, or null.
    [[nodiscard]] static Camera* main_camera();

    void on_create() override;

private:
    Projection override_;
    float aspect_override_ = 0.0f;
};

}  // namespace engine
