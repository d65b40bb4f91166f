/*
 * Checks the money, level, experience and play time kept for each stage, the events they raise and
 * the text they leave on disk. The state is static, so the fixture loads UserData and then the
 * stage records before each test, and tests that restart repeat both loads in that order. Events
 * and HUD calls are gathered into lists, which lets a test compare the whole sequence and not just
 * the final values.
 */
#include "data/save/UserStageData.h"

#include "data/save/ICoinHUD.h"
#include "data/save/StageRoutines.h"
#include "data/save/UserData.h"
#include "support/RuntimeFixture.h"
#include "support/SaveFiles.h"

#include <climits>
#include <string>
#include <vector>

namespace {

using Zuzeze::Data::ICoinHUD;
using Zuzeze::Data::StageRoutines;
using Zuzeze::Data::UserData;
using Zuzeze::Data::UserStageData;

// Turns each HUD call into a line of text, in call order. The refresh line reads Money() at the
// moment of the call, so it shows which balance the HUD would pick up then.
class RecordingHUD : public ICoinHUD {
public:
    void SetUseAbsorbFX(bool on) override { calls.push_back(on ? "absorb on" : "absorb off"); }
    void SetValueCoinHUD(int value) override { calls.push_back("value " + std::to_string(value)); }
    void SetIconCoinHUD(int stage) override { calls.push_back("icon " + std::to_string(stage)); }
    void RefreshCoinHUD() override { calls.push_back("refresh " + std::to_string(UserStageData::Money())); }
    std::vector<std::string> calls;
};

// Has no behaviour of its own; it exists as the owner that engine::start needs to run a routine.
class RoutineHost : public engine::Behaviour {};

class UserStageDataTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        rt();
        UserData::LoadData();
        UserStageData::LoadDatas();
    }
};

TEST_F(UserStageDataTest, ChangeMoneyAddsTheBalanceToTheTotal)
{
    UserStageData::Money(100);
    std::vector<int> coins;
    UserStageData::OnChangedCoinEvent().add([&](int v) { coins.push_back(v); });

    EXPECT_EQ(UserStageData::ChangeMoney(-30), 70);
    // Money(100) has already put 100 into the total. ChangeMoney(-30) then adds the new balance,
    // not the difference: 100 + 70 = 170. The change of 0 adds 70 once more, giving 240.
    EXPECT_EQ(UserStageData::TotalMoney(), 170);
    EXPECT_EQ(UserStageData::ChangeMoney(0), 70);
    EXPECT_EQ(UserStageData::TotalMoney(), 240) << "a change of 0 still adds the balance";
    EXPECT_EQ(UserStageData::ResetMoney(false), 70);
    EXPECT_EQ(UserStageData::ResetMoney(true), 0);
    EXPECT_EQ(UserStageData::TotalMoney(), 240);
    // Four calls follow the subscription but three events arrive, so one of the calls that leave
    // the balance at 70 raises none.
    EXPECT_EQ(coins, (std::vector<int>{70, 70, 0}));
}

TEST_F(UserStageDataTest, TotalMoneyWrapsAt32Bits)
{
    UserStageData::Money(INT_MAX);
    UserStageData::Money(INT_MAX);
    // Each set adds its value to the total: 2 x 2147483647 = 4294967294, which is -2 as a signed
    // 32-bit number. The balance wraps in the same way below, where 2147483647 + 1 becomes
    // -2147483648.
    EXPECT_EQ(UserStageData::TotalMoney(), -2) << "INT_MAX + INT_MAX wraps, it is never undefined";
    UserStageData::Money(INT_MAX);
    EXPECT_EQ(UserStageData::ChangeMoney(1), INT_MIN);
}

