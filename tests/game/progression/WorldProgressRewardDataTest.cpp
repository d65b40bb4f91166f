// The stage-progress rewards: the claim file's reading rules and its text,
// money into the reward type's stage, the boost popups and what their
// receive button grants, the states at a progress, and a missing popup.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/FileSaveUtil.h"
#include "data/DataBase.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "data/sheets/MapData.h"
#include "data/sheets/StageCompleteRewardData.h"
#include "engine/Engine.h"
#include "engine/ui/UiRect.h"
#include "framework/util/CallJournal.h"
#include "game/boosts/BuffInst.h"
#include "game/boosts/BuffManager.h"
#include "game/boosts/IPopup_Reward.h"
#include "game/boosts/RVPlatformHelper.h"
#include "game/boosts/RewardPopup_Base.h"
#include "game/progression/WorldProgressRewardData.h"
#include "game/world/WorldManager.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::Core::FileSaveUtil;
using Kavendro::Util::CallJournal;
using Zuzeze::Buff::BuffManager;
using Zuzeze::Buff::EBuffType;
using Zuzeze::Data::UserStageData;
using Zuzeze::RVPlatform::Helper;
using Zuzeze::WorldMap::WorldProgressRewardData;
using Rewards = WorldProgressRewardData;

/// Records what the rewards ask of it; Take() is the player's receive button.
class FakeRewardPopup : public Zuzeze::RV::RewardPopup_Base, public Zuzeze::RV::IPopup_Reward {
public:
    using IntValue = std::function<int()>;
    using FloatValue = std::function<float()>;
    using Receive = std::function<void(int)>;
    using RewardPopup_Base::Init;
    // The overload that gets called is noted in form, so a test can tell whether a popup was given
    // a whole number or a fraction to show. The receive callback is kept for Take().
    void Init(IntValue getValue, Receive onReceive) override
    {
        form = "int";
        intValue = std::move(getValue);
        receive = std::move(onReceive);
    }
    void Init(FloatValue getValue, Receive onReceive) override
    {
        form = "float";
        floatValue = std::move(getValue);
        receive = std::move(onReceive);
    }
    // Reports hidden even after Show, so the code under test never meets a popup that says it is
    // already open.
    [[nodiscard]] bool IsVisible() const override { return false; }
    // Only records the request. Nothing is claimed or granted until a test calls Take().
    void Show(int amount, int rewardId) override { shows.emplace_back(amount, rewardId); }
    // Kept in a list of its own, so a test can prove that the information form was used and no
    // reward was offered.
    void ShowInfo(int amount, int rewardId) override { infos.emplace_back(amount, rewardId); }
    void Hide() override {}
    void Refresh() override {}
    // Hands the id of the latest Show back to the callback, as a press on the button would. Init
    // and Show must both have run before: without a Show the list is empty and back() is
    // undefined.
    void Take() const { receive(shows.back().second); }

    std::string form;
    IntValue intValue;
    FloatValue floatValue;
    Receive receive;
    std::vector<std::pair<int, int>> shows;
    std::vector<std::pair<int, int>> infos;
};

// Builds the path under which a popup template is registered. It must equal the path the rewards
// load from, or the fake is not found.
std::string PopupPath(const char* name) { return std::string(Rewards::POPUP_PREFAB_ROOT_PATH) + "/" + name; }

class RewardTest : public testsupport::GameTest {
protected:
    void on_booted(engine::Runtime& rt) override
    {
        for (const char* name : {Rewards::VEHICLE_REWARD_POPUP, Rewards::PLAYER_CAPACITY_REWARD_POPUP,
                                 Rewards::WORKER_SPEED_REWARD_POPUP, Rewards::GUARD_REWARD_POPUP}) {
            // The left side is a plain character pointer, but without_popup is a std::string, so
            // this compares the text and not the addresses.
            if (name == without_popup) {
                // A template at the popup's path that lacks the popup.
                rt.resources().register_template(PopupPath(name),
                                                 [](engine::GameObject& root) { root.add<engine::UiRect>(); });
                continue;
            }
            rt.resources().register_template(PopupPath(name),
                                             [](engine::GameObject& root) { root.add<FakeRewardPopup>(); });
        }
        // The base class goes on only after all four paths have their templates, so popups loaded
        // from then on are the fakes.
        testsupport::GameTest::on_booted(rt);
    }

