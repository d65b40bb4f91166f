/*
 * Exercises the static facility manager, which decides which need a prisoner gets next, whether a
 * facility still has room for one, and which facility the indicator points at. A case usually
 * plants sheet rows, sets the prisoner maximum, opens facilities and then reads the answers back,
 * often through the log lines they leave. Remote values go in before the rows are planted, and
 * planting comes before opening, because opening looks up a row by building id. The manager's
 * state is static, so the order of calls within a case matters: the last opening, the first
 * registration and earlier counts all change later answers.
 */
#include "game/facilities/FacilityManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/RemoteConfig.h"
#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "game/characters/PrisonerManager.h"
#include "game/facilities/FacilitySheet.h"
#include "game/facilities/IAutomatedInfo.h"
#include "game/facilities/IFacilityInfo.h"
#include "game/ui/FacilityView.h"
#include "game/ui/Indicator.h"
#include "game/world/StageTest.h"

namespace {

using engine::Handle;
using facilitytest::FacilityManager;
using facilitytest::Open;
using facilitytest::PlantRows;
using facilitytest::StageRows;
using Kavendro::Statics::DataBase;
using Zuzeze::Common::ForFacility::EFacility;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::EPrisonerType;
using Zuzeze::Prisoner::PrisonerManager;

/// A facility that only answers the onboarding questions.
class OnboardFacility : public Kavendro::Util::BehaviourBase, public Zuzeze::Common::ForFacility::IFacilityInfo {
public:
    [[nodiscard]] std::shared_ptr<engine::Sprite> Thumnail() const override { return {}; }
    [[nodiscard]] Handle<engine::GameObject> TR_Indicator() const override { return {}; }
    [[nodiscard]] Handle<engine::GameObject> OBJ_IndicatorArrow() const override { return {}; }
    [[nodiscard]] bool IsClearOnboard() const override { return cleared; }
    // Clears itself on the first call, so a caller that asks `IsClearOnboard` beforehand shows it
    // once. `shown` would expose a second call.
    void ShowOnboard() override
    {
        cleared = true;
        ++shown;
    }
    bool cleared = false;
    int shown = 0;
};

class FacilityManagerTest : public stagetest::StageTest {
protected:
    /// The remote table of a fresh device: the mine cap and the indicator interval.
    static void SetRemote(const std::string& mineCap, const std::string& indicatorTime = "3")
    {
        // Both values are spliced in as quoted JSON strings, which is why callers pass text such
        // as "-1". CUSTOM_M_O carries the mine cap and INDICATOR_TIME the seconds between
        // indicator checks.
        DataBase::Parse<Kavendro::Statics::RemoteConfig>(R"([{"key":""},{"key":"CUSTOM_M_O","value":")" + mineCap +
                                                         R"("},{"key":"INDICATOR_TIME","value":")" + indicatorTime +
                                                         R"("}])");
    }

    Handle<OnboardFacility> Facility(const std::string& name) { return Make(name)->add<OnboardFacility>(); }
};

// `count` is how many prisoners already have the need when one more asks, and `line` is the tail
// of the log line expected for that question.
struct ShareCase {
    int count;
    bool accepted;
    const char* line;
};