TEST_F(UserStageDataTest, ChangeStageMoneyPaysIntoAnotherStageWithTheCoinEffect)
{
    UserStageData::Money(40);
    // This payment also sets up the old balance of 100 that the HUD shows during the second one.
    EXPECT_EQ(UserStageData::ChangeStageMoney(100, 2), 100) << "without a stage world there is no effect, only the payment";

    RecordingHUD hud;
    ICoinHUD::Register(&hud);
    auto host = engine::create_object("StageRoutines").get()->add<RoutineHost>();
    // The HUD and the starter must both be in place before the next payment, because the effect
    // takes its first step inside that call. The routine is handed over by move and runs on the
    // host.
    StageRoutines::SetStarter([host](engine::Routine r) { return engine::start(*host, std::move(r)); });
    std::vector<std::string> events;
    UserStageData::OnChangedCoinEvent().add([&](int v) { events.push_back("coin " + std::to_string(v)); });
    UserStageData::OnChangedStageCoinEvent().add(
        [&](int money, int stage) { events.push_back("stage " + std::to_string(money) + "/" + std::to_string(stage)); });

    EXPECT_EQ(UserStageData::ChangeStageMoney(500, 2), 600);
    // Only the stage event fires, with the new balance and the stage number. The current stage
    // still holds 40, so there is no coin event.
    EXPECT_EQ(events, (std::vector<std::string>{"stage 600/2"}));
    EXPECT_EQ(hud.calls, (std::vector<std::string>{"absorb on", "value 100", "icon 2"}))
        << "the first step runs inside the call and shows the old balance";
    // Unlike ChangeMoney, a payment into another stage leaves that stage's total alone: 600 in
    // hand, 0 in total.
    EXPECT_EQ(UserStageData::Stage(2).TotalMoney, 0);
    EXPECT_EQ(UserStageData::Money(), 40);
    EXPECT_EQ(UserStageData::TotalMoney(), 40);

    // The effect ends between 1.4 and 1.6 seconds after the payment. Until then the HUD shows
    // stage 2; the closing refresh brings back the current stage's 40.
    run_for(1.4);
    EXPECT_EQ(hud.calls.size(), 3u);
    run_for(0.2);
    EXPECT_EQ(hud.calls, (std::vector<std::string>{"absorb on", "value 100", "icon 2", "absorb off", "refresh 40"}));
    // The HUD is a local object, so its registration has to be dropped before it goes out of
    // scope, or a dangling pointer would stay behind.
    ICoinHUD::Register(nullptr);
}

TEST_F(UserStageDataTest, LevelUpFiresLevelThenExperienceThenSaves)
{
    UserStageData::Level(3);
    UserStageData::EXP(40);
    std::vector<std::string> order;
    UserStageData::OnChangedLevelEvent().add([&] { order.push_back("level " + std::to_string(UserStageData::Level())); });
    // The event carries the new value while EXP() still returns the old one, so a listener can see
    // both. Storing 0 before raising the event would turn "was 40" into "was 0".
    UserStageData::OnChangedExpEvent().add([&](int v) {
        order.push_back("exp " + std::to_string(v) + " was " + std::to_string(UserStageData::EXP()));
    });
    UserStageData::SetLevelUpReporter([&](int level) { order.push_back("report " + std::to_string(level)); });

    UserStageData::LevelUp();
    EXPECT_EQ(order, (std::vector<std::string>{"level 4", "exp 0 was 40", "report 4"}));
    EXPECT_EQ(UserStageData::EXP(), 0);
    // All five stages must have a file by now, not just the one being played.
    for (int stage = 1; stage <= 5; ++stage) {
        SCOPED_TRACE(stage);
        EXPECT_TRUE(savetest::file_text("UserStageData_" + std::to_string(stage)).has_value());
    }
}

