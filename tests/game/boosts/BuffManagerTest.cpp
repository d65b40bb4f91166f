// The boost timers on the shipped game: grants, charges, the stage refresh,
// end actions and the "buff" file. The HUD list is a recording stand-in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ExtensionMethod.h"
#include "app/FileSaveUtil.h"
#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "game/boosts/BuffInst.h"
#include "game/boosts/BuffManager.h"
#include "game/boosts/IBuffView.h"
#include "game/world/character/CharacterBase.h"
#include "game/world/character/PlayableCharacter.h"
#include "support/SaveFiles.h"
#include "support/game/GameTest.h"

namespace {

using Zuzeze::Buff::BuffInst;
using Zuzeze::Buff::BuffManager;
using Zuzeze::Buff::EBuffType;
using Zuzeze::Playable::PlayableCharacter;

// Drives BuffManager through its static calls on the booted game and reads the results from its
// timers, the player's speed and the saved text. The fixture registers a recording view in place
// of the HUD list. Most effects are checked straight after a call, while endings, count-downs and
// saves need run_for to pass game time first. The load cases write the file and restart; the last
// test registers a worker by hand.
constexpr const char* kEncodedName = "YgB1AGYAZgA=";

// It is a Behaviour so that it can be added to a template's root. A null timer is recorded as -2,
// so it would show up in the comparison of kinds.
class RecordingBuffView final : public engine::Behaviour, public Zuzeze::Buff::IBuffView {
public:
    void Init(const std::vector<Zuzeze::Buff::IBuffInst*>& timers) override
    {
        for (const auto* timer : timers) types.push_back(timer != nullptr ? static_cast<int>(timer->BuffType()) : -2);
    }
    void RefreshView() override { ++refreshed; }
    void Show() override {}
    void Hide() override {}
    std::vector<int> types;
    int refreshed = 0;
};

class BuffManagerTest : public testsupport::GameTest {
protected:
    void on_booted(engine::Runtime& rt) override
    {
        // Registered before the base class goes on with the boot, so a view made from then on is
        // the recorder.
        rt.resources().register_template(BuffManager::BUFF_VIEW_PREFAB_PATH,
                                         [](engine::GameObject& root) { root.add<RecordingBuffView>(); });
        testsupport::GameTest::on_booted(rt);
    }

        // The parts' sum, without the warden's clamp.
    static float Speed() { return PlayableCharacter::Current()->CharacterBase::MoveSpeed(); }
    // Meant for kinds that have a timer; the test of kinds without one asks GetBuffCurrentDuration
    // instead.
    static const BuffInst& Timer(EBuffType type) { return *BuffManager::Timer(type); }