TEST_F(FacilityManagerTest, OneOpenKindCountsAsTheWholeShareAndTheCountIsTakenAsAtLeastOne)
{
    std::vector<facilitytest::Row> rows = StageRows();
    // Row 3 is the canteen. Its share drops to 20 so that the limit, 20 / 100 = 0.2, falls between
    // the counts 3 and 4.
    rows[3].occupancy = 20;
    PlantRows(rows);
    PrisonerManager::MaxPrisonerCount(20);
    Open(EPrisonerCondition::Hungry, facilitytest::kCanteenId);
    ASSERT_FLOAT_EQ(FacilityManager::TotalFacilityShare(), 100.0f) << "one kind open: 100 whatever its share";
    // The logged figures fit (count + 0.5) / 20, with the count raised to at least 1: 1.5 / 20 =
    // 0.075 for both 0 and 1, 3.5 / 20 = 0.175 for 3, and 4.5 / 20 = 0.225 for 4. One more is
    // taken while the figure stays below 0.2.
    const ShareCase cases[] = {
        {0, true, "Hungry, 0, 0.075,20/100=0.2"},
        {1, true, "Hungry, 1, 0.075,20/100=0.2"},
        {3, true, "Hungry, 3, 0.175,20/100=0.2"},
        {4, false, "Hungry, 4, 0.225,20/100=0.2"},
    };
    int counted = 0;
    for (const ShareCase& c : cases) {
        // Prisoners are added on top of those from earlier cases, so the table must stay in rising
        // order of `count`.
        while (counted < c.count) {
            FacilityManager::AddFacilityPrisoner(EPrisonerCondition::Hungry);
            ++counted;
        }
        EXPECT_EQ(FacilityManager::TryFacilityShare(EPrisonerCondition::Hungry), c.accepted) << "count " << c.count;
        EXPECT_EQ(CountLines(engine::LogType::Log, std::string("[Kavendro.FacilityManager.TryFacilityShare] ") + c.line), 1)
            << c.line;
    }
    EXPECT_FALSE(FacilityManager::TryFacilityShare(EPrisonerCondition::Room)) << "no occupancy without a row";
}

TEST_F(FacilityManagerTest, SeveralKindsAddTheirSharesAndAllZeroSharesTakeNobody)
{
    PlantRows(StageRows());
    PrisonerManager::MaxPrisonerCount(100);
    Open(EPrisonerCondition::Hungry, facilitytest::kCanteenId);
    Open(EPrisonerCondition::Mining, facilitytest::kMineId);
    Open(EPrisonerCondition::Sick, facilitytest::kHospitalId);
    EXPECT_FLOAT_EQ(FacilityManager::TotalFacilityShare(), 40.0f + 30.0f + 20.0f);
    EXPECT_EQ(FacilityManager::OpendFacilityCount(), 3);
    // The weights come back in opening order, canteen, mine, hospital, which lets a drawn index be
    // matched to its facility.
    EXPECT_EQ(FacilityManager::FacilityWeightList(), (std::vector<std::int32_t>{40, 30, 20}));

    std::vector<facilitytest::Row> zero = StageRows();
    for (facilitytest::Row& r : zero) r.occupancy = 0;
    // Planting again must also forget the earlier openings: shares left over from them would keep
    // the total at 90.
    PlantRows(zero);
    Open(EPrisonerCondition::Hungry, facilitytest::kCanteenId);
    Open(EPrisonerCondition::Mining, facilitytest::kMineId);
    EXPECT_FLOAT_EQ(FacilityManager::TotalFacilityShare(), 0.0f);
    // Zero divided by zero gives no usable ratio, and the answer has to be a refusal, not an
    // unlimited yes.
    EXPECT_FALSE(FacilityManager::TryFacilityShare(EPrisonerCondition::Hungry)) << "0 / 0 takes nobody";
}

// `cap` is text because it goes straight into the remote table; `count` is the number already
// mining.
struct MineCapCase {
    int level;
    const char* cap;
    int count;
    bool accepted;
};

