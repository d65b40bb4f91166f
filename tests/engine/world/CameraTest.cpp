/*
 * Projects known world points through a Camera and compares the viewport and screen results, then
 * checks which camera counts as main and where the screen size comes from. The fixture's tests get
 * a fixed 800 by 400 screen through WorldRegistry, while the last test boots its own runtime and
 * sets the size through Screen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Screen.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldRegistry.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

class CameraTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        rt();
        WorldRegistry::current().set_screen_source([] { return ScreenSize{800, 400}; });
        obj = create_object("Main Camera");
        cam = obj->add<Camera>();
        cam->is_main = true;
        cam->field_of_view = 90.0f;  // tan(45) = 1 keeps the numbers readable
    }
    Handle<GameObject> obj;
    Handle<Camera> cam;
};

struct Point {
    const char* what;
    Vector3 world;
    Vector3 viewport;
};

TEST_F(CameraTest, WorldToViewportInFrontOfAndBehindTheCamera) {
    // aspect 2: x spans +-2z, y spans +-z.
    const Point points[] = {
        {"centre", {0, 0, 10}, {0.5f, 0.5f, 10}},
        {"upper right corner", {20, 10, 10}, {1.0f, 1.0f, 10}},
        {"left of centre", {-5, 0, 5}, {0.25f, 0.5f, 5}},
        {"behind: mirrored through the centre, negative depth", {4, 2, -4}, {0.25f, 0.25f, -4}},
        {"straight behind", {0, 0, -3}, {0.5f, 0.5f, -3}},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(p.what);
        const Vector3 v = cam->world_to_viewport(p.world);
        EXPECT_NEAR(v.x, p.viewport.x, 1e-5f);
        EXPECT_NEAR(v.y, p.viewport.y, 1e-5f);
        EXPECT_NEAR(v.z, p.viewport.z, 1e-5f);
        const Vector3 s = cam->world_to_screen(p.world);
        EXPECT_NEAR(s.x, p.viewport.x * 800.0f, 1e-3f);
        EXPECT_NEAR(s.y, p.viewport.y * 400.0f, 1e-3f);
        EXPECT_NEAR(s.z, p.viewport.z, 1e-5f);
    }
}

TEST_F(CameraTest, PoseComesFromTheTransformAndOrthographicUsesItsSize) {
    obj->transform().set_position({10, 0, 0});
    obj->transform().set_euler_angles({0, 90, 0});  // looks along +x
    // From x = 10 and facing +x, the point at 20 lies 10 ahead and the origin 10 behind.
    Vector3 v = cam->world_to_viewport({20, 0, 0});
    EXPECT_NEAR(v.x, 0.5f, 1e-5f);
    EXPECT_NEAR(v.z, 10.0f, 1e-4f);
    v = cam->world_to_viewport({0, 0, 0});
    EXPECT_NEAR(v.z, -10.0f, 1e-4f) << "behind the turned camera";

    obj->transform().set_position({0, 0, 0});
    obj->transform().set_euler_angles({0, 0, 0});
    cam->orthographic = true;
    cam->orthographic_size = 5.0f;
    // Size 5 is half the view height, and aspect 2 makes the half width 10, so {10, -5} lands on
    // the right and bottom edges.
    v = cam->world_to_viewport({10, -5, 3});
    EXPECT_NEAR(v.x, 1.0f, 1e-5f);
    EXPECT_NEAR(v.y, 0.0f, 1e-5f);
    const Vector3 back = cam->viewport_to_world(v);
    EXPECT_NEAR(back.x, 10.0f, 1e-4f);
    EXPECT_NEAR(back.y, -5.0f, 1e-4f);
}

TEST_F(CameraTest, MainCameraIsTheFirstEnabledFlaggedCameraOnAnActiveObject) {
    // Two flagged cameras compete, and the one from SetUp wins as the earlier one. The unflagged
    // Plain camera is passed over even when nothing else is left.
    auto preview = create_object("Preview")->add<Camera>();
    preview->is_main = true;
    create_object("Plain")->add<Camera>();
    EXPECT_EQ(Camera::main_camera(), cam.get());
    obj->set_active(false);
    EXPECT_EQ(Camera::main_camera(), preview.get());
    preview->set_enabled(false);
    EXPECT_EQ(Camera::main_camera(), nullptr);
    obj->set_active(true);
    EXPECT_EQ(Camera::main_camera(), cam.get());
}

TEST_F(CameraTest, TestsMayOverrideTheProjection) {
    // x = 50 becomes viewport 0.5, and world_to_screen still scales the override's result by 800
    // and 400.
    cam->set_projection_override([](const Camera&, Vector3 w) { return Vector3{w.x * 0.01f, 0.5f, 1.0f}; });
    const Vector3 s = cam->world_to_screen({50, 0, 0});
    EXPECT_NEAR(s.x, 400.0f, 1e-3f);
    EXPECT_NEAR(s.y, 200.0f, 1e-3f);
}

}  // namespace

namespace {

TEST(CameraScreenTest, CamerasReadTheScreenTheScreenSystemReports) {
    // Declared before the runtime so that the directory outlives it: locals are destroyed in
    // reverse order.
    testsupport::TempDir data;
    engine::Config config;
    config.persistent_dir = data.path();
    engine::Runtime runtime(config);
    runtime.boot();
    engine::Screen::set_device(720, 1280);
    auto cam = engine::create_object("Main Camera")->add<engine::Camera>();
    EXPECT_EQ(cam->pixel_width(), 720);
    engine::Screen::set_device(1440, 2560);
    EXPECT_EQ(cam->pixel_width(), 1440);
}

}  // namespace
