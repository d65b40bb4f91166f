/*
 * Moves a target object between named poses along named curves and compares its transform, the log
 * and the shared random generator with worked values. The fixture fills the component's pose and
 * curve lists before its first frame, because the lookup tables are built once from them. Tests
 * then start a change, a Bezier flight or a shake, step the runtime frame by frame and watch the
 * position until a callback sets a flag or no routine is left. A frame lasts 1/60 s, which is
 * where the frame counts in the expectations come from. Random paths are checked with a second
 * generator that has the same seed and repeats the same draws.
 */
#include "framework/util/simpletf/SimpleTransformer2.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "support/RuntimeFixture.h"

namespace Kavendro::Util::SimpleTF {
namespace {

using engine::Vector3;
using EOption = SimpleTransformer2::EOption;
using EUpdateOption = SimpleTransformer2::EUpdateOption;

constexpr float kNear = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what, float tolerance = kNear)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class SimpleTransformer2Test : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        rt();
        transformer = engine::create_object("Mover")->add<SimpleTransformer2>();
        target = engine::create_object("Target");
        AddPose("home", {0, 0, 0});
        AddPose("mid", {5, 10, 0});
        AddPose("goal", {10, 0, 0}, engine::Quaternion::from_euler(0, 90, 0), {2, 2, 2});
        transformer->_curves.push_back({"linear", engine::AnimationCurve::linear(0, 0, 1, 1)});
        // Rises to 1.2 half-way, then settles on 1.
        transformer->_curves.push_back(
            {"overshoot", engine::AnimationCurve({engine::Keyframe{0, 0}, engine::Keyframe{0.5f, 1.2f},
                                                  engine::Keyframe{1, 1}})});
    }

    // Appends straight to the component's list, so a pose is found only if it is added before the
    // tables are built. Using an existing key adds a second entry and leaves the first in the
    // list.
    engine::Handle<SimpleTransformInfo> AddPose(const std::string& key, Vector3 position,
                                                engine::Quaternion rotation = engine::Quaternion::identity(),
                                                Vector3 scale = Vector3::one())
    {
        engine::Handle<engine::GameObject> pose = engine::create_object("Pose_" + key);
        pose->transform().set_position(position);
        pose->transform().set_rotation(rotation);
        pose->transform().set_local_scale(scale);
        engine::Handle<SimpleTransformInfo> info = pose->add<SimpleTransformInfo>();
        info->Key = key;
        transformer->_infos.push_back(info);
        return info;
    }

    [[nodiscard]] Vector3 Position() const { return target->transform().position(); }

    /// Positions of the target after each frame until `done`, at most `frames`.
    std::vector<Vector3> Track(const bool& done, int frames)
    {
        std::vector<Vector3> out{Position()};
        for (int i = 0; i < frames && !done; ++i) {
            step();
            out.push_back(Position());
        }
        return out;
    }

    engine::Handle<SimpleTransformer2> transformer;
    engine::Handle<engine::GameObject> target;
};

TEST_F(SimpleTransformer2Test, LookupsAnswerNoneOrZeroQuietly)
{
    EXPECT_EQ(transformer->GetPosition("goal"), Vector3(10, 0, 0));
    ExpectNear(transformer->GetRotation("goal"), {0, 90, 0}, "Euler degrees", 1e-3f);
    EXPECT_EQ(transformer->GetScale("goal"), Vector3(2, 2, 2));
    ASSERT_NE(transformer->GetTransform("mid"), nullptr);
    ASSERT_NE(transformer->GetCurve("linear"), nullptr);
    for (const std::string key : {"", "nowhere"}) {
        EXPECT_EQ(transformer->GetRotation(key), Vector3::zero()) << key;
        EXPECT_EQ(transformer->GetPosition(key), Vector3::zero()) << key;
        EXPECT_EQ(transformer->GetScale(key), Vector3::zero()) << key;
        EXPECT_EQ(transformer->GetTransform(key), nullptr) << key;
        EXPECT_EQ(transformer->GetCurve(key), nullptr) << key;
    }
    // Unlike the Change calls, lookups report a missing key through their return value alone. A
    // zero vector can also be a real pose value, so only GetTransform and GetCurve tell a missing
    // entry apart.
    EXPECT_EQ(log().count(), 0u);
}

