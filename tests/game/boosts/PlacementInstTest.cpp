// The cool-down and the placement loop on the simulated clock, in the
// shipped game (App hosts both routines): the stagger, the level wait, the
// stage-1 level gate, the forced flag and the ways to restart or stop.

#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "game/boosts/PlacementInst.h"
#include "support/game/GameTest.h"

namespace {

using Zuzeze::RV::EPlatformType;
using Zuzeze::RV::PlacementInst;

// Runs a PlacementInst against callbacks that read and count in the fixture, so a test can change
// `level` or `spotQualifies` while the routines are running. StartCool runs the cool-down and ends
// by raising the ready flag; StartUpdate runs the loop that, once ready, asks for a spot and then
// places. The two are started separately. The instance keeps pointers into the fixture through its
// lambdas and must not outlive it.
class PlacementInstTest : public testsupport::GameTest {
protected:
    // Starts the game first, because the routines need their host before StartCool is called.
    void SetUp() override { rt(); }

    std::unique_ptr<PlacementInst> Make(int minLevel, float cooltime)
    {
        return std::make_unique<PlacementInst>(
            EPlatformType::Money, minLevel, cooltime, [this] { return level; },
            [this] {
                ++detections;
                return spotQualifies;
            },
            [this] { ++placements; });
    }

