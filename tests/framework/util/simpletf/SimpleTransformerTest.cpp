/*
 * Drives a SimpleTransformer through a real target object and moves the engine clock with run_for
 * to see what each change leaves behind. The fixture hands the component its target, named poses
 * and named curves by writing its fields directly, and the tests then call it by key. Position,
 * rotation and scale changes run as routines, and PositionChange and ScaleChange expose the handle
 * of the one in progress. The tests read the target's transform, those handles and the captured
 * log.
 */
#include "framework/util/simpletf/SimpleTransformer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/RuntimeFixture.h"

namespace Kavendro::Util::SimpleTF {
namespace {

using engine::Vector3;

// The target hangs under a parent at x = 100, so world and local position always differ by 100
// until a test moves the parent. That makes a mix-up of the two visible: the pose at x = 10 means
// local -90 when applied as a world position, and world 110 when applied as a local one.
class SimpleTransformerTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        rt();
        parent = engine::create_object("Parent");
        parent->transform().set_position({100, 0, 0});
        target = parent->create_child("Target");
        transformer = engine::create_object("Transformer")->add<SimpleTransformer>();
        transformer->_target = target;
        AddPose("far", {10, 0, 0}, {4, 4, 4});
        transformer->_curves.push_back({"linear", engine::AnimationCurve::linear(0, 0, 1, 1)});
        // Starts at 0.3 instead of 0, so a change that applies its curve at time zero moves the
        // target at once. With "linear" that first step would be invisible.
        transformer->_curves.push_back({"from30", engine::AnimationCurve::linear(0, 0.3f, 1, 1)});
    }

    void AddPose(const std::string& key, Vector3 position, Vector3 scale = Vector3::one())
    {
        // The pose gets no parent, so its local and world positions are the same and one value
        // serves both kinds of change.
        engine::Handle<engine::GameObject> pose = engine::create_object("Pose_" + key);
        pose->transform().set_position(position);
        pose->transform().set_local_scale(scale);
        engine::Handle<SimpleTransformInfo> info = pose->add<SimpleTransformInfo>();
        info->Key = key;
        transformer->_infos.push_back(info);
    }

    [[nodiscard]] Vector3 World() const { return target->transform().position(); }
    [[nodiscard]] Vector3 Local() const { return target->transform().local_position(); }

    engine::Handle<engine::GameObject> parent;
    engine::Handle<engine::GameObject> target;
    engine::Handle<SimpleTransformer> transformer;
};

