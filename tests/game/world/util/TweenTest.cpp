/*
 * Steps tweens frame by frame and compares the values they write with ones worked out by hand.
 * Most forms start themselves as routines on the CoroutineUtil host, while FillAmount hands its
 * routine back for the caller to start. The tests cover the value on the way, the exact end value,
 * the callback after it, and what happens when an object, a curve or the host's routines go away.
 * SetUp runs one frame and Tween::Init before each test, as the tweens need a frame time and their
 * curves.
 */
#include "game/world/util/Tween.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/world/StageTest.h"
#include "game/world/util/CoroutineUtil.h"

namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using Zuzeze::Util::CoroutineUtil;
using Zuzeze::Util::Tween;
using Curve = Zuzeze::Util::Tween::ECurveType;

// Quarter-second frames add up exactly in single precision, so a 1 s tween
// takes its ratios 0, 0.25, 0.5 and 0.75 and ends on the fourth frame.
class TweenTest : public stagetest::StageTest {
protected:
    TweenTest() { config.frame_dt = 0.25; }

    void SetUp() override
    {
        step();  // a frame time to add at the first step
        Tween::Init();
    }

    engine::Handle<engine::GameObject> At(const std::string& name, Vector3 position)
    {
        auto object = Make(name);
        object->transform().set_position(position);
        return object;
    }

    // The returned function holds the fixture and adds to its counter, so a test can tell a
    // callback that came once from one that came twice or not at all.
    std::function<void()> Count() { return [this] { ++calls; }; }

    int calls = 0;
};

// Values on the way are products of floats and get a small tolerance; end values are mostly
// compared exactly, since a tween writes its goal itself in the last step.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

// Every form with a duration of 0 writes its end and calls back before the
// call returns, so callers may chain on it at once.
TEST_F(TweenTest, ADurationOfZeroEndsInsideTheCall)
{
    struct Case {
        const char* name;
        std::function<void(engine::Handle<engine::GameObject>, std::function<void()>)> start;
        // Reads the object back and tells whether it stands at the end value; the loop below calls
        // it from inside the tween's callback.
        std::function<bool(engine::GameObject&)> ended;
    };
    const Vector3 end{3.0f, 4.0f, 5.0f};
    // A quarter turn about y is also the rotation that faces right, so LookAt can share this goal
    // with the Rotation cases.
    const Quaternion turn = Quaternion::from_euler(0.0f, 90.0f, 0.0f);
    // The target carries both the end position and the end rotation, so the forms that follow an
    // object are checked against the same values as those given a plain value.
    auto target = At("target", end);
    target->transform().set_rotation(turn);
    const std::vector<Case> cases = {
        {"Move to a point", [&](auto o, auto cb) { Tween::Move(o, end, 0.0f, cb); },
         [&](engine::GameObject& o) { return o.transform().position() == end; }},
        {"Move to an object", [&](auto o, auto cb) { Tween::Move(o, target, 0.0f, cb); },
         [&](engine::GameObject& o) { return o.transform().position() == end; }},
        {"LocalMove", [&](auto o, auto cb) { Tween::LocalMove(o, end, 0.0f, cb); },
         [&](engine::GameObject& o) { return o.transform().local_position() == end; }},
        {"Rotation to a quaternion", [&](auto o, auto cb) { Tween::Rotation(o, turn, 0.0f, cb); },
         [&](engine::GameObject& o) { return o.transform().rotation() == turn; }},
        {"Rotation to an object", [&](auto o, auto cb) { Tween::Rotation(o, target, 0.0f, cb); },
         [&](engine::GameObject& o) { return o.transform().rotation() == turn; }},
        {"LookAt", [&](auto o, auto cb) { Tween::LookAt(o, Vector3::right(), 0.0f, cb); },
         [&](engine::GameObject& o) { return o.transform().rotation() == turn; }},
        {"Scale", [&](auto o, auto cb) { Tween::Scale(o, end, 0.0f, Curve::EaseOut, cb); },
         [&](engine::GameObject& o) { return o.transform().local_scale() == end; }},
        {"Jump", [&](auto o, auto cb) { Tween::Jump(o, end, 2.0f, 1.0f, 0.0f, Curve::Linear, cb); },
         [&](engine::GameObject& o) { return o.transform().position() == end; }},
        {"DownJump", [&](auto o, auto cb) { Tween::DownJump(o, end, 2.0f, 1.0f, 0.0f, Curve::Linear, cb); },
         [&](engine::GameObject& o) { return o.transform().position() == end; }},
    };
    for (const Case& c : cases) {
        // Each case gets a new object, so an end value left by an earlier case cannot pass for the
        // result of this one.
        auto moved = Make(c.name);
        bool calledBack = false;
        bool endedAtCallback = false;
        c.start(moved, [&] {
            calledBack = true;
            // Checked inside the callback and not after the call, as a tween that called back
            // first and wrote its end afterwards would look right from outside.
            endedAtCallback = c.ended(*moved);
        });
        EXPECT_TRUE(calledBack) << c.name;
        EXPECT_TRUE(endedAtCallback) << c.name << ": the end value is set before the callback";
    }
}

