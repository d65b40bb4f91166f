// The main camera handed to the in-game advertising service, retried each
// frame while the scene has none.

#include "game/ads/AnzuMainCameraTracker.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/world/Camera.h"
#include "services/InGameAdsService.h"
#include "services/ServiceHub.h"
#include "support/RuntimeFixture.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Handle;

// Checks when the tracker passes the main camera to the in-game ad service, by the service's
// active camera and its count of set_manual_camera calls. One test adds the tracker before a main
// camera exists and lets frames find it; the other has the camera first and sees the hand-over at
// creation.
class AnzuMainCameraTrackerTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { rt(); }
    static services::InGameAdsService& Ads() { return *services::ServiceHub::Current().in_game_ads; }
    static Handle<Camera> MainCamera(const std::string& name)
    {
        Handle<Camera> camera = engine::create_object(name)->add<Camera>();
        // The camera counts as main through this flag and not through its name, so it may be
        // called anything.
        camera->is_main = true;
        return camera;
    }
};

TEST_F(AnzuMainCameraTrackerTest, WithoutAMainCameraTheTrackerWaitsAndHandsTheFirstOneOver)
{
    const Handle<AnzuMainCameraTracker> tracker = engine::create_object("Tracker")->add<AnzuMainCameraTracker>();
    EXPECT_TRUE(tracker->NeedToSetupCamera());
    run_frames(3);
    EXPECT_EQ(Ads().call_log().count("set_manual_camera"), 0u);
    const Handle<Camera> camera = MainCamera("Main");
    step();
    EXPECT_FALSE(tracker->NeedToSetupCamera());
    EXPECT_EQ(Ads().active_camera(), camera);
    run_frames(3);
    EXPECT_EQ(Ads().call_log().count("set_manual_camera"), 1u) << "once handed over, the tracker rests";
}

TEST_F(AnzuMainCameraTrackerTest, TheServiceCameraIsSetOnlyWhenItIsAnother)
{
    const Handle<Camera> camera = MainCamera("Main");
    const Handle<GameObject> holder = engine::create_object("Tracker");
    const Handle<AnzuMainCameraTracker> tracker = holder->add<AnzuMainCameraTracker>();
    EXPECT_EQ(Ads().active_camera(), camera);
    // Switching the holder off and on enables the tracker again; the count must stay at 1 because
    // the service already has this camera.
    holder->set_active(false);
    holder->set_active(true);
    EXPECT_EQ(Ads().call_log().count("set_manual_camera"), 1u) << "already the service's camera";
    // The old camera gives up the flag first, so that the new one is the only main camera when
    // SetupCamera looks.
    camera->is_main = false;
    const Handle<Camera> other = MainCamera("Other");
    // Called by hand, as a tracker that has handed a camera over no longer looks for one each
    // frame.
    tracker->SetupCamera();
    EXPECT_EQ(Ads().active_camera(), other);
    EXPECT_EQ(Ads().call_log().count("set_manual_camera"), 2u);
}

}  // namespace