TEST_F(FacilityManagerTest, TheMineCapAppliesUpToLevelTwoWhenItIsZeroOrMore)
{
    // At level 2 a cap of 2 takes prisoners at counts 0 and 1 and refuses at 2, and a cap of 0
    // refuses even the first. A cap of -1 switches the cap off and leaves the share rule alone. At
    // level 3 the cap is ignored, so count 2 passes under a cap of 2.
    const MineCapCase cases[] = {
        {2, "2", 0, true},  {2, "2", 1, true},   {2, "2", 2, false}, {2, "0", 0, false},
        {2, "-1", 0, true}, {2, "-1", 9, false}, {3, "0", 0, true},  {3, "2", 2, true},
    };
    for (const MineCapCase& c : cases) {
        SetRemote(c.cap);
        PlantRows(StageRows(), c.level);
        PrisonerManager::MaxPrisonerCount(100);
        Open(EPrisonerCondition::Mining, facilitytest::kMineId);  // one kind: 30 / 100 allows up to 29 in 100
        // Miners from the previous case are taken out one by one, so `count` is exact for this
        // one.
        while (FacilityManager::FacilityPrisonerCount(EPrisonerCondition::Mining) > 0) {
            FacilityManager::RemoveFacilityPrisoner(EPrisonerCondition::Mining);
        }
        for (int k = 0; k < c.count; ++k) FacilityManager::AddFacilityPrisoner(EPrisonerCondition::Mining);
        // Shrinks the prison so that the share rule refuses: 9.5 / 10 = 0.95 is far above 0.3.
        // With the maximum still at 100, the figure would be 0.095 and the ninth miner would not
        // matter.
        if (c.cap == std::string("-1") && c.count == 9) PrisonerManager::MaxPrisonerCount(10);
        EXPECT_EQ(FacilityManager::TryFacilityShare(EPrisonerCondition::Mining), c.accepted)
            << "level " << c.level << ", cap " << c.cap << ", count " << c.count;
    }
}

TEST_F(FacilityManagerTest, TheFirstDrawAfterAnOpeningGoesToItOnceThenTheWeightsDecide)
{
    std::vector<facilitytest::Row> rows = StageRows();
    rows[5].weight = 0;  // the hospital is never drawn by weight
    PlantRows(rows);
    const Handle<OnboardFacility> canteen = Facility("Canteen");
    const Handle<OnboardFacility> hospital = Facility("Hospital");
    Open(EPrisonerCondition::Hungry, facilitytest::kCanteenId, canteen);
    // Opened second on purpose: the pending first use belongs to the latest opening, so the
    // canteen's own is replaced.
    Open(EPrisonerCondition::Sick, facilitytest::kHospitalId, hospital);
    EXPECT_EQ(FacilityManager::GetFacilityCondition(), EPrisonerCondition::Sick) << "the first use of the last opened";
    EXPECT_EQ(hospital->shown, 1) << "its onboarding shows";
    // Once the first use is spent, the canteen holds all the weight, which makes twenty random
    // draws predictable.
    for (int k = 0; k < 20; ++k) {
        ASSERT_EQ(FacilityManager::GetFacilityCondition(), EPrisonerCondition::Hungry) << "draw " << k;
    }
    // More than twenty results name the canteen, yet its onboarding ran once because the first
    // showing set `cleared`.
    EXPECT_EQ(canteen->shown, 1) << "the drawn facility's onboarding shows once, until cleared";
    EXPECT_EQ(hospital->shown, 1);
    EXPECT_EQ(FacilityManager::GetConditon(), EPrisonerCondition::Hungry);
}

TEST_F(FacilityManagerTest, DrawsWithoutAMatchingWeightOrWithNothingOpenGiveNone)
{
    PlantRows(StageRows());
    EXPECT_EQ(FacilityManager::GetFacilityCondition(), EPrisonerCondition::None) << "nothing open";
    EXPECT_EQ(FacilityManager::GetConditon(), EPrisonerCondition::None);
    // A facility whose building id has no row: its need opens without a weight.
    FacilityManager::AddFacilityCondition(EPrisonerCondition::Hungry, {});
    // Id 999 has no row, so the message is logged and no weight is added, although the need itself
    // is already registered.
    FacilityManager::AddWeightFacility(999);
    EXPECT_TRUE(logged_fragment("999 키 값이 등록되어있지 않습니다"));
    EXPECT_EQ(FacilityManager::GetFacilityCondition(), EPrisonerCondition::Hungry) << "the first use needs no draw";
    // The first use was consumed by the call above. This one has to draw, finds no weights, and
    // the index -1 must become None and not be used as an index.
    EXPECT_EQ(FacilityManager::GetFacilityCondition(), EPrisonerCondition::None) << "an empty weight list draws -1";
}