    static FakeRewardPopup& Popup(int rewardType)
    {
        // Reward types 3 to 6 are the vehicle, capacity, worker speed and guard popups. The cast
        // gives null for a popup that is missing or not a fake, and the check names the type.
        auto* popup = dynamic_cast<FakeRewardPopup*>(Rewards::RewardPopup(rewardType));
        EXPECT_NE(popup, nullptr) << "reward type " << rewardType;
        return *popup;
    }

    /// A sixth stage (group 6000) whose rewards are capacity for 5 min at
    /// 25 %, worker speed for 2 min at 50 % and 998 of stage 1's money at 100 %.
    static void AddTestStage()
    {
        using Kavendro::Statics::DataBase;
        DataBase::Parse<Kavendro::Statics::MapData>(
            R"([{"id":"id"}, {"id":"6", "stage_group":"6000", "object_data_group":"6000"}])");
        // The 100 % reward is the first row, yet the state test reads the 25 % one first. The
        // states therefore do not follow the order of the rows; id and threshold give the same
        // order here.
        DataBase::Parse<Kavendro::Statics::StageCompleteRewardData>(R"([{"id":"id"},
            {"id":"6103", "map_id":"6000", "reward_type":"2", "reward_amount":"998", "reward_cost_per":"100"},
            {"id":"6101", "map_id":"6000", "reward_type":"4", "reward_amount":"5", "reward_cost_per":"25"},
            {"id":"6102", "map_id":"6000", "reward_type":"5", "reward_amount":"2", "reward_cost_per":"50"}])");
    }

    // Both flags must match those used for saving; with them the encoded file comes back as
    // readable text.
    static std::string FileText() { return FileSaveUtil::Load(Rewards::FILE_NAME, true, true); }

    /// The popup whose template has no popup; none by default.
    std::string without_popup;
};

// --- the file ---------------------------------------------------------------------------

struct Reading {
    const char* name;
    std::optional<std::string> text;  ///< nothing: no file
    // Reward ids with the claim expected after reading.
    std::vector<std::pair<int, bool>> claims;
    // A piece of text the log must contain; when it is empty the log is not checked.
    const char* logged;
};

class RewardReadingTest : public RewardTest, public ::testing::WithParamInterface<Reading> {};

TEST_P(RewardReadingTest, TheFileIsReadByItsRules)
{
    const Reading& c = GetParam();
    rt();
    if (c.text) ASSERT_TRUE(FileSaveUtil::Save(Rewards::FILE_NAME, *c.text, true, true));
    // The case's file is written after the game has booted, so it has to be read again by hand.
    Rewards::Load();
    for (const auto& [id, claimed] : c.claims) {
        EXPECT_EQ(Rewards::IsRewarded(id), claimed) << "id " << id;
    }
    if (c.logged[0] != '\0') EXPECT_TRUE(logged_fragment(c.logged));
}

