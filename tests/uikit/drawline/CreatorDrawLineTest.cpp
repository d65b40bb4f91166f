// The path-drawing tool: its next-segment table at two scales, turning,
// shape changes, removals and colours.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/ui/Sprite.h"
#include "support/RuntimeFixture.h"
#include "uikit/drawline/CreatorDrawLine.h"
#include "uikit/drawline/DrawLineManager.h"

using namespace engine;
using Kavendro::UI::DrawLine::CreatorDrawLine;
using Kavendro::UI::DrawLine::DrawLineManager;
using Kavendro::UI::DrawLine::DrawPoint;
using Kavendro::UI::DrawLine::EDirection;
using Kavendro::UI::DrawLine::EShape;

namespace {

constexpr Color32 kRed{255, 0, 0, 255};
// A quarter turn about x lays a sprite, which is drawn in the x-y plane, flat on the x-z ground
// where the paths are drawn.
const Vector3 kFlat{90.0f, 0.0f, 0.0f};

/// A creator at (1, 0, 2) with the path template registered the way the
/// shipped content does: 128-pixel sprites, one step of 1.28.
class CreatorDrawLineTest : public testsupport::RuntimeTest {
protected:
    // The sprites are made before the template so that its builder has them to assign. The creator
    // stands away from the origin, so a first segment placed at the world origin instead of at the
    // creator would be noticed.
    void SetUp() override
    {
        forward = Sprite::create("line_forward", 128.0f, 128.0f);
        curve = Sprite::create("line_curve", 128.0f, 128.0f);
        rt().resources().register_template(CreatorDrawLine::PATH, [this](GameObject& root) {
            auto path = root.add<DrawPoint>();
            path->_sprite_forward = forward;
            path->_sprite_curve = curve;
        });
        auto obj = create_object("Creator");
        obj->transform().set_position({1.0f, 0.0f, 2.0f});
        creator = obj->add<CreatorDrawLine>();
    }

    // Dereferences the bound path, so it needs a NewDrawPoint() first. It looks the path up again
    // on each call and therefore follows the binding when a path is added or removed.
    DrawPoint& Path() { return *creator->BindDrawPoint(); }
    // Names the current segment at the time of the call. After NextDrawLine() it means the new
    // one, so a test that compares the two must copy the old position first.
    Transform& Segment() { return Path().CurrentRenderer()->transform(); }

    // Compares rotations by the angle between them, because several Euler triples can stand for
    // one rotation: a z of 270 is the same turn as -90. Comparing the numbers would fail on equal
    // rotations.
    static void ExpectRotation(const Transform& t, Vector3 euler, const std::string& what)
    {
        EXPECT_LT(Quaternion::angle(t.rotation(), Quaternion::from_euler(euler)), 0.01f)
            << what << ": rotation " << t.euler_angles().x << ", " << t.euler_angles().y << ", "
            << t.euler_angles().z;
    }