TEST_F(FacilityManagerTest, TheFacilityOpenedLastSetsTheActionCountRange)
{
    std::vector<facilitytest::Row> rows = StageRows();
    rows[3].min = 1;
    rows[3].max = 2;
    rows[2].min = 3;
    rows[2].max = 5;
    PlantRows(rows);
    Open(EPrisonerCondition::Hungry, facilitytest::kCanteenId);
    // The range is replaced, not merged: after the mine opens it is 3 to 5, not 1 to 5.
    EXPECT_EQ(FacilityManager::FacilityActionCount(), (std::pair<std::int32_t, std::int32_t>{1, 2}));
    Open(EPrisonerCondition::Mining, facilitytest::kMineId);
    EXPECT_EQ(FacilityManager::FacilityActionCount(), (std::pair<std::int32_t, std::int32_t>{3, 5}));
    // Starting the stage again leaves the range alone, so a reader between two stages still gets
    // the previous values.
    FacilityManager::Initialize();
    EXPECT_EQ(FacilityManager::FacilityActionCount(), (std::pair<std::int32_t, std::int32_t>{3, 5}))
        << "kept until a facility of the next stage opens";
}

TEST_F(FacilityManagerTest, ServedCountsReportedBeforeTheirFacilityRegistersAreCarriedIntoIt)
{
    PlantRows(StageRows());
    // Nothing is registered for mining yet. Each report leaves a warning and is kept aside until
    // the facility opens.
    FacilityManager::AddFacilityReleaseCount(EPrisonerCondition::Mining);
    FacilityManager::AddFacilityReleaseCount(EPrisonerCondition::Mining);
    EXPECT_EQ(CountLines(engine::LogType::Warning, "condition:Mining 초기화 되지 않았음"), 2);
    Open(EPrisonerCondition::Mining, facilitytest::kMineId);
    EXPECT_EQ(FacilityManager::FacilityReleaseCount(EPrisonerCondition::Mining), 2);
    // One up and one down return to 2, showing that the carried count behaves like a normal one
    // afterwards.
    FacilityManager::AddFacilityReleaseCount(EPrisonerCondition::Mining);
    FacilityManager::RemoveFacilityReleaseCount(EPrisonerCondition::Mining);
    EXPECT_EQ(FacilityManager::FacilityReleaseCount(EPrisonerCondition::Mining), 2);
    // Registering the need a second time must not add the kept reports again, which would give 4.
    FacilityManager::AddFacilityCondition(EPrisonerCondition::Mining, {});
    EXPECT_EQ(FacilityManager::FacilityReleaseCount(EPrisonerCondition::Mining), 2) << "carried once";
}

TEST_F(FacilityManagerTest, CountsNeverFallBelowZero)
{
    PlantRows(StageRows());
    // No facility has been opened here; counts can be changed and read without one.
    FacilityManager::RemoveFacilityPrisoner(EPrisonerCondition::Hungry);
    EXPECT_EQ(FacilityManager::FacilityPrisonerCount(EPrisonerCondition::Hungry), 0);
    // The first log line shows the raw result, 0 - 1 = -1, and the second the value after it has
    // been held at 0. Both texts are checked, so the order of logging and limiting matters.
    EXPECT_EQ(CountLines(engine::LogType::Log, "Hungry, -1, RemovePrisoner"), 1);
    EXPECT_EQ(CountLines(engine::LogType::Log, "[Kavendro.FacilityManager.RemoveFacilityPrisoner] Hungry, 0"), 1);
    FacilityManager::RemoveFacilityReleaseCount(EPrisonerCondition::Hungry);
    EXPECT_EQ(FacilityManager::FacilityReleaseCount(EPrisonerCondition::Hungry), 0);
}

