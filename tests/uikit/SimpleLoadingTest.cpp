// The loading overlays: the full-screen fade frame by frame, the partial
// overlay with its turning icon, and the full screen's precedence.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "support/RuntimeFixture.h"
#include "uikit/SimpleLoading.h"
#include "uikit/SimpleLoadingSettings.h"
#include "uikit/SimpleLoadingView.h"

using namespace engine;
using Kavendro::Util::EPartsOfScreenIconDirectingStyle;
using Kavendro::Util::SimpleLoading;
using Kavendro::Util::SimpleLoadingSettings;
using Kavendro::Util::SimpleLoadingView;

namespace {

/// A frame of 1/16 s keeps every fade step exact in binary.
constexpr double kFrame = 0.0625;

// Both overlays use this same layout. The dim image and the group sit on the screen's root and the
// picture on a child, so turning `ThumbnailRtf` turns the icon and leaves the dim still.
void BuildScreen(GameObject& root, const char* name, SimpleLoadingView::ScreenInfo& info)
{
    Handle<GameObject> self = root.create_child(name);
    self->add<UiRect>();
    info.Self = self;
    info.CanvasGroup = self->add<UiGroup>();
    info.Dimd = self->add<Image>();
    Handle<GameObject> picture = self->create_child("Thumbnail");
    info.ThumbnailRtf = picture->add<UiRect>();
    info.Thumbnail = picture->add<Image>();
}

// Matches whole lines of whatever log type, so it works without knowing whether the message is
// logged as an error.
int CountLines(const Log& log, const std::string& text)
{
    int n = 0;
    for (const LogLine& line : log.lines()) {
        n += line.text == text ? 1 : 0;
    }
    return n;
}

// Tests call the static SimpleLoading functions and read the effect on the view's parts.
// `withView`, `settings` and `config` are read when the content is registered, so each test that
// changes them does so before calling `rt()`.
class SimpleLoadingTest : public testsupport::RuntimeTest {
protected:
    SimpleLoadingTest()
    {
        config.frame_dt = kFrame;
        config.register_content = [this](Resources& resources) {
            if (withView) {
                resources.register_template(SimpleLoading::ViewPath, [](GameObject& root) {
                    root.add<UiRect>();
                    Handle<SimpleLoadingView> view = root.add<SimpleLoadingView>();
                    BuildScreen(root, "Full", view->_fullOfScreen);
                    BuildScreen(root, "Parts", view->_partsOfScreen);
                });
            }
            // Left null, no settings asset is put in place, and the overlay has to run on its
            // built-in values.
            if (settings != nullptr) {
                resources.override_asset<SimpleLoadingSettings>(SimpleLoading::SettingsPath, settings);
            }
        };
    }

    // Dereferences without a check, so it may be used only after a call that has made the view,
    // such as a show or Init.
    SimpleLoadingView& view() { return *SimpleLoading::View(); }
    float alpha() { return view()._fullOfScreen.CanvasGroup->alpha; }
    // Reads the screen's own active flag, independent of its parents, because showing and hiding
    // switch exactly that object.
    bool fullActive() { return view()._fullOfScreen.Self->active_self(); }
    bool partsActive() { return view()._partsOfScreen.Self->active_self(); }

    bool withView = true;
    std::shared_ptr<SimpleLoadingSettings> settings;
};

TEST_F(SimpleLoadingTest, WithoutSettingsTheFullScreenFadesInAQuarterSecondOverOpaqueBlack)
{
    rt();
    int done = 0;
    SimpleLoading::ShowFullOfScreen([&] { ++done; });
    EXPECT_TRUE(SimpleLoading::IsVisibleFullOfScreen()) << "the flag changes before the fade ends";
    EXPECT_EQ(view()._fullOfScreen.Dimd->color(), (Color{0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(fullActive());
    // The first value is taken before a frame has run. Each frame then adds 0.0625 / 0.25 = 0.25,
    // so four frames reach 1.
    std::vector<float> seen{alpha()};
    for (int i = 0; i < 4; ++i) {
        step();
        seen.push_back(alpha());
    }
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f})) << "the first step shows the begin value";
    EXPECT_EQ(done, 1);
    // Further frames after the end must not call the callback a second time.
    run_frames(3);
    EXPECT_EQ(done, 1);
}

TEST_F(SimpleLoadingTest, TheFadeCountsScaledTime)
{
    rt();
    time::set_time_scale(0.5);
    // Lets one frame pass after the change of scale, so the frames measured below all run at half
    // speed.
    step();
    SimpleLoading::ShowFullOfScreen();
    std::vector<float> seen{alpha()};
    // At half speed a frame adds 0.0625 × 0.5 / 0.25 = 0.125, so the same fade needs eight frames.
    for (int i = 0; i < 8; ++i) {
        step();
        seen.push_back(alpha());
    }
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1.0f}))
        << "half speed: twice the frames";
    time::set_time_scale(0.0);
    // The fade starts but gains no time at scale 0. The screen stays active because only a
    // finished hide switches it off, so hiding during a pause leaves the overlay up until time
    // runs again.
    SimpleLoading::HideFullOfScreen();
    run_frames(10);
    EXPECT_EQ(alpha(), 1.0f) << "a paused game holds the fade";
    EXPECT_TRUE(fullActive());
}

