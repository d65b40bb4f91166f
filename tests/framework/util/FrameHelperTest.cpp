/*
 * Checks a frame-rate counter that averages over a fixed window of frames, tells listeners about
 * changes and writes a line to the screen log. The frame length is set in config before the
 * runtime is first used, and Init then starts the counter. Stepping a known number of frames fills
 * the window, which decides when the average becomes valid.
 */
#include "framework/util/FrameHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "framework/util/ScreenLogPrinter.h"
#include "support/RuntimeFixture.h"

namespace {

using Kavendro::Util::FrameHelper;

class FrameHelperTest : public testsupport::RuntimeTest {};

TEST_F(FrameHelperTest, NothingReadsUntilTheCounterRuns)
{
    rt();
    run_frames(5);
    EXPECT_FALSE(FrameHelper::IsRunning());
    EXPECT_EQ(FrameHelper::AvgFPS(), 0.0f);
    EXPECT_FALSE(FrameHelper::ValidAvgFPS());
}

// The average counts the window's empty slots until it has been filled
// once, so only then is it a measurement.
TEST_F(FrameHelperTest, TheAverageIsValidOnceItsWindowHasFilled)
{
    config.frame_dt = 0.05;  // 20 frames per second
    rt();
    step();
    FrameHelper::Init(true, 10);
    // The repeated call must reuse the existing counter object, which the loop over the root
    // objects confirms.
    FrameHelper::Init(true, 10);
    int counters = 0;
    for (const auto& root : rt().root_objects()) {
        counters += root->name() == "[FrameHelper]" ? 1 : 0;
    }
    EXPECT_EQ(counters, 1) << "one counter object";
    // Nine frames at 20 with one empty slot average 180 / 10 = 18, below the true rate.
    run_frames(9);
    EXPECT_FALSE(FrameHelper::ValidAvgFPS());
    EXPECT_LT(FrameHelper::AvgFPS(), 20.0f);
    step();
    EXPECT_TRUE(FrameHelper::ValidAvgFPS());
    run_frames(10);
    EXPECT_NEAR(FrameHelper::AvgFPS(), 20.0f, 1e-3f);
    EXPECT_NEAR(FrameHelper::FPS(), 20.0f, 1e-3f);
    // Ten short frames replace the whole window, so nothing of the old rate remains in the
    // average.
    for (int i = 0; i < 10; ++i) {
        rt().step(0.01);
    }
    EXPECT_NEAR(FrameHelper::AvgFPS(), 100.0f, 1e-2f);
}

TEST_F(FrameHelperTest, ListenersHearTheAverageFirstAfterTheWindowFillsAndThenOnAMoveOfOne)
{
    config.frame_dt = 1.0 / 30.0;
    rt();
    FrameHelper::Init(true, 60);
    std::vector<float> heard;
    FrameHelper::AddOnChangeFrameListener([&](float avg) { heard.push_back(avg); });
    run_frames(59);
    EXPECT_FALSE(FrameHelper::ValidAvgFPS());
    EXPECT_TRUE(heard.empty());
    step();
    EXPECT_TRUE(FrameHelper::ValidAvgFPS()) << "after the 60th frame";
    // Filling the window sets the reference for later comparisons, but does not itself call the
    // listeners.
    EXPECT_NEAR(FrameHelper::OldAvgFPS(), 30.0f, 1e-3f);
    run_frames(60);
    EXPECT_TRUE(heard.empty()) << "a steady rate moves the average by less than 1";
    // (59 * 30 + 300) / 60 = 34.5, more than 1 away from the reference of 30.
    rt().step(1.0 / 300.0);
    ASSERT_EQ(heard.size(), 1u) << "one frame at 300 lifts the average by 4.5";
    EXPECT_NEAR(heard[0], 34.5f, 1e-2f);
    FrameHelper::RemoveallOnChangeFrameListeners();
    // The fast frame leaves the window during these frames and the average falls back to 30, a
    // move that a listener still attached would hear.
    run_frames(60);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(FrameHelperTest, TheFpsLineShowsOneDecimalInTheShortestForm)
{
    config.frame_dt = 1.0 / 60.0;
    rt();
    FrameHelper::Init(true, 2);
    run_frames(4);
    const auto& line = Kavendro::Util::ScreenLogPrinter::Instance().GetPrinterHandler("FPS");
    EXPECT_EQ(line.Log(), "MIN: 60,  MAX: 60,  AVG: 60");
    FrameHelper::Visible(false);
    // The line is emptied on the next frame, not by the Visible call.
    step();
    EXPECT_EQ(line.Log(), "");
}

TEST(FrameHelperFigures, RoundToOneDecimalWithHalvesToEven)
{
    struct Case {
        float value;
        const char* text;
    };
    // 59.25 and 59.75 are exact in binary and therefore true halves: they go to the even digits 2
    // and 8. A zero decimal is dropped, so 29.96 becomes 30.
    for (const Case& c : {Case{60.0f, "60"}, Case{59.5f, "59.5"}, Case{59.25f, "59.2"}, Case{59.75f, "59.8"},
                          Case{0.0f, "0"}, Case{300.0f, "300"}, Case{29.96f, "30"}}) {
        EXPECT_EQ(FrameHelper::FormatFigure(c.value), c.text) << c.value;
    }
}

TEST_F(FrameHelperTest, TheCounterOutlivesASceneLoad)
{
    config.scenes = {{"First", [] {}}, {"Second", [] {}}};
    rt();
    FrameHelper::Init(true, 4);
    rt().load_scene(1);
    // More frames than the window of 4, so it is full after the load whatever it held before.
    run_frames(10);
    EXPECT_TRUE(FrameHelper::IsRunning());
    EXPECT_TRUE(FrameHelper::ValidAvgFPS());
}

}  // namespace