    static std::string DecodedFile()
    {
        const std::string raw = Kavendro::Core::FileSaveUtil::Load(BuffManager::FILE_NAME, true, true);
        return raw;
    }
};

TEST_F(BuffManagerTest, InitHandsTheViewTheFiveHudTimersInItsOrder)
{
    rt();
    const auto* view = engine::find_first_of_type<RecordingBuffView>();
    ASSERT_NE(view, nullptr);
    // The numbers are EBuffType values, the same ones that serve as keys in the file. Five of the
    // ten saved timers are shown.
    EXPECT_EQ(view->types, (std::vector<int>{0, 2, 7, 13, 16}));
}

TEST_F(BuffManagerTest, AGrantWhileRunningAddsTimeReplacesTheAmountAndReappliesAtOnce)
{
    rt();
    const float base = Speed();
    BuffManager::ActiveBuff(EBuffType::Vehicle, 60.0f, 2.0f);
    EXPECT_FLOAT_EQ(Speed(), base + 2.0f) << "the first step runs inside the grant";
    run_for(10.0);
    EXPECT_NEAR(BuffManager::GetBuffCurrentDuration(EBuffType::Vehicle), 50.0f, 0.1f);
    // After 10 of 60 seconds 50 are left, and the 30 granted here make 80. The amount is replaced,
    // not summed: 3, not 5. The length follows to 80 because the time left now exceeds the old 60.
    BuffManager::ActiveBuff(EBuffType::Vehicle_Skate, 30.0f, 3.0f);
    EXPECT_FLOAT_EQ(Speed(), base + 3.0f) << "the skate runs the vehicle timer with the new amount";
    EXPECT_NEAR(Timer(EBuffType::Vehicle).CurDuration(), 80.0f, 0.1f);
    EXPECT_NEAR(Timer(EBuffType::Vehicle).Duration(), 80.0f, 0.1f) << "the full length grows past the old one";
    // Nothing is saved under 14, as the grant went into the vehicle's own entry.
    EXPECT_EQ(BuffManager::SaveText().find("\"14\""), std::string::npos);
    run_for(81.0);
    EXPECT_FLOAT_EQ(BuffManager::GetBuffCurrentDuration(EBuffType::Vehicle), 0.0f);
    EXPECT_FALSE(Timer(EBuffType::Vehicle).IsActive());
    EXPECT_FLOAT_EQ(Speed(), base);
}

TEST_F(BuffManagerTest, GuardChargesAddAndTheLastOneEndsIt)
{
    // This kind counts charges, which come from the amount, while the 9999 is just its time.
    // GetBuffCurrentDuration therefore returns charges here: 5, less 2 used, plus 5 granted gives
    // 8, and the seven uses below leave 1.
    rt();
    BuffManager::ActiveBuff(EBuffType::PrisonEventGuard, 9999.0f, 5.0f);
    EXPECT_FLOAT_EQ(BuffManager::GetBuffCurrentDuration(EBuffType::PrisonEventGuard), 5.0f);
    BuffManager::UseGuardCount();
    BuffManager::UseGuardCount();
    BuffManager::ActiveBuff(EBuffType::PrisonEventGuard, 9999.0f, 5.0f);
    EXPECT_FLOAT_EQ(BuffManager::GetBuffCurrentDuration(EBuffType::PrisonEventGuard), 8.0f);
    for (int i = 0; i < 7; ++i) BuffManager::UseGuardCount();
    run_for(0.2);
    EXPECT_TRUE(Timer(EBuffType::PrisonEventGuard).IsActive()) << "one charge left keeps it running";
    BuffManager::UseGuardCount();
    // The end is noticed by an update, not inside UseGuardCount, so some frames must pass.
    run_for(0.2);
    EXPECT_FALSE(Timer(EBuffType::PrisonEventGuard).IsActive());
    EXPECT_FLOAT_EQ(BuffManager::GetBuffCurrentDuration(EBuffType::PrisonEventGuard), 0.0f);
}

TEST_F(BuffManagerTest, AKindWithoutATimerWarnsOnceAndDoesNothing)
{
    rt();
    for (const EBuffType type : {EBuffType::Unknown, EBuffType::PlayerSpeedUp, EBuffType::WorkerCapacityUp,
                                 EBuffType::WorkerWorldSpeedUp, EBuffType::WorkerWorldCapacityUp,
                                 EBuffType::WorkerStageCapacityUp, EBuffType::Vehicle_bike}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Read afresh for each kind, so the difference of one belongs to the grant on the next
        // line.
        const std::size_t warnings = log().count(engine::LogType::Warning);
        BuffManager::ActiveBuff(type, 30.0f, 1.0f);
        EXPECT_EQ(log().count(engine::LogType::Warning), warnings + 1);
        EXPECT_FLOAT_EQ(BuffManager::GetBuffCurrentDuration(type), 0.0f);
    }
}

TEST_F(BuffManagerTest, TheCleanerPausesAwayFromStageOneAndResumesThere)
{
    rt();
    int ended = 0;
    BuffManager::ActiveBuff(EBuffType::PrisonCleaner, 30.0f, 1.0f, [&ended] { ++ended; });
    run_for(5.0);
    // Writing the stage doesn't touch the timers; RefreshAllBuff applies it. The 25 seconds left
    // of 30 are then kept, and the 3 seconds run below take nothing off.
    Zuzeze::Data::UserData::Stage(2);
    BuffManager::RefreshAllBuff();
    const float kept = BuffManager::GetBuffCurrentDuration(EBuffType::PrisonCleaner);
    EXPECT_NEAR(kept, 25.0f, 0.1f);
    EXPECT_FALSE(Timer(EBuffType::PrisonCleaner).IsActive());
    EXPECT_EQ(ended, 1) << "a stop is a real end";
    run_for(3.0);
    EXPECT_FLOAT_EQ(BuffManager::GetBuffCurrentDuration(EBuffType::PrisonCleaner), kept);
    Zuzeze::Data::UserData::Stage(1);
    BuffManager::RefreshAllBuff();
    EXPECT_TRUE(Timer(EBuffType::PrisonCleaner).IsActive());
    run_for(2.0);
    EXPECT_NEAR(BuffManager::GetBuffCurrentDuration(EBuffType::PrisonCleaner), kept - 2.0f, 0.1f);
}

TEST_F(BuffManagerTest, AStageRefreshTurnsPerStageBoostsOffAndKeepsWorldBoosts)
{
    rt();
    const float base = Speed();
    // Both grants have no duration and act through their amounts: 2 + 1.5 = 3.5 over the base. The
    // refresh takes the stage's 2 away and leaves the world's 1.5.
    BuffManager::ActiveBuff(EBuffType::PlayerStageSpeedUp, 0.0f, 2.0f);
    BuffManager::ActiveBuff(EBuffType::PlayerWorldSpeedUp, 0.0f, 1.5f);
    EXPECT_FLOAT_EQ(Speed(), base + 3.5f);
    BuffManager::RefreshAllBuff();
    EXPECT_FLOAT_EQ(Speed(), base + 1.5f);
    EXPECT_FALSE(Timer(EBuffType::PlayerWorldSpeedUp).IsActive()) << "permanent kinds never count down";
}

TEST_F(BuffManagerTest, TheFirstEndActionWinsAndRunsOnlyOnARealEnd)
{
    rt();
    int first = 0;
    int second = 0;
    BuffManager::ActiveBuff(EBuffType::PlayerCapacityUp, 1.0f, 3.0f, [&first] { ++first; });
    // The second grant extends the running timer to 2 seconds but leaves the first end action in
    // place. Running for 3 seconds then passes the end once.
    BuffManager::ActiveBuff(EBuffType::PlayerCapacityUp, 1.0f, 3.0f, [&second] { ++second; });
    BuffManager::RefreshAllBuff();
    EXPECT_EQ(first, 0) << "a refresh runs no end action";
    run_for(3.0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(BuffManagerTest, TheFileHoldsTheTenTimersInTheirOrderUnderTheEncodedName)
{
    rt();
    BuffManager::ActiveBuff(EBuffType::Vehicle, 31.25f, 2.5f);
    BuffManager::ActiveBuff(EBuffType::PlayerCapacityUp, 59.983334f, 3.0f);
    BuffManager::ActiveBuff(EBuffType::PlayerWorldSpeedUp, 0.0f, 1.5f);
    BuffManager::ActiveBuff(EBuffType::PrisonEventGuard, 9999.0f, 5.0f);
    // Compared before a frame runs, so the times are still exactly those granted. The order is the
    // manager's own, not numeric, and unused timers are written with zeros. For the guard "amt"
    // holds the charges and "cd" the time.
    EXPECT_EQ(BuffManager::SaveText(),
              R"({"0":{"b_t":"0", "amt":"2.5", "cd":"31.25"}, "2":{"b_t":"2", "amt":"3", "cd":"59.983334"}, )"
              R"("7":{"b_t":"7", "amt":"0", "cd":"0"}, "11":{"b_t":"11", "amt":"0", "cd":"0"}, )"
              R"("5":{"b_t":"5", "amt":"0", "cd":"0"}, "6":{"b_t":"6", "amt":"0", "cd":"0"}, )"
              R"("3":{"b_t":"3", "amt":"1.5", "cd":"0"}, "4":{"b_t":"4", "amt":"0", "cd":"0"}, )"
              R"("13":{"b_t":"13", "amt":"5", "cd":"9999"}, "16":{"b_t":"16", "amt":"0", "cd":"0"}})");
    // The test calls no save: the manager has to write the file by itself within this time.
    run_for(1.1);
    EXPECT_TRUE(savetest::file_text(kEncodedName).has_value()) << "the name is the encoded \"buff\"";
    // rfind from position 0 tests the beginning of the text. It stops short of the time left,
    // which has counted down since the grant.
    EXPECT_EQ(DecodedFile().rfind(R"({"0":{"b_t":"0", "amt":"2.5", "cd":")", 0), 0u) << DecodedFile();
}

// `text` is what the file holds before the restart; `amount`, `left` and `line` are what the timer
// and the log must show after it.
struct LoadCase {
    const char* name;
    const char* text;  // nullptr: no file
    EBuffType type;
    float amount;
    float left;
    const char* line;
};

class BuffLoadTest : public BuffManagerTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(BuffLoadTest, ARestartLoadsWhatTheFileHolds)
{
    const LoadCase& c = GetParam();
    rt();
    // Planted just before a kill, so no save of this run replaces it.
    if (c.text != nullptr) {
        Kavendro::Core::FileSaveUtil::Save(BuffManager::FILE_NAME, c.text, true, true);
    } else {
        Kavendro::Core::FileSaveUtil::Delete(BuffManager::FILE_NAME, true);
    }
    restart();
    EXPECT_FLOAT_EQ(Timer(c.type).Amount(), c.amount);
    // A loaded timer runs again from the start-up's refresh on, a few
    // seconds before the opening is closed.
    EXPECT_LE(Timer(c.type).CurDuration(), c.left);
    EXPECT_GT(Timer(c.type).CurDuration(), c.left - 10.0f) << Timer(c.type).CurDuration();
    EXPECT_TRUE(logged_fragment(c.line)) << c.line;
}

// A vehicle amount of 6 is cut to 4.5 on loading, while a capacity of 6 is kept. An entry's "b_t"
// must match the timer whose key it stands under: key 2 with type 0 is refused as a whole, so
// neither its amount of 3 nor its 20 seconds arrive.
INSTANTIATE_TEST_SUITE_P(
    Files, BuffLoadTest,
    ::testing::Values(
        LoadCase{"VehicleCut", R"({"0":{"b_t":"0", "amt":"6", "cd":"100"}})", EBuffType::Vehicle, 4.5f, 100.0f, "END"},
        LoadCase{"CapacityKept", R"({"6":{"b_t":"6", "amt":"6", "cd":"0"}})", EBuffType::PlayerStageCapacityUp, 6.0f,
                 0.0f, "END"},
        LoadCase{"UnknownType", R"({"2":{"b_t":"99", "amt":"3", "cd":"20"}})", EBuffType::PlayerCapacityUp, 0.0f,
                 0.0f, BuffInst::INVALID_DATA},
        LoadCase{"OtherKindsType", R"({"2":{"b_t":"0", "amt":"3", "cd":"20"}})", EBuffType::PlayerCapacityUp, 0.0f,
                 0.0f, BuffInst::INVALID_DATA},
        LoadCase{"Garbage", "{\"0\":", EBuffType::Vehicle, 0.0f, 0.0f, BuffManager::PARSE_FAILED},
        LoadCase{"Missing", nullptr, EBuffType::Vehicle, 0.0f, 0.0f, BuffManager::NOT_FOUND}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST_F(BuffManagerTest, AWorkerSpeedBoostRunsWithoutWorkersAndReachesEachOneThatRegisters)
{
    rt();
    // Forgets the characters registered so far, so the count of 1 below is the worker made here.
    BuffManager::BuffRelease();
    BuffManager::ActiveBuff(EBuffType::WorkerSpeedUp, 30.0f, 2.7f);
    EXPECT_TRUE(Timer(EBuffType::WorkerSpeedUp).IsActive()) << "the timer runs with nobody to reach";
    run_for(1.0);
    engine::Handle<Zuzeze::Character::CharacterBase> worker =
        engine::create_object("Worker")->add<Zuzeze::Character::CharacterBase>();
    // The type is set before registering, because AddCharacter applies the running boost at once.
    worker->_characterType = Kavendro::Statics::ECharacterType::Jailer;
    const float before = worker->MoveSpeed();
    BuffManager::AddCharacter(worker);
    // A second registration must not list the worker twice or add the bonus again.
    BuffManager::AddCharacter(worker);
    EXPECT_EQ(BuffManager::Characters().size(), 1u);
    // The 2.7 is cut to 2, not rounded to 3.
    EXPECT_FLOAT_EQ(worker->MoveSpeed(), before + 2.0f) << "a worker's speed bonus is a whole number";
    EXPECT_FLOAT_EQ(BuffManager::GetCurrentWorkerSpeed(), before + 2.0f);
    EXPECT_NEAR(BuffManager::GetBuffCurrentDuration(EBuffType::WorkerSpeedUp), 29.0f, 0.1f)
        << "the registration re-applies without adding time";
}

}  // namespace