// The id is the name read as a number, so "x" becomes 0, and "07" and "7" are both id 7, where the
// first entry's False stands. An empty value and False in any case are not claims, while other
// text is, even "0". In Garbage the closing brace is missing, and the complete pair for id 5 is
// dropped along with the rest.
INSTANTIATE_TEST_SUITE_P(
    Files, RewardReadingTest,
    ::testing::Values(
        Reading{"TrueAnyCaseEmptyNotClaimedNameNotANumberIsZero", R"({"5":"TRUE", "6":"", "x":"True"})",
                {{5, true}, {6, false}, {0, true}}, ""},
        Reading{"OtherTextCountsAsClaimed", R"({"7":"yes", "8":"False", "9":"0"})", {{7, true}, {8, false}, {9, true}},
                ""},
        Reading{"TheFirstOfOneIdWins", R"({"07":"False", "7":"True"})", {{7, false}}, ""},
        Reading{"Garbage", R"({"5":"True")", {{5, false}}, Rewards::PARSE_FAIL},
        Reading{"NotAnObject", R"(["5"])", {{5, false}}, Rewards::PARSE_FAIL},
        Reading{"Missing", std::nullopt, {{1101, false}}, Rewards::NOT_FOUND}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardTest, ClaimsAreWrittenEncodedInClaimOrderAndSurviveAKill)
{
    rt();
    // An empty callback is allowed: the claim is recorded and written without one.
    Rewards::GetReward(1101, {});
    EXPECT_EQ(FileText(), R"({"1101":"True"})");
    Rewards::GetReward(2101, {});
    EXPECT_EQ(FileText(), R"({"1101":"True", "2101":"True"})");
    EXPECT_TRUE(FileSaveUtil::Exists(Rewards::FILE_NAME, true));
    EXPECT_FALSE(FileSaveUtil::Exists(Rewards::FILE_NAME, false)) << "the name is encoded too";
    restart();
    EXPECT_TRUE(Rewards::IsRewarded(1101));
    EXPECT_TRUE(Rewards::IsRewarded(2101));
    EXPECT_FALSE(Rewards::IsRewarded(1102));
    // The text built from the loaded claims equals the file as it was written, so reading keeps
    // the claim order too.
    EXPECT_EQ(Rewards::SaveText(), R"({"1101":"True", "2101":"True"})");
}

// --- money -----------------------------------------------------------------------------

TEST_F(RewardTest, AMoneyRewardPaysItsTypesStageOnceAndItsPurseIsSavedWithTheClaim)
{
    rt();
    ASSERT_EQ(Zuzeze::Data::UserData::Stage(), 1);
    const int stageOne = UserStageData::Money();
    const int stageThree = UserStageData::Stage(3).Money;
    int done = 0;
    // Starts at -1 so that a callback that never ran cannot pass for one that ran and counted 0
    // reports.
    int reportedBeforeDone = -1;
    Rewards::GetReward(3101, [&] {
        ++done;
        reportedBeforeDone = CallJournal::Count("AnalyticsHelper.SendCompleteMisstion");
        EXPECT_TRUE(Rewards::IsRewarded(3101)) << "recorded before done";
    });  // type 10: stage 3's money
    EXPECT_EQ(reportedBeforeDone, 0) << "done runs before the claim is reported";
    // The 4000 go to stage 3, chosen by the reward's type, while the purse of stage 1, the current
    // stage, stays as it was.
    EXPECT_EQ(UserStageData::Stage(3).Money, stageThree + 4000);
    EXPECT_EQ(UserStageData::Money(), stageOne);
    EXPECT_EQ(done, 1);
    // The map's figures are refreshed before the claim is reported. A missing call would need its
    // own check, as this one compares positions in the journal.
    EXPECT_LT(CallJournal::IndexOf("WorldMapManager.UpdateWorldMapInfos"),
              CallJournal::IndexOf("AnalyticsHelper.SendCompleteMisstion"));
    const auto* sequencer = Zuzeze::WorldManager::Instance().UnlockSequencer();
    ASSERT_NE(sequencer, nullptr);
    // The arguments are the current stage, the player's level, the number of completed unlocks in
    // the world and the reward id. The first is 1 although the money went to stage 3.
    EXPECT_EQ(CallJournal::LastArgs("AnalyticsHelper.SendCompleteMisstion"),
              "1, " + std::to_string(UserStageData::Level()) + ", " +
                  std::to_string(sequencer->GetWorldCompleteCount()) + ", 3101");

    // The second claim of the same id must neither pay nor report again, but it still calls done,
    // so a caller waiting for it is not left hanging.
    Rewards::GetReward(3101, [&done] { ++done; });
    EXPECT_EQ(done, 2) << "a claimed reward only calls done";
    EXPECT_EQ(UserStageData::Stage(3).Money, stageThree + 4000);
    EXPECT_EQ(CallJournal::Count("AnalyticsHelper.SendCompleteMisstion"), 1);

    restart();  // a kill: nothing but the claim has saved
    EXPECT_TRUE(Rewards::IsRewarded(3101));
    EXPECT_EQ(UserStageData::Stage(3).Money, stageThree + 4000) << "the money went into the file with the claim";
}

// --- boosts ----------------------------------------------------------------------------

struct BoostReward {
    const char* name;
    int rewardId;
    int rewardType;
    int amount;
    EBuffType buff;
    // The tables give minutes, the boosts run in seconds: an amount of 5 becomes 300 and 2 becomes
    // 120. The guard's 3 is a count and stays 3.
    float duration;  ///< seconds; charges for the guard
    // A function and not a value, because the table is built before the game runs and the strength
    // is asked for inside the test. It is null for the guard, whose branch does not call it.
    float (*strength)();
};

class BoostRewardTest : public RewardTest, public ::testing::WithParamInterface<BoostReward> {};

TEST_P(BoostRewardTest, ThePopupOpensAndItsReceiveButtonClaimsAndGrants)
{
    const BoostReward& c = GetParam();
    rt();
    // Rewards 6101 and 6102 exist only once these rows are in; the vehicle and guard cases use
    // shipped rewards.
    AddTestStage();
    int done = 0;
    Rewards::GetReward(c.rewardId, [&done] { ++done; });
    FakeRewardPopup& popup = Popup(c.rewardType);
    // An ASSERT, since both back() below and Take() need a recorded Show.
    ASSERT_EQ(popup.shows.size(), 1u);
    EXPECT_EQ(popup.shows.back(), std::make_pair(c.amount, c.rewardId));
    EXPECT_FALSE(Rewards::IsRewarded(c.rewardId)) << "nothing before the receive button";
    EXPECT_EQ(done, 0);
    EXPECT_EQ(BuffManager::GetBuffCurrentDuration(c.buff), 0.0f);

    // Everything follows from this one call: the callback the popup got at Init records the claim,
    // calls done and adds the boost.
    popup.Take();
    EXPECT_TRUE(Rewards::IsRewarded(c.rewardId));
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(logged_fragment("CALL | _buffInst.AddDuration"));
    // The guard boost is measured in charges, so its current duration is compared directly. The
    // others have a timer, which holds both the granted length and the strength.
    if (c.buff == EBuffType::PrisonEventGuard) {
        EXPECT_EQ(BuffManager::GetBuffCurrentDuration(c.buff), c.duration) << "charges";
    } else {
        const auto* timer = BuffManager::Timer(c.buff);
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->Duration(), c.duration);
        EXPECT_EQ(timer->Amount(), c.strength());
    }
}

