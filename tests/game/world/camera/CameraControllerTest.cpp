// The shipped camera: its place and its poses, the tours with their timing,
// queue and refusals, the camera-change event, the zoom, the release, and
// the small scene components around it.

#include "game/world/camera/CameraController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/world/BoxCollider.h"
#include "data/save/PurchaseStatus.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"
#include "game/world/camera/LookAtCanvas.h"
#include "game/world/camera/RoomTracker.h"
#include "game/world/camera/RotateUI.h"
#include "game/world/camera/SpawnCameraTracking.h"
#include "game/world/character/PlayableCharacter.h"
#include "support/game/GameTest.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Quaternion;
using engine::Vector3;
using Zuzeze::CameraController;
using Zuzeze::Common::Tracker;
using Zuzeze::Playable::PlayableCharacter;

// Base of the camera tests: the running game with its own rig and warden, and a record of the
// camera-change events. In that record false means the warden was stopped for a tour, and true
// that it has its control back.
class CameraControllerTest : public testsupport::GameTest {
protected:
    void SetUp() override
    {
        rt();
        tracker = CameraController::GetTracker();
        ASSERT_TRUE(tracker);
        warden = PlayableCharacter::Instance()->game_object_handle();
        events.clear();
        CameraController::RegistCameraChangeEvent([this](bool back) { events.push_back(back); });
        // Whatever is reported while the listener is being registered is dropped too, so a test
        // sees just the changes it causes.
        events.clear();
        run_for(8.0);  // the rig has come to the warden
    }

    /// An object `distance` away from the warden along x.
    Handle<GameObject> Sight(const std::string& name, float distance)
    {
        Handle<GameObject> obj = engine::create_object(name);
        // A negative distance puts the object on the other side of the warden, which the queue
        // tests use to keep targets apart.
        obj->transform().set_position(warden->transform().position() + Vector3{distance, 0.0f, 0.0f});
        return obj;
    }

    /// Seconds from the frame the rig turns to `target` until the view has
    /// glided there (the child root home), counting that frame's step.
    double GlideOf(const Handle<GameObject>& target)
    {
        // One limit of 600 frames, 10 s, for both loops together. Reaching it ends the wait and
        // fails the check below instead of hanging the test.
        const int limit = engine::time::frame_count() + 600;
        while (tracker->Target() != target && engine::time::frame_count() < limit) {
            step();
        }
        const double start = engine::time::time_as_double() - 1.0 / 60.0;
        // The rig jumps to a new target at once, and the child root takes up the difference as a
        // local offset. The glide is that offset shrinking, so it is over when the offset reaches
        // zero.
        while (tracker->_childRoot->transform().local_position().magnitude() > 0.0f &&
               engine::time::frame_count() < limit) {
            step();
        }
        EXPECT_LT(engine::time::frame_count(), limit) << "the glide never ended";
        return engine::time::time_as_double() - start;
    }

    /// Runs until the rig stands on its orbit point.
    bool Settle()
    {
        // Gives up after 1800 frames, or 30 s, and answers false, so callers have to assert the
        // result before they measure from a standing rig.
        return engine::runtime().run_until(
            [this] { return (tracker->transform().position() - tracker->Goal()).magnitude() < 1e-3f; }, 1800);
    }

    [[nodiscard]] int CountWarnings(const std::string& fragment)
    {
        int n = 0;
        for (const engine::LogLine& line : log().lines()) {
            // The conditional binds looser than the two tests joined by &&, so a line counts 1
            // only if it is a warning and also contains the fragment.
            n += line.type == engine::LogType::Warning && line.text.find(fragment) != std::string::npos ? 1 : 0;
        }
        return n;
    }

    // Waits at most 900 frames, 15 s. That no tour runs does not mean the rig has arrived: the
    // glide back to the warden may still be under way.
    bool RunUntilNoTour() { return engine::runtime().run_until([] { return !Tracker::IsTacking(); }, 900); }

    Handle<Tracker> tracker;
    Handle<GameObject> warden;
    std::vector<bool> events;
};

