// The press bounce, the press-firing button and the link button.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "support/Finger.h"
#include "support/UiTest.h"
#include "uikit/FastButton.h"
#include "uikit/SimpleClickAnimation.h"
#include "uikit/SimpleOpenURLBtn.h"

using namespace engine;
using Kavendro::UI::FastButton;
using Kavendro::UIv2::SimpleClickAnimation;
using Kavendro::UIv2::SimpleOpenURLBtn;

namespace {

class ClickHelpersTest : public uitest::UiTest {
protected:
    void SetUp() override { canvas = make_canvas(); }
    Handle<GameObject> canvas;
    testsupport::Finger finger;
};

// A plain TEST without the fixture, because the curve is static data and needs neither a runtime
// nor a canvas.
TEST(SimpleClickAnimationCurve, RisesToAboutOnePointTwoAtThirtyPercentAndSettlesBack)
{
    const AnimationCurve& curve = SimpleClickAnimation::BasicCurve();
    EXPECT_FLOAT_EQ(curve.evaluate(0.0f), 1.0f);
    EXPECT_NEAR(curve.evaluate(0.2984212f), 1.200003f, 1e-6f);
    EXPECT_FLOAT_EQ(curve.evaluate(1.0f), 1.0f);
    EXPECT_GT(curve.evaluate(0.1f), 1.0f);
    EXPECT_LT(curve.evaluate(0.1f), curve.evaluate(0.2984212f));
}

TEST_F(ClickHelpersTest, ABounceScalesByTheCurveAndEndsExactlyAtTheRestScale)
{
    auto obj = make_image(canvas, "Button");
    // The scale must be set before the animation is added, because the rest scale is captured at
    // that moment. Added first, it would have captured the unscaled size.
    obj->transform().set_local_scale({2.0f, 2.0f, 1.0f});
    auto button = obj->add<Button>();
    auto bounce = obj->add<SimpleClickAnimation>();
    EXPECT_EQ(bounce->RestScale(), (Vector3{2.0f, 2.0f, 1.0f})) << "captured at creation";
    // The handler is hooked up by hand here; the handles are captured by value, so the listener
    // holds no reference to the test's locals.
    button->on_click.add([bounce, button] { bounce->OnClickButton(*button); });

    finger.tap(obj);
    EXPECT_EQ(obj->transform().local_scale(), (Vector3{2.0f, 2.0f, 1.0f})) << "the first frame is at t = 0";
    float highest = 0.0f;
    // A bounce of 0.25 s takes about 15 frames. The limit of 30 only keeps a bounce that never
    // ends from hanging the test.
    for (int i = 0; i < 30 && bounce->IsPlaying(); ++i) {
        step();
        highest = std::max(highest, obj->transform().local_scale().x);
    }
    EXPECT_FALSE(bounce->IsPlaying()) << "0.25 s at 60 frames a second";
    // Rest scale 2.0 times the peak of about 1.2 gives 2.4. The tolerance is needed because frames
    // sample the curve in steps of 1/15 and pass beside the peak at 0.298.
    EXPECT_NEAR(highest, 2.4f, 0.01f);
    EXPECT_EQ(obj->transform().local_scale(), (Vector3{2.0f, 2.0f, 1.0f}));
}

TEST_F(ClickHelpersTest, AClickRestartsTheBounceAndDisablingCutsItShort)
{
    auto obj = make_image(canvas, "Button");
    auto bounce = obj->add<SimpleClickAnimation>();
    auto button = obj->add<Button>();
    bounce->OnClickButton(*button);
    // Five frames are about a third of the bounce, close to the peak, so the scale is well above
    // the 1.05 checked next.
    run_frames(5);
    ASSERT_GT(obj->transform().local_scale().x, 1.05f);
    // The restart multiplies the captured rest scale, not the enlarged scale of the moment;
    // otherwise repeated clicks would make the object grow.
    bounce->OnClickButton(*button);
    EXPECT_FLOAT_EQ(obj->transform().local_scale().x, 1.0f) << "restarted at the curve's start";

    run_frames(5);
    bounce->set_enabled(false);
    EXPECT_FALSE(bounce->IsPlaying());
    const float cut = obj->transform().local_scale().x;
    EXPECT_GT(cut, 1.05f) << "left where it was";
    bounce->set_enabled(true);
    EXPECT_EQ(obj->transform().local_scale(), Vector3::one()) << "the enable restores the rest scale";

    obj->set_active(false);
    bounce->OnClickButton(*button);
    EXPECT_FALSE(bounce->IsPlaying()) << "an inactive object does not bounce";
}

TEST_F(ClickHelpersTest, AFastButtonFiresOnThePressAndSwallowsPressesWithinHalfASecond)
{
    auto obj = make_image(canvas, "Fast", {200, 100});
    auto button = obj->add<FastButton>();
    int fired = 0;
    button->on_click.add([&fired] { ++fired; });

    finger.tap(obj);
    // The button counts its half second from the start of real time, so a press right after
    // start-up is swallowed although nothing has fired yet.
    EXPECT_EQ(fired, 0) << "within the first 0.5 s of real time after start-up";

    run_for(0.6);
    finger.press(obj);
    EXPECT_EQ(fired, 1) << "fires on the press";
    finger.release();
    EXPECT_EQ(fired, 1) << "the release's click does nothing";

    run_for(0.4);
    finger.tap(obj);
    EXPECT_EQ(fired, 1) << "0.4 s later: swallowed";
    // Brings the time since the last fire to 0.4 + 0.2 = 0.6 s. The swallowed tap must not restart
    // the wait, or only 0.2 s would have passed and this tap would be lost too.
    run_for(0.2);
    finger.tap(obj);
    EXPECT_EQ(fired, 2) << "0.6 s after the last fire";

    // Moves the real clock without running frames, which separates a real-time wait from one that
    // adds up frame times.
    rt().advance_real(0.6);
    finger.tap(obj);
    EXPECT_EQ(fired, 3) << "real time counts, frames or not";
}

TEST_F(ClickHelpersTest, TheLinkButtonOpensItsLinkOnlyForItsOwnButton)
{
    auto obj = make_image(canvas, "Link");
    auto button = obj->add<Button>();
    auto other = make_image(canvas, "Other")->add<Button>();
    auto link = obj->add<SimpleOpenURLBtn>();
    link->_button = button;

    link->OnClickButton_OpenUrlEvent(*button);
    EXPECT_TRUE(platform().opened_urls().empty()) << "no link set";
    // With the link set, the refusal that follows can only come from the button comparison.
    link->_url = "https://example.invalid/prison";
    link->OnClickButton_OpenUrlEvent(*other);
    EXPECT_TRUE(platform().opened_urls().empty()) << "another button";
    link->OnClickButton_OpenUrlEvent(*button);
    EXPECT_EQ(platform().opened_urls(), std::vector<std::string>{"https://example.invalid/prison"});
}

}  // namespace