TEST_F(FacilityManagerTest, AnEighthRowIsLeftOutWithOneErrorLine)
{
    std::vector<facilitytest::Row> rows = StageRows();
    // The planted stage already fills the seven places that map to needs, so both of these are
    // surplus. They share one error line, and looking up the first by id gives the default reward
    // of 0.
    rows.push_back({1000900, 50, "1", 50, 1, 1, 99, 99});
    rows.push_back({1001000, 50, "1", 50, 1, 1, 98, 98});
    PlantRows(rows);
    EXPECT_EQ(CountLines(engine::LogType::Error, "facility rows"), 1);
    EXPECT_EQ(FacilityManager::GetFacilityRewardData(1000900, EPrisonerType::Common), 0);
    EXPECT_EQ(FacilityManager::OccupancyShare(EPrisonerCondition::Visit), 20) << "the seventh row keeps its need";
}

TEST_F(FacilityManagerTest, RowsMapToNeedsInSheetOrderAndRewardsGoByIdAndKind)
{
    PlantRows(StageRows());
    // A row's position in the sheet, not its id, decides which need it serves. Reordering the rows
    // would therefore move the shares to other needs.
    const std::map<EPrisonerCondition, int> shares = {
        {EPrisonerCondition::Arrest, 100}, {EPrisonerCondition::Release, 100}, {EPrisonerCondition::Mining, 30},
        {EPrisonerCondition::Hungry, 40},  {EPrisonerCondition::Health, 30},   {EPrisonerCondition::Sick, 20},
        {EPrisonerCondition::Visit, 20},
    };
    for (const auto& [need, share] : shares) {
        EXPECT_EQ(FacilityManager::OccupancyShare(need), share) << static_cast<int>(need);
    }
    // Both rewards come from the same row; the prisoner kind picks the column, 6 for a common
    // prisoner and 18 for a VIP.
    EXPECT_EQ(FacilityManager::GetFacilityRewardData(facilitytest::kCanteenId, EPrisonerType::Common), 6);
    EXPECT_EQ(FacilityManager::GetFacilityRewardData(facilitytest::kCanteenId, EPrisonerType::Vip), 18);
    EXPECT_EQ(FacilityManager::GetFacilityRewardType(facilitytest::kReleaseId), 2);
    // An id without a row answers 0 and logs, so callers get a number even for an unknown
    // building.
    EXPECT_EQ(FacilityManager::GetFacilityRewardType(5), 0);
    EXPECT_TRUE(logged_fragment("5 키 값에 등록된  클래스가 없습니다"));
    // The id is unknown until the restaurant opens, even though its row is in the sheet: opening
    // is what registers the kind.
    EXPECT_EQ(FacilityManager::GetFacilityID(EFacility::Restaurant), 0);
    EXPECT_TRUE(logged_fragment("Restaurant 타입의 ID값을 찾지 못했습니다."));
    Open(EPrisonerCondition::Hungry, facilitytest::kCanteenId);
    EXPECT_EQ(FacilityManager::GetFacilityID(EFacility::Restaurant), facilitytest::kCanteenId);
    // A second id for a kind already registered is refused with a log line, and the first one
    // stays.
    FacilityManager::AddFacility(EFacility::Restaurant, 42);
    EXPECT_TRUE(logged_fragment("Restaurant의 Key 값이 이미 존재합니다. \n  ID : 42"));
    EXPECT_EQ(FacilityManager::GetFacilityID(EFacility::Restaurant), facilitytest::kCanteenId);
}

TEST_F(FacilityManagerTest, AReleaseCountsIntoTheStagesSavedRecord)
{
    PlantRows(StageRows());
    Zuzeze::Data::UserData::PrisonerData::PrisonerReleaseCount(4);
    // The release count is read from the saved record at the start of a stage, so the 4 has to be
    // stored before this call.
    FacilityManager::Initialize();
    EXPECT_EQ(FacilityManager::GetReleaseCount(), 4);
    FacilityManager::AddFacilityPrisoner(EPrisonerCondition::Release, true);
    // Both calls add to the people at the facility, making 2, but the release record rises by just
    // one, from 4 to 5. The flag separates a real release from a plain addition.
    FacilityManager::AddFacilityPrisoner(EPrisonerCondition::Release, false);
    EXPECT_EQ(FacilityManager::GetReleaseCount(), 5);
    EXPECT_EQ(Zuzeze::Data::UserData::PrisonerData::PrisonerReleaseCount(), 5);
    EXPECT_EQ(FacilityManager::FacilityPrisonerCount(EPrisonerCondition::Release), 2);
}

