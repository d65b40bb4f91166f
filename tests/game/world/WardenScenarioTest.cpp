// Stage 1 as a player plays it, with the thumb on the joystick: the warden
// walks from its start with the camera following, stops while the camera
// visits the counter's platform and walks on when it is back, and fills its
// column from a pile it walks onto.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Layers.h"
#include "game/ui/JoyStickPanel.h"
#include "game/ui/UIManager.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/platform/PlatformKinds.h"
#include "game/world/stack/StackPlace.h"
#include "game/world/stack/StackTestItems.h"
#include "support/game/GameTest.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector2;
using engine::Vector3;
using Zuzeze::CameraController;
using Zuzeze::Common::Tracker;
using Zuzeze::Playable::PlayableCharacter;

// Drives the warden with a simulated finger on the joystick and checks movement, camera and
// carrying against each other. SetUp finds the warden and the camera's tracker, starts recording
// camera-change events and waits until the camera has settled, so each test begins from a standing
// warden in view. The tests then hold or drag the thumb, let frames pass and compare positions,
// the recorded events and the stack counts.
class WardenScenarioTest : public testsupport::GameTest {
protected:
    WardenScenarioTest() { stage = 1; }

    void SetUp() override
    {
        // The runtime has to be up before the warden and tracker are looked up. A failed ASSERT in
        // SetUp keeps the test body from running, so the tests use both handles unchecked.
        rt();
        warden = PlayableCharacter::Instance();
        ASSERT_TRUE(warden);
        tracker = CameraController::GetTracker();
        ASSERT_TRUE(tracker);
        CameraController::RegistCameraChangeEvent([this](bool back) { cameraEvents.push_back(back); });
        // Drops whatever registration may have delivered. The clearing comes before the wait
        // below, so an event raised while the camera settles would still show up in a test's list.
        cameraEvents.clear();
        // The camera comes over to the warden while the player looks.
        ASSERT_TRUE(engine::runtime().run_until([this] { return RigLag() < 1e-3f; }, 1800));
    }

    [[nodiscard]] static Handle<Zuzeze::UI::JoyStickPanel> JoyStick()
    {
        return Zuzeze::UI::UIManager::Instance()->JoyStick()->self<Zuzeze::UI::JoyStickPanel>();
    }

    // Distance between the tracker and the point it is heading for; near zero means the camera has
    // caught up.
    [[nodiscard]] float RigLag() const { return (tracker->transform().position() - tracker->Goal()).magnitude(); }

    /// How squarely the main camera looks at the warden (1: straight on).
    [[nodiscard]] float CameraOnWarden() const
    {
        const engine::Transform& cam = CameraController::MainCam()->transform();
        return Vector3::dot(cam.forward(), (warden->transform().position() - cam.position()).normalized());
    }

    Handle<PlayableCharacter> warden;
    Handle<Tracker> tracker;
    std::vector<bool> cameraEvents;
};

TEST_F(WardenScenarioTest, TheWardenWalksTenSecondsByTheJoystickWithTheCameraFollowing)
{
    const Handle<GameObject> start =
        Zuzeze::WorldManager::Instance().GetWorldLocation(Zuzeze::Common::ELocation::PlayerStartPos);
    ASSERT_TRUE(start);
    EXPECT_EQ(warden->transform().position(), start->transform().position());
    const float framing = CameraOnWarden();
    // The value is a cosine, so 0.95 allows about 18 degrees off the straight line.
    EXPECT_GT(framing, 0.95f) << "the camera looks at the warden";

    struct Leg {
        Vector2 thumb;  ///< where the thumb holds, from where it went down
        double seconds;
        Vector3 way;  ///< the way the warden should go
    };
    // The ways are read once, before walking, so the checks also rely on the camera keeping its
    // heading. The thumb distances run from 90 to 200, yet the same speed is expected on each leg.
    const Leg legs[] = {
        {{0.0f, 120.0f}, 3.0, warden->CamForward()},
        {{160.0f, 0.0f}, 3.0, warden->CamRight()},
        {{0.0f, -90.0f}, 2.0, -warden->CamForward()},
        {{-200.0f, 0.0f}, 2.0, -warden->CamRight()},
    };
    finger.press(JoyStick());
    Vector2 held{};
    float worstLag = 0.0f;
    float worstFraming = 1.0f;
    for (const Leg& leg : legs) {
        SCOPED_TRACE(leg.seconds);
        // The drag is relative to where the thumb is now, so the last hold is subtracted: from (0,
        // 120) to (160, 0) it moves by (160, -120).
        finger.drag_by(leg.thumb - held, 2);
        held = leg.thumb;
        const Vector3 from = warden->transform().position();
        // The two frames spent on the drag are taken off, and the start position is read after it.
        // A 3-second leg measures 178 frames, or 8.9 units at 3 per second; a 2-second leg 118
        // frames, or 5.9.
        const int frames = static_cast<int>(leg.seconds * 60.0) - 2;
        for (int f = 0; f < frames; ++f) {
            step();
            worstLag = std::max(worstLag, RigLag());
            worstFraming = std::min(worstFraming, CameraOnWarden());
        }
        const Vector3 moved = warden->transform().position() - from;
        EXPECT_NEAR(moved.magnitude(), 3.0f * static_cast<float>(frames) / 60.0f, 0.15f) << "at the warden's speed";
        EXPECT_GT(Vector3::dot(moved.normalized(), leg.way), 0.99f) << "the way the thumb points, on the camera's axes";
    }
    finger.release();
    EXPECT_LT(worstLag, 0.5f) << "the camera keeps up";
    EXPECT_GT(worstFraming, framing - 0.05f);
    const Vector3 end = warden->transform().position();
    // Opposite legs cancel except for about one second on each axis: 1.414 * 3 * 58/60 is roughly
    // 4.1 units along the diagonal.
    EXPECT_NEAR((end - start->transform().position()).magnitude(),
                Vector3(1.0f, 0.0f, 1.0f).magnitude() * 3.0f * (58.0f / 60.0f), 0.3f)
        << "three up, three right, two down, two left: one up and one right of the start, at 3 per second";
    run_for(1.0);
    EXPECT_EQ(warden->transform().position(), end) << "the thumb lifted, the warden stands";
    EXPECT_TRUE(cameraEvents.empty()) << "no tour on the way";
    EXPECT_EQ(log().count(engine::LogType::Error), 0u);
    EXPECT_EQ(log().count(engine::LogType::Exception), 0u);
}

