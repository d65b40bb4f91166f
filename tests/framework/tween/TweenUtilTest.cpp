/*
 * Drives tweens through a runtime whose clock is stepped by hand, then checks the transforms,
 * colours or recorded ratios they wrote. Starting a tween already performs its first write, so
 * recorded lists open with the value from the starting call and each later step adds another.
 * Expected numbers come from elapsed time divided by duration, passed through an ease when one is
 * set. The tests also cover how a tween ends: by time, by Stop, or by losing its target, and what
 * each does to the token and the done callback.
 */
#include "framework/tween/TweenUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/tween/EaseUtil.h"
#include "support/RuntimeFixture.h"

namespace Kavendro::Util {
namespace {

using engine::Quaternion;
using engine::Vector3;
using Ratios = std::shared_ptr<std::vector<float>>;

// A free-form target that records every ratio it is handed.
TweenUtil::Token record(bool loop, const Ratios& ratios, const TweenUtil::Params& args,
                        TweenUtil::DoneCallback done = {})
{
    // The target is a shared pointer, so the copy held by the tween and the one held by the test
    // lead to the same vector.
    auto write = [](Ratios& r, float ratio) { r->push_back(ratio); };
    return loop ? TweenUtil::LoopManual<Ratios>(ratios, args, write, std::move(done))
                : TweenUtil::TweenManual<Ratios>(ratios, args, write, std::move(done));
}

TweenUtil::Params params(TimeType type, double duration, bool yoyo = false)
{
    // The begin time is taken when the parameters are built, not when the tween starts. Build them
    // right before use unless the gap is meant to show in the ratios.
    TweenUtil::Params args(type);
    args.secDuration = duration;
    args.isYoyo = yoyo;
    return args;
}

float yaw_of(const engine::Transform& t)
{
    // Heading around the y axis in degrees, from the forward vector: +z reads 0 and +x reads 90.
    // The result stays within -180 to 180, so a turn of 270 reads as -90.
    const Vector3 f = t.forward();
    return std::atan2(f.x, f.z) * 57.29578f;
}

class TweenUtilTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        // Called for its effect alone, ahead of creating any object.
        rt();
        target = engine::create_object("Target");
    }
    engine::Handle<engine::GameObject> target;
};

