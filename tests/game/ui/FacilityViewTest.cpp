// The facility indicators on the shipped "UI/FacilityView": which facility
// the indicator points at, when the looks happen, how a shown indicator
// follows and leaves, and the experience indicator's switches.

#include "game/ui/FacilityView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/DataBase.h"
#include "data/RemoteConfig.h"
#include "engine/Engine.h"
#include "engine/ui/UiRect.h"
#include "game/facilities/FacilitySheet.h"
#include "game/facilities/IAutomatedInfo.h"
#include "game/facilities/IFacilityInfo.h"
#include "game/ui/Indicator.h"
#include "game/world/StageTest.h"

namespace {

using engine::Handle;
using facilitytest::FacilityManager;
using Kavendro::Statics::DataBase;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::UI::EIndicateType;
using Zuzeze::UI::FacilityView;
using Zuzeze::UI::IndicatorSystem::IndicatorView;

// The least a facility can be for the view: the indicator's place is the object itself, with no
// picture and no arrow. Its onboarding counts as cleared, and ShowOnboard does nothing.
class Facility : public Kavendro::Util::BehaviourBase, public Zuzeze::Common::ForFacility::IFacilityInfo {
public:
    [[nodiscard]] std::shared_ptr<engine::Sprite> Thumnail() const override { return {}; }
    [[nodiscard]] Handle<engine::GameObject> TR_Indicator() const override { return game_object_handle(); }
    [[nodiscard]] Handle<engine::GameObject> OBJ_IndicatorArrow() const override { return {}; }
    [[nodiscard]] bool IsClearOnboard() const override { return true; }
    void ShowOnboard() override {}
};

// Stands in for the place where experience piles up. Tests write the amount directly, and the
// experience indicator reads it through CurCurrencyAmount.
class Desk : public Kavendro::Util::BehaviourBase, public Zuzeze::Common::IAutomatedInfo {
public:
    [[nodiscard]] std::shared_ptr<engine::Sprite> Thumnail() const override { return {}; }
    [[nodiscard]] Handle<engine::GameObject> TR_Indicator() const override { return game_object_handle(); }
    [[nodiscard]] Handle<engine::GameObject> OBJ_IndicatorArrow() const override { return {}; }
    [[nodiscard]] int CurCurrencyAmount() const override { return amount; }
    int amount = 0;
};

// Start plants the configuration and rows, then opens two facilities on the manager's own view. It
// is not part of SetUp because each test picks its own interval and switches.
class FacilityViewTest : public stagetest::StageTest {
protected:
    /// The remote keys the view and the manager read, then the stage's rows.
    void Start(const std::string& interval, const std::string& useExp = "false", const std::string& expAt = "0")
    {
        // The raw strings break off inside the JSON quotes, so each argument lands as a quoted
        // value: Start("2") yields "value":"2" for the interval.
        DataBase::Parse<Kavendro::Statics::RemoteConfig>(
            R"([{"key":""},{"key":"CUSTOM_M_O","value":"0"},{"key":"INDICATOR_TIME","value":")" + interval +
            R"("},{"key":"IS_EXP_IC","value":")" + useExp + R"("},{"key":"EXP_IC_AT","value":")" + expAt + R"("}])");
        facilitytest::PlantRows(facilitytest::StageRows());
        view = FacilityManager::View();
        ASSERT_TRUE(view);
        canteen = Make("Canteen")->add<Facility>();
        mine = Make("Mine")->add<Facility>();
        // The order of the two Open calls matters: on equal counts the facility registered first
        // wins, which the FiveAndFive case relies on.
        facilitytest::Open(EPrisonerCondition::Hungry, facilitytest::kCanteenId, canteen);
        facilitytest::Open(EPrisonerCondition::Mining, facilitytest::kMineId, mine);
    }

    // Moves the count one step at a time through the manager's own calls until it equals the
    // target. At most one loop does any work: going from 4 to 3 skips the first and removes once
    // in the second. The target must not be negative.
    static void Waiting(EPrisonerCondition need, int count)
    {
        while (FacilityManager::FacilityReleaseCount(need) < count) FacilityManager::AddFacilityReleaseCount(need);
        while (FacilityManager::FacilityReleaseCount(need) > count) FacilityManager::RemoveFacilityReleaseCount(need);
    }

    // Dereferences the lookup, which gives null for a type without an entry, so this is for views
    // that hold both entries.
    [[nodiscard]] IndicatorView& Pointer() const { return *view->GetIndicatorView(EIndicateType::Facility); }
    [[nodiscard]] IndicatorView& Exp() const { return *view->GetIndicatorView(EIndicateType::Exp); }

    Handle<FacilityView> view;
    Handle<Facility> canteen;
    Handle<Facility> mine;
};

// One row of waiting counts and the facility that should be pointed at.
struct ChoiceCase {
    const char* name;
    int hungry;  ///< the canteen, registered first
    int mining;
    EPrisonerCondition shown;  ///< None: no indicator
};