TEST_F(SimpleLoadingTest, ASecondShowAnswersAtOnceAndTheFirstWaitsForItsFade)
{
    rt();
    std::vector<std::string> calls;
    SimpleLoading::ShowFullOfScreen([&] { calls.emplace_back("first"); });
    step();
    // The flag is already set by the first show, so this caller is answered within the call, after
    // one of four frames. An answer therefore does not promise that the fade is complete.
    SimpleLoading::ShowFullOfScreen([&] { calls.emplace_back("second"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    run_frames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first"}));
}

TEST_F(SimpleLoadingTest, AHideInMidFadeCutsTheShowAndFadesDownFromTheReachedOpacity)
{
    rt();
    std::vector<std::string> calls;
    SimpleLoading::ShowFullOfScreen([&] { calls.emplace_back("show"); });
    // Two frames of 0.25 each bring the opacity to 0.5, the value from which the hide has to
    // start.
    run_frames(2);
    ASSERT_EQ(alpha(), 0.5f);
    SimpleLoading::HideFullOfScreen([&] { calls.emplace_back("hide"); });
    // Cutting the show releases its caller at once, so code waiting for the show is not left
    // hanging when a hide overtakes it.
    EXPECT_EQ(calls, (std::vector<std::string>{"show"})) << "the cut fade calls its waiting callback";
    EXPECT_FALSE(SimpleLoading::IsVisibleFullOfScreen());
    std::vector<float> seen{alpha()};
    // Half the opacity is spread over the whole quarter second: 0.5 / 4 = 0.125 per frame, not the
    // 0.25 of a full fade.
    for (int i = 0; i < 4; ++i) {
        step();
        seen.push_back(alpha());
    }
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 0.375f, 0.25f, 0.125f, 0.0f})) << "over the full hide duration";
    EXPECT_EQ(calls, (std::vector<std::string>{"show", "hide"}));
    EXPECT_FALSE(fullActive()) << "a finished hide deactivates the root";
}

TEST_F(SimpleLoadingTest, ADurationOfZeroEndsAtOnceAndAHideWhileHiddenAnswersAtOnce)
{
    settings = std::make_shared<SimpleLoadingSettings>();
    // Only the show duration is zero. The test runs no frames, so both answers must come from
    // within the calls themselves.
    settings->_fullOfScreen->Duration_show = 0.0f;
    rt();
    int hidden = 0;
    SimpleLoading::HideFullOfScreen([&] { ++hidden; });
    EXPECT_EQ(hidden, 1);
    int shown = 0;
    SimpleLoading::ShowFullOfScreen([&] { ++shown; });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(alpha(), 1.0f);
}

TEST_F(SimpleLoadingTest, ThePartialOverlayShowsAtOnceAndGivesWayToTheFullScreen)
{
    rt();
    SimpleLoading::ShowPartsOfScreen();
    EXPECT_TRUE(SimpleLoading::IsVisiblePartsOfScreen());
    EXPECT_TRUE(partsActive());

    SimpleLoading::ShowFullOfScreen();
    EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen()) << "the full screen hides the partial overlay";
    EXPECT_FALSE(partsActive());
    SimpleLoading::ShowPartsOfScreen();
    EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen()) << "no partial overlay while the full screen is up";

    // Four frames finish the default hide, after which the partial overlay is accepted again.
    SimpleLoading::HideFullOfScreen();
    run_frames(4);
    SimpleLoading::ShowPartsOfScreen();
    SimpleLoading::ShowFullOfScreen();
    // The full screen has already hidden the partial overlay, so this is a hide of something no
    // longer shown and must change nothing.
    SimpleLoading::HidePartsOfScreen();
    EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen());
    SimpleLoading::HideFullOfScreen();
    run_frames(4);
    SimpleLoading::ShowPartsOfScreen();
    SimpleLoading::HidePartsOfScreen();
    EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen());
    EXPECT_FALSE(partsActive());
}

TEST_F(SimpleLoadingTest, HidingThePartialOverlayUnderTheFullScreenLeavesItsStateAlone)
{
    settings = std::make_shared<SimpleLoadingSettings>();
    // Puts the full screen up completely at once, so the two partial calls below meet a finished
    // full screen and not a running fade.
    settings->_fullOfScreen->Duration_show = 0.0f;
    rt();
    SimpleLoading::ShowFullOfScreen();
    SimpleLoading::ShowPartsOfScreen();
    // The partial overlay was never let in, so this hide has nothing to undo and must leave the
    // full screen's flag set.
    SimpleLoading::HidePartsOfScreen();
    EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen());
    EXPECT_TRUE(SimpleLoading::IsVisibleFullOfScreen());
}