TEST_F(TweenUtilTest, ZeroDurationEndsInsideTheCallWithTheEndStateWritten)
{
    // A list of ids checks two things at once: that the callback ran exactly once and that it was
    // handed the right id. The callback runs before TweenPosition returns, so it could not read
    // the token itself.
    std::vector<std::int32_t> done;
    const TweenUtil::Token token =
        TweenUtil::TweenPosition(target, Vector3{1.0f, 2.0f, 3.0f}, false, 0.0, [&](std::int32_t id) { done.push_back(id); });
    // No step has been taken yet; the starting call alone must have written the end position.
    EXPECT_TRUE(engine::exactly_equal(target->transform().position(), {1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(done, std::vector<std::int32_t>{token.Value});
    EXPECT_FALSE(token.IsValid());
}

TEST_F(TweenUtilTest, YoyoScaleSwellsAndComesBackToExactlyItsStart)
{
    // With yoyo the 0.2 seconds cover the way out and back, so the peak comes at 0.1. After 0.05
    // the scale is half way out: 1 + 0.3 * 0.5 = 1.15.
    TweenUtil::TweenScale(target, Vector3{1.3f, 1.3f, 1.3f}, true, 0.2);
    EXPECT_TRUE(engine::exactly_equal(target->transform().local_scale(), Vector3::one())) << "first step is ratio 0";
    rt().step(0.05);
    EXPECT_NEAR(target->transform().local_scale().x, 1.15f, 1e-4f);
    rt().step(0.05);
    EXPECT_NEAR(target->transform().local_scale().y, 1.3f, 1e-4f);
    rt().step(0.05);
    rt().step(0.05);
    // Exact equality matters here: a return that was merely close would let repeated swells shift
    // the object's scale bit by bit.
    EXPECT_TRUE(engine::exactly_equal(target->transform().local_scale(), Vector3::one()));
}

TEST_F(TweenUtilTest, OneShotRatiosFollowTheClockUnclampedUntilTheEnd)
{
    auto ratios = std::make_shared<std::vector<float>>();
    TweenUtil::Params args = params(TimeType::Scale, 1.0);
    // The recorded ratios are the eased ones: 0.5 becomes 0.25 and 0.75 becomes 0.5625.
    args.timeModular = &EaseUtil::QuadIn;
    int done = 0;
    record(false, ratios, args, [&](std::int32_t) { ++done; });
    rt().step(0.5);
    rt().step(0.25);
    rt().step(0.25);
    EXPECT_EQ(*ratios, (std::vector<float>{0.0f, 0.25f, 0.5625f, 1.0f})) << "the end writes SetEnd, ratio 1";
    EXPECT_EQ(done, 1);
}

TEST_F(TweenUtilTest, OldParametersStillStartAtRatioZeroThenJump)
{
    // These parameters are built one second before the tween starts. After one more second, two of
    // the four have passed, so the ratio jumps from 0 to 0.5.
    TweenUtil::Params args = params(TimeType::Scale, 4.0);
    rt().step(1.0);
    auto ratios = std::make_shared<std::vector<float>>();
    record(false, ratios, args);
    rt().step(1.0);
    EXPECT_EQ(*ratios, (std::vector<float>{0.0f, 0.5f}));

    // This duration is already over when the tween starts. The starting call still writes ratio 0
    // and leaves the token valid; the end is written in the next step.
    TweenUtil::Params expired = params(TimeType::Scale, 0.5);
    rt().step(1.0);
    auto late = std::make_shared<std::vector<float>>();
    const TweenUtil::Token token = record(false, late, expired);
    EXPECT_TRUE(token.IsValid());
    rt().step(0.01);
    EXPECT_EQ(*late, (std::vector<float>{0.0f, 1.0f}));
    EXPECT_FALSE(token.IsValid());
}

TEST_F(TweenUtilTest, BeginInTheFutureGivesNegativeRatiosThroughTheEase)
{
    const TweenUtil::Token anchor = TweenUtil::LoopScale(target, Vector3::one(), false, 1.0);
    // The begin time lands one second after the anchor's start. Half a second in, the ratio is
    // (0.5 - 1) / 1 = -0.5, and it is not held at 0.
    TweenUtil::Params args(anchor, 1.0f);
    args.secDuration = 1.0;
    auto ratios = std::make_shared<std::vector<float>>();
    record(false, ratios, args);
    rt().step(0.5);
    ASSERT_EQ(ratios->size(), 2u);
    EXPECT_EQ((*ratios)[1], -0.5f);
}

TEST_F(TweenUtilTest, LoopWrapsEachCycleAndYoyoGoesForthAndBack)
{
    auto plain = std::make_shared<std::vector<float>>();
    auto yoyo = std::make_shared<std::vector<float>>();
    record(true, plain, params(TimeType::Scale, 2.0));
    record(true, yoyo, params(TimeType::Scale, 2.0, true));
    for (int i = 0; i < 4; ++i) {
        rt().step(0.5);
    }
    // A full cycle wraps to 0 at 2 seconds, so the plain loop never records 1 here. The yoyo loop
    // uses the same 2 seconds for both directions and reaches 1 after the first.
    EXPECT_EQ(*plain, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 0.0f}));
    EXPECT_EQ(*yoyo, (std::vector<float>{0.0f, 0.5f, 1.0f, 0.5f, 0.0f}));
}

TEST_F(TweenUtilTest, StopLeavesTheLastValueAndNeverCallsBack)
{
    int done = 0;
    const TweenUtil::Token token =
        TweenUtil::TweenLocalPosition(target, Vector3{10.0f, 0.0f, 0.0f}, false, 1.0, [&](std::int32_t) { ++done; });
    rt().step(0.5);
    // The first Stop finds the running tween and returns true; the second finds nothing and
    // returns false.
    EXPECT_TRUE(token.Stop());
    EXPECT_FALSE(token.Stop());
    // This goes past the planned end, so a tween still alive would move the object to 10 and call
    // back.
    rt().step(1.0);
    EXPECT_FLOAT_EQ(target->transform().local_position().x, 5.0f);
    EXPECT_EQ(done, 0);
}

TEST_F(TweenUtilTest, ClocksFollowTheirOwnTimeScale)
{
    auto scaled = std::make_shared<std::vector<float>>();
    auto unscaled = std::make_shared<std::vector<float>>();
    auto real = std::make_shared<std::vector<float>>();
    engine::time::set_time_scale(0.0);
    // One frame passes under the new scale before any of the tweens reads its clock.
    rt().step(0.1);
    record(false, scaled, params(TimeType::Scale, 1.0));
    record(false, unscaled, params(TimeType::Unscale, 1.0));
    record(false, real, params(TimeType::Real, 1.0));
    rt().step(0.5);
    EXPECT_EQ(scaled->back(), 0.0f);
    EXPECT_NEAR(unscaled->back(), 0.5f, 1e-6f);
    // The real clock is checked from below alone: at least the stepped half second must have
    // passed, but more is accepted.
    EXPECT_GE(real->back(), 0.5f - 1e-6f);
}

TEST_F(TweenUtilTest, EulerRotationTurnsTheLongWayWhenTheStartReadsNearlyAFullTurn)
{
    target->transform().set_euler_angles({0.0f, 350.0f, 0.0f});
    TweenUtil::TweenRotation(target, Vector3{0.0f, 10.0f, 0.0f}, false, 1.0);
    rt().step(0.5);
    // 340 degrees backwards: half way is 180, where a 20-degree turn would be at 0.
    EXPECT_NEAR(std::fabs(yaw_of(target->transform())), 180.0f, 0.01f);
    rt().step(0.5);
    EXPECT_NEAR(yaw_of(target->transform()), 10.0f, 0.01f);
}

TEST_F(TweenUtilTest, EulerAnglesAsPassedAllowSeveralTurns)
{
    // Giving both angles keeps them as passed. At 0.125 the yaw is 720 * 0.125 = 90 degrees, and
    // after the full second two whole turns end back at the identity.
    TweenUtil::TweenLocalRotation(target, Vector3{0.0f, 0.0f, 0.0f}, Vector3{0.0f, 720.0f, 0.0f}, false, 1.0);
    rt().step(0.125);
    EXPECT_NEAR(yaw_of(target->transform()), 90.0f, 0.01f);
    rt().step(0.25);
    EXPECT_NEAR(yaw_of(target->transform()), -90.0f, 0.01f) << "0.375 of two turns is 270 degrees";
    rt().step(0.625);
    EXPECT_LT(Quaternion::angle(target->transform().local_rotation(), Quaternion::identity()), 0.01f);
}

TEST_F(TweenUtilTest, LookAtEndsFacingThePoint)
{
    target->transform().set_position({1.0f, 0.0f, 1.0f});
    // The point lies one unit along +x from the object, so facing it means a yaw of 90 degrees.
    TweenUtil::TweenLookAt(target, Vector3{2.0f, 0.0f, 1.0f}, false, 1.0);
    rt().step(1.0);
    EXPECT_NEAR(yaw_of(target->transform()), 90.0f, 0.01f);
}

TEST_F(TweenUtilTest, MissingTargetsRaiseTheirErrorBeforeAnythingStarts)
{
    engine::Handle<engine::GameObject> none;
    try {
        // Both handles are empty and the error names "to", so the first handle is checked before
        // the second. With a good first handle, the call below reports the second as "form"; the
        // texts are compared in full, so their spelling is part of the test.
        TweenUtil::TweenPosition(none, none, false, 1.0);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "TweenUtil : to is null");
    }
    try {
        TweenUtil::TweenPosition(target, none, false, 1.0);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "TweenUtil : form is null");
    }
    EXPECT_THROW(TweenUtil::TweenManual(std::shared_ptr<ITweenJob>{}, false, 1.0f), std::invalid_argument);
    // The empty braces stand for a missing interpolate function, which is refused although the
    // target itself is present.
    EXPECT_THROW((TweenUtil::TweenManual<Ratios>(std::make_shared<std::vector<float>>(), false, 1.0f, {})),
                 std::invalid_argument);
    // Both calls must return the same object, so the error is shared and not built anew each time.
    EXPECT_EQ(&TweenUtil::Except_ToNull(), &TweenUtil::Except_ToNull());
    EXPECT_EQ(std::string(TweenUtil::Except_InterpolateNull().what()), "TweenUtil : interpolate is null");
    // None of the refused calls may leave a job behind in the update table.
    EXPECT_EQ(UpdateService::JobCount(), 0u);
}