TEST_F(TweenTest, MoveFollowsAMovingTargetAndEndsOnItsLastPosition)
{
    auto moved = At("moved", Vector3::zero());
    auto target = At("target", {4.0f, 0.0f, 0.0f});
    Tween::Move(moved, target, 1.0f, Count());
    // The target's current position is read at every step.
    const float ratios[] = {0.25f, 0.5f, 0.75f};
    // The object starts at zero, so its place is the target's current position times the ratio. In
    // the first step the target is at (4, 0, 2), which gives (1, 0, 0.5); in the third it is at
    // (4, 0, 6), which gives (3, 0, 4.5).
    for (float r : ratios) {
        target->transform().translate({0.0f, 0.0f, 2.0f});
        step();
        ExpectNear(moved->transform().position(), target->transform().position() * r, "on the way");
    }
    target->transform().translate({0.0f, 0.0f, 2.0f});
    // Three frames have brought the ratio to 0.75, so the callback is still due. The fourth frame
    // lands on the target's newest place, (4, 0, 8).
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(moved->transform().position(), target->transform().position());
}

TEST_F(TweenTest, AGoneObjectEndsTheTweenWithoutItsCallbackExceptAScale)
{
    auto moved = At("moved", Vector3::zero());
    auto target = At("target", Vector3::one());
    auto scaled = Make("scaled");
    auto leftBehind = Make("left behind");
    int moveCalls = 0;
    int targetCalls = 0;
    int scaleCalls = 0;
    Tween::Move(moved, Vector3::one(), 1.0f, [&] { ++moveCalls; });
    Tween::Move(leftBehind, target, 1.0f, [&] { ++targetCalls; });
    Tween::Scale(scaled, {2.0f, 2.0f, 2.0f}, 1.0f, Curve::Linear, [&] { ++scaleCalls; });
    // Two of four frames bring the tweens half way before their objects go. The six frames that
    // follow are more than the two they had left, so a callback still to come would show up.
    run_frames(2);
    engine::destroy_immediate(moved);
    engine::destroy_immediate(target);
    engine::destroy_immediate(scaled);
    run_frames(6);
    EXPECT_EQ(moveCalls, 0) << "the moved object is gone";
    EXPECT_EQ(targetCalls, 0) << "the target object is gone";
    EXPECT_EQ(scaleCalls, 1) << "a scale calls back at its end anyway";
    // No routine may stay behind waiting on a gone object, and the exception count below shows
    // that none of them touched one.
    EXPECT_EQ(rt().routine_count(), 0u);
    EXPECT_EQ(log().count(engine::LogType::Exception), 0u);
}

TEST_F(TweenTest, ScaleAndJumpFollowTheirCurve)
{
    auto scaled = Make("scaled");
    auto jumper = At("jumper", Vector3::zero());
    // At ratio 0.5 this gives 1 + (3 − 1) × 0.25 = 1.5, where a linear curve would give 2, so the
    // check can tell the two apart.
    Tween::Scale(scaled, {3.0f, 3.0f, 3.0f}, 1.0f, Curve::EaseIn, {});
    // The raise follows c − c², which is 0 at both c = 0 and c = 1, so the jump starts and lands
    // on the straight path and is highest half way.
    Tween::Jump(jumper, Vector3{4.0f, 0.0f, 0.0f}, 2.0f, 1.0f, 1.0f, Curve::Linear, {});
    run_frames(2);  // ratio 0.5
    // EaseIn is t²: 0.25 of the way from 1 to 3.
    ExpectNear(scaled->transform().local_scale(), {1.5f, 1.5f, 1.5f}, "scale");
    // Half way along, raised by jump × (c × height − c² × height) = 2 × 0.25.
    ExpectNear(jumper->transform().position(), {2.0f, 0.5f, 0.0f}, "jump");
}

