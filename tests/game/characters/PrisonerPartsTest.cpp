// The prisoner's parts that stand alone: walking styles, skin draws, the
// release limits and need draws of the status, and the head bubble's fills.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/world/Animator.h"
#include "game/characters/PrisonerConditionStatus.h"
#include "game/characters/looks/BubbleCanvas.h"
#include "game/characters/looks/PrisonerAnimations.h"
#include "game/characters/looks/PrisonerMeshData.h"
#include "game/facilities/FacilityManager.h"
#include "game/characters/PrisonerManager.h"
#include "game/facilities/FacilitySheet.h"
#include "game/world/StageTest.h"

namespace {

using Zuzeze::Common::ForFacility::FacilityManager;
using Zuzeze::Prisoner::BubbleCanvas;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::PrisonerAnimations;
using Zuzeze::Prisoner::PrisonerConditionStatus;
using Zuzeze::Prisoner::PrisonerMeshData;

// Adds nothing to the stage fixture and gives these tests a suite name of their own.
class PrisonerPartsTest : public stagetest::StageTest {};

TEST_F(PrisonerPartsTest, WalkingStyleIsHungryThreeSickFourElseRun)
{
    for (int c = 0; c <= 14; ++c) {
        const auto condition = static_cast<EPrisonerCondition>(c);
        // Every condition but the two named ones must give 1, the release and event conditions
        // included.
        const int expected = condition == EPrisonerCondition::Hungry ? 3 : condition == EPrisonerCondition::Sick ? 4 : 1;
        EXPECT_EQ(PrisonerAnimations::TryGetWalkingType(condition), expected) << c;
    }
}

TEST_F(PrisonerPartsTest, TheSevenControllersLoadFromTheShippedContent)
{
    const engine::Handle<engine::Animator> animator = Make("A")->add<engine::Animator>();
    using E = PrisonerAnimations::EController;
    for (E c : {E::Default, E::Miner, E::Health, E::Visit, E::Riot, E::Break, E::Brawl}) {
        // Loading comes first because the parameter is then looked up in the loaded controller.
        // The path in both messages tells which of the seven failed.
        EXPECT_TRUE(animator->load_controller(PrisonerAnimations::ControllerPath(c))) << PrisonerAnimations::ControllerPath(c);
        EXPECT_TRUE(animator->controller()->find_parameter("move_type")) << PrisonerAnimations::ControllerPath(c);
    }
}

TEST_F(PrisonerPartsTest, ThreeMeshesDrawEachWithWeight33AndTheUvFollowsTheMeshOrFallsBackToTheFirst)
{
    // Three equal weights of 33 add up to 99, not 100.
    EXPECT_EQ(PrisonerMeshData::RandomArray(3), (std::vector<int>{33, 33, 33}));
    EXPECT_TRUE(PrisonerMeshData::RandomArray(0).empty());
    PrisonerMeshData set;
    for (int i = 0; i < 3; ++i) {
        // Both body lists are filled in step, so D and C names with the same number form a pair.
        set._default.push_back(std::make_shared<engine::Mesh>("D" + std::to_string(i)));
        set._changed.push_back(std::make_shared<engine::Mesh>("C" + std::to_string(i)));
    }
    set._skind = {std::make_shared<engine::Material>("Skin")};
    // Two UV materials for three meshes, so mesh 2 has no UV of its own and must take UV0.
    set._texutre = {std::make_shared<engine::Material>("UV0"), std::make_shared<engine::Material>("UV1")};
    std::map<int, int> drawn;
    for (int k = 0; k < 300; ++k) {
        const auto skin = set.DrawSkin();
        ASSERT_TRUE(skin);
        // Read after the draw, since it tells which mesh that draw picked.
        const int i = set.SkinIndex();
        ++drawn[i];
        EXPECT_EQ(skin->DefaultSkin->name, "D" + std::to_string(i));
        EXPECT_EQ(skin->ChangedSkin->name, "C" + std::to_string(i)) << "the two bodies belong together";
        EXPECT_EQ(skin->UVTexture->name, i < 2 ? "UV" + std::to_string(i) : "UV0") << "past the UV list: the first";
    }
    // About 100 of the 300 draws are expected for each mesh. A bound of 50 is some six standard
    // deviations lower, so chance alone practically never fails it.
    for (int i = 0; i < 3; ++i) EXPECT_GT(drawn[i], 50) << "mesh " << i << " is drawn about a third of the time";
}

TEST_F(PrisonerPartsTest, AnEmptySkinSetDrawsNothingInsteadOfDividingByZero)
{
    PrisonerMeshData set;
    EXPECT_FALSE(set.DrawSkin());
    EXPECT_EQ(set.GetSkinMaterial(), nullptr);
    EXPECT_EQ(set.GetUVTexture(), nullptr);
}

TEST_F(PrisonerPartsTest, ReleaseLimitsByUserLevelClampBothEnds)
{
    // The limit is 2 up to level 2, 3 at levels 3 and 4, 4 at level 5, and 5 from level 6 on.
    const int expected[] = {2, 2, 2, 3, 3, 4, 5, 5, 5, 5};  // levels 0 to 9
    for (int level = 0; level <= 9; ++level) {
        EXPECT_EQ(PrisonerConditionStatus::ReleaseLimit(level), expected[level]) << "level " << level;
    }
    EXPECT_EQ(PrisonerConditionStatus::ReleaseLimit(-5), 2) << "a damaged level never reads before the table";
}

TEST_F(PrisonerPartsTest, RefusedDrawsReachReleaseAndAServedNeedCountsDown)
{
    std::vector<facilitytest::Row> rows = facilitytest::StageRows();
    // A range of 1 to 1 makes the first draw certain. The other row's 2 to 4 is for the repeated
    // draws at the end.
    rows[3].min = 1;
    rows[3].max = 1;
    rows[2].min = 2;
    rows[2].max = 4;
    facilitytest::PlantRows(rows, 1);
    // With 100 places, one prisoner's share by the sum used further down is 1.5 / 100 = 0.015, so
    // the first need is not refused for lack of room.
    Zuzeze::Prisoner::PrisonerManager::MaxPrisonerCount(100);
    facilitytest::Open(EPrisonerCondition::Hungry, facilitytest::kCanteenId);
    // This one status carries its counts through all the steps up to the repeated draws, so their
    // order matters.
    PrisonerConditionStatus status;
    status.SetActionCount();
    ASSERT_TRUE(status.IsRegistActionCount());
    EXPECT_EQ(status.ActionCount(), 1) << "the range includes both ends";
    EXPECT_EQ(status.MaxRelease(), 2);

    status.DiminishCodntion(EPrisonerCondition::Hungry, false);
    EXPECT_EQ(status.Condition(), EPrisonerCondition::Hungry);
    // Serving the need uses up the single action, 1 to 0, clears the condition and adds one to the
    // canteen's count.
    status.RecoverStatus(EPrisonerCondition::Release_Hungry);
    EXPECT_EQ(status.Condition(), EPrisonerCondition::None);
    EXPECT_EQ(status.ReleaseCondition(), EPrisonerCondition::Release_Hungry);
    EXPECT_EQ(status.ActionCount(), 0);
    EXPECT_EQ(FacilityManager::FacilityReleaseCount(EPrisonerCondition::Hungry), 1);

    status.DiminishCodntion(EPrisonerCondition::Hungry, false);
    EXPECT_EQ(status.Condition(), EPrisonerCondition::None) << "no services left: refused";
    EXPECT_EQ(status.ReleaseTime(), 1);
    // The second argument marks a restored need. It is taken although no action is left, and it
    // doesn't count as a refusal.
    status.DiminishCodntion(EPrisonerCondition::Hungry, true);
    EXPECT_EQ(status.Condition(), EPrisonerCondition::Hungry) << "a restored need is taken without a check";
    EXPECT_EQ(status.ReleaseTime(), 1);
    // Cleared by hand so that the next draw starts without a need.
    status.Condition(EPrisonerCondition::None);
    Zuzeze::Prisoner::PrisonerManager::MaxPrisonerCount(1);  // (1 + 0.5) / 1 is over any share
    status.DiminishCodntion(EPrisonerCondition::Hungry, false);
    // The refusal above brought ReleaseTime to 1. This one is the second and reaches MaxRelease,
    // 2, so the prisoner becomes due for release.
    EXPECT_EQ(status.Condition(), EPrisonerCondition::Release);
    EXPECT_EQ(status.ReleaseCondition(), EPrisonerCondition::Release);

    std::map<int, int> counts;
    facilitytest::Open(EPrisonerCondition::Mining, facilitytest::kMineId);  // the last opened sets the range
    for (int k = 0; k < 200; ++k) {
        // A new status for each round, so that each makes its own draw.
        PrisonerConditionStatus s;
        s.SetActionCount();
        ++counts[s.ActionCount()];
    }
    // Checked before counts[4] is read, because operator[] on a map adds a missing key and would
    // raise the size.
    EXPECT_EQ(counts.size(), 3u) << "2, 3 and 4 all drawn";
    EXPECT_GT(counts[4], 0);
}

class BubbleTest : public stagetest::StageTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, as the objects below are made in its stage.
        StageTest::SetUp();
        const auto obj = Make("Bubble");
        bubble = obj->add<BubbleCanvas>();
        // The canvas is the object that carries the component, so hiding and shrinking show on the
        // bubble's own object.
        bubble->_objCanvas = obj;
        bubble->_imgFill = obj->create_child("Fill")->add<engine::Image>();
        bubble->_imgSprite = obj->create_child("Icon")->add<engine::Image>();
        bubble->Show(nullptr);
    }
    /// Frames until the callback ran, at 60 frames a second.
    int FramesToFill(float time)
    {
        int frames = 0;
        bool done = false;
        bubble->StartFillGague(time, [&done] { done = true; });
        // Gives up after 600 frames, 10 seconds, so a callback that never comes can't hang the
        // test.
        while (!done && frames < 600) {
            step();
            ++frames;
        }
        // The -1 lies far from any expected count, so a timeout fails the caller's comparison.
        return done ? frames : -1;
    }
    engine::Handle<BubbleCanvas> bubble;
};

