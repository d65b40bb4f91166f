// The camera rig on its own: both follow layouts against goals computed
// here, the snap and the speed limit, and the room turn per direction.

#include "game/world/camera/Tracker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/math/Quaternion.h"
#include "game/world/StageTest.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Quaternion;
using engine::Vector3;
using Zuzeze::Common::Tracker;
using Direction = Zuzeze::Common::Tracker::RoomDirection;

// The rig's angles are in degrees while std::cos and std::sin take radians, so the expected goals
// convert with this: 45 * kDeg is about 0.785.
constexpr float kDeg = 3.14159265358979f / 180.0f;

// Each offset has its own axis or size, so a rig that leaves one out misses its goal by at least
// half a unit.
class TrackerTest : public stagetest::StageTest {
protected:
    void SetUp() override
    {
        rt();
        target = Make("Target");
        target->transform().set_position({4.0f, 0.0f, -2.0f});
        rig = Make("Rig")->add<Tracker>();
        rig->_azimuth = 30.0f;
        rig->_elevation = 45.0f;
        rig->_radius = 10.0f;
        rig->_beginOffset = {0.0f, 1.0f, 0.0f};
        rig->_finishOffset = {0.0f, 0.5f, 0.0f};
        rig->_zoomOffset = {1.0f, 0.0f, 0.0f};
    }

    // The point the rig orbits, (4, 1, -2). The begin offset is written out again here, so it must
    // change together with _beginOffset in SetUp.
    [[nodiscard]] Vector3 Centre() const { return target->transform().position() + Vector3{0.0f, 1.0f, 0.0f}; }

    Handle<GameObject> target;
    Handle<Tracker> rig;
};

TEST_F(TrackerTest, ThePlainOrbitSitsOnItsSphereLookingDownAtTheTarget)
{
    // The flag asks for the snap, so a single frame has to be enough to reach the goal.
    rig->SetTarget(target, true);
    step();
    const float theta = 45.0f * kDeg;  // 90 - elevation
    const float phi = (30.0f - 90.0f) * kDeg;
    // cos(theta) is 0.707 and phi is -60 degrees, which puts the goal (3.54, 7.07, -6.12) from the
    // centre. With both offsets the rig ends near (8.54, 8.57, -8.12).
    const Vector3 goal = Centre() + Vector3{std::cos(phi) * 10.0f * std::cos(theta), 10.0f * std::sin(theta),
                                            std::sin(phi) * 10.0f * std::cos(theta)};
    EXPECT_NEAR((rig->transform().position() - (goal + Vector3{0.0f, 0.5f, 0.0f} + Vector3{1.0f, 0.0f, 0.0f})).magnitude(),
                0.0f, 1e-4f)
        << "goal plus the finish and zoom offsets";
    EXPECT_TRUE(rig->transform().local_rotation() == Quaternion::from_euler(45.0f, -30.0f, 0.0f));
    EXPECT_TRUE(logged("test:::Target , True"));
}

TEST_F(TrackerTest, TheRotatingLayoutCirclesLevelAndTurnsAboutTheVertical)
{
    rig->isNewTraking = true;
    // Differs from _zoomOffset in axis and size, so the position tells which of the two was
    // applied: the rig belongs near (11.07, 3.5, 5.07).
    rig->_leftResult = {0.0f, 2.0f, 0.0f};
    rig->SetTarget(target, true);
    step();
    const float e = 45.0f * kDeg;
    const Vector3 goal = Centre() + Vector3{10.0f * std::cos(e), 0.0f, 10.0f * std::sin(e)};
    EXPECT_NEAR((rig->transform().position() - (goal + Vector3{0.0f, 0.5f, 0.0f} + Vector3{0.0f, 2.0f, 0.0f})).magnitude(),
                0.0f, 1e-4f)
        << "with the room zoom in place of the plain zoom";
    // The angles change roles in this layout: the negated elevation becomes the yaw and the
    // azimuth the roll.
    EXPECT_TRUE(rig->transform().local_rotation() == Quaternion::from_euler(0.0f, -45.0f, 30.0f));
}

