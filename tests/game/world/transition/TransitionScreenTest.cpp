// The stage-switch canvas: one clip at a time, each request's callback once
// the clip's length has passed in game time, the handle cleared before the
// callback so that the callback may ask for the next clip, and a screen
// without its template that logs and never touches a canvas.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/world/ClipPlayer.h"
#include "game/world/transition/TransitionScreen.h"
#include "support/RuntimeFixture.h"
#include "support/game/GameTest.h"

namespace {

using Zuzeze::TransitionScreen::TransitionScreen;
using Zuzeze::TransitionScreen::TransitionScreenCanvas;

class TransitionScreenTest : public testsupport::GameTest {
protected:
    void SetUp() override { rt(); }

    /// The lines of both printers since `mark`, without their frame.
    [[nodiscard]] std::vector<std::string> PrinterLines(std::size_t mark)
    {
        std::vector<std::string> out;
        const std::vector<engine::LogLine> lines = rt().log().lines();
        for (std::size_t i = mark; i < lines.size(); ++i) {
            // rfind with position 0 is a starts-with test. The prefix stops in the middle of the
            // tag, so it matches the lines of TransitionScreen and of TransitionScreenCanvas
            // alike.
            if (lines[i].text.rfind("[Kavendro.TransitionScreen", 0) == 0) out.push_back(lines[i].text);
        }
        return out;
    }
};

TEST_F(TransitionScreenTest, AHalfSecondShowClipCallsBackAfterHalfASecondOfGameTimeWithItsLogLines)
{
    // Taken before the first Instance() call, because creating the screen logs the two lines that
    // open the expected list.
    const std::size_t mark = rt().log().lines().size();
    int calls = 0;
    TransitionScreen::Instance().Show([&calls] { ++calls; });
    const engine::Handle<TransitionScreenCanvas> canvas = TransitionScreen::Instance().Canvas();
    ASSERT_TRUE(canvas);
    EXPECT_TRUE(canvas->IsVisible());
    EXPECT_TRUE(canvas->ANI_Animation->is_playing(TransitionScreenCanvas::ANI_SHOW));
    // The two checks stand on either side of the 0.5 s clip: at 0.45 s no callback yet, at 0.55 s
    // exactly one.
    run_for(0.45);
    EXPECT_EQ(calls, 0) << "the clip still plays";
    run_for(0.1);
    EXPECT_EQ(calls, 1);
    // The order shows that Show does not block: Co_Animate runs up to its wait inside the call,
    // then both Show END lines follow, and the last three lines come once the clip's time has
    // passed.
    const std::vector<std::string> expected = {
        "[Kavendro.TransitionScreen.TransitionScreen] BEGIN",
        "[Kavendro.TransitionScreen.TransitionScreen] END",
        "[Kavendro.TransitionScreen.Show] BEGIN",
        "[Kavendro.TransitionScreenCanvas.Show] BEGIN",
        "[Kavendro.TransitionScreenCanvas.Co_Animate] BEGIN | clipName(TransitionScreenCanvas_Show)",
        "[Kavendro.TransitionScreenCanvas.Co_Animate] CALL | ANI_Animation.Play(clipName)",
        "[Kavendro.TransitionScreenCanvas.Co_Animate] Wait.. duration(0.5)",
        "[Kavendro.TransitionScreenCanvas.Show] END",
        "[Kavendro.TransitionScreen.Show] END",
        "[Kavendro.TransitionScreenCanvas.Co_Animate] wait done",
        "[Kavendro.TransitionScreenCanvas.Co_Animate] CALLBACK | doneCallback",
        "[Kavendro.TransitionScreenCanvas.Co_Animate] END",
    };
    EXPECT_EQ(PrinterLines(mark), expected);

    // Game time: a paused game holds the hide clip.
    engine::time::set_time_scale(0.0);
    TransitionScreen::Instance().Hide([&calls] { ++calls; });
    // Frames go on at time scale 0, but no game time passes, so the clip's whole wait is still
    // ahead when the scale returns to 1.
    run_for(2.0);
    EXPECT_EQ(calls, 1);
    engine::time::set_time_scale(1.0);
    run_for(0.55);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(canvas->IsVisible());
    EXPECT_TRUE(canvas->game_object().active_self()) << "the canvas is never turned off";
}

struct Sequence {
    const char* name;
    bool hideInCallback;  ///< else a second Show right after the first
    int showCalls;
    int hideCalls;
    bool visibleAtEnd;
    bool droppedLine;
};

class TransitionSequenceTest : public TransitionScreenTest, public ::testing::WithParamInterface<Sequence> {};

TEST_P(TransitionSequenceTest, OnlyAcceptedRequestsCallBack)
{
    const Sequence& c = GetParam();
    int shows = 0;
    int hides = 0;
    TransitionScreen& screen = TransitionScreen::Instance();
    const std::size_t mark = rt().log().lines().size();
    // The callbacks hold references to locals of this test, which is fine because run_for below
    // plays the clips out before the function returns.
    screen.Show([&] {
        ++shows;
        if (c.hideInCallback) screen.Hide([&hides] { ++hides; });
    });
    // Asked while the first clip still plays, so it has to be dropped together with its callback.
    // The step of 100 makes a wrong call plain: shows would be 101 instead of 1.
    if (!c.hideInCallback) screen.Show([&shows] { shows += 100; });
    // Long enough for the 0.5 s show clip and for the hide clip that its callback may start.
    run_for(1.5);
    EXPECT_EQ(shows, c.showCalls);
    EXPECT_EQ(hides, c.hideCalls);
    EXPECT_EQ(screen.Canvas()->IsVisible(), c.visibleAtEnd);
    bool dropped = false;
    for (const std::string& line : PrinterLines(mark)) {
        // The Korean text says that a transition is already playing.
        dropped = dropped || line == "[Kavendro.TransitionScreenCanvas.Show] 이미 연출 재생중입니다.";
    }
    EXPECT_EQ(dropped, c.droppedLine);
    EXPECT_FALSE(screen.Canvas()->IsAnimating());
}

INSTANTIATE_TEST_SUITE_P(Requests, TransitionSequenceTest,
                         ::testing::Values(Sequence{"HideInTheShowsCallback", true, 1, 1, false, false},
                                           Sequence{"TwoShowsInARow", false, 1, 0, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

/// No shipped content: the canvas template does not exist.
class TransitionScreenWithoutTemplateTest : public testsupport::RuntimeTest {};

TEST_F(TransitionScreenWithoutTemplateTest, EveryRequestLogsAnErrorAndRunsNoCallback)
{
    rt();
    int calls = 0;
    TransitionScreen& screen = TransitionScreen::Instance();
    EXPECT_TRUE(logged_fragment(TransitionScreen::INVALID_PATH));
    EXPECT_FALSE(screen.Canvas());
    // Creating the screen has already logged its own error about the path, so the count is taken
    // after that and the two requests must add exactly 2.
    const std::size_t errors = log().count(engine::LogType::Error);
    screen.Show([&calls] { ++calls; });
    screen.Hide([&calls] { ++calls; });
    // A callback would come after a clip's length, not within the request, so time has to pass
    // before calls proves anything.
    run_for(1.0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log().count(engine::LogType::Error), errors + 2) << "one error per request";
}

}  // namespace