TEST_F(BubbleTest, AFillOfZeroTakesTheGaugeTimeAndOneTakesASecondThenTheBubbleShrinks)
{
    const int quick = FramesToFill(0.0f);
    // 0.3 seconds at 60 frames a second are 18 frames.
    EXPECT_NEAR(quick, 18, 1) << "0 means 0.3 s";
    const int second = FramesToFill(1.0f);
    EXPECT_NEAR(second, 60, 1);
    EXPECT_FLOAT_EQ(bubble->_imgFill->fill_amount(), 1.0f);
    // The shrink to 0.7 follows the end of the fill, so it needs a moment of its own.
    run_for(0.2);
    EXPECT_NEAR(bubble->_objCanvas->transform().local_scale().x, 0.7f, 1e-4f);
}

TEST_F(BubbleTest, HideMidFillNeverCallsBackAndPauseKeepsTheFillUntilResumeStartsAgain)
{
    // Shared by all three fills and never reset: it has to stay false through the hide and the
    // pause, so only the resumed fill can set it.
    bool called = false;
    bubble->StartFillGague(1.0f, [&called] { called = true; });
    run_for(0.5);
    bubble->Hide();
    // Half a second of the fill was left, so one that went on after Hide would have called back by
    // now.
    run_for(2.0);
    EXPECT_FALSE(called);
    EXPECT_FALSE(bubble->game_object().active_self());

    // Hide switched the object off, so it has to be shown before it can fill again.
    bubble->Show(nullptr);
    bubble->StartFillGague(1.0f, [&called] { called = true; });
    run_for(0.5);
    bubble->PauseFillGauge();
    const float kept = bubble->_imgFill->fill_amount();
    EXPECT_GT(kept, 0.3f);
    // Longer than the rest of the paused fill, which would have ended if it were still running.
    run_for(1.0);
    EXPECT_FLOAT_EQ(bubble->_imgFill->fill_amount(), kept);
    EXPECT_FALSE(called);
    bubble->ResumeFillGauge(1.0f, [&called] { called = true; });
    EXPECT_LT(bubble->_imgFill->fill_amount(), 0.05f) << "a resumed fill begins again at 0";
    // Just over the full second, since a resumed fill doesn't go on from the kept half.
    run_for(1.1);
    EXPECT_TRUE(called);
}

}  // namespace