TEST_F(SimpleTransformer2Test, TablesAreKeyedByTextBuiltOnceAndTheLaterEntryWins)
{
    AddPose("goal", {-3, 0, 0});
    // Fixes the moment after which the lists are no longer read: "goal" was added before it and
    // counts, "late" comes after it and does not.
    step();  // the component starts and builds its tables
    EXPECT_EQ(transformer->GetPosition("goal"), Vector3(-3, 0, 0)) << "the later of two poses with one key";
    AddPose("late", {1, 1, 1});
    EXPECT_EQ(transformer->GetTransform("late"), nullptr) << "poses added after the tables are built are not seen";
}

TEST_F(SimpleTransformer2Test, ChangeChecksInOrderLogAndStillCallBack)
{
    // Most cases also break the checks that come after the one they name, so the single expected
    // message proves the order: target, empty keys, unknown keys, then the option. With keys x, y
    // and z all unknown, for instance, only the begin key x is reported.
    struct Case {
        const char* what;
        // Change has one overload with begin, end and curve keys and one with only end and curve.
        // The lambdas hide that difference, so one loop can run the cases.
        std::function<engine::RoutineHandle(SimpleTransformer2&, SimpleTransformer2::DoneCallback)> call;
        std::string error;
    };
    const auto none = SimpleTransformer2::Target();
    const Case cases[] = {
        {"no target",
         [&](SimpleTransformer2& t, auto cb) { return t.Change(none, EOption::Position, 1, "", "", cb, true); },
         "[SimpleTransformer2.Change] 타겟을 찾을 수 없습니다."},
        {"empty begin before empty end",
         [&](SimpleTransformer2& t, auto cb) { return t.Change(target, EOption::Position, 1, "", "", "", cb, true); },
         "[SimpleTransformer2.Change] 시작 정보의 키가 없습니다."},
        {"empty end before an empty curve",
         [&](SimpleTransformer2& t, auto cb) { return t.Change(target, EOption::Position, 1, "", "", cb, true); },
         "[SimpleTransformer2.Change] 끝 정보의 키가 없습니다."},
        {"empty curve before unknown keys",
         [&](SimpleTransformer2& t, auto cb) { return t.Change(target, EOption::Position, 1, "x", "x", "", cb, true); },
         "[SimpleTransformer2.Change] 커브 정보의 키가 없습니다."},
        {"unknown begin",
         [&](SimpleTransformer2& t, auto cb) { return t.Change(target, EOption::Position, 1, "x", "y", "z", cb, true); },
         "[SimpleTransformer2.Change] 시작 정보를 찾을 수 없습니다. key: x"},
        {"unknown end",
         [&](SimpleTransformer2& t, auto cb) { return t.Change(target, EOption::Position, 1, "y", "z", cb, true); },
         "[SimpleTransformer2.Change] 끝 정보를 찾을 수 없습니다. key: y"},
        {"unknown curve",
         [&](SimpleTransformer2& t, auto cb) { return t.Change(target, EOption::Position, 1, "goal", "z", cb, true); },
         "[SimpleTransformer2.Change] 커브 정보를 찾을 수 없습니다. key: z"},
        {"option 0",
         [&](SimpleTransformer2& t, auto cb) {
             // Zero sets no flag at all, and 8 sets a bit that belongs to no channel. Both are
             // refused, although the keys are valid here.
             return t.Change(target, static_cast<EOption>(0), 1, "goal", "linear", cb, true);
         },
         "[SimpleTransformer2.Change] 해당 옵션을 실행할 수 없습니다. option: 0"},
        {"option 8",
         [&](SimpleTransformer2& t, auto cb) {
             return t.Change(target, static_cast<EOption>(8), 1, "goal", "linear", cb, true);
         },
         "[SimpleTransformer2.Change] 해당 옵션을 실행할 수 없습니다. option: 8"},
        {"bezier: no target",
         [&](SimpleTransformer2& t, auto cb) {
             return t.ChangePositionBezier(none, EUpdateOption::Update, 1, "", "", "", cb);
         },
         "[SimpleTransformer2.ChangeBezier] 타겟을 찾을 수 없습니다."},
        {"bezier: empty middle",
         [&](SimpleTransformer2& t, auto cb) {
             return t.ChangePositionBezier(target, EUpdateOption::Update, 1, "", "", "", cb);
         },
         "[SimpleTransformer2.ChangeBezier] 중간 정보의 키가 없습니다."},
        {"bezier: empty end",
         [&](SimpleTransformer2& t, auto cb) {
             // The ranged call goes through the same checks and logs under the same name as the
             // plain one. The middle key is filled in, so the empty end key is the first thing to
             // fail.
             return t.ChangeRangePositionBezier(target, EUpdateOption::Update, 1, "x", {}, "", {}, "", cb);
         },
         "[SimpleTransformer2.ChangeBezier] 끝 정보의 키가 없습니다."},
        {"bezier: empty curve",
         [&](SimpleTransformer2& t, auto cb) {
             return t.ChangePositionBezier(target, EUpdateOption::Update, 1, "x", "y", "", cb);
         },
         "[SimpleTransformer2.ChangeBezier] 커브 정보의 키가 없습니다."},
        {"bezier: unknown middle",
         [&](SimpleTransformer2& t, auto cb) {
             return t.ChangePositionBezier(target, EUpdateOption::Update, 1, "x", "y", "z", cb);
         },
         "[SimpleTransformer2.ChangeBezier] 중간 정보를 찾을 수 없습니다. key: x"},
        {"bezier: unknown end",
         [&](SimpleTransformer2& t, auto cb) {
             return t.ChangePositionBezier(target, EUpdateOption::Update, 1, "mid", "y", "z", cb);
         },
         "[SimpleTransformer2.ChangeBezier] 끝 정보를 찾을 수 없습니다. key: y"},
        {"bezier: unknown curve",
         [&](SimpleTransformer2& t, auto cb) {
             return t.ChangePositionBezier(target, EUpdateOption::Update, 1, "mid", "goal", "z", cb);
         },
         "[SimpleTransformer2.ChangeBezier] 커브 정보를 찾을 수 없습니다. key: z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, messages of earlier cases would stay in the capture and the comparison
        // with exactly one error would fail from the second case on.
        log().clear_capture();
        int calls = 0;
        // The counter is local to this pass, which works because a failed call runs its callback
        // before it returns and starts no routine.
        const engine::RoutineHandle handle = c.call(*transformer, [&calls] { ++calls; });
        EXPECT_TRUE(handle.empty());
        EXPECT_EQ(calls, 1) << "a failed call still calls back, once";
        EXPECT_EQ(log().lines_of(engine::LogType::Error), std::vector<std::string>{c.error});
        EXPECT_EQ(Position(), Vector3::zero());
    }
}

TEST_F(SimpleTransformer2Test, ChangeImmediateChecksAndCopiesTheFlaggedChannels)
{
    transformer->ChangeImmediate({}, EOption::Position, "goal");
    transformer->ChangeImmediate(target, EOption::Position, "");
    transformer->ChangeImmediate(target, EOption::Position, "nowhere");
    EXPECT_EQ(log().lines_of(engine::LogType::Error),
              (std::vector<std::string>{"[SimpleTransformer2.ChangeImmediate] 타겟을 찾을 수 없습니다.",
                                        "[SimpleTransformer2.ChangeImmediate] 변경할 정보의 키가 없습니다.",
                                        "[SimpleTransformer2.ChangeImmediate] 해당 키의 정보를 찾을 수 없습니다. key: "
                                        "nowhere"}));
    log().clear_capture();
    // The same value makes Change log an error; the immediate form simply finds no channel to
    // copy.
    transformer->ChangeImmediate(target, static_cast<EOption>(8), "goal");
    EXPECT_EQ(Position(), Vector3::zero());
    EXPECT_EQ(log().count(), 0u) << "no flag: nothing, quietly";

    transformer->ChangeImmediate(target, EOption::Rotation | EOption::Scale, "goal");
    EXPECT_EQ(Position(), Vector3::zero());
    EXPECT_EQ(target->transform().local_scale(), Vector3(2, 2, 2));
    EXPECT_EQ(target->transform().rotation(), engine::Quaternion::from_euler(0, 90, 0));
}

TEST_F(SimpleTransformer2Test, OptionNineMovesThePositionAlone)
{
    bool done = false;
    // 9 is 8 + 1: the unknown bit 8 is ignored as long as a known one is set, and bit 1 is the
    // position. The value 8 alone is refused.
    const engine::RoutineHandle h =
        transformer->Change(target, static_cast<EOption>(9), 0.5f, "goal", "linear", [&] { done = true; }, true);
    EXPECT_TRUE(h.running());
    // 40 frames are about 0.67 s, enough for the 0.5 s change to end.
    run_frames(40);
    EXPECT_TRUE(done);
    EXPECT_EQ(Position(), Vector3(10, 0, 0));
    EXPECT_EQ(target->transform().local_scale(), Vector3::one());
    EXPECT_EQ(target->transform().rotation(), engine::Quaternion::identity());
}

TEST_F(SimpleTransformer2Test, EveryChannelBlendsAndLandsExactlyOnTheEndPose)
{
    target->transform().set_position({0, 0, 0});
    bool done = false;
    transformer->Change(target, EOption::Position | EOption::Rotation | EOption::Scale, 1.0f, "home", "goal",
                        "linear", [&] { done = true; }, true);
    EXPECT_EQ(Position(), Vector3::zero()) << "the first step shows the curve at 0";
    // At half time the linear curve gives 0.5, so x goes from 0 to 5, scale from 1 to 1.5 and the
    // angle from 0 to 45 degrees. One frame moves x by 10/60, about 0.17, so the tolerance of 0.2
    // allows the sample to be one frame off.
    run_for(0.5);
    ExpectNear(Position(), {5, 0, 0}, "half-way", 0.2f);
    ExpectNear(target->transform().local_scale(), {1.5f, 1.5f, 1.5f}, "scale half-way", 0.05f);
    const float halfAngle = engine::Quaternion::angle(engine::Quaternion::identity(), target->transform().rotation());
    EXPECT_NEAR(halfAngle, 45.0f, 3.0f);
    run_frames(40);
    EXPECT_TRUE(done);
    // Compared without tolerance, unlike the half-way values: the last step has to leave the end
    // pose itself, with no remainder from blending.
    EXPECT_EQ(Position(), Vector3(10, 0, 0));
    EXPECT_EQ(target->transform().local_scale(), Vector3(2, 2, 2));
    EXPECT_EQ(target->transform().rotation(), engine::Quaternion::from_euler(0, 90, 0));
}

TEST_F(SimpleTransformer2Test, TheTargetFollowsAnEndPoseThatMoves)
{
    bool done = false;
    // No begin key is given, so the flight starts from where the target stands, the origin.
    transformer->Change(target, EOption::Position, 1.0f, "goal", "linear", [&] { done = true; }, true);
    run_for(0.5);
    // Just past half-way, y becomes about 0.5 x 20 = 10. If the end had been copied at the start,
    // y would still be 0.
    transformer->GetTransform("goal")->set_position({10, 20, 0});
    step();
    EXPECT_GT(Position().y, 9.0f) << "the end is read anew at every step";
    run_frames(40);
    EXPECT_TRUE(done);
    EXPECT_EQ(Position(), Vector3(10, 20, 0));
}

TEST_F(SimpleTransformer2Test, ClampingDecidesWhetherAnOvershootingCurvePassesTheEnd)
{
    for (const bool clamped : {false, true}) {
        SCOPED_TRACE(clamped ? "clamped" : "unclamped");
        // The change starts from the target's current position, so without the reset the second
        // pass would start on the goal and travel nowhere.
        target->transform().set_position(Vector3::zero());
        bool done = false;
        transformer->Change(target, EOption::Position, 1.0f, "goal", "overshoot", [&] { done = true; }, clamped);
        float furthest = 0.0f;
        for (const Vector3& p : Track(done, 120)) {
            furthest = std::max(furthest, p.x);
        }
        ASSERT_TRUE(done);
        if (clamped) {
            // The curve peaks at 1.2, which puts x at 1.2 x 10 = 12 when unclamped. Clamping caps
            // the factor at 1 and so x at 10.
            EXPECT_LE(furthest, 10.0f);
        } else {
            EXPECT_NEAR(furthest, 12.0f, 0.05f) << "20 percent past the end";
        }
        EXPECT_EQ(Position(), Vector3(10, 0, 0)) << "then it settles on the end";
    }
}

TEST_F(SimpleTransformer2Test, ZeroDurationJumpsAtOnceAndAStoppedChangeStaysSilent)
{
    bool done = false;
    // No step() follows before the expectations, so the whole change, callback included, must have
    // run within this call.
    const engine::RoutineHandle instant =
        transformer->Change(target, EOption::Position, 0.0f, "goal", "linear", [&] { done = true; }, true);
    EXPECT_TRUE(done) << "called back inside the call";
    EXPECT_TRUE(instant.done());
    EXPECT_EQ(Position(), Vector3(10, 0, 0));

    done = false;
    // The only pose key is the end, so this flies back from (10,0,0) to home. After a quarter of
    // the second x is near 7.5, and the limits below show that it was stopped on the way.
    const engine::RoutineHandle h =
        transformer->Change(target, EOption::Position, 1.0f, "home", "linear", [&] { done = true; }, true);
    run_for(0.25);
    // Stopping neither jumps to the end nor calls back; code that waits for the callback would
    // wait forever after a stop.
    engine::stop(h);
    const Vector3 where = Position();
    run_for(2.0);
    EXPECT_FALSE(done);
    EXPECT_EQ(Position(), where);
    EXPECT_GT(where.x, 0.0f);
    EXPECT_LT(where.x, 10.0f);
}

TEST_F(SimpleTransformer2Test, BezierWithZeroSpreadsFliesAsThePlainFlight)
{
    std::vector<std::vector<Vector3>> flights;
    for (const bool ranged : {false, true}) {
        target->transform().set_position(Vector3::zero());
        // Both passes start from the same random state, so a difference between the flights cannot
        // come from different draws.
        engine::random().init_state(77);
        bool done = false;
        if (ranged) {
            transformer->ChangeRangePositionBezier(target, EUpdateOption::Update, 0.5f, "mid", Vector3::zero(),
                                                   "goal", Vector3::zero(), "linear", [&] { done = true; });
        } else {
            transformer->ChangePositionBezier(target, EUpdateOption::Update, 0.5f, "mid", "goal", "linear",
                                              [&] { done = true; });
        }
        flights.push_back(Track(done, 60));
        EXPECT_TRUE(done);
    }
    ASSERT_EQ(flights[0].size(), flights[1].size());
    for (std::size_t i = 0; i < flights[0].size(); ++i) {
        // Compared exactly, frame by frame: a spread of zero must add nothing at all, not just
        // something small.
        EXPECT_EQ(flights[0][i].x, flights[1][i].x) << "frame " << i;
        EXPECT_EQ(flights[0][i].y, flights[1][i].y) << "frame " << i;
    }
    EXPECT_EQ(flights[0].back(), Vector3(10, 0, 0));
    // Through the curve of (0,0), (5,10), (10,0): the top is half the control height.
    float top = 0.0f;
    for (const Vector3& p : flights[0]) {
        top = std::max(top, p.y);
    }
    // Half-way, the control point weighs 2 x 0.5 x 0.5 = 0.5 and both ends have y = 0, so the top
    // is 0.5 x 10 = 5.
    EXPECT_NEAR(top, 5.0f, 0.05f);
}

TEST_F(SimpleTransformer2Test, BezierSpreadsDrawNineTimesInAFixedOrder)
{
    engine::random().init_state(5);
    // Repeats the draws of the global generator outside the component. The order matters: start,
    // middle, end, and within each x, y, z.
    engine::Random expected(5);
    bool done = false;
    transformer->ChangeRangePositionBezier(target, EUpdateOption::Update, 0.25f, "mid", {2, 2, 2}, "goal",
                                           {4, 6, 8}, "linear", [&] { done = true; });
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(expected.range_float(0, 0), 0.0f) << "the start's zero spread still draws";
    }
    for (int i = 0; i < 3; ++i) {
        (void)expected.range_float(-1, 1);
    }
    // A spread is the full width around the point: 4, 6 and 8 become -2..2, -3..3 and -4..4. The
    // draws are separate statements because the evaluation order of arguments inside one call is
    // not fixed.
    const float ex = expected.range_float(-2, 2);
    const float ey = expected.range_float(-3, 3);
    const float ez = expected.range_float(-4, 4);
    // Checked before any step(), so a draw made later, during the flight, would not be hidden in
    // this comparison.
    EXPECT_EQ(engine::random().state(), expected.state()) << "nine draws, all at the start";
    Track(done, 60);
    ASSERT_TRUE(done);
    EXPECT_EQ(Position(), Vector3(10 + ex, ey, ez)) << "the end point with its spread";
}