class FacilityChoiceTest : public FacilityViewTest, public ::testing::WithParamInterface<ChoiceCase> {};

// Each case sets both counts before the first look, so the choice is made from the final numbers
// and not from whichever facility reached three first.
TEST_P(FacilityChoiceTest, TheIndicatorPointsAtTheMostWaitingFacilityOfAtLeastThree)
{
    const ChoiceCase& c = GetParam();
    Start("1");
    Waiting(EPrisonerCondition::Hungry, c.hungry);
    Waiting(EPrisonerCondition::Mining, c.mining);
    // Just past one interval of 1 s: exactly one look has happened.
    run_for(1.05);
    EXPECT_EQ(Pointer().IsShowing(), c.shown != EPrisonerCondition::None);
    if (c.shown == EPrisonerCondition::None) {
        EXPECT_TRUE(view->IsChecking(EIndicateType::Facility)) << "a hidden indicator keeps looking";
        return;
    }
    EXPECT_EQ(Pointer().CurrentFacilityCondition(), c.shown);
    EXPECT_EQ(Pointer().WaitCount(), c.shown == EPrisonerCondition::Hungry ? c.hungry : c.mining);
    EXPECT_FALSE(view->IsChecking(EIndicateType::Facility)) << "a shown indicator has no check running";
}