TEST_F(SimpleLoadingTest, TheIconTurnsMinus360TimesTheSpeedEachSecondAndStopsWhenHidden)
{
    settings = std::make_shared<SimpleLoadingSettings>();
    // Half speed gives -360 × 0.5 = -180 degrees a second; sixteen frames of 1/16 s make exactly
    // that second.
    settings->_partsOfScreen->DirectingSpeed = 0.5f;
    rt();
    SimpleLoading::ShowPartsOfScreen();
    run_frames(16);
    EXPECT_FLOAT_EQ(view().IconAngle(), -180.0f) << "half a turn a second, clockwise";
    // Read back from the rotation, -180 appears as 180, the same orientation. The view's own angle
    // is a running total and does not wrap.
    const Vector3 euler = view()._partsOfScreen.ThumbnailRtf->local_rotation().euler_angles();
    EXPECT_NEAR(euler.z, 180.0f, 0.01f);
    // Two more seconds add -360, taking the total from -180 to -540.
    run_frames(32);
    EXPECT_FLOAT_EQ(view().IconAngle(), -540.0f) << "the angle keeps falling below 0";
    SimpleLoading::HidePartsOfScreen();
    run_frames(4);
    EXPECT_FLOAT_EQ(view().IconAngle(), -540.0f);
    SimpleLoading::ShowPartsOfScreen();
    EXPECT_EQ(view().IconAngle(), 0.0f) << "a new show starts from no turn";
}

TEST_F(SimpleLoadingTest, AHeartBeatLeavesTheIconStill)
{
    settings = std::make_shared<SimpleLoadingSettings>();
    settings->_partsOfScreen->DirectingStyle = EPartsOfScreenIconDirectingStyle::HeartBeat;
    rt();
    SimpleLoading::ShowPartsOfScreen();
    run_frames(8);
    EXPECT_EQ(view().IconAngle(), 0.0f);
    // Confirms that the overlay is really up; otherwise an angle of 0 would prove nothing about
    // the style.
    EXPECT_TRUE(SimpleLoading::IsVisiblePartsOfScreen());
}

TEST_F(SimpleLoadingTest, TheSettingsColourTheDimsAndThereIsOneView)
{
    // Two empty scenes, so that the load further down has somewhere to go and brings no objects of
    // its own.
    config.scenes = {{"First", [] {}}, {"Second", [] {}}};
    settings = std::make_shared<SimpleLoadingSettings>();
    settings->_fullOfScreen->DimdColor = {0.1f, 0.2f, 0.3f, 1.0f};
    settings->_partsOfScreen->DimdColor = {0.0f, 0.0f, 0.0f, 0.4f};
    rt();
    // Creates and colours the view without showing it, which is why both screens are expected to
    // be inactive below.
    SimpleLoading::Init();
    EXPECT_EQ(view()._fullOfScreen.Dimd->color(), (Color{0.1f, 0.2f, 0.3f, 1.0f}));
    EXPECT_EQ(view()._partsOfScreen.Dimd->color(), (Color{0.0f, 0.0f, 0.0f, 0.4f}));
    EXPECT_FALSE(view()._fullOfScreen.Thumbnail->game_object().active_self()) << "no picture: its image hides";
    EXPECT_FALSE(fullActive());
    EXPECT_FALSE(partsActive());
    SimpleLoadingView* first = SimpleLoading::View();
    SimpleLoading::Init();
    EXPECT_EQ(SimpleLoading::View(), first) << "one view";
    EXPECT_TRUE(first->game_object().transform().parent() == nullptr) << "at the scene root";

    rt().load_scene(1);
    step();
    SimpleLoading::ShowPartsOfScreen();
    // The pointer is compared with the one from before the load: a view rebuilt in the new scene
    // would also show the overlay but fail here.
    EXPECT_EQ(SimpleLoading::View(), first) << "kept across a scene load";
    EXPECT_TRUE(SimpleLoading::IsVisiblePartsOfScreen());
}

TEST_F(SimpleLoadingTest, WithoutATemplateEveryCallOnlyAnswersAndEachCallTriesAgain)
{
    withView = false;
    rt();
    int done = 0;
    SimpleLoading::ShowFullOfScreen([&] { ++done; });
    SimpleLoading::HideFullOfScreen([&] { ++done; });
    SimpleLoading::ShowPartsOfScreen();
    // Both callbacks run although nothing could be shown, so a caller that waits for the answer
    // still goes on.
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(SimpleLoading::IsVisibleFullOfScreen());
    EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen());
    // Three calls, three messages: a failed load is retried by each show or hide. The two
    // visibility questions just above add no line, so asking does not try to load the view.
    EXPECT_EQ(CountLines(log(), "[SimpleLoading.InitView] 뷰 프리팹을 로드하지 못했습니다."), 3);
}

}  // namespace