TEST_F(FacilityManagerTest, TheIndicatorPointsAtTheMostWaitingFacilityTheFirstRegisteredOnATie)
{
    SetRemote("0", "3");
    PlantRows(StageRows());
    const Handle<Zuzeze::UI::FacilityView> view = FacilityManager::View();
    ASSERT_TRUE(view) << "made at the start of the stage";
    EXPECT_FLOAT_EQ(view->Interval(), 3.0f) << "INDICATOR_TIME";
    Open(EPrisonerCondition::Hungry, facilitytest::kCanteenId);
    Open(EPrisonerCondition::Mining, facilitytest::kMineId);
    EXPECT_EQ(FacilityManager::MostFacilityWatingInfoCount(1), nullptr) << "nobody waits";
    // The mine reports first although the canteen registered first. The tie at one each therefore
    // shows that registration order decides, not the order of reports.
    FacilityManager::AddFacilityReleaseCount(EPrisonerCondition::Mining);
    FacilityManager::AddFacilityReleaseCount(EPrisonerCondition::Hungry);
    const FacilityManager::Info* most = FacilityManager::MostFacilityWatingInfoCount(1);
    ASSERT_NE(most, nullptr);
    EXPECT_EQ(most->Condition, EPrisonerCondition::Hungry) << "a tie goes to the first registered";
    EXPECT_EQ(FacilityManager::IndicatorCondition(), EPrisonerCondition::Hungry);
    // The argument is the least number waiting that counts; with one prisoner at each facility, a
    // minimum of 2 finds nothing.
    EXPECT_EQ(FacilityManager::MostFacilityWatingInfoCount(2), nullptr) << "below the minimum";
    EXPECT_EQ(FacilityManager::GetExpInfo(0), nullptr) << "no release desk";

    Zuzeze::UI::IndicatorSystem::IndicatorView* indicator =
        view->GetIndicatorView(Zuzeze::UI::EIndicateType::Facility);
    ASSERT_NE(indicator, nullptr);
    // Slightly longer than the 3 second interval, so the periodic check has come due before the
    // indicator is looked at.
    run_for(3.1);
    EXPECT_FALSE(indicator->IsShowing()) << "one waiting prisoner is below the indicator's three";
    FacilityManager::HideIndicator(Zuzeze::UI::EIndicateType::Facility);
    EXPECT_FALSE(indicator->IsShowing());
    EXPECT_TRUE(view->IsChecking(Zuzeze::UI::EIndicateType::Facility)) << "hidden, the check starts again";
    // A kind without an indicator gives null, so callers have to test the pointer.
    EXPECT_EQ(view->GetIndicatorView(Zuzeze::UI::EIndicateType::None), nullptr);
}

}  // namespace