TEST_F(SimpleTransformer2Test, BezierByFixedStepsAdvancesOnPhysicsSteps)
{
    // A fixed step of 0.05 s spans three frames of 1/60 s. The flight of 0.5 s needs ten such
    // steps, hence about 30 frames.
    engine::time::set_fixed_delta_time(0.05);
    bool done = false;
    transformer->ChangePositionBezier(target, EUpdateOption::FixedUpdate, 0.5f, "mid", "goal", "linear",
                                      [&] { done = true; });
    int frames = 0;
    // The frame limit keeps a flight that never ends from hanging the test; the assertion after
    // the loop then fails instead.
    while (!done && frames < 200) {
        step();
        ++frames;
    }
    ASSERT_TRUE(done);
    EXPECT_NEAR(frames, 30, 1) << "ten steps of 0.05 s, one every third frame";
    EXPECT_EQ(Position(), Vector3(10, 0, 0));
    // At 0.5 the three points weigh 0.25, 0.5 and 0.25, so x = 0.5 x 5 + 0.25 x 10 = 5 and y = 0.5
    // x 10 = 5.
    EXPECT_EQ(SimpleTransformer2::LerpBezier({0, 0, 0}, {5, 10, 0}, {10, 0, 0}, 0.5f), Vector3(5, 5, 0));
}