// Two and two stay below the threshold of three. Three and five both reach it and the larger wins.
// Five and five tie, and the canteen takes it as the one registered first.
INSTANTIATE_TEST_SUITE_P(
    ByWaitingCounts, FacilityChoiceTest,
    ::testing::Values(ChoiceCase{"TwoAndTwo", 2, 2, EPrisonerCondition::None},
                      ChoiceCase{"ThreeAndFive", 3, 5, EPrisonerCondition::Mining},
                      ChoiceCase{"FiveAndFive", 5, 5, EPrisonerCondition::Hungry}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

TEST_F(FacilityViewTest, TheFirstLookComesOneIntervalAfterTheStartAndThenEveryInterval)
{
    Start("2");
    Waiting(EPrisonerCondition::Hungry, 3);
    // Brackets the first look from both sides: nothing at 1.9 s, shown by 2.1 s.
    run_for(1.9);
    EXPECT_FALSE(Pointer().IsShowing()) << "no look before the first interval";
    run_for(0.2);
    EXPECT_TRUE(Pointer().IsShowing()) << "the look at 2 s";

    FacilityManager::HideIndicator(EIndicateType::Facility);
    EXPECT_FALSE(Pointer().IsShowing());
    EXPECT_TRUE(view->IsChecking(EIndicateType::Facility)) << "hiding starts the check again";
    // Empties the canteen, as its three waiting would otherwise make it a candidate for the next
    // look as well.
    Waiting(EPrisonerCondition::Hungry, 0);
    run_for(0.5);
    Waiting(EPrisonerCondition::Mining, 3);
    // Together with the 0.5 s above this makes 2.1 s since the hide, just over one interval. The
    // mine reached three partway through, so it is found at the next look without an interval of
    // its own.
    run_for(1.6);
    EXPECT_TRUE(Pointer().IsShowing()) << "reaching three is pointed at within 2 s";
    EXPECT_EQ(Pointer().CurrentFacilityCondition(), EPrisonerCondition::Mining);
}

TEST_F(FacilityViewTest, AShownIndicatorFollowsItsCountAndGoesInTheFrameItReachesZero)
{
    Start("1");
    Waiting(EPrisonerCondition::Hungry, 4);
    run_for(1.05);
    ASSERT_TRUE(Pointer().IsShowing());
    Waiting(EPrisonerCondition::Hungry, 3);
    // Eight at the mine would win any new choice over three at the canteen, so a count of 3 after
    // the step proves that no new choice was made.
    Waiting(EPrisonerCondition::Mining, 8);
    step();
    EXPECT_EQ(Pointer().WaitCount(), 3) << "it follows its own facility, not the busiest";
    EXPECT_TRUE(Pointer().IsShowing()) << "below three it stays until nobody waits";
    // The threshold of three governs appearing, not staying: one waiting prisoner is enough to
    // keep a shown indicator up.
    Waiting(EPrisonerCondition::Hungry, 1);
    step();
    EXPECT_TRUE(Pointer().IsShowing());
    Waiting(EPrisonerCondition::Hungry, 0);
    step();
    EXPECT_FALSE(Pointer().IsShowing()) << "hidden in the frame the count reaches 0";
    // The entry lets go of the facility it was showing, and its check runs again from the same
    // frame.
    EXPECT_FALSE(view->Info(EIndicateType::Facility)->DataInfo.has_value());
    EXPECT_TRUE(view->IsChecking(EIndicateType::Facility));
    run_for(1.05);
    EXPECT_TRUE(Pointer().IsShowing()) << "the next look finds the mine";
    EXPECT_EQ(Pointer().CurrentFacilityCondition(), EPrisonerCondition::Mining);
}

TEST_F(FacilityViewTest, ARefreshHidesEveryIndicatorAndStartsTheChecksAgain)
{
    Start("1", "true", "0");
    // The desk's amount stays 0. With the minimum also 0 that is enough for the experience
    // indicator, so both indicators are up before the refresh.
    const Handle<Desk> desk = Make("ReleaseDesk")->add<Desk>();
    FacilityManager::AddAutomatedCondition(EPrisonerCondition::Release, desk);
    Waiting(EPrisonerCondition::Hungry, 3);
    run_for(1.05);
    ASSERT_TRUE(Pointer().IsShowing());
    ASSERT_TRUE(Exp().IsShowing());
    // No step follows, so hiding both indicators and restarting both checks has to happen inside
    // the call.
    FacilityManager::RefreshFacilityView();
    EXPECT_FALSE(Pointer().IsShowing());
    EXPECT_FALSE(Exp().IsShowing());
    EXPECT_TRUE(view->IsChecking(EIndicateType::Facility));
    EXPECT_TRUE(view->IsChecking(EIndicateType::Exp));
}

// One row of switches as the remote configuration spells them, the amount lying on the desk, and
// the state expected after one look.
struct ExpCase {
    const char* name;
    const char* useExp;
    const char* expAt;
    int amount;
    bool shown;
    bool checking;  ///< the check still runs after the look
};

class ExpIndicatorTest : public FacilityViewTest, public ::testing::WithParamInterface<ExpCase> {};

// The desk is registered after Start but within the first interval, so the look at 1 s already
// sees it with its final amount.
TEST_P(ExpIndicatorTest, TheExperienceIndicatorShowsOnlyWhenSwitchedOnAndEnoughLies)
{
    const ExpCase& c = GetParam();
    Start("1", c.useExp, c.expAt);
    const Handle<Desk> desk = Make("ReleaseDesk")->add<Desk>();
    desk->amount = c.amount;
    FacilityManager::AddAutomatedCondition(EPrisonerCondition::Release, desk);
    run_for(1.05);
    EXPECT_EQ(Exp().IsShowing(), c.shown);
    EXPECT_EQ(view->IsChecking(EIndicateType::Exp), c.checking);
    if (c.shown) EXPECT_EQ(Exp().WaitCount(), c.amount);
    // Runs in all five cases, so it also covers hiding an indicator that was not shown.
    FacilityManager::HideIndicator(EIndicateType::Exp);
    EXPECT_FALSE(Exp().IsShowing());
}

// "false" and a negative minimum both turn the indicator off for good: 50 lie there, yet nothing
// shows and the check has ended. Otherwise the amount is compared with the minimum, inclusively: 4
// against 5 keeps looking, 5 against 5 shows and stops the check, and 0 against 0 shows as well.
INSTANTIATE_TEST_SUITE_P(
    BySwitches, ExpIndicatorTest,
    ::testing::Values(ExpCase{"SwitchedOff", "false", "0", 50, false, false},
                      ExpCase{"NegativeMinimum", "true", "-1", 50, false, false},
                      ExpCase{"ZeroShowsAnEmptyPile", "true", "0", 0, true, false},
                      ExpCase{"BelowTheMinimum", "true", "5", 4, false, true},
                      ExpCase{"AtTheMinimum", "true", "5", 5, true, false}),
    [](const ::testing::TestParamInfo<ExpCase>& info) { return info.param.name; });

TEST_F(FacilityViewTest, AskingForAnIndicatorWithoutAnEntrySaysSo)
{
    Start("1");
    const Handle<engine::GameObject> obj = Make("BareView");
    obj->add<engine::UiRect>();
    // A second view made by hand, apart from the manager's, so that an entry can be left out.
    const Handle<FacilityView> bare = obj->add<FacilityView>();
    FacilityView::IndicatorInfo exp;
    exp.IndicateType = EIndicateType::Exp;
    // Borrows the indicator from the second entry of the shipped view; the new entry itself is
    // filled in by the test.
    exp.IndicatorView = view->_indicatorInfo[1].IndicatorView;
    bare->_indicatorInfo.push_back(exp);  // the experience entry only
    bare->Init(1.0f);
    // Three intervals go by without a complaint, so Init must not start a check for a type that
    // has no entry.
    run_for(3.0);
    EXPECT_EQ(CountLines(engine::LogType::Error, FacilityView::NO_VIEW), 0) << "nothing asks for the facility yet";
    EXPECT_EQ(bare->GetIndicatorView(EIndicateType::Facility), nullptr);
    // Hiding normally starts the check again, which is the path that could repeat the error at
    // each interval.
    bare->HideIndicator(EIndicateType::Facility);
    run_for(2.0);
    // The total covers the direct lookup, the hide and the two intervals after it, and it must be
    // one line for all of them.
    EXPECT_EQ(CountLines(engine::LogType::Error, FacilityView::NO_VIEW), 1) << "said once, and no check keeps running";
    EXPECT_FALSE(bare->IsChecking(EIndicateType::Facility));
}

}  // namespace