namespace {

TEST_F(FacilityManagerTest, ARestoredNeedShowsItsFacilitysOnboardingOnlyWhenRegistered)
{
    PlantRows(StageRows());
    // Asked before mining is registered, this leaves one warning and changes nothing.
    FacilityManager::FacilityConditioning(EPrisonerCondition::Mining);
    EXPECT_EQ(CountLines(engine::LogType::Warning, "not contains: Mining"), 1);
    const Handle<OnboardFacility> mine = Facility("Mine");
    Open(EPrisonerCondition::Mining, facilitytest::kMineId, mine);
    FacilityManager::FacilityConditioning(EPrisonerCondition::Mining);
    FacilityManager::FacilityConditioning(EPrisonerCondition::Mining);
    EXPECT_EQ(mine->shown, 1) << "until it is cleared";
    // The need is registered here with an empty facility handle. The entry exists, so no "not
    // contains" line is added and the total stays at the one from the mine.
    FacilityManager::AddFacilityCondition(EPrisonerCondition::Sick, {});
    FacilityManager::FacilityConditioning(EPrisonerCondition::Sick);
    EXPECT_EQ(CountLines(engine::LogType::Warning, "not contains"), 1) << "an entry without its facility does nothing";
}

TEST_F(FacilityManagerTest, AStageWithoutItsMapRowStopsTheStartWithTheSheetError)
{
    PlantRows(StageRows());
    // Stage 4 has no map row in the planted data. The start below must report the sheet error and
    // give up, not run on with another stage's rows.
    Zuzeze::Data::UserData::Stage(4);
    FacilityManager::Initialize();
    EXPECT_TRUE(logged_fragment("FacilityManagerStatic Sheet - Facility Data를 받아오지 못해 초기화 진행이 안됩니다"));
    // -1 means no row for the need. Still getting the canteen's 40 would show that the old rows
    // had survived the failed start.
    EXPECT_EQ(FacilityManager::OccupancyShare(EPrisonerCondition::Hungry), -1) << "the old rows are gone";
}

}  // namespace

namespace {

/// A release desk whose experience pile holds `amount`.
class ExpDesk : public Kavendro::Util::BehaviourBase, public Zuzeze::Common::IAutomatedInfo {
public:
    [[nodiscard]] std::shared_ptr<engine::Sprite> Thumnail() const override { return {}; }
    [[nodiscard]] Handle<engine::GameObject> TR_Indicator() const override { return {}; }
    [[nodiscard]] Handle<engine::GameObject> OBJ_IndicatorArrow() const override { return {}; }
    // Answers from the field at the time of the call, so a test changes the pile by assigning
    // `amount`, with no notice to the manager.
    [[nodiscard]] int CurCurrencyAmount() const override { return amount; }
    int amount = 0;
};

TEST_F(FacilityManagerTest, TheExperienceIndicatorFollowsTheReleaseDesksPile)
{
    SetRemote("0", "1");
    PlantRows(StageRows());
    EXPECT_EQ(FacilityManager::GetExpInfo(0), nullptr) << "no desk";
    const Handle<ExpDesk> desk = Make("ReleaseDesk")->add<ExpDesk>();
    FacilityManager::AddAutomatedCondition(EPrisonerCondition::Release, desk);
    // An empty second registration must not displace the desk; if it did, the pile of 7 set below
    // could not be found.
    FacilityManager::AddAutomatedCondition(EPrisonerCondition::Release, {});
    EXPECT_EQ(FacilityManager::GetExpInfo(1), nullptr) << "an empty pile";
    desk->amount = 7;
    const FacilityManager::Info* info = FacilityManager::GetExpInfo(1);
    ASSERT_NE(info, nullptr) << "the first desk stays registered";
    EXPECT_EQ(info->CurrencyCount(), 7);
    // The desk now has one waiting, enough for the minimum of 1, so a null result can come only
    // from the search leaving the desk out.
    FacilityManager::AddFacilityReleaseCount(EPrisonerCondition::Release);
    EXPECT_EQ(FacilityManager::MostFacilityWatingInfoCount(1), nullptr) << "the desk never counts as a facility";

    Zuzeze::UI::IndicatorSystem::IndicatorView* exp =
        FacilityManager::View()->GetIndicatorView(Zuzeze::UI::EIndicateType::Exp);
    ASSERT_NE(exp, nullptr);
    run_for(1.1);
    EXPECT_FALSE(exp->IsShowing()) << "the experience indicator is off without \"IS_EXP_IC\"";
    desk->amount = 9;
    // Pushes the pile into the indicator without waiting for the interval. The count reaches 9
    // even while the indicator is not showing.
    FacilityManager::UpdateExpCount();
    EXPECT_EQ(exp->WaitCount(), 9);
    FacilityManager::RefreshFacilityView();
    EXPECT_FALSE(exp->IsShowing()) << "a refresh hides every indicator";
}

}  // namespace