    std::shared_ptr<Sprite> forward, curve;
    Handle<CreatorDrawLine> creator;
};

TEST_F(CreatorDrawLineTest, ANewPathStartsWithOneFlatSegmentFacingLeft)
{
    creator->NewDrawPoint(kRed);
    ASSERT_NE(creator->BindDrawPoint(), nullptr);
    EXPECT_EQ(Path().game_object().name(), "DrawPoint");
    // The path hangs under the creator, and its first segment starts at the creator's own
    // position, (1, 0, 2).
    EXPECT_EQ(Path().game_object().parent(), &creator->game_object());
    EXPECT_FALSE(Path().game_object().is_template());
    ASSERT_EQ(Path().Size(), 1);
    EXPECT_EQ(Path().Direction(), EDirection::Left);
    EXPECT_FALSE(Path().IsFlip());
    EXPECT_EQ(Path().Shape(), EShape::Linear);
    EXPECT_EQ(Path().CurrentRenderer()->game_object().name(), "Line");
    EXPECT_EQ(Path().CurrentRenderer()->sprite, forward);
    EXPECT_EQ(Path().StartSize(), (Vector2{1.28f, 1.28f}));
    EXPECT_EQ(Path().CurrentRenderer()->color(), (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(Segment().position(), (Vector3{1.0f, 0.0f, 2.0f}));
    ExpectRotation(Segment(), kFlat, "first segment");
    // The creator's size is read after a frame has run. The sprite's half extent is 0.64 and
    // doubling it gives 1.28.
    step();
    EXPECT_NEAR(creator->CurrentSize(), 1.28f, 1e-5f) << "twice the larger ground extent";
    EXPECT_EQ(creator->CurrentDirection(), EDirection::Left);
}

// One row of the expected table: the state of the current segment, the offset to the next one on
// the ground at both scales, and the rotation and direction the next one gets. Straight forward at
// scale 2.5, for example, moves by w + gap = 3.2 + 2.24 = 5.44.
struct NextCase {
    EShape shape;
    EDirection dir;
    bool flip;
    // The new segment's offset at scale 1 (w = 1.28, no gap) and at 2.5
    // (w = 3.2, _size 3.2, gap 2.5 x 0.64 + 0.64 = 2.24).
    float dx1, dz1, dx25, dz25;
    Vector3 rotation;  // NaN x: the current segment's
    EDirection next;
};

TEST_F(CreatorDrawLineTest, NextDrawLineFollowsItsTableAtScalesOneAndTwoAndAHalf)
{
    // NaN marks rows whose rotation is carried over. It cannot be mistaken for a real angle, but
    // it is not equal even to itself, so the loop has to ask isnan().
    const float keep = std::numeric_limits<float>::quiet_NaN();
    // Straight segments have six rows, with right appearing only flipped and left only unflipped,
    // while curves cover all eight pairs. The gap widens straight steps along z but not along x:
    // forward grows from 1.28 to 5.44, right just from 1.28 to 3.2. Most curve rows move half a
    // width, 0.64 or 1.6, and the two for back go further.
    const NextCase cases[] = {
        {EShape::Linear, EDirection::Forward, false, 0, 1.28f, 0, 5.44f, {keep, 0, 0}, EDirection::Forward},
        {EShape::Linear, EDirection::Forward, true, 0, 1.28f, 0, 5.44f, {keep, 0, 0}, EDirection::Forward},
        {EShape::Linear, EDirection::Back, false, 0, -1.28f, 0, -5.44f, {keep, 0, 0}, EDirection::Back},
        {EShape::Linear, EDirection::Back, true, 0, 2.56f, 0, 8.64f, {keep, 0, 0}, EDirection::Back},
        {EShape::Linear, EDirection::Right, true, 1.28f, 0, 3.2f, 0, {keep, 0, 0}, EDirection::Right},
        {EShape::Linear, EDirection::Left, false, -1.28f, 0, -3.2f, 0, {keep, 0, 0}, EDirection::Left},
        {EShape::Curve, EDirection::Forward, false, -0.64f, 0, -1.6f, 0, {90, 0, 0}, EDirection::Left},
        {EShape::Curve, EDirection::Forward, true, 0.64f, 0, 1.6f, 0, {90, 0, 180}, EDirection::Right},
        // 3.2 + 1.6, plus _size 3.2, plus 1.6 + 0.64
        {EShape::Curve, EDirection::Back, false, 1.92f, 0, 10.24f, 0, {90, 0, 0}, EDirection::Right},
        // -(3.2 + 1.6), less 1.6 + 0.64
        {EShape::Curve, EDirection::Back, true, -1.92f, 0, -7.04f, 0, {90, 0, 180}, EDirection::Left},
        {EShape::Curve, EDirection::Right, false, 0, 0.64f, 0, 1.6f, {90, 0, -90}, EDirection::Forward},
        {EShape::Curve, EDirection::Right, true, 0, -0.64f, 0, -1.6f, {90, 0, 90}, EDirection::Back},
        {EShape::Curve, EDirection::Left, false, 0, -0.64f, 0, -1.6f, {90, 0, 90}, EDirection::Back},
        {EShape::Curve, EDirection::Left, true, 0, 0.64f, 0, 1.6f, {90, 0, -90}, EDirection::Forward},
    };
    for (const float scale : {1.0f, 2.5f}) {
        // Set while no path is bound, so this is the scale the creator holds for what it makes
        // next. ChangeRendererScale below is called once the path exists.
        creator->SetRendererScale(scale);
        for (const NextCase& c : cases) {
            const std::string what = "scale " + std::to_string(scale) + ", shape " +
                                     std::to_string(static_cast<int>(c.shape)) + ", direction " +
                                     std::to_string(static_cast<int>(c.dir)) + (c.flip ? ", flipped" : "");
            creator->NewDrawPoint(kRed);
            creator->ChangeRendererScale(scale);
            if (c.shape == EShape::Curve) {
                Path().ChangeShape();  // the shape alone, without the creator's shift
            }
            // Direction and flip are written straight into the path, which reaches each pair
            // without first drawing a path that leads to it.
            Path().SetDirection(c.dir);
            Path().SetIsFlip(c.flip);
            // A frame has to pass so that the creator measures the segment at its new scale. The
            // expected gaps at 2.5 count on a _size of 3.2, not on the 1.28 of an unscaled
            // segment.
            step();
            // A copy, because Segment() means the new segment once NextDrawLine() has run.
            const Vector3 from = Segment().position();
            creator->NextDrawLine(kRed);
            ASSERT_EQ(Path().Size(), 2) << what;
            const Vector3 to = Segment().position();
            const float dx = scale == 1.0f ? c.dx1 : c.dx25;
            const float dz = scale == 1.0f ? c.dz1 : c.dz25;
            EXPECT_NEAR(to.x - from.x, dx, 1e-4f) << what;
            EXPECT_NEAR(to.y - from.y, 0.0f, 1e-4f) << what;
            EXPECT_NEAR(to.z - from.z, dz, 1e-4f) << what;
            EXPECT_EQ(Path().Direction(), c.next) << what;
            // Whatever it follows, the new segment starts straight and unflipped. The bend of a
            // curve lives on only in the direction and rotation.
            EXPECT_EQ(Path().Shape(), EShape::Linear) << what;
            EXPECT_FALSE(Path().IsFlip()) << what;
            const bool kept = std::isnan(c.rotation.x);
            // A carried-over rotation can be compared with flat because each row begins with a
            // fresh path, whose first segment lies flat.
            ExpectRotation(Segment(), kept ? kFlat : c.rotation, what);
            EXPECT_LT(Quaternion::angle(Quaternion::from_euler(creator->CurrentRotate()),
                                        Quaternion::from_euler(kept ? kFlat : c.rotation)),
                      0.01f)
                << what << ": the rotation kept for the next segment";
            // Removing the path gives the next row a single first segment to start from and leaves
            // the creator empty for the check after the loops.
            creator->RemoveDrawPoint();
        }
    }
    EXPECT_TRUE(creator->DrawPoints().empty());
}

TEST_F(CreatorDrawLineTest, WithoutABoundPathEveryEditLogsAndDoesNothing)
{
    creator->NextDrawLine(kRed);
    creator->RemoveLine();
    creator->RotateLine();
    creator->ChangeShape();
    creator->ChangeRendererScale(2.0f);
    creator->RemoveDrawPoint();
    creator->ChangeLineColor(kRed);
    const std::vector<std::string> errors = log().lines_of(LogType::Error);
    // Seven calls are made and six lines are expected, so one of the calls stays quiet without a
    // bound path. The count alone does not tell which.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "연결된 포인트가 없습니다"), 6);

    // A missing template is said, not crashed on.
    restart();
    auto obj = create_object("Creator");
    auto lone = obj->add<CreatorDrawLine>();
    lone->NewDrawPoint(kRed);
    EXPECT_EQ(lone->BindDrawPoint(), nullptr);
    EXPECT_TRUE(logged("CreatorDrawLine: no path template with a DrawPoint at DrawLine/DrawPointOriginal"));
}

TEST_F(CreatorDrawLineTest, ASingleStraightSegmentTurnsAQuarterAtATimeBackToForward)
{
    creator->NewDrawPoint(kRed);
    // A new path faces left, so forward is set by hand to begin the round there. Only the stored
    // direction changes; the segment still lies flat, which is why the first turn ends at a z of
    // 90.
    Path().SetDirection(EDirection::Forward);
    const EDirection expected[] = {EDirection::Left, EDirection::Back, EDirection::Right, EDirection::Forward};
    for (int i = 0; i < 4; ++i) {
        creator->RotateLine();
        EXPECT_EQ(Path().Direction(), expected[i]) << "turn " << i + 1;
        // Turns add up from flat: 90, 180, 270 and then 360, which is the starting rotation again,
        // just as the direction is back at forward.
        ExpectRotation(Segment(), kFlat + Vector3{0.0f, 0.0f, 90.0f * static_cast<float>(i + 1)},
                       "turn " + std::to_string(i + 1));
        EXPECT_EQ(creator->CurrentRotate(), Segment().euler_angles());
    }
    EXPECT_EQ(Path().Shape(), EShape::Linear);

    // A straight end of a longer path is left alone.
    creator->NextDrawLine(kRed);
    const Quaternion before = Segment().rotation();
    creator->RotateLine();
    EXPECT_LT(Quaternion::angle(Segment().rotation(), before), 0.01f);
    EXPECT_EQ(Path().Direction(), EDirection::Forward);
}

TEST_F(CreatorDrawLineTest, ACurveTakesTheRotationOfItsDirectionAndFlipAndTogglesTheFlip)
{
    struct Case {
        EDirection dir;
        bool flip;
        Vector3 rotation;
    };
    // The rotation is chosen by the flip as it stood before the call. Forward unflipped gets (90,
    // 0, 0) and leaves the flip set; a second call in that state would give (90, 180, 90) and
    // clear it again.
    const Case cases[] = {
        {EDirection::Forward, false, {90, 0, 0}}, {EDirection::Forward, true, {90, 180, 90}},
        {EDirection::Back, false, {90, 90, 270}}, {EDirection::Back, true, {90, 0, 90}},
        {EDirection::Right, false, {90, 0, 270}}, {EDirection::Right, true, {90, 0, 180}},
        {EDirection::Left, false, {90, 0, 90}},   {EDirection::Left, true, {90, 0, 0}},
    };
    creator->NewDrawPoint(kRed);
    // The curve is made the second segment, the case in which a straight end would not turn at
    // all.
    creator->NextDrawLine(kRed);
    Path().ChangeShape();
    for (const Case& c : cases) {
        // The same segment serves all eight cases, and each call toggles the flip, so direction
        // and flip are written again before every turn.
        Path().SetDirection(c.dir);
        Path().SetIsFlip(c.flip);
        creator->RotateLine();
        const std::string what = "direction " + std::to_string(static_cast<int>(c.dir)) + (c.flip ? ", flipped" : "");
        ExpectRotation(Segment(), c.rotation, what);
        EXPECT_EQ(Path().IsFlip(), !c.flip) << what;
        EXPECT_EQ(Path().Direction(), c.dir) << what;
    }
}

TEST_F(CreatorDrawLineTest, ChangeShapeShiftsTheSegmentToJoinThePreviousPieceAndBack)
{
    struct Case {
        EDirection dir;
        bool flip;
        float dx, dz;  // the curve's shift at scale 1 with _size 1.28
        Vector3 curveRotation;
    };
    // The shift is half of _size, 1.28 / 2 = 0.64, along the axis of the direction. Right
    // unflipped stands out: it moves towards negative x and is turned half round, while right
    // flipped moves towards positive x and stays flat.
    const Case cases[] = {
        {EDirection::Forward, false, 0, 0.64f, kFlat},  {EDirection::Back, true, 0, -0.64f, kFlat},
        {EDirection::Left, false, -0.64f, 0, kFlat},    {EDirection::Right, true, 0.64f, 0, kFlat},
        {EDirection::Right, false, -0.64f, 0, {90, 0, 180}},
    };
    for (const Case& c : cases) {
        const std::string what = "direction " + std::to_string(static_cast<int>(c.dir)) + (c.flip ? ", flipped" : "");
        creator->NewDrawPoint(kRed);
        Path().SetDirection(c.dir);
        Path().SetIsFlip(c.flip);
        // The shift is worked out from the measured size, so a frame runs before the shape
        // changes.
        step();
        const Vector3 start = Segment().position();
        creator->ChangeShape();
        EXPECT_EQ(Path().Shape(), EShape::Curve) << what;
        EXPECT_EQ(Path().CurrentRenderer()->sprite, curve) << what;
        EXPECT_NEAR(Segment().position().x - start.x, c.dx, 1e-5f) << what;
        EXPECT_NEAR(Segment().position().z - start.z, c.dz, 1e-5f) << what;
        ExpectRotation(Segment(), c.curveRotation, what);
        step();
        // The second change must undo the first. Both sprites are 1.28 wide, so the shift back is
        // as long as the shift out, and the segment that was turned half round must lie flat
        // again.
        creator->ChangeShape();
        EXPECT_EQ(Path().Shape(), EShape::Linear) << what;
        EXPECT_EQ(Path().CurrentRenderer()->sprite, forward) << what;
        EXPECT_NEAR(Segment().position().x, start.x, 1e-5f) << what << ": back in place";
        EXPECT_NEAR(Segment().position().z, start.z, 1e-5f) << what << ": back in place";
        ExpectRotation(Segment(), kFlat, what);
        creator->RemoveDrawPoint();
    }
}

TEST_F(CreatorDrawLineTest, RemovalsAreImmediateAndKeepTheLastSegmentAndPath)
{
    creator->NewDrawPoint(kRed);
    // Handles turn empty when their object is destroyed, so they can be tested after a removal,
    // where a plain pointer would be left dangling.
    const Handle<GameObject> first = Path().CurrentRenderer()->game_object().handle();
    creator->NextDrawLine(kRed);
    creator->NextDrawLine(kRed);
    const Handle<GameObject> third = Path().CurrentRenderer()->game_object().handle();
    creator->RemoveLine();
    EXPECT_FALSE(third) << "destroyed at once, not at the end of the frame";
    creator->RemoveLine();
    ASSERT_EQ(Path().Size(), 1);
    EXPECT_EQ(&Path().CurrentRenderer()->game_object(), first.get());
    // Called with a single segment left: nothing is removed and nothing is logged, since a path is
    // still bound.
    creator->RemoveLine();
    EXPECT_EQ(Path().Size(), 1) << "the only segment stays";
    EXPECT_FALSE(logged("연결된 포인트가 없습니다"));

    const Handle<DrawPoint> older = creator->BindDrawPoint()->game_object().get_handle<DrawPoint>();
    creator->NewDrawPoint(kRed);
    const Handle<DrawPoint> newer = creator->BindDrawPoint()->game_object().get_handle<DrawPoint>();
    // Removes the bound path, which is the newest, and the one made before it becomes bound again.
    creator->RemoveDrawPoint();
    EXPECT_FALSE(newer);
    EXPECT_EQ(creator->BindDrawPoint(), older.get());
    // Unlike RemoveLine(), which keeps the only segment, this does remove the only path. The
    // binding is then null, and the frame stepped below runs the creator without one.
    creator->RemoveDrawPoint();
    EXPECT_EQ(creator->BindDrawPoint(), nullptr);
    EXPECT_TRUE(creator->DrawPoints().empty());
    step();
}

TEST_F(CreatorDrawLineTest, ScaleColourAndTheForcedRotation)
{
    creator->NewDrawPoint(kRed);
    creator->ChangeRendererScale(2.0f);
    // Scale stretches the segment along its own x alone. The measured size follows the longer
    // side, 2 x 1.28 = 2.56.
    EXPECT_EQ(Segment().local_scale(), (Vector3{2.0f, 1.0f, 1.0f}));
    step();
    EXPECT_NEAR(creator->CurrentSize(), 2.56f, 1e-5f);
    Path().ChangeShape();
    creator->ChangeRendererScale(2.0f);
    EXPECT_EQ(Segment().local_scale(), Vector3::one()) << "a curve keeps its own size";

    // A second path with two segments, so that the colour change has three segments on two paths
    // to reach, not just those of the bound path.
    creator->NewDrawPoint(kRed);
    creator->NextDrawLine(kRed);
    // An alpha of 51 out of 255 is 0.2, the value expected in each segment's colour.
    const Color32 blue{0, 0, 255, 51};
    creator->ChangeLineColor(blue);
    for (const Handle<DrawPoint>& path : creator->DrawPoints()) {
        for (const DrawPoint::Point& p : path->Points()) {
            EXPECT_EQ(p.SpriteRenderer->color(), (Color{0.0f, 0.0f, 1.0f, 0.2f}));
        }
    }

    // Forced: the current segment keeps the rotation chosen for the next one.
    creator->_en = true;
    // A rotation set by hand that differs clearly from flat. The next frame must put the kept one
    // back, which is still flat because a straight segment passes its rotation on.
    Segment().set_rotation(Quaternion::from_euler({0.0f, 45.0f, 0.0f}));
    step();
    ExpectRotation(Segment(), kFlat, "forced");
}

class DrawLineManagerTest : public testsupport::RuntimeTest {};

TEST_F(DrawLineManagerTest, UpdatesReachListenersOfThisRuntimeOnly)
{
    rt();
    int calls = 0;
    // Raised with no listener added yet, which must simply do nothing. Only the two later calls
    // are counted.
    DrawLineManager::UpdateDrawLine();
    DrawLineManager::DrawLineEvent().add([&calls] { ++calls; });
    DrawLineManager::UpdateDrawLine();
    DrawLineManager::UpdateDrawLine();
    EXPECT_EQ(calls, 2);
    // The event is reached through a static call, yet its listeners belong to the runtime. After
    // the restart the old lambda must not run again, so the count stays at 2.
    restart();
    EXPECT_TRUE(DrawLineManager::DrawLineEvent().empty()) << "a fresh runtime starts with no listeners";
    DrawLineManager::UpdateDrawLine();
    EXPECT_EQ(calls, 2);
}

}  // namespace