TEST_F(TweenUtilTest, ADestroyedTargetEndsItsTweenWithoutWritingAndStillCallsBack)
{
    std::vector<std::int32_t> done;
    const TweenUtil::Token loop = TweenUtil::LoopPosition(target, Vector3{5.0f, 0.0f, 0.0f}, false, 1.0);
    const TweenUtil::Token once = TweenUtil::TweenScale(target, Vector3{2.0f, 2.0f, 2.0f}, false, 1.0,
                                                        [&](std::int32_t id) { done.push_back(id); });
    rt().step(0.25);
    engine::destroy(target);
    // The steps add up to 0.75 of the one-second duration, so the one-shot tween ends because its
    // target is gone, not because its time ran out.
    rt().step(0.25);
    rt().step(0.25);
    EXPECT_FALSE(loop.IsValid());
    EXPECT_FALSE(once.IsValid());
    EXPECT_EQ(done, std::vector<std::int32_t>{once.Value});
    EXPECT_EQ(rt().log().count(engine::LogType::Exception), 0u);
}

// A colour holder that is not an engine object. The alive flag lets the test end its validity by
// hand.
struct Tint {
    engine::Color value{1.0f, 1.0f, 1.0f, 1.0f};
    bool alive = true;
};

TEST_F(TweenUtilTest, ColourTweensWriteEveryChannelUnclamped)
{
    auto tint = std::make_shared<Tint>();
    // The target is described by three functions: is it still valid, read the colour, write the
    // colour. They share ownership of the tint, so it lives as long as any of them does.
    const ColorTarget colour([tint] { return tint->alive; }, [tint] { return tint->value; },
                             [tint](engine::Color c) { tint->value = c; });
    TweenUtil::TweenColor(colour, engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, false, 1.0);
    rt().step(0.5);
    EXPECT_FLOAT_EQ(tint->value.a, 0.5f);
    rt().step(0.5);
    EXPECT_EQ(tint->value.a, 0.0f);

    TweenUtil::Params overshoot = params(TimeType::Scale, 1.0);
    // BackOut(0.5) is about 1.088, so going from 0 to 1 puts the red channel above 1 at half time.
    overshoot.timeModular = &EaseUtil::BackOut;
    TweenUtil::TweenColor(colour, engine::Color{0.0f, 0.0f, 0.0f, 0.0f}, engine::Color{1.0f, 1.0f, 1.0f, 1.0f},
                          overshoot);
    rt().step(0.5);
    EXPECT_GT(tint->value.r, 1.0f);
    tint->alive = false;
    EXPECT_THROW(TweenUtil::TweenColor(colour, engine::Color{}, false, 1.0), std::invalid_argument);
}