TEST_F(WardenScenarioTest, ATourToTheCountersPlatformStopsTheWardenAndItsReturnFreesIt)
{
    Zuzeze::World* world = Zuzeze::WorldManager::Instance().CurrentWorld();
    ASSERT_NE(world, nullptr);
    ASSERT_TRUE(world->_counterPlatform);
    const Handle<GameObject> counter = world->_counterPlatform->game_object_handle();

    finger.press(JoyStick());
    finger.drag_by({150.0f, 0.0f}, 5);
    // The warden must already be walking, or standing still later would prove nothing.
    run_for(1.0);
    // What a purchase does when it completes: show the place, then come back.
    CameraController::ChangeTarget(counter, 0.0f, [] { CameraController::SetTargetPlayer(); }, false);
    // No frame has run since the call, so the event is raised within ChangeTarget itself.
    EXPECT_EQ(cameraEvents, (std::vector<bool>{false}));
    const Vector3 stopped = warden->transform().position();
    run_for(1.0);
    EXPECT_EQ(tracker->Target(), counter) << "the camera is at the counter";
    EXPECT_EQ(warden->transform().position(), stopped) << "the thumb pushes, the warden stands";
    ASSERT_TRUE(engine::runtime().run_until([this] { return !cameraEvents.empty() && cameraEvents.back(); }, 600));
    EXPECT_EQ(cameraEvents, (std::vector<bool>{false, false, true}))
        << "the way back is queued (false) inside the visit's end, which then frees the warden";
    // The camera comes back; the thumb moves on and the warden walks.
    finger.drag_by({0.0f, 100.0f}, 5);
    run_for(1.0);
    // One second at 3 units per second gives up to 3. The warden is expected to walk at once; the
    // camera's arrival is awaited only afterwards.
    EXPECT_GT((warden->transform().position() - stopped).magnitude(), 2.0f);
    ASSERT_TRUE(engine::runtime().run_until([] { return !Tracker::IsTacking(); }, 900));
    EXPECT_EQ(tracker->Target(), warden->game_object_handle());
    finger.release();
}

TEST_F(WardenScenarioTest, WalkingOntoAFilledPileTheWardenPicksUpToItsLimit)
{
    // A pile beside the start, filled by the test as a kitchen would.
    const Vector3 startPos = warden->transform().position();
    Handle<GameObject> obj = engine::create_object("Pile");
    // Placed along the camera's right axis, so a thumb held straight right leads the warden onto
    // it.
    obj->transform().set_position(startPos + warden->CamRight() * 6.0f);
    Handle<Zuzeze::Common::StackPlace> pile = obj->add<Zuzeze::Common::StackPlace>();
    pile->_layerMask = engine::LayerMask::of_layer(engine::Layers::name_to_layer("Playable"));
    pile->_spawnTr = obj->create_child("PileTop");
    Handle<engine::BoxCollider> area = obj->add<engine::BoxCollider>();
    area->set_is_trigger(true);
    area->set_size({2.0f, 2.0f, 2.0f});
    pile->SetStacker(warden);
    const int limit = warden->StackingSystem().MaxStack();
    // With a limit of 0 both count checks below would hold without a single pick-up.
    ASSERT_GT(limit, 0);
    // Two dishes more than the warden can carry, so the limit ends the picking up rather than an
    // empty pile.
    for (int k = 1; k <= limit + 2; ++k) {
        pile->GetItem(stacktest::MakeFood("Dish_" + std::to_string(k)));
    }

    finger.press(JoyStick());
    finger.drag_by({150.0f, 0.0f}, 2);
    // At 3 units per second a frame covers 0.05, so the warden cannot step over the 0.2 radius
    // unnoticed.
    ASSERT_TRUE(engine::runtime().run_until(
        [&] { return (warden->transform().position() - obj->transform().position()).magnitude() < 0.2f; }, 600));
    finger.release();
    run_for(3.0);
    EXPECT_EQ(warden->StackingSystem().CurrentCount(), limit);
    EXPECT_EQ(pile->CurrentCount(), 2);
    EXPECT_FALSE(pile->IsPickingUp());
    EXPECT_FLOAT_EQ(warden->_animator->layer_weight(PlayableCharacter::UPPER_LAYER), 1.0f) << "carrying";
    EXPECT_EQ(warden->_animator->get_int(Zuzeze::Common::StackingSystem::STACK_COUNT), 1)
        << "the count starts at the first item; the pick-ups add no more";
}

}  // namespace