TEST_F(TrackerTest, FollowingSmoothlyMovesAtMostTheRigSpeedPerFrame)
{
    // Snapping first puts the rig on its goal, so the move measured below comes from the new
    // target alone.
    rig->SetTarget(target, true);
    step();
    const Handle<GameObject> far = Make("Far");
    far->transform().set_position({40.0f, 0.0f, -2.0f});
    rig->SetTarget(far, false);
    const Vector3 before = rig->transform().position();
    step();
    // The new goal is 36 units away, far more than one frame at 3.5 units per second covers, so
    // the limit decides the move: about 0.058.
    EXPECT_NEAR((rig->transform().position() - before).magnitude(), 3.5f / 60.0f, 1e-4f);
    rig->SetTarget(far, true);
    EXPECT_FALSE(rig->_immediately) << "the target it follows already: nothing changes";
    rig->SetTarget({}, true);
    EXPECT_EQ(rig->Target(), far);
}

TEST_F(TrackerTest, TheRoomTurnTurnsAndZoomsTowardEachDirectionAndBack)
{
    rig->_useCamRotate = true;
    rig->_zoomOffset = {};
    // Starting from zero lets _elevation be read directly as the angle turned so far.
    rig->_elevation = 0.0f;
    rig->RoomRotateOffset = 40.0f;  // clamped to 25
    const float z = rig->RoomZoomOffset;
    struct Case {
        Direction direction;
        Vector3 zoom;
        float angle;
    };
    // Front and back scale one zoom value, while left and right share three and differ in the sign
    // of z and of the angle.
    const Case cases[] = {
        {Direction::front, {z * 0.5f, z, 0.0f}, 25.0f},
        {Direction::back, {-z, z * 0.5f, 0.0f}, -25.0f},
        {Direction::left, {rig->RoomZoomOffsetX, rig->RoomZoomOffsetY, rig->RoomZoomOffsetZ}, 25.0f},
        {Direction::right, {rig->RoomZoomOffsetX, rig->RoomZoomOffsetY, -rig->RoomZoomOffsetZ}, -25.0f},
    };
    run_for(3.0);  // the turn's routine runs from the start, easing nothing back
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        rig->SetRoom(c.direction);
        // The begin offset is replaced inside SetRoom itself, before a frame has run.
        EXPECT_EQ(rig->_beginOffset, Tracker::ROOM_BEGIN_OFFSET);
        step();
        EXPECT_TRUE(rig->IsRoomTurnRunning());
        run_for(0.4);
        EXPECT_GT(std::abs(rig->_elevation), 1.0f) << "on its way";
        EXPECT_LT(std::abs(rig->_elevation), 25.0f);
        // Together with the 0.4 seconds above this outlasts the turn, so angle and zoom must have
        // landed on their end values.
        run_for(0.5);
        EXPECT_FLOAT_EQ(rig->TargetAngle(), c.angle);
        EXPECT_FLOAT_EQ(rig->_elevation, c.angle);
        EXPECT_EQ(rig->_leftResult, c.zoom);
        rig->SetRoom(Direction::none);
        run_for(1.0);
        EXPECT_NEAR(rig->_elevation, 0.0f, 1e-4f) << "out of the cell it turns back";
        EXPECT_NEAR(rig->_leftResult.magnitude(), 0.0f, 1e-4f);
    }
}

TEST_F(TrackerTest, WithoutTheRoomTurnACellChangesNothing)
{
    rig->_useCamRotate = false;
    const Vector3 begin = rig->_beginOffset;
    rig->SetRoom(Direction::front);
    run_for(1.0);
    EXPECT_EQ(rig->_beginOffset, begin);
    EXPECT_EQ(rig->_leftResult, Vector3{});
    EXPECT_FLOAT_EQ(rig->_elevation, 45.0f);
    EXPECT_FALSE(rig->IsRoomTurnRunning());
}

}  // namespace