// The engine's own colour holders go to the tweens as they are.
TEST_F(TweenUtilTest, ColourTweensRunOnGraphicsSpriteRenderersAndMaterials)
{
    const auto image = target->add<engine::Image>();
    // The sprite sits on an object of its own, so destroying target later takes away the image but
    // not the sprite.
    const auto sprite = engine::create_object("Sprite")->add<engine::SpriteRenderer>();
    const std::shared_ptr<engine::Material> material = sprite->material();
    sprite->set_color(engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
    TweenUtil::TweenColor(image, engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, false, 1.0);
    TweenUtil::TweenColor(sprite, engine::Color{0.0f, 0.0f, 1.0f, 1.0f}, false, 1.0);
    TweenUtil::Params overshoot = params(TimeType::Scale, 1.0);
    overshoot.timeModular = &EaseUtil::BackOut;
    // Alpha runs from 1 to 0, so at half time it is 1 - 1.088, about -0.088.
    TweenUtil::TweenColor(material, engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, overshoot);
    rt().step(0.5);
    EXPECT_FLOAT_EQ(image->color().a, 0.5f);
    EXPECT_FLOAT_EQ(sprite->color().r, 0.5f);
    EXPECT_FLOAT_EQ(sprite->color().b, 0.5f);
    EXPECT_LT(material->main_color().a, 0.0f) << "the overshooting ease passes the end, unclamped";
    rt().step(0.5);
    EXPECT_EQ(image->color().a, 0.0f);
    EXPECT_EQ(sprite->color(), (engine::Color{0.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_EQ(material->main_color().a, 0.0f) << "ends at exactly the end colour";

    const TweenUtil::Token loop = TweenUtil::LoopColor(image, engine::Color{0.0f, 0.0f, 0.0f, 1.0f}, true, 1.0);
    engine::destroy(target);
    rt().step(0.5);
    rt().step(0.5);
    EXPECT_FALSE(loop.IsValid()) << "a destroyed graphic ends its loop";
    EXPECT_THROW(TweenUtil::TweenColor(image, engine::Color{}, false, 1.0), std::invalid_argument);
    EXPECT_THROW(TweenUtil::TweenColor(std::shared_ptr<engine::Material>{}, engine::Color{}, false, 1.0), std::invalid_argument);
}

TEST_F(TweenUtilTest, ValueTargetsAreCopiedInAndNeverEndByInvalidity)
{
    std::vector<int> seen;
    // The job keeps its own copy of 41 and passes it by reference, so each increment is still
    // there at the next call. One call while starting and three frames give 41 to 44.
    const TweenUtil::Token token = TweenUtil::LoopManual<int>(
        41, false, 1.0f, [&seen](int& stored, float) { seen.push_back(stored++); });
    rt().run_frames(3);
    EXPECT_EQ(seen, (std::vector<int>{41, 42, 43, 44}));
    // A plain int has no validity to lose, so the loop goes on until it is stopped.
    EXPECT_TRUE(token.IsValid());
}

}  // namespace
}  // namespace Kavendro::Util