TEST_F(TweenTest, RotationsLerpFromTheCurrentRotation)
{
    auto turned = Make("turned");
    const Quaternion goal = Quaternion::from_euler(0.0f, 120.0f, 0.0f);
    Tween::Rotation(turned, goal, 1.0f, Count());
    Quaternion expected = Quaternion::identity();
    for (float r : {0.25f, 0.5f, 0.75f}) {
        step();
        // The next lerp starts from the last result, not from the first rotation. Towards 120
        // degrees the angles are roughly 30, then 75 as half of the remaining 90 is added, then
        // 109 after three quarters of the last 45.
        expected = Quaternion::lerp(expected, goal, r);
        EXPECT_TRUE(turned->transform().rotation() == expected) << "each step covers r of what remains, r " << r;
    }
    // A single lerp at 0.75 from the start stands near 90 degrees. The chained one must be further
    // along, which shows that the loop above does not pass for a tween that keeps its start
    // rotation.
    EXPECT_GT(Quaternion::angle(Quaternion::identity(), expected),
              Quaternion::angle(Quaternion::identity(), Quaternion::lerp(Quaternion::identity(), goal, 0.75f)));
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(turned->transform().rotation() == goal);
}

TEST_F(TweenTest, AMissingCurveIsReportedAndTheTweenRunsOnThePlainRatio)
{
    // The factory gives back null, so the lookup of this curve comes up empty while the other
    // curves keep their assets.
    rt().resources().register_asset<Zuzeze::Util::AnimationCurveData>("CurveData/EaseIn", [] { return nullptr; });
    // SetUp has already run Init with the curve present, so it has to run again to pick up the
    // null one.
    Tween::Init();
    EXPECT_EQ(Tween::CurveType(Curve::EaseIn), nullptr);
    EXPECT_TRUE(logged_fragment("EaseIn에 해당하는 커브 데이터가 없습니다 커브 데이터를 등록 후 사용하여 주세요"));
    auto scaled = Make("scaled");
    Tween::Scale(scaled, {3.0f, 3.0f, 3.0f}, 1.0f, Curve::EaseIn, Count());
    run_frames(2);
    // The bare ratio gives 1 + 2 × 0.5 = 2; with the EaseIn curve it would be 1.5.
    ExpectNear(scaled->transform().local_scale(), {2.0f, 2.0f, 2.0f}, "linear at 0.5");
    run_frames(2);
    EXPECT_EQ(calls, 1);
    // One missing curve must not cost the others.
    EXPECT_NE(Tween::CurveType(Curve::Linear), nullptr);
}

TEST_F(TweenTest, ARectMovesItsAnchoredPosition)
{
    auto panel = Make("panel");
    auto rect = panel->add<engine::UiRect>();
    Tween::Move(rect, Vector2{8.0f, -4.0f}, 1.0f, Count());
    run_frames(2);
    // Half of (8, −4) from a start at zero.
    EXPECT_FLOAT_EQ(rect->anchored_position().x, 4.0f);
    EXPECT_FLOAT_EQ(rect->anchored_position().y, -2.0f);
    run_frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(rect->anchored_position().x, 8.0f);
}

TEST_F(TweenTest, FillAmountIsHandedBackUnstartedAndFillsOnceRun)
{
    auto bar = Make("bar");
    auto image = bar->add<engine::Image>();
    image->set_fill_amount(0.6f);
    // The routine belongs to the caller until it is moved into the host; the callback is already
    // bound to it.
    engine::Routine fill = Tween::FillAmount(image, 1.0f, Count());
    run_frames(2);
    EXPECT_FLOAT_EQ(image->fill_amount(), 0.6f) << "nothing runs until the caller starts it";
    CoroutineUtil::CoroutineStart(std::move(fill));
    // The first step runs inside CoroutineStart and writes ratio 0, so the earlier 0.6 is
    // overwritten and the bar fills from empty.
    EXPECT_FLOAT_EQ(image->fill_amount(), 0.0f);
    step();
    EXPECT_FLOAT_EQ(image->fill_amount(), 0.25f);
    run_frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(image->fill_amount(), Tween::END_TIME);
}

// The stage release stops the host's routines: a running tween ends there
// without its callback.
TEST_F(TweenTest, TheStageReleaseEndsRunningTweens)
{
    auto moved = At("moved", Vector3::zero());
    Tween::Move(moved, Vector3{4.0f, 0.0f, 0.0f}, 1.0f, Count());
    step();
    CoroutineUtil::StopAllCoroutine();
    // Three more frames would have finished the tween, so eight leave no doubt that it was ended
    // and not just slow.
    run_frames(8);
    EXPECT_EQ(calls, 0);
    // The one step taken had ratio 0.25, and 4 × 0.25 = 1; the end value is not written when the
    // host stops the routine.
    ExpectNear(moved->transform().position(), {1.0f, 0.0f, 0.0f}, "where the release found it");
}

}  // namespace