// These wrappers give the helper's getters one common signature, so the table can point at any of
// them.
float WorkerStrength() { return Helper::GetWorkerSpeed(); }
float VehicleStrength() { return Helper::GetVehicleSpeed(); }
float CapacityStrength() { return Helper::GetPlayerCapacity(); }

INSTANTIATE_TEST_SUITE_P(
    Boosts, BoostRewardTest,
    ::testing::Values(BoostReward{"VehicleFiveMinutes", 1102, 3, 5, EBuffType::Vehicle, 300.0f, &VehicleStrength},
                      BoostReward{"CapacityFiveMinutes", 6101, 4, 5, EBuffType::PlayerCapacityUp, 300.0f,
                                  &CapacityStrength},
                      // The paid boost's strength, not the percentage the popup shows.
                      BoostReward{"WorkerSpeedTwoMinutes", 6102, 5, 2, EBuffType::WorkerSpeedUp, 120.0f,
                                  &WorkerStrength},
                      BoostReward{"GuardThreeCharges", 1103, 6, 3, EBuffType::PrisonEventGuard, 3.0f, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardTest, ThePopupsGetTheirValueFunctionsAndTheInformationFormShowsNoReward)
{
    rt();
    // The vehicle popup gets its speed as a fraction; capacity and worker speed go through the
    // whole-number form.
    EXPECT_EQ(Popup(3).form, "float");
    EXPECT_EQ(Popup(3).floatValue(), Helper::GetVehicleSpeed());
    EXPECT_EQ(Popup(4).form, "int");
    // The cast cuts off any fraction, matching the whole number the popup is given.
    EXPECT_EQ(Popup(4).intValue(), static_cast<int>(Helper::GetPlayerCapacity()));
    EXPECT_EQ(Popup(5).intValue(), Helper::GetWorkerSpeedPercent()) << "the shown figure";
    EXPECT_FALSE(Popup(6).intValue) << "the guard has no value function";
    // For worker speed the figure shown and the strength granted are different numbers. Mixing
    // them up would grant a percentage as if it were a speed.
    EXPECT_NE(Rewards::GetRewardAmount(EBuffType::WorkerSpeedUp), static_cast<float>(Helper::GetWorkerSpeedPercent()));

    int done = 0;
    // Reward 1102 is not claimed yet, so its popup opens in the information form and done is not
    // called.
    Rewards::ShowRewardInfo(1102, [&done] { ++done; });
    EXPECT_EQ(Popup(3).infos, (std::vector<std::pair<int, int>>{{5, 1102}}));
    EXPECT_TRUE(Popup(3).shows.empty());
    Rewards::ShowRewardInfo(1101, {});  // money has no popup
    EXPECT_EQ(done, 0);
    Rewards::GetReward(1101, {});  // a later claim calls the last kept callback
    EXPECT_EQ(done, 0) << "replaced by the claim's own (empty) one";
    // Reward 1101 was claimed two lines up, which turns the same request into an immediate call of
    // done with no popup.
    Rewards::ShowRewardInfo(1101, [&done] { ++done; });
    EXPECT_EQ(done, 1) << "claimed: done at once";
}

TEST_F(RewardTest, StatesFollowTheThresholdsAndTheClaims)
{
    rt();
    AddTestStage();
    // In the result 0 is claimable, 1 is claimed and -1 is not reached yet. A progress of 0.3
    // passes the threshold of 25 but not those of 50 and 100.
    EXPECT_EQ(Rewards::CurrnentRewardState(0.3f, 6), (std::vector<int>{0, -1, -1}));
    EXPECT_TRUE(Rewards::HasReward(0.3f, 6));
    EXPECT_FALSE(Rewards::HasReward(0.2f, 6));
    // Marks the claim directly, without a popup or a grant.
    Rewards::SetRegistRewarded(6101);
    EXPECT_EQ(Rewards::CurrnentRewardState(0.3f, 6), (std::vector<int>{1, -1, -1}));
    // A reached reward that is already claimed no longer counts, so HasReward answers whether
    // something is left to take.
    EXPECT_FALSE(Rewards::HasReward(0.3f, 6));
    EXPECT_EQ(Rewards::CurrnentRewardState(1.0f, 6), (std::vector<int>{1, 0, 0}));
    // Progress of 0.3 meets a threshold of exactly 30, so reaching the figure is enough; it need
    // not be exceeded.
    EXPECT_EQ(Rewards::CurrnentRewardState(0.3f, 1), (std::vector<int>{0, -1, -1})) << "stage 1's 30, 60, 100";
    EXPECT_EQ(Rewards::CurrnentRewardState(0.3f, -1), Rewards::CurrnentRewardState(0.3f, 1)) << "-1: the current stage";
}

// --- a missing popup ---------------------------------------------------------------------

class MissingRewardPopupTest : public RewardTest {
protected:
    // Set before the boot, because on_booted reads it while registering the templates.
    MissingRewardPopupTest() { without_popup = Rewards::PLAYER_CAPACITY_REWARD_POPUP; }
};

TEST_F(MissingRewardPopupTest, BoostRewardsStayClaimableAndMoneyStillPays)
{
    rt();
    EXPECT_TRUE(logged_fragment("경로(RVPlatform/PlayerCapacityRewardPopup)가 올바르지 않습니다."));
    EXPECT_FALSE(logged_fragment("경로(RVPlatform/WorkerSpeedRewardPopup)")) << "the later ones are not loaded";
    // One missing popup leaves all four unavailable, even the vehicle popup, whose own template is
    // in place.
    for (int type : {3, 4, 5, 6}) EXPECT_EQ(Rewards::RewardPopup(type), nullptr) << type;
    Rewards::GetReward(1102, {});
    // The claim is not recorded when the popup cannot be shown; otherwise the player would lose
    // the reward without getting the boost.
    EXPECT_FALSE(Rewards::IsRewarded(1102)) << "still claimable";
    EXPECT_TRUE(logged_fragment("stays claimable"));
    const int money = UserStageData::Money();
    // Money is paid directly and needs no popup, so the failed loading does not touch it.
    Rewards::GetReward(1101, {});
    EXPECT_TRUE(Rewards::IsRewarded(1101));
    EXPECT_EQ(UserStageData::Money(), money + 500);
}

}  // namespace