TEST_F(SimpleTransformerTest, EachOperationLogsUnderItsOwnName)
{
    using Call = std::function<void(SimpleTransformer&, const std::string&, const std::string&)>;
    // Gives the operations one signature so a single loop can run them. The immediate ones drop
    // the curve argument, and timed marks those that look a curve up and so have one more way to
    // fail.
    struct Op {
        const char* name;
        Call call;
        bool timed;
    } ops[] = {
        {"ChangePositionImmediate", [](SimpleTransformer& t, auto& k, auto&) { t.ChangePositionImmediate(k); }, false},
        {"ChangeLocalPositionImmediate", [](SimpleTransformer& t, auto& k, auto&) { t.ChangeLocalPositionImmediate(k); },
         false},
        {"ChangeRotationImmediate", [](SimpleTransformer& t, auto& k, auto&) { t.ChangeRotationImmediate(k); }, false},
        {"ChangeLocalRotationImmediate", [](SimpleTransformer& t, auto& k, auto&) { t.ChangeLocalRotationImmediate(k); },
         false},
        {"ChangeLocalScaleImmediate", [](SimpleTransformer& t, auto& k, auto&) { t.ChangeLocalScaleImmediate(k); },
         false},
        {"ChangePosition", [](SimpleTransformer& t, auto& k, auto& c) { t.ChangePosition(k, c, 0, 1); }, true},
        {"ChangeLocalPosition", [](SimpleTransformer& t, auto& k, auto& c) { t.ChangeLocalPosition(k, c, 0, 1); },
         true},
        {"ChangeRotation", [](SimpleTransformer& t, auto& k, auto& c) { t.ChangeRotation(k, c, 0, 1); }, true},
        {"ChangeLocalRotation", [](SimpleTransformer& t, auto& k, auto& c) { t.ChangeLocalRotation(k, c, 0, 1); },
         true},
        {"ChangeLocalScale", [](SimpleTransformer& t, auto& k, auto& c) { t.ChangeLocalScale(k, c, 0, 1); }, true},
    };
    for (const Op& op : ops) {
        SCOPED_TRACE(op.name);
        const std::string prefix = std::string("[SimpleTF.SimpleTransformer.") + op.name + "] ";
        // Without this, the errors of the previous operation would still be in the list compared
        // below.
        log().clear_capture();
        // Each call has exactly one thing wrong, in turn the key, the curve and the target, so
        // each error line points to one cause.
        op.call(*transformer, "nowhere", "linear");
        if (op.timed) {
            op.call(*transformer, "far", "nocurve");
        }
        transformer->_target = {};
        op.call(*transformer, "far", "linear");
        // Restored before the next operation, whose first two errors are expected with a target in
        // place.
        transformer->_target = target;
        std::vector<std::string> expected = {prefix + "해당 키의 정보를 찾을 수 없습니다. key: nowhere"};
        if (op.timed) {
            expected.push_back(prefix + "해당 키의 커브를 찾을 수 없습니다. key: nocurve");
        }
        expected.push_back(prefix + "타겟이 지정되지 않았습니다.");
        // Compares the whole list, so a missing, extra or reordered error fails as well as a wrong
        // text.
        EXPECT_EQ(log().lines_of(engine::LogType::Error), expected);
        EXPECT_EQ(World(), Vector3(100, 0, 0)) << "nothing moved";
    }
}

TEST_F(SimpleTransformerTest, NoDelayShowsTheCurveAtZeroInTheCallingFrame)
{
    transformer->ChangePosition("far", "from30", 0.0f, 1.0f);
    // The world x goes from 100 to 10, so a curve value of 0.3 gives 100 - 90 * 0.3 = 73 before
    // any frame has run.
    EXPECT_NEAR(World().x, 100.0f + (10.0f - 100.0f) * 0.3f, 1e-3f) << "begin and end are read at the call";
    EXPECT_TRUE(transformer->PositionChange().running());
    run_for(1.1);
    // Exact equality, unlike the check above: the finished change must land on the pose itself,
    // not on a rounded blend.
    EXPECT_EQ(World(), Vector3(10, 0, 0));
    EXPECT_TRUE(transformer->PositionChange().empty()) << "the finish clears its channel";
}

TEST_F(SimpleTransformerTest, ADelayWaitsOnTheScaledClock)
{
    transformer->ChangeLocalScale("far", "linear", 0.5f, 0.0f);
    engine::time::set_time_scale(0.0);
    run_for(2.0);
    EXPECT_EQ(target->transform().local_scale(), Vector3::one()) << "frozen time never ends the delay";
    engine::time::set_time_scale(1.0);
    // The two steps straddle the 0.5 delay: 0.45 is still short of it, and 0.55 in total is past
    // it.
    run_for(0.45);
    EXPECT_EQ(target->transform().local_scale(), Vector3::one());
    run_for(0.1);
    EXPECT_EQ(target->transform().local_scale(), Vector3(4, 4, 4)) << "a zero duration applies the end at once";
    EXPECT_TRUE(transformer->ScaleChange().empty());

    // A negative duration must behave like zero. The scale is already at the pose's value here, so
    // only the empty channel is checked.
    transformer->ChangeLocalScale("far", "linear", 0.0f, -1.0f);
    EXPECT_TRUE(transformer->ScaleChange().empty()) << "no delay, no duration: over inside the call";
}

