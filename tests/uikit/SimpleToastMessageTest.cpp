// The toast bar: its three phases on scaled time, a replacing toast, the
// sorting orders and the missing settings.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "support/RuntimeFixture.h"
#include "uikit/SimpleToastMessage.h"
#include "uikit/SimpleToastMessageSettings.h"
#include "uikit/SimpleToastMessageView.h"

using namespace engine;
using Kavendro::Util::STM::SimpleToastMessage;
using Kavendro::Util::STM::SimpleToastMessageItemView;
using Kavendro::Util::STM::SimpleToastMessageSettings;
using Kavendro::Util::STM::SimpleToastMessageView;

namespace {

// A sixteenth of a second is exact in binary, so summed frame times land on the phase ends without
// rounding. Four frames make 0.25 s, 32 make 2 s, and a whole toast takes 40 frames or 2.5 s.
constexpr double kFrame = 0.0625;

// Stands in for the shipped toast content with a template and a settings asset made in code. The
// static SimpleToastMessage calls make the view from them on first use, and the tests then read
// the bar's position, alpha and canvas orders directly.
class SimpleToastMessageTest : public testsupport::RuntimeTest {
protected:
    SimpleToastMessageTest()
    {
        config.frame_dt = kFrame;
        // The lambda reads both flags when it runs, not when it is stored, so a test can clear a
        // flag and call restart() to get a runtime without that piece of content.
        config.register_content = [this](Resources& resources) {
            if (withTemplate) {
                resources.register_template(SimpleToastMessage::ViewPath, [](GameObject& root) {
                    root.add<UiRect>();
                    root.add<Canvas>();
                    Handle<SimpleToastMessageView> view = root.add<SimpleToastMessageView>();
                    Handle<GameObject> align = root.create_child("Align");
                    view->_rtfAlign = align->add<UiRect>();
                    // A non-zero authored position lets the offset test tell adding from
                    // overwriting: 200 with the offset's -20 gives 180.
                    view->_rtfAlign->set_anchored_position({0.0f, 200.0f});
                    Handle<GameObject> bar = align->create_child("Bar");
                    Handle<SimpleToastMessageItemView> item = bar->add<SimpleToastMessageItemView>();
                    view->_itemView = item;
                    item->_rtfSelf = bar->add<UiRect>();
                    item->_canvas = bar->add<Canvas>();
                    item->_canvasGroup = bar->add<UiGroup>();
                    item->_imageBg = bar->add<Image>();
                    // An overshooting curve: the bar must still stop at its marks.
                    item->_curve = AnimationCurve(std::vector<Keyframe>{Keyframe(0.0f, -0.5f), Keyframe(0.5f, 1.5f),
                                                                        Keyframe(1.0f, 1.0f)});
                    Handle<GameObject> text = bar->create_child("Message");
                    item->_tmpMessage = text->add<Text>();
                });
            }
            if (withSettings) {
                auto s = std::make_shared<SimpleToastMessageSettings>();
                s->_posOffset = {10.0f, -20.0f};
                resources.override_asset<SimpleToastMessageSettings>(SimpleToastMessage::SettingsPath, s);
            }
        };
    }

    // Dereferences View(), which is null until Init() or a Show() with a message has made the
    // view, so call it, y() and alpha() only after one of those.
    SimpleToastMessageItemView& bar() { return *SimpleToastMessage::View()->ItemView(); }
    float y() { return bar()._rtfSelf->anchored_position().y; }
    float alpha() { return bar()._canvasGroup->alpha; }

