/*
 * Drives PerformanceManager with chosen frame times and watches its count of low readings, the
 * shadow setting and the stored mark. Slow frames should raise the count until shadows go off and
 * the mark is saved, while a fast reading clears it. The fixture starts the App before calling
 * Initialize, and the restart test repeats that order on a new run.
 */
#include "game/world/common/PerformanceManager.h"

#include <gtest/gtest.h>

#include "app/App.h"
#include "engine/Engine.h"
#include "engine/system/Prefs.h"
#include "engine/world/QualitySettings.h"
#include "framework/util/FrameHelper.h"
#include "game/world/StageTest.h"

namespace {

using Kavendro::Util::FrameHelper;
using Zuzeze::Common::PerformanceManager;

// A slow device: 20 frames per second, below the 25 of the check. The
// counter's window is 60 frames, so the first real reading comes at 3 s.
class PerformanceManagerTest : public stagetest::StageTest {
protected:
    // 0.05 s a frame is 1 / 0.05 = 20 frames per second. It is set in the constructor so that it
    // is in place before SetUp first calls rt().
    PerformanceManagerTest() { config.frame_dt = 0.05; }

    void SetUp() override { StartGame(); }

    void StartGame()
    {
        rt();
        engine::create_object("App")->add<Kavendro::Core::App>();
        step();
        PerformanceManager::Instance().Initialize();
    }

    // Gives up after 400 frames, 20 s at the slow rate, and returns false if the count was never
    // met.
    bool RunUntilCount(int count)
    {
        return rt().run_until([count] { return PerformanceManager::Instance().CheckCount() == count; }, 400);
    }

    [[nodiscard]] int StoredMark() { return rt().prefs().get_int("IsLowPerformance", 0); }
};

TEST_F(PerformanceManagerTest, ReadingsBeforeTheCounterHasMeasuredCountForNothing)
{
    // 2.5 / 0.05 = 50 frames, ten short of a full window.
    run_for(2.5);
    EXPECT_LT(FrameHelper::AvgFPS(), PerformanceManager::BASE_FPS) << "the half-filled window reads low";
    EXPECT_EQ(PerformanceManager::Instance().CheckCount(), 0);
    EXPECT_TRUE(engine::QualitySettings::shadows());
}

TEST_F(PerformanceManagerTest, FiveLowReadingsInARowTurnShadowsOffForGood)
{
    ASSERT_TRUE(RunUntilCount(4));
    EXPECT_TRUE(engine::QualitySettings::shadows());
    EXPECT_EQ(StoredMark(), 0);
    // 20 more slow frames, enough for the fifth reading to arrive.
    run_for(1.0);
    EXPECT_FALSE(engine::QualitySettings::shadows());
    EXPECT_EQ(StoredMark(), 1);
    EXPECT_FALSE(PerformanceManager::Instance().IsChecking()) << "the mark is written once";

    graceful_restart();
    EXPECT_EQ(StoredMark(), 1);
    // Checked before StartGame, so it shows that the shadow setting itself does not carry over;
    // the stored mark turns it off again.
    EXPECT_TRUE(engine::QualitySettings::shadows()) << "a new run starts with shadows";
    StartGame();
    EXPECT_FALSE(engine::QualitySettings::shadows()) << "at once, from the stored mark";
    EXPECT_FALSE(PerformanceManager::Instance().IsChecking());
    EXPECT_FALSE(FrameHelper::IsRunning()) << "nothing is measured";
}

TEST_F(PerformanceManagerTest, AHighReadingResetsTheCount)
{
    ASSERT_TRUE(RunUntilCount(4));
    // 100 frames replace the whole 60-frame window, so no slow frame is left to pull the average
    // down.
    for (int i = 0; i < 100; ++i) {
        rt().step(0.01);  // a second at 100 frames per second
    }
    EXPECT_EQ(PerformanceManager::Instance().CheckCount(), 0);
    EXPECT_TRUE(engine::QualitySettings::shadows());
    EXPECT_EQ(StoredMark(), 0);
    EXPECT_TRUE(PerformanceManager::Instance().IsChecking());
}

TEST_F(PerformanceManagerTest, AFastDeviceKeepsItsShadows)
{
    // About 16.7 s of play, long after the window has filled at 1 s.
    for (int i = 0; i < 1000; ++i) {
        rt().step(1.0 / 60.0);
    }
    EXPECT_EQ(PerformanceManager::Instance().CheckCount(), 0);
    EXPECT_TRUE(engine::QualitySettings::shadows());
    EXPECT_TRUE(PerformanceManager::Instance().IsChecking());
}

}  // namespace