TEST_F(CameraControllerTest, TheCameraIsMadeOnceWithAMainCameraAndFollowsTheWardenFromTheStart)
{
    const Handle<CameraController> camera = CameraController::Instance();
    EXPECT_EQ(camera->name(), "CameraController");
    // The root found by name and the instance must be one object; a second camera would split the
    // static calls from what the scene shows.
    EXPECT_EQ(engine::runtime().find_root("CameraController"), &camera->game_object());
    EXPECT_EQ(engine::Camera::main_camera(), CameraController::MainCam().get());
    EXPECT_EQ(tracker->Target(), warden);
    EXPECT_FALSE(tracker->UsesRotatingLayout()) << "the shipped flags are off";
    EXPECT_NEAR((tracker->transform().position() - tracker->Goal()).magnitude(), 0.0f, 1e-3f)
        << "it has reached its orbit point";
    EXPECT_TRUE(CameraController::GetLookCenterTransform());
    EXPECT_NEAR(CameraController::CameraRight().y, 0.0f, 1e-5f) << "the steering axes lie flat";
}

/// A prison played before: no opening, so the rig still follows the warden
/// as the start set it (the opening's way back to the warden is a tour).
class CameraControllerPlayedStageTest : public CameraControllerTest {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the stage number is in place by
    // the time SetUp calls rt().
    CameraControllerPlayedStageTest() { stage = 2; }
};

TEST_F(CameraControllerPlayedStageTest, SetPositionPlacesTheCameraAndTheRigKeepsFollowingTheWardenFromThere)
{
    const Handle<GameObject> spawn = engine::create_object("CameraStart");
    spawn->transform().set_position({3.0f, 20.0f, -30.0f});
    const Vector3 rigBefore = tracker->transform().position();
    CameraController::SetPosition(spawn);
    EXPECT_EQ(CameraController::Position(), (Vector3{3.0f, 20.0f, -30.0f}));
    EXPECT_EQ(tracker->Target(), warden);
    // The distance is measured after this step and again after the next one, so the difference
    // between the two is exactly one frame of the glide.
    step();
    // The rig follows the warden already, so the snap changes nothing: the
    // rig, moved with the camera, glides back from the camera's start.
    const float away = (tracker->transform().position() - tracker->Goal()).magnitude();
    EXPECT_GT(away, 10.0f);
    EXPECT_GT((tracker->transform().position() - rigBefore).magnitude(), 10.0f);
    step();
    // The rig closes in at 3.5 units a second, so one frame at 60 a second takes about 0.058 units
    // off the distance. A snap would have brought it to zero.
    EXPECT_NEAR((tracker->transform().position() - tracker->Goal()).magnitude(), away - 3.5f / 60.0f, 1e-3f);
    ASSERT_TRUE(Settle());
}

TEST_F(CameraControllerTest, ATourLastsByItsLengthWithinItsBoundsAndBackToTheWardenSevenTenthsOfThat)
{
    struct Case {
        float distance;
        double seconds;
    };
    // 0.1 s per 2 units, between 0.5 s and 1.5 s.
    const Case cases[] = {{4.0f, 0.5}, {10.0f, 0.5}, {20.0f, 1.0}, {24.0f, 1.2}, {60.0f, 1.5}};
    // Worked through: 4 units give 0.2 s, raised to 0.5; 24 units give 1.2 s; 60 units give 3.0 s,
    // cut to 1.5. The way back takes 0.7 of the bounded time, so 0.84 s for 24 units and 1.05 s
    // for 60.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        // A glide is sized by the distance to cover, so each case has to start from a rig at rest
        // on the warden.
        ASSERT_TRUE(Settle());
        const Handle<GameObject> sight = Sight("Sight", c.distance);
        // The return is requested from inside the done callback, while the tour is still ending,
        // and has to be accepted there.
        CameraController::ChangeTarget(sight, 0.0f, 0.1f, [] { CameraController::SetTargetPlayer(); }, true);
        // A glide ends on a frame boundary, so a frame and a half is allowed either way.
        EXPECT_NEAR(GlideOf(sight), c.seconds, 1.5 / 60.0);
        EXPECT_NEAR(GlideOf(warden), c.seconds * 0.7, 1.5 / 60.0) << "back to the warden";
        ASSERT_TRUE(RunUntilNoTour());
        engine::destroy(sight);
    }
    EXPECT_TRUE(logged_fragment("btest:::"));
}

