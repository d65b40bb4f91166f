// The developer's overlays on the shipped game: the frame-rate line drawn in
// every frame's interface pass and a confirmation toast that rises, holds and
// fades out within 2.5 seconds on the shipped toast bar.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "support/BuildFlavour.h"
#include "support/game/GameTest.h"
#include "uikit/SimpleToastMessage.h"
#include "uikit/SimpleToastMessageView.h"

using namespace engine;
using Kavendro::Util::STM::SimpleToastMessage;
using Kavendro::Util::STM::SimpleToastMessageItemView;

namespace {

class DeveloperOverlayScenarioTest : public testsupport::GameTest {
protected:
    // A sixteenth of a second: the toast's phases end on whole frames.
    DeveloperOverlayScenarioTest() { config.frame_dt = 0.0625; }

    static bool DrawsFpsLine()
    {
        for (const std::string& text : Gui::label_texts()) {
            if (text.starts_with("[FPS] MIN: ") && text.find(",  AVG: ") != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(DeveloperOverlayScenarioTest, TheFpsLineIsInEveryFramesInterfacePassAndAToastComesAndGoesIn2Point5Seconds)
{
    ASSERTS_DEVELOPER_ANSWER();
    run_to_game();
    int done = 0;
    SimpleToastMessage::Show("Cheat applied", [&] { ++done; });
    ASSERT_NE(SimpleToastMessage::View(), nullptr) << "the shipped toast template and settings";
    SimpleToastMessageItemView& bar = *SimpleToastMessage::View()->ItemView();
    EXPECT_EQ(bar._tmpMessage->text, "Cheat applied");

    struct Sample {
        int frame;
        float y;
        float alpha;
    };
    // Rise in 4 frames, hold 32, rise out 4: 40 frames of 1/16 s.
    const std::vector<Sample> marks = {{4, 50.0f, 1.0f}, {20, 50.0f, 1.0f}, {36, 50.0f, 1.0f}, {40, 120.0f, 0.0f}};
    int frame = 0;
    for (const Sample& mark : marks) {
        while (frame < mark.frame) {
            step();
            ++frame;
            ASSERT_TRUE(DrawsFpsLine()) << "frame " << frame << ": " << testing::PrintToString(Gui::label_texts());
            EXPECT_EQ(done, frame == 40 ? 1 : 0) << "frame " << frame;
            if (frame == 2) {
                EXPECT_GT(bar._rtfSelf->anchored_position().y, 0.0f) << "rising in";
                EXPECT_LT(bar._rtfSelf->anchored_position().y, 50.0f) << "rising in";
            }
        }
        EXPECT_FLOAT_EQ(bar._rtfSelf->anchored_position().y, mark.y) << "frame " << mark.frame;
        EXPECT_FLOAT_EQ(bar._canvasGroup->alpha, mark.alpha) << "frame " << mark.frame;
    }
    EXPECT_FALSE(bar.IsShowing());
    step();
    EXPECT_TRUE(DrawsFpsLine()) << "the line outlives the toast";
}

}  // namespace