TEST_F(SimpleTransformer2Test, ShakeRunsCountPlusOneLegsAndEndsAtTheOrigin)
{
    target->transform().set_position({1, 2, 3});
    engine::random().init_state(9);
    engine::Random expected(9);
    // A leg lasts duration / count = 0.3 / 3 = 0.1 s, or six frames. The extra leg leads back to
    // the origin, so the shake takes 0.4 s and runs past the duration it was given.
    transformer->Shake(target, 0.3f, 3, 1.0f, 0.5f, true);
    float furthest = 0.0f;
    int frames = 0;
    // No callback is passed to a shake, so its end is seen by the routine count reaching zero.
    // This relies on no other routine running in the test.
    while (engine::runtime().routine_count() > 0 && frames < 100) {
        step();
        ++frames;
        const Vector3 p = Position();
        EXPECT_EQ(p.y, 2.0f) << "a horizontal shake";
        furthest = std::max(furthest, Vector3::distance(p, {1, 2, 3}));
    }
    EXPECT_NEAR(frames, 24, 1) << "four legs of 0.1 s";
    EXPECT_EQ(Position(), Vector3(1, 2, 3));
    EXPECT_LE(furthest, 1.0f + kNear) << "never past the largest range";
    EXPECT_GT(furthest, 0.4f);
    // The last leg has a known goal, the origin, and needs no direction. Three counted legs
    // therefore make three draws.
    for (int i = 0; i < 3; ++i) {
        (void)expected.range_float(0, 360);
    }
    EXPECT_EQ(engine::random().state(), expected.state()) << "one direction per leg but the last";

    // The first leg aims at the starting range: maxRange shrinking, or
    // maxRange x ratio^count growing. One frame into a 0.1 s leg the target
    // has covered a sixth of it.
    for (const bool toSmall : {true, false}) {
        SCOPED_TRACE(toSmall ? "to small" : "to large");
        transformer->Shake(target, 0.3f, 3, 1.0f, 0.5f, toSmall);
        step();
        // Growing starts from 1 x 0.5 x 0.5 x 0.5 = 0.125. After one of six frames the target is
        // about 0.167 away when shrinking and about 0.021 when growing.
        const float firstRange = toSmall ? 1.0f : 0.125f;
        EXPECT_NEAR(Vector3::distance(Position(), {1, 2, 3}), firstRange / 6.0f, 1e-3f);
        // 30 frames are 0.5 s, longer than the 0.4 s of the shake. The next pass must begin with
        // the target back at its origin and no earlier shake still moving it.
        run_frames(30);
        EXPECT_EQ(Position(), Vector3(1, 2, 3));
    }

    transformer->Shake(target, 0.3f, 0, 1.0f, 0.5f, true);
    transformer->Shake({}, 0.3f, 3, 1.0f, 0.5f, true);
    EXPECT_EQ(engine::runtime().routine_count(), 0u) << "no count or no target: nothing";
    // The largest range times the ratio to the power of the count: 2 x 0.125 = 0.25. With a count
    // of 0 the power is 1 and the range stays 2.
    EXPECT_EQ(SimpleTransformer2::CalcShakeToLargeRange(2.0f, 0.5f, 3), 0.25f);
    EXPECT_EQ(SimpleTransformer2::CalcShakeToLargeRange(2.0f, 0.5f, 0), 2.0f);
}

}  // namespace
}  // namespace Kavendro::Util::SimpleTF