TEST_F(CameraControllerTest, ATourStopsTheWardenAndFreesItWhenItsCallbackHasRun)
{
    const Handle<GameObject> sight = Sight("Sight", 20.0f);
    // Counts runs of the callback, so a second run would show as well as a missing one.
    int done = 0;
    CameraController::ChangeTarget(sight, 0.0f, 0.8f, [&done] { ++done; }, false);
    EXPECT_EQ(events, (std::vector<bool>{false}));
    EXPECT_TRUE(Tracker::IsTacking());
    EXPECT_EQ(tracker->Target(), sight) << "the rig moved at once; the view glides";
    EXPECT_TRUE(logged("[Kavendro.CameraController.ChangeTarget] 0_target: Sight\nSight"));
    // 20 units take 1 s to glide and the wait adds 0.8 s, so the callback is due at 1.8 s. This
    // stops at 1.75 s, and the next 0.1 s goes past it.
    run_for(1.0 + 0.75);
    EXPECT_EQ(done, 0) << "1 s of glide and 0.8 s of wait";
    run_for(0.1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(events, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Tracker::IsTacking()) << "one more second unless skipped";
    // The callback came at about 1.8 s and the extra second ends at about 2.8 s; this runs to
    // about 2.9 s. The warden was free from the callback on, so the tour outlasts the stop.
    run_for(1.05);
    EXPECT_FALSE(Tracker::IsTacking());
    EXPECT_EQ(tracker->Target(), warden) << "the rig heads back to the warden on its own";
}

TEST_F(CameraControllerTest, WhileATourRunsEachTargetQueuesOnceAndTheRestCompleteAtOnce)
{
    const Handle<GameObject> first = Sight("First", 10.0f);
    const Handle<GameObject> part = first->create_child("Part");
    const Handle<GameObject> second = Sight("Second", -10.0f);
    const Handle<GameObject> secondPart = second->create_child("Part");
    std::vector<std::string> done;
    // The returned callback keeps the list by reference and the text by value, so one list
    // collects the order over all requests.
    auto note = [&done](const char* what) { return [&done, what] { done.push_back(what); }; };
    CameraController::ChangeTarget(first, 0.0f, 0.1f, note("first"), true);
    CameraController::ChangeTarget(first, 0.0f, 0.1f, note("first again"), true);
    CameraController::ChangeTarget(part, 0.0f, 0.1f, note("a part of the followed"), true);
    CameraController::ChangeTarget(second, 0.0f, 0.1f, note("second"), true);
    CameraController::ChangeTarget(second, 0.0f, 0.1f, note("second again"), true);
    CameraController::ChangeTarget(secondPart, 0.0f, 0.1f, note("a part of the queued"), true);
    // No frame has run yet, so these four ran inside their own ChangeTarget calls. A child of a
    // target that is followed or queued counts as that target, and its callback still runs, so a
    // caller waiting for it is not stuck.
    EXPECT_EQ(done, (std::vector<std::string>{"first again", "a part of the followed", "second again",
                                              "a part of the queued"}));
    // The first target is being followed and is not in the queue, which leaves the second as the
    // single entry.
    EXPECT_EQ(tracker->QueuedCount(), 1u);
    EXPECT_TRUE(logged_fragment("1_target: Second"));
    ASSERT_TRUE(RunUntilNoTour());
    EXPECT_EQ(done.back(), "second");
    EXPECT_EQ(done[done.size() - 2], "first");
    EXPECT_EQ(events.front(), false);
    EXPECT_EQ(events.back(), true);
    EXPECT_EQ(tracker->Target(), warden);
}

TEST_F(CameraControllerTest, AQueuedTourWhoseTargetIsGoneStillEndsAndTheCameraGoesBackToTheWarden)
{
    const Handle<GameObject> first = Sight("First", 10.0f);
    const Handle<GameObject> gone = Sight("Gone", -10.0f);
    const Handle<GameObject> last = Sight("Last", -6.0f);
    std::vector<std::string> done;
    auto note = [&done](const char* what) { return [&done, what] { done.push_back(what); }; };
    CameraController::ChangeTarget(first, 0.0f, 0.1f, note("first"), true);
    CameraController::ChangeTarget(gone, 0.0f, 0.1f, note("gone"), true);
    CameraController::ChangeTarget(last, 0.0f, 0.1f, note("last"), true);
    // Destroyed after it was accepted, so the refusal made for an empty target at request time
    // cannot catch it. The queue has to cope when the tour's turn comes.
    engine::destroy_immediate(gone);
    ASSERT_TRUE(RunUntilNoTour());
    EXPECT_EQ(done, (std::vector<std::string>{"first", "gone", "last"})) << "the tour after the lost one still runs";
    // Waited for separately, because the tours are over before the rig has necessarily turned back
    // to the warden.
    ASSERT_TRUE(engine::runtime().run_until([this] { return tracker->Target() == warden; }, 900));
    EXPECT_EQ(events.back(), true);

    // The same with the lost tour last in the queue: nothing after it.
    const Handle<GameObject> again = Sight("Again", 10.0f);
    const Handle<GameObject> lost = Sight("Lost", -10.0f);
    CameraController::ChangeTarget(again, 0.0f, 0.1f, note("again"), true);
    CameraController::ChangeTarget(lost, 0.0f, 0.1f, note("lost"), true);
    engine::destroy_immediate(lost);
    ASSERT_TRUE(RunUntilNoTour());
    EXPECT_EQ(done.back(), "lost");
    EXPECT_TRUE(engine::runtime().run_until([this] { return tracker->Target() == warden; }, 900))
        << "the camera went back to the warden";
    EXPECT_EQ(tracker->QueuedCount(), 0u);
}

TEST_F(CameraControllerTest, AThrowingCallbackIsLoggedAndTheTourStillEnds)
{
    // The callback runs inside the tour. If the exception left it, the steps after the callback,
    // which free the warden and end the tour, would be skipped.
    CameraController::ChangeTarget(Sight("Sight", 6.0f), 0.0f, 0.1f, [] { throw std::runtime_error("no sign"); },
                                   true);
    ASSERT_TRUE(RunUntilNoTour());
    EXPECT_EQ(CountWarnings("Tracking method, doneCallback: no sign\n"), 1);
    EXPECT_EQ(tracker->Target(), warden);
    // Asserted first, since calling back() on an empty vector is undefined.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), true) << "the warden gets its control back";
}

TEST_F(CameraControllerTest, ATourToNothingOrWithToursOffCompletesAtOnce)
{
    int done = 0;
    // An empty handle as the target: no tour starts, yet the callback and both events, the stop
    // and the release, come before the call returns.
    CameraController::ChangeTarget({}, 0.0f, 0.8f, [&done] { ++done; }, true);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(events, (std::vector<bool>{false, true})) << "the warden is not left waiting";
    // With this switch off, a living target is treated the same way: the callback runs at once and
    // no tour is left running.
    tracker->_useChangeLerp = false;
    CameraController::ChangeTarget(Sight("Sight", 6.0f), 0.0f, 0.8f, [&done] { ++done; }, true);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(Tracker::IsTacking());
    EXPECT_EQ(events.back(), true);
}

TEST_F(CameraControllerTest, ThePosesReachTheirPlaceInAQuarterSecondAndZoomOutKeepsWhereItIs)
{
    const Handle<engine::Camera> cam = CameraController::MainCam();
    CameraController::ChangedCamera(CameraController::ECameraMode::ZoomIn);
    run_for(0.1);
    EXPECT_GT(cam->transform().local_position().magnitude(), 0.1f);
    // After 0.1 s of a quarter second the camera must be strictly on its way. The full offset is
    // about 3.35 units long, and 0.1 is kept clear at both ends.
    EXPECT_LT(cam->transform().local_position().magnitude(), Vector3(-1.5f, -3.0f, 0.0f).magnitude() - 0.1f);
    // This mode brings no pose of its own; it cancels the running change. The half second that
    // follows is longer than the change would have needed, so one that went on would show.
    CameraController::ChangedCamera(CameraController::ECameraMode::ZoomOut);
    const Vector3 stopped = cam->transform().local_position();
    run_for(0.5);
    EXPECT_EQ(cam->transform().local_position(), stopped) << "the change stopped where it was";

    CameraController::ChangedCamera(CameraController::ECameraMode::ZoomIn);
    // Just over the quarter second, and started from the point where the camera was stopped: the
    // time is the same although part of the way was already covered.
    run_for(0.26);
    EXPECT_NEAR((cam->transform().local_position() - Vector3{-1.5f, -3.0f, 0.0f}).magnitude(), 0.0f, 1e-5f);
    EXPECT_TRUE(cam->transform().local_rotation() == Quaternion::from_euler(60.0f, -90.0f, 0.0f));
    CameraController::ChangedCamera(CameraController::ECameraMode::Default);
    run_for(1.1);
    // The default pose is the camera's home under its rig, with no offset and a tilt of 50 degrees
    // against 60 when zoomed in.
    EXPECT_EQ(cam->transform().local_position(), Vector3{});
    EXPECT_TRUE(cam->transform().local_rotation() == Quaternion::from_euler(50.0f, -90.0f, 0.0f));
}

TEST_F(CameraControllerTest, TheZoomToggleGoesOutThenBackAndMovesTheRigByItsOffset)
{
    const Vector3 settled = tracker->transform().position();
    CameraController::ZoomToggle();
    // The toggle sets the offset at once and the rig then moves to it over time, which is why the
    // position is compared only after 10 s.
    EXPECT_EQ(tracker->_zoomOffset, CameraController::ZOOM_OUT_OFFSET);
    run_for(10.0);
    EXPECT_NEAR((tracker->transform().position() - settled - CameraController::ZOOM_OUT_OFFSET).magnitude(), 0.0f,
                1e-3f)
        << "the rig has moved out by the zoom";
    CameraController::ZoomToggle();
    EXPECT_EQ(tracker->_zoomOffset, Vector3{}) << "twice: no zoom";
    run_for(10.0);
    EXPECT_NEAR((tracker->transform().position() - settled).magnitude(), 0.0f, 1e-3f);
    // The direct calls set and clear the same offset as the toggle, without depending on which
    // state came before.
    CameraController::ZoomOut();
    EXPECT_EQ(tracker->_zoomOffset, (Vector3{15.0f, 15.0f, 0.0f}));
    CameraController::ZoomReset();
    EXPECT_EQ(tracker->_zoomOffset, Vector3{});
}

TEST_F(CameraControllerTest, ReleaseStopsTheTourEmptiesTheQueueAndFreesTheWarden)
{
    // The empty callback is accepted. No step runs before the release, so it meets one tour under
    // way and one still queued, and has to clear both.
    CameraController::ChangeTarget(Sight("First", 10.0f), 0.0f, 0.8f, {}, true);
    CameraController::ChangeTarget(Sight("Second", 20.0f), 0.0f, 0.8f, {}, true);
    CameraController::Release();
    EXPECT_FALSE(Tracker::IsTacking());
    EXPECT_EQ(tracker->QueuedCount(), 0u);
    EXPECT_EQ(events.back(), true);
    // The event alone does not prove the warden can move, so its own state is asked as well.
    EXPECT_TRUE(PlayableCharacter::Instance()->IsEnableMovement());
}

TEST_F(CameraControllerTest, TheSceneComponentsTourToWhatAppearsFaceTheCameraAndSpin)
{
    const Handle<GameObject> sign = Sight("Sign", 12.0f);
    sign->set_active(false);
    const Handle<GameObject> spawner = engine::create_object("Spawner");
    spawner->set_active(false);
    // The component is added and given its object while the spawner is off. Switching the spawner
    // on is what starts it, so the field must be filled by then.
    spawner->add<Zuzeze::Common::SpawnCameraTracking>()->_unlockObject = sign;
    spawner->set_active(true);
    EXPECT_TRUE(sign->active_self());
    EXPECT_EQ(tracker->Target(), sign);
    ASSERT_TRUE(RunUntilNoTour());
    EXPECT_EQ(tracker->Target(), warden);

    const Handle<GameObject> board = engine::create_object("Board");
    board->add<Zuzeze::Common::LookAtCanvas>();
    step();
    EXPECT_TRUE(board->transform().rotation() == CameraController::MainCam()->transform().rotation());
    EXPECT_EQ(Zuzeze::Common::LookAtCanvas::TR_Camera(), CameraController::MainCam()->game_object_handle());

    const Handle<Zuzeze::Common::RotateUI> spinner = engine::create_object("Spinner")->add<Zuzeze::Common::RotateUI>();
    spinner->_rotateSpeed = 3.0f;
    // Three degrees in each of ten frames make the 30 expected below: the speed counts per frame
    // here, not per second.
    run_frames(10);
    EXPECT_TRUE(spinner->transform().local_rotation() == Quaternion::angle_axis(30.0f, Vector3::back()));
}

TEST_F(CameraControllerTest, ABillboardFacesTheCameraAgainWhenItsParentOrItselfIsTurned)
{
    const Handle<GameObject> holder = engine::create_object("Holder");
    const Handle<GameObject> board = engine::create_object("Board");
    board->set_parent(holder);
    board->add<Zuzeze::Common::LookAtCanvas>();
    // Compares world rotations, so a turn of any parent counts as well as a turn of the board
    // itself.
    const auto facesCamera = [&] {
        return board->transform().rotation() == CameraController::MainCam()->transform().rotation();
    };
    step();
    ASSERT_TRUE(facesCamera());
    const Quaternion settled = board->transform().local_rotation();
    step();
    // With nothing turned, another step must leave the local rotation as it was; a correction
    // added on top each frame would drift.
    EXPECT_TRUE(board->transform().local_rotation() == settled);

    holder->transform().set_rotation(Quaternion::angle_axis(70.0f, Vector3::up()));
    // Turning the parent carries the board along at once, and the correction comes only with the
    // next step. This also proves that the following check starts from a board that faces
    // elsewhere.
    EXPECT_FALSE(facesCamera());
    step();
    EXPECT_TRUE(facesCamera()) << "the parent turned";

    board->transform().set_local_rotation(Quaternion::angle_axis(40.0f, Vector3::right()));
    step();
    EXPECT_TRUE(facesCamera()) << "the billboard itself turned";

    const Handle<GameObject> other = engine::create_object("Other");
    other->transform().set_rotation(Quaternion::angle_axis(-30.0f, Vector3::forward()));
    board->set_parent(other);
    // Parent and local rotation change in the same frame, so neither the old parent's rotation nor
    // the board's last local one can be reused.
    board->transform().set_local_rotation(Quaternion::angle_axis(15.0f, Vector3::up()));
    step();
    EXPECT_TRUE(facesCamera()) << "a new parent";
}

class CameraRoomTurnTest : public CameraControllerTest {
protected:
    // Set in the constructor so that it is there before SetUp calls rt(); the test first confirms
    // that the rig took the rotating layout.
    CameraRoomTurnTest() { set_remote_default("ON_CAM_ROT", "true"); }
};

TEST_F(CameraRoomTurnTest, EnteringABoughtCellTurnsTheCameraTowardItAndLeavingTurnsItBack)
{
    EXPECT_TRUE(tracker->UsesRotatingLayout());
    auto* world = Zuzeze::WorldManager::Instance().CurrentWorld();
    ASSERT_NE(world, nullptr);
    const auto cell = world->_arrRooms.front();
    // A fresh stage keeps the cell's platform hidden until its group opens;
    // a bought cell is restored from its status, platform and building shown.
    cell->SetNewPurchaseStatus(Zuzeze::Data::PurchaseStatus::STATUS::OpenedPlatform);
    cell->ApplyStatus();
    engine::GameObject& building = cell->Building()->game_object();
    // The zone sits under the building, so a hidden building would leave nothing to enter; the
    // test stops here instead of failing later on the angle.
    ASSERT_TRUE(building.active_in_hierarchy());
    engine::GameObject* zone = building.find("CameraZone");
    ASSERT_NE(zone, nullptr);
    ASSERT_NE(zone->get<Zuzeze::Common::RoomTracker>(), nullptr);
    warden->transform().set_position(zone->transform().position());
    run_for(1.0);
    EXPECT_FLOAT_EQ(tracker->_elevation, 20.0f) << "the front's turn";
    // Out of the zone again: the elevation has to go from 20 back to 0 within the second, with a
    // small tolerance for the way back.
    warden->transform().set_position({0.0f, 0.0f, -5.0f});
    run_for(1.0);
    EXPECT_NEAR(tracker->_elevation, 0.0f, 1e-4f);
}

}  // namespace