    // Above the minimum levels used here, 0 and 5, so the level holds nothing back until a test
    // lowers it.
    int level = 10;
    bool spotQualifies = true;
    int detections = 0;
    int placements = 0;
};

TEST_F(PlacementInstTest, AStaggerOfEightTenthsMakesTheFirstOfA100SecondCoolDownLastAbout20Seconds)
{
    std::unique_ptr<PlacementInst> placement;
    // Makes new instances until one starts at 80. The first pass always makes one, since the
    // pointer is still null, so the check below has something to read.
    for (int i = 0; i < 9 && !(placement && placement->Cooltime() > 79.9f); ++i) {
        placement = Make(0, 100.0f);
    }
    ASSERT_NEAR(placement->Cooltime(), 80.0f, 1e-3f) << "one of nine draws is 0.8";
    placement->StartCool();
    EXPECT_FALSE(placement->IsCool());
    // The counter runs upwards: starting at 80 of 100 it has 20 seconds to go, so 19.8 is too
    // early and 20.2 is enough.
    run_for(19.8);
    EXPECT_FALSE(placement->IsCool());
    run_for(0.4);
    EXPECT_TRUE(placement->IsCool());
    EXPECT_FLOAT_EQ(placement->Cooltime(), 0.0f);

    placement->StartCool();
    EXPECT_FALSE(placement->IsCool()) << "a restart clears the ready flag";
    // The counter went back to zero when ready, so the second round needs the whole 100 seconds:
    // not at 99.7, but at 100.2.
    run_for(99.7);
    EXPECT_FALSE(placement->IsCool()) << "every later cool-down takes the full time";
    run_for(0.5);
    EXPECT_TRUE(placement->IsCool());
}

TEST_F(PlacementInstTest, AZeroCoolDownIsReadyInTheFrameItStarts)
{
    // No frame is stepped before the check. Other tests use the same zero to get a ready placement
    // without waiting.
    const auto placement = Make(0, 0.0f);
    placement->StartCool();
    EXPECT_TRUE(placement->IsCool());
}

TEST_F(PlacementInstTest, TheFloatStartFindsTheCoolDownElapsedWhateverItsArgument)
{
    const auto placement = Make(0, 100.0f);
    placement->StartCool(1.0f);
    EXPECT_TRUE(placement->IsCool());
}

TEST_F(PlacementInstTest, TheCoolDownWaitsForTheMinimumLevelOnAnyStage)
{
    level = 1;
    const auto placement = Make(5, 0.0f);
    placement->StartCool();
    run_for(30.0);
    EXPECT_FALSE(placement->IsCool()) << "level 1 of 5";
    level = 5;
    // A wait begun just before the change still tests the old level, which costs up to a second;
    // the next read and wait take another, hence 2.1.
    run_for(2.1);
    EXPECT_TRUE(placement->IsCool()) << "the level is read, then a second waited, then tested";
}

TEST_F(PlacementInstTest, ReadyAndSpotFoundPlacesEveryQuarterSecond)
{
    const auto placement = Make(0, 0.0f);
    placement->StartCool();
    placement->StartUpdate();
    // Four quarters fit into 1.02 seconds; three are accepted because each wait ends on a frame.
    run_for(1.02);
    EXPECT_GE(placements, 3);
    EXPECT_LE(placements, 4);

    spotQualifies = false;
    const int before = placements;
    run_for(1.0);
    EXPECT_EQ(placements, before) << "no spot, no placement";
    // At least three from each second: the loop goes on looking while no spot qualifies.
    EXPECT_GE(detections, 6);
}

TEST_F(PlacementInstTest, OnStageOneTheLevelGatesTheLoopUnlessForced)
{
    level = 5;
    const auto placement = Make(5, 0.0f);
    // Made ready at level 5 before the level drops. The cool-down waits for the level too, so the
    // other order would never reach the loop's own gate.
    placement->StartCool();
    ASSERT_TRUE(placement->IsCool());
    level = 1;
    placement->StartUpdate();
    run_for(1.0);
    EXPECT_EQ(placements, 0) << "level 1 of 5 on stage 1";
    EXPECT_EQ(placement->MinLevel(), 5);

    placement->SetRvActiveForce();
    run_for(1.0);
    EXPECT_GE(placements, 3) << "the forced flag lifts the gate";
    // Taking the flag back puts the gate up again at once, as the level is still 1.
    placement->SetRvInactiveForce();
    const int before = placements;
    run_for(1.0);
    EXPECT_EQ(placements, before);
}

TEST_F(PlacementInstTest, StopLeavesAReadyPlacementReadyWithNoLoop)
{
    const auto placement = Make(0, 0.0f);
    placement->StartCool();
    placement->StartUpdate();
    run_for(0.5);
    ASSERT_GT(placements, 0);
    placement->StopCool();
    const int before = placements;
    run_for(2.0);
    EXPECT_TRUE(placement->IsCool());
    EXPECT_FALSE(placement->IsUpdating());
    EXPECT_EQ(placements, before);
    // The ready flag survived the stop, so the loop places again without a new StartCool.
    placement->StartUpdate();
    run_for(0.6);
    EXPECT_GT(placements, before);
}

class PlacementInstStageTwoTest : public PlacementInstTest {
protected:
    // Set in the constructor because SetUp starts the game, and the stage must be chosen by then.
    PlacementInstStageTwoTest() { stage = 2; }
};

TEST_F(PlacementInstStageTwoTest, TheLevelWaitHoldsUntilTheStageLevelAndIsDroppedOnceReadyOffStageOne)
{
    level = 1;
    const auto placement = Make(5, 10.0f);
    // The draw varies, so it is kept for working out the remaining time later.
    const float stagger = placement->Cooltime();
    placement->StartCool();
    placement->StartUpdate();
    run_for(30.0);
    EXPECT_FALSE(placement->IsCool()) << "waiting for level 5";
    EXPECT_FLOAT_EQ(placement->Cooltime(), stagger) << "the counter does not run while waiting";
    EXPECT_EQ(placement->MinLevel(), 5);

    level = 5;
    // Up to 2.1 seconds for the level wait, then what the stagger left, then some slack: with a
    // stagger of 8 that is 2.1 + 2 + 0.2 = 4.3 seconds.
    run_for(2.1 + 10.0 - stagger + 0.2);
    EXPECT_TRUE(placement->IsCool());
    run_for(0.5);
    EXPECT_EQ(placement->MinLevel(), 0) << "cleared by the loop once ready off stage 1";
    EXPECT_GT(placements, 0) << "no level gate off stage 1";

    level = 1;
    placement->StartCool();
    // A full cool-down of 10 seconds with no extra time for a level wait, though the level is back
    // at 1.
    run_for(10.2);
    EXPECT_TRUE(placement->IsCool()) << "no level wait any more";
}

}  // namespace