    bool withSettings = true;
    bool withTemplate = true;
};

TEST_F(SimpleToastMessageTest, TheBarRisesInHoldsAndRisesOutFadingOnScaledTime)
{
    rt();
    int done = 0;
    SimpleToastMessage::Show("Cheat applied", [&] { ++done; });
    EXPECT_EQ(bar()._tmpMessage->text, "Cheat applied");
    struct Sample {
        int frame;
        float y;
        float alpha;
    };
    // Position follows the clamped curve while alpha follows plain time. Two frames into the 0.25
    // s rise, the phase is half done: the curve gives 1.5, held to 1, so y is already 50 while
    // alpha is 0.5. The rise out runs the same way from 50 to 120 as alpha falls from 1 to 0.
    const std::vector<Sample> table = {
        {0, 0.0f, 0.0f},     // rise in, t = 0: the curve's -0.5 is held to 0
        {2, 50.0f, 0.5f},    // t = 0.125: the curve's 1.5 is held to 1
        {4, 50.0f, 1.0f},    // the phase's end set exactly
        {20, 50.0f, 1.0f},   // holding
        {36, 50.0f, 1.0f},   // rise out, t = 0: the held 0 leaves it at 50
        {38, 120.0f, 0.5f},  // t = 0.125
        {40, 120.0f, 0.0f},  // end
    };
    int frame = 0;
    // Frames accumulate over the rows, so each row steps just the difference from the one before:
    // the row for 20 adds 16 frames to the 4 already run. The rows must stay in rising frame
    // order.
    for (const Sample& sample : table) {
        while (frame < sample.frame) {
            step();
            ++frame;
        }
        EXPECT_FLOAT_EQ(y(), sample.y) << "frame " << sample.frame;
        EXPECT_FLOAT_EQ(alpha(), sample.alpha) << "frame " << sample.frame;
        // The callback belongs to the last frame of the rise out, so it must not have run at frame
        // 38, when the bar has already reached its final height.
        EXPECT_EQ(done, sample.frame == 40 ? 1 : 0) << "frame " << sample.frame;
    }
    EXPECT_FALSE(bar().IsShowing());
}

TEST_F(SimpleToastMessageTest, ANewToastRestartsFromTheBottomAndOnlyItsCallbackRuns)
{
    rt();
    std::vector<std::string> calls;
    SimpleToastMessage::Show("first", [&] { calls.emplace_back("first"); });
    // Ten frames put the first toast in its hold, with y at 50 and alpha at 1, so the zeros
    // checked after the second Show() prove a restart.
    run_frames(10);
    SimpleToastMessage::Show("second", [&] { calls.emplace_back("second"); });
    EXPECT_EQ(bar()._tmpMessage->text, "second");
    EXPECT_FLOAT_EQ(y(), 0.0f);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    // The first toast would have ended 30 frames from here, so 39 quiet frames show that its
    // callback was dropped. The next step is the second toast's 40th frame, where its own callback
    // is due.
    run_frames(39);
    EXPECT_TRUE(calls.empty());
    step();
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    // Another full toast length, to catch a callback that comes late or twice.
    run_frames(40);
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

TEST_F(SimpleToastMessageTest, ATimeScaleOfZeroHoldsTheFirstFrame)
{
    rt();
    time::set_time_scale(0.0);
    step();
    SimpleToastMessage::Show("paused");
    // A hundred frames are 6.25 s of unscaled time, more than twice a toast's length, so a bar
    // driven by real time would have finished long before.
    run_frames(100);
    EXPECT_FLOAT_EQ(y(), 0.0f);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_TRUE(bar().IsShowing());
}

TEST_F(SimpleToastMessageTest, AnEmptyMessageShowsNothingAndNeverCallsBack)
{
    rt();
    int done = 0;
    SimpleToastMessage::Show("", [&] { ++done; });
    run_frames(50);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(SimpleToastMessage::View(), nullptr) << "not even the view is made";
}

TEST_F(SimpleToastMessageTest, AnExplicitOrderGoesToTheBarsCanvasOnly)
{
    rt();
    SimpleToastMessage::Show("default order");
    SimpleToastMessageView& view = *SimpleToastMessage::View();
    // The fixture sets only the offset in the settings, so 20 is the order the settings object
    // starts with.
    EXPECT_EQ(view.game_object().get<Canvas>()->sorting_order, 20);
    EXPECT_EQ(bar()._canvas->sorting_order, 20) << "the default stands for the settings' order";
    // Five is given to the bar's canvas alone. The root canvas must stay at 20, the order it got
    // when the view was made.
    SimpleToastMessage::Show("order five", nullptr, 5);
    EXPECT_EQ(bar()._canvas->sorting_order, 5);
    EXPECT_EQ(view.game_object().get<Canvas>()->sorting_order, 20);
}

TEST_F(SimpleToastMessageTest, TheOffsetMovesTheAlignRectFromItsAuthoredPlaceAndTheBackgroundIsTinted)
{
    rt();
    // Init() makes and places the view without showing a toast, so the offset and tint can be
    // checked on their own.
    SimpleToastMessage::Init();
    SimpleToastMessageView& view = *SimpleToastMessage::View();
    EXPECT_EQ(view._rtfAlign->anchored_position(), (Vector2{10.0f, 180.0f}));
    EXPECT_EQ(bar()._imageBg->color(), (Color{0.0f, 0.0f, 0.0f, 0.5f}));
}

TEST_F(SimpleToastMessageTest, MissingSettingsOrTemplateLogEachAttemptShowNothingAndAreRetried)
{
    struct Case {
        bool settings;
        bool view;
        const char* line;
    };
    // Each round withholds one asset and keeps the other, so the logged line shows which of the
    // two loads failed.
    for (const Case& c : {Case{false, true, "[SimpleToastMessage.Init] 셋팅 파일을 로드하지 못했습니다."},
                          Case{true, false, "[SimpleToastMessage.Init] 토스트 팝업 프리팹을 로드하지 못했습니다."}}) {
        SCOPED_TRACE(c.line);
        withSettings = c.settings;
        withTemplate = c.view;
        // The flags take effect only when content is registered again, so the runtime is restarted
        // after they are set.
        restart();
        int done = 0;
        SimpleToastMessage::Show("a", [&] { ++done; });
        SimpleToastMessage::Show("b", [&] { ++done; });
        run_frames(50);
        EXPECT_EQ(done, 0);
        EXPECT_EQ(SimpleToastMessage::View(), nullptr);
        // Two Show() calls give two equal lines: a failed load is not remembered and the second
        // call tries again. The exact match also needs the log to start empty in each round.
        EXPECT_EQ(log().lines_of(LogType::Error), (std::vector<std::string>{c.line, c.line}));
    }
}

TEST_F(SimpleToastMessageTest, TheViewIsMadeOnceAtTheSceneRootAndOutlivesASceneLoad)
{
    config.scenes = {{"First", [] {}}, {"Second", [] {}}};
    rt();
    SimpleToastMessage::Show("before");
    SimpleToastMessageView* view = SimpleToastMessage::View();
    ASSERT_NE(view, nullptr);
    // A view under a scene object would go with that object, so it must have no parent.
    EXPECT_EQ(view->game_object().transform().parent(), nullptr);
    rt().load_scene(1);
    step();
    int done = 0;
    SimpleToastMessage::Show("after", [&] { ++done; });
    // The same address means the view was kept, not made again. The 40 frames below show that the
    // kept bar still runs a whole toast in the second scene.
    EXPECT_EQ(SimpleToastMessage::View(), view);
    EXPECT_EQ(bar()._tmpMessage->text, "after");
    run_frames(40);
    EXPECT_EQ(done, 1);
}

}  // namespace
