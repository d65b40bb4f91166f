// The popup's fade and scale: the request rules, the frame the look is
// reached on, and the engine's own graphics fading.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiGroup.h"
#include "support/UiTest.h"
#include "uikit/popup/ShowHideDirector.h"

using namespace engine;
using Kavendro::UI::Popup::ShowHideDirector;

namespace {

class ShowHideDirectorTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        canvas = make_canvas();
        popup = make_widget(canvas, "Popup", {600, 800});
        group = popup->add<UiGroup>();
        image = make_image(popup, "Frame")->get_handle<Image>();
        auto rawObj = make_widget(popup, "Picture");
        raw = rawObj->add<RawImage>();
        director = popup->add<ShowHideDirector>();
        // One element of each kind is listed, and the lists are filled before Init so that it puts
        // all of them in the hidden look.
        director->_canvasGroupList = {group};
        director->_imageList = {image};
        director->_rawImageList = {raw};
        director->_transforms = {popup};
        director->Init();
    }

    [[nodiscard]] float scale() const { return popup->transform().local_scale().x; }

    Handle<GameObject> canvas, popup;
    Handle<UiGroup> group;
    Handle<Image> image;
    Handle<RawImage> raw;
    Handle<ShowHideDirector> director;
};

TEST_F(ShowHideDirectorTest, InitPutsEveryElementInTheHiddenLookWithoutTouchingTheState)
{
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);
    EXPECT_FLOAT_EQ(raw->color().a, 0.0f);
    EXPECT_FLOAT_EQ(image->color().r, 1.0f) << "only the alpha changes";
    EXPECT_EQ(popup->transform().local_scale(), Vector3::zero());
    EXPECT_FALSE(director->IsShown());
}

TEST_F(ShowHideDirectorTest, TheFirstHideRunsAndASecondHideDoesNothing)
{
    // A second director without Init is used, because the rule concerns the very first request.
    // `second` is shared by the repeated hides and the two shows: it must be 0 after the hides and
    // 1 after the shows, as the repeated Show is ignored too.
    int first = 0, second = 0;
    auto other = make_widget(canvas, "Other");
    auto d = other->add<ShowHideDirector>();
    d->_transforms = {other};
    d->Hide([&first] { ++first; }, true);
    EXPECT_EQ(first, 1) << "the very first request runs although IsShown is false";
    EXPECT_EQ(other->transform().local_scale(), Vector3::zero());
    d->Hide([&second] { ++second; }, true);
    d->Hide([&second] { ++second; });
    // Thirty frames are half a second, longer than the fade, so a late callback would have shown
    // up.
    run_frames(30);
    EXPECT_EQ(second, 0) << "hidden already: nothing, and never a callback";
    d->Show([&second] { ++second; }, true);
    d->Show([&second] { ++second; }, true);
    EXPECT_EQ(second, 1);
}

TEST_F(ShowHideDirectorTest, AShowAtSixtyFramesASecondReachesFullAlphaOnlyAtItsEndStep)
{
    director->SetDuration(0.3f);
    int done = 0;
    director->Show([&done] { ++done; });
    EXPECT_FLOAT_EQ(group->alpha, 0.0f) << "the first step at timer 0 in the request's frame";
    EXPECT_FLOAT_EQ(scale(), 0.0f);
    int frames = 0;
    float last = 0.0f;
    while (done == 0 && frames < 40) {
        step();
        ++frames;
        // The frame that calls back has already set the alpha to 1, so it is left out of the
        // checks on the way. Halfway, at frame 9, the alpha is 9 / 60 / 0.3 = 0.5.
        if (done == 0) {
            EXPECT_LT(group->alpha, 1.0f) << "frame " << frames;
            EXPECT_GT(group->alpha, last) << "rising linearly, frame " << frames;
            EXPECT_NEAR(group->alpha, frames / 60.0f / 0.3f, 1e-4f) << "linear in time, frame " << frames;
            last = group->alpha;
        }
    }
    // 18 steps of 1/60 s add up, in float, to a hair over 0.3 s.
    EXPECT_EQ(frames, 18);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
    EXPECT_FLOAT_EQ(raw->color().a, 1.0f);
    EXPECT_EQ(popup->transform().local_scale(), Vector3::one());
    EXPECT_FALSE(director->IsDirecting());
}

TEST_F(ShowHideDirectorTest, AShowDuringAHideRestartsFromZeroAndTheHideNeverCallsBack)
{
    // Starting from the full look gives the Hide a whole fade to run; nine of its 18 frames bring
    // the alpha to 0.5.
    director->Show({}, true);
    int hidden = 0, shown = 0;
    director->Hide([&hidden] { ++hidden; });
    run_frames(9);
    ASSERT_NEAR(group->alpha, 0.5f, 0.02f);
    // The new request replaces the running one: the alpha drops from 0.5 to 0 instead of rising
    // from where it was, and the callback of the Hide is dropped for good.
    director->Show([&shown] { ++shown; });
    EXPECT_FLOAT_EQ(group->alpha, 0.0f) << "a visible jump back to the start";
    EXPECT_FLOAT_EQ(scale(), 0.0f);
    run_frames(30);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(director->IsShown());
}

TEST_F(ShowHideDirectorTest, ImmediateAndNonPositiveDurationsFinishInsideTheRequest)
{
    for (const auto& [immediately, duration] : {std::pair{true, 0.3f}, std::pair{false, 0.0f}, std::pair{false, -1.0f}}) {
        SCOPED_TRACE(testing::Message() << "immediately " << immediately << ", duration " << duration);
        director->SetDuration(duration);
        // Each round must start shown, since a Hide of something already hidden does nothing and
        // would never set `called`.
        director->Show({}, true);
        bool called = false;
        director->Hide([this, &called] {
            called = true;
            EXPECT_FLOAT_EQ(group->alpha, 0.0f) << "the look is applied before the callback";
        }, immediately);
        EXPECT_TRUE(called);
        EXPECT_FLOAT_EQ(image->color().a, 0.0f);
        EXPECT_EQ(popup->transform().local_scale(), Vector3::zero());
        EXPECT_FALSE(director->IsDirecting());
    }
}

TEST_F(ShowHideDirectorTest, TheHideCurveScalesAndANormalisedHideEndsAtScaleOne)
{
    // The curve falls from 1 to 0. A plain hide reads it at 1 - p, so at frame 6 of 18, p is 1/3
    // and the scale is 1/3: it grows during the hide until the end step sets 0.
    director->_curveForHide = AnimationCurve::linear(0.0f, 1.0f, 1.0f, 0.0f);
    director->Show({}, true);
    director->Hide();
    run_frames(6);
    // Progress towards zero along a falling curve: 1 + (0 - 1) x (1 - p) = p.
    EXPECT_NEAR(scale(), 6.0f / 18.0f, 1e-3f);
    run_frames(20);
    EXPECT_FLOAT_EQ(scale(), 0.0f);

    // A normalised hide reads the same curve at p: 1/3 gives a scale of 2/3. It ends at scale 1,
    // not at the curve's last value of 0, and the alpha of 0 is what keeps the popup out of sight.
    director->_normalizedProgress = true;
    director->Show({}, true);
    director->Hide();
    run_frames(6);
    EXPECT_NEAR(scale(), 1.0f - 6.0f / 18.0f, 1e-3f) << "the curve value is the scale";
    run_frames(20);
    EXPECT_FLOAT_EQ(scale(), 1.0f) << "the end look of a normalised hide";
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
}

}  // namespace
