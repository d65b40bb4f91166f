#include "framework/util/FrameHelper.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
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
    FrameHelper::Init(true, 10);
    EXPECT_EQ(rt().root_objects().size(), 1u) << "one counter object";
    EXPECT_EQ(rt().root_objects().front()->name(), "[FrameHelper]");
    run_frames(9);
    EXPECT_FALSE(FrameHelper::ValidAvgFPS());
    EXPECT_LT(FrameHelper::AvgFPS(), 20.0f);
    step();
    EXPECT_TRUE(FrameHelper::ValidAvgFPS());
    run_frames(10);
    EXPECT_NEAR(FrameHelper::AvgFPS(), 20.0f, 1e-3f);
    EXPECT_NEAR(FrameHelper::FPS(), 20.0f, 1e-3f);
    for (int i = 0; i < 10; ++i) {
        rt().step(0.01);
    }
    EXPECT_NEAR(FrameHelper::AvgFPS(), 100.0f, 1e-2f);
}

TEST_F(FrameHelperTest, TheCounterOutlivesASceneLoad)
{
    config.scenes = {{"First", [] {}}, {"Second", [] {}}};
    rt();
    FrameHelper::Init(true, 4);
    rt().load_scene(1);
    run_frames(10);
    EXPECT_TRUE(FrameHelper::IsRunning());
    EXPECT_TRUE(FrameHelper::ValidAvgFPS());
}

}  // namespace