TEST_F(SimpleTransformerTest, ALaterChangeOnTheChannelStopsTheFirstWhereItStands)
{
    transformer->ChangePosition("far", "linear", 0.0f, 1.0f);
    run_for(0.5);
    // A copy of the handle, kept because the channel holds another routine after the next call.
    const engine::RoutineHandle first = transformer->PositionChange();
    const Vector3 stoppedAt = Local();
    // Halfway from world 100 to 10 is about 55, which is local -45. The loose bound only proves
    // that the target has clearly moved.
    EXPECT_LT(stoppedAt.x, -10.0f);
    // World and local position changes share one channel, so this call replaces the running one
    // although it is a different method.
    transformer->ChangeLocalPosition("far", "linear", 0.0f, 1.0f);
    EXPECT_FALSE(first.running());
    EXPECT_EQ(Local(), stoppedAt) << "the second runs from where the first stopped";
    run_for(1.1);
    EXPECT_EQ(Local(), Vector3(10, 0, 0)) << "the pose's local position, under the target's parent";
    EXPECT_EQ(World(), Vector3(110, 0, 0));

    transformer->ChangePosition("far", "linear", 0.0f, 1.0f);
    run_for(0.2);
    transformer->ChangePositionImmediate("far");
    EXPECT_TRUE(transformer->PositionChange().empty()) << "an instant jump stops the change too";
    EXPECT_EQ(World(), Vector3(10, 0, 0));
    // Runs past the time the stopped change would have ended, to show that it writes nothing more.
    run_for(1.0);
    EXPECT_EQ(World(), Vector3(10, 0, 0));
}

TEST_F(SimpleTransformerTest, ChannelsRunSideBySideAndFinishAlone)
{
    transformer->ChangePosition("far", "linear", 0.0f, 1.0f);
    transformer->ChangeLocalScale("far", "linear", 0.0f, 0.5f);
    const engine::RoutineHandle position = transformer->PositionChange();
    // Past the scale's 0.5 but short of the position's 1.0, so just one of the two has finished.
    run_for(0.6);
    EXPECT_EQ(target->transform().local_scale(), Vector3(4, 4, 4));
    EXPECT_TRUE(transformer->ScaleChange().empty());
    EXPECT_EQ(transformer->PositionChange(), position) << "another channel's end leaves this one running";
    EXPECT_TRUE(position.running());

    // An unknown curve is refused before anything stops.
    transformer->ChangePosition("far", "nocurve", 0.0f, 1.0f);
    EXPECT_TRUE(logged_fragment("해당 키의 커브를 찾을 수 없습니다. key: nocurve"));
    EXPECT_TRUE(position.running());
    EXPECT_EQ(transformer->PositionChange(), position);
    // Brings the total to 1.1, enough for the original position change to finish despite the
    // refused call.
    run_for(0.5);
    EXPECT_EQ(World(), Vector3(10, 0, 0));
}

TEST_F(SimpleTransformerTest, RotationsBlendAndLandExactly)
{
    // Built by hand because AddPose sets no rotation.
    engine::Handle<engine::GameObject> pose = engine::create_object("Turned");
    pose->transform().set_rotation(engine::Quaternion::from_euler(0, 90, 0));
    engine::Handle<SimpleTransformInfo> info = pose->add<SimpleTransformInfo>();
    info->Key = "turned";
    transformer->_infos.push_back(info);
    transformer->ChangeRotation("turned", "linear", 0.0f, 1.0f);
    run_for(0.5);
    // At 90 degrees per second, the 3 degree tolerance allows for about a thirtieth of a second of
    // frame timing.
    EXPECT_NEAR(engine::Quaternion::angle(engine::Quaternion::identity(), target->transform().rotation()), 45.0f,
                3.0f);
    run_for(0.6);
    EXPECT_EQ(target->transform().rotation(), engine::Quaternion::from_euler(0, 90, 0));
}

}  // namespace
}  // namespace Kavendro::Util::SimpleTF