TEST_F(UserStageDataTest, GoldenTextAndRestart)
{
    UserStageData::Money(9000);
    UserStageData::Money(1200);
    UserStageData::Level(4);
    UserStageData::EXP(35);
    UserStageData::Watch_Interstital();
    UserStageData::Watch_RewardVideo();
    UserStageData::Set_TotalPlayTime(3600.25f);
    // No SaveData call comes before this check, so the setters have already brought the file up to
    // date. The second Money call replaced the balance but added to the total: 9000 + 1200 =
    // 10200.
    EXPECT_EQ(savetest::file_text("UserStageData_1"),
              R"({"money":"1200", "level":"4", "exp":"35", "total_money":"10200", "total_watch_is":"1", )"
              R"("total_watch_rv":"1", "total_pt":"3600.25", "version":"5"})");
    EXPECT_EQ(savetest::file_text("UserStageData_3"),
              R"({"money":"0", "level":"0", "exp":"0", "total_money":"0", "total_watch_is":"0", )"
              R"("total_watch_rv":"0", "total_pt":"0", "version":"5"})");

    restart();
    UserData::LoadData();
    UserStageData::LoadDatas();
    EXPECT_EQ(UserStageData::Money(), 1200);
    EXPECT_EQ(UserStageData::Level(), 4);
    EXPECT_EQ(UserStageData::EXP(), 35);
    EXPECT_EQ(UserStageData::TotalMoney(), 10200);
    EXPECT_EQ(UserStageData::Total_Watch_IS(), 1);
    EXPECT_EQ(UserStageData::Total_Watch_RV(), 1);
    // The getter gives a whole number, while the file above keeps the fraction 3600.25.
    EXPECT_EQ(UserStageData::Total_PT(), 3600);
}

TEST_F(UserStageDataTest, PlayTimeRoundsHalfToEven)
{
    UserStageData::Set_TotalPlayTime(2.5f);
    EXPECT_EQ(UserStageData::Total_PT(), 2);
    UserStageData::Set_TotalPlayTime(1.0f);
    // The fraction survives between calls: 2.5 + 1.0 = 3.5, a tie that goes to the even 4. Adding
    // to the rounded 2 would have given 3.
    EXPECT_EQ(UserStageData::Total_PT(), 4);
}

// A damaged stage file used to leave its slot empty (money read 0, later
// calls ran on nothing) and LoadData kept version 0, which threw the file
// away at the next start.
TEST_F(UserStageDataTest, DamagedStageFileGivesAFreshRecordAtTheCurrentVersion)
{
    restart();
    savetest::plant("UserStageData_2", R"({"money":"50")");
    savetest::plant("UserStageData_3", R"({"money":"70", "version":"5"})");
    UserData::LoadData();
    // Clearing the capture here limits the count to errors from the stage load. Stage 2's cut-off
    // text accounts for the one error; the keys missing from stage 3 add none.
    rt().log().clear_capture();
    UserStageData::LoadDatas();
    EXPECT_EQ(rt().log().count(engine::LogType::Error), 1u);
    EXPECT_EQ(UserStageData::Stage(2).Version, 5);
    EXPECT_EQ(UserStageData::Stage(3).Money, 70) << "the other stages keep their progress";

    // Makes stage 2 current, so that the static calls below work on the rebuilt record and show
    // that it can be changed and saved.
    UserData::SaveUserStage(2);
    UserStageData::LoadData(2);
    UserStageData::ChangeMoney(5);
    UserStageData::SaveData();
    EXPECT_EQ(savetest::file_text("UserStageData_2"),
              R"({"money":"5", "level":"0", "exp":"0", "total_money":"5", "total_watch_is":"0", )"
              R"("total_watch_rv":"0", "total_pt":"0", "version":"5"})");
}

TEST_F(UserStageDataTest, OlderVersionTakesTheLegacyFileOnce)
{
    restart();
    // Both stage files carry version 4, below the current 5, so their 999 and 888 are discarded.
    // Stage 1 takes the values of SaveData; stage 2 then finds nothing left there and starts at 0.
    savetest::plant("UserStageData_1", R"({"money":"999", "version":"4"})");
    savetest::plant("UserStageData_2", R"({"money":"888", "version":"4"})");
    savetest::plant("SaveData", R"({"money":"300", "level":"2", "total_pt":"1.5"})");
    UserData::LoadData();
    UserStageData::LoadDatas();
    EXPECT_EQ(UserStageData::Stage(1).Money, 300);
    EXPECT_EQ(UserStageData::Stage(1).Level, 2);
    // The field holds the exact float; only the Total_PT() getter rounds.
    EXPECT_EQ(UserStageData::Stage(1).Total_PT, 1.5f);
    EXPECT_EQ(UserStageData::Stage(2).Money, 0) << "the legacy file is emptied by the first migrating record";
}

}  // namespace
