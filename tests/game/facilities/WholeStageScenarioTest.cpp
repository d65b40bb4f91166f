// Stage 1 from a fresh install, played by the scripted player alone: it buys
// the counter, checks prisoners in, leads them to the cells' beds and to the
// facilities their needs ask for, brings the due ones to the release desk,
// picks up the money they leave and pays every place the stage opens,
// cheapest first, with nothing but the joystick and taps.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "data/save/SaveNode.h"
#include "data/save/SaveTextReader.h"
#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "game/characters/PrisonerManager.h"
#include "game/world/WorldManager.h"
#include "game/world/camera/Tracker.h"
#include "game/world/platform/BuildingPlatform.h"
#include "game/world/purchase/PurchasePlaceBase.h"
#include "data/save/UserData.h"
#include "game/progression/WorldMapManager.h"
#include "game/progression/WorldMapPopupView.h"
#include "game/ui/DialogManager.h"
#include "game/ui/DialogView.h"
#include "support/game/GameTest.h"
#include "support/game/MapTraveller.h"
#include "support/game/ScriptedPlayer.h"

namespace {

using Zuzeze::Prisoner::PrisonerManager;

class WholeStageScenarioTest : public testsupport::GameTest {
protected:
    [[nodiscard]] static std::string Joined(const std::vector<std::string>& lines)
    {
        std::ostringstream out;
        for (const auto& line : lines) out << line << "\n";
        return out.str();
    }

    [[nodiscard]] static int Count(const std::vector<std::string>& lines, const std::string& what)
    {
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(what) != std::string::npos; }));
    }
};

// The warnings a working prison gives on the way, each by design (the game
// writes its progress notes at the warning level, and the performance
// traces have no service off the phone); any other warning, and any error,
// exception or assert line, is a fault.
const std::vector<std::string> kKnownWarnings{
    // performance traces
    "is only supported on Android.",
    "could not be started.",
    "could not be stopped.",
    "Attribute could not be added to trace",
    // start-up and saves
    "[Kavendro.GameInitializer.Co_Start] Today First Login!!",
    "[Kavendro.PrisonEventManager.Load] Complete_Reward.json",
    "[Kavendro.SaveWorldData.LoadData]",
    // progress
    "[Kavendro.WorldManager.PurchaseComplete] completedBuildingDataBase : ",
    "[Kavendro.UserLevelRewardData.Rewarding] rewarodede: ",
    "[OnBoardManager] RemoveOnboard: ",
    "[OnBoardManager] Close00: ",
    "Co_PrisonerInRoom RoomOnboard, RoomOnboard",
    "Co_FollowPrisonerOnBoard",
    "[Kavendro.FacilityManager.FacilityConditioning] not contains: Release",
    "[Kavendro.PrisonerStateIdle.SickMotion] ",
    // the mine's start names its follow zone
    "[Kavendro.MineFacility.OnStart] Mine: _followZone",
    // the boost pads coming and going
    "[RVPlatformView - OnSpawnRvPlatform] ",
    "[RVPlatformView - OnDisappearRvPlatform] ",
    "[RVPlatformPopupView] Register : ",
    "[RVPlatformPopupView] Unregister : ",
    // a jailer post whose jailer has no agent keeps it at the post
    "Jailer has no navigation agent; it stays at its post",
    // developer builds: the testers' play-time report has no address here
    "[Kavendro.App.Co_SendPlayTime] no tester database address in this build; the play time is not reported",
    "[Kavendro.DevTester.Init] no tester database address in this build; the tester is not registered",
};

[[nodiscard]] std::string UnknownWarnings(const std::vector<std::string>& warnings)
{
    std::ostringstream out;
    for (const auto& line : warnings) {
        const bool known = std::any_of(kKnownWarnings.begin(), kKnownWarnings.end(),
                                       [&](const std::string& w) { return line.find(w) != std::string::npos; });
        if (!known) out << line << "\n";
    }
    return out.str();
}

// The places in the order the shipped stage opens them, and the simulated
// seconds the player may take to the last of them: the first run took 615 s.
const std::vector<int> kPurchases{1000101, 1000301, 1000102, 1000302, 1000152, 1000500, 1000551, 1000303, 1000103};
constexpr double kBudget = 900.0;

TEST_F(WholeStageScenarioTest, TheScriptedPlayerBuildsStageOneFromAFreshInstall)
{
    rt();
    testsupport::ScriptedPlayer player(finger);
    const int last = kPurchases.back();
    const bool done = player.play_until(
        [&] { return std::find(player.bought().begin(), player.bought().end(), last) != player.bought().end(); },
        kBudget);
    const std::string trace = Joined(player.log_lines());
    ASSERT_TRUE(done) << "the stage's first " << kPurchases.size() << " places within " << kBudget << " s\n" << trace;
    EXPECT_EQ(player.bought(), kPurchases) << trace;

    // On the way the prison worked: prisoners checked in, led to beds and out.
    const auto& lines = player.log_lines();
    EXPECT_GT(Count(lines, "done check in"), 0) << trace;
    EXPECT_GT(Count(lines, "done lead to"), 0) << trace;
    EXPECT_GT(Count(lines, "done work the release desk"), 0) << trace;
    EXPECT_GT(Count(lines, "done collect"), 0) << trace;
    EXPECT_EQ(PrisonerManager::MaximumPrisonerCount(), 9) << "three cells of three beds";
    EXPECT_GT(PrisonerManager::CurrentPrisonerCount(), 0);

    EXPECT_TRUE(log().lines_of(engine::LogType::Error).empty()) << Joined(log().lines_of(engine::LogType::Error));
    EXPECT_EQ(log().count(engine::LogType::Exception), 0u);
    EXPECT_EQ(log().count(engine::LogType::Assert), 0u);
    EXPECT_EQ(UnknownWarnings(log().lines_of(engine::LogType::Warning)), "");
}

// Same content, same frames, same log: the second play starts from a fresh
// data folder again, in a new runtime.
TEST_F(WholeStageScenarioTest, TheSameFramesOnAFreshInstallGiveTheSameLog)
{
    constexpr double kPlay = 150.0;
    rt();
    std::vector<std::string> first;
    {
        testsupport::ScriptedPlayer player(finger);
        player.play_until([] { return false; }, kPlay);
        first = player.log_lines();
    }
    ASSERT_GT(first.size(), 4u) << "the player did something";

    // A kill leaves the folder as it is; emptied, the next start is a fresh install.
    for (const auto& entry : std::filesystem::directory_iterator(data_dir())) std::filesystem::remove_all(entry.path());
    restart();
    ASSERT_TRUE(game_started());
    testsupport::ScriptedPlayer again(finger);
    again.play_until([] { return false; }, kPlay);
    EXPECT_EQ(again.log_lines(), first) << "first:\n" << Joined(first) << "again:\n" << Joined(again.log_lines());
}

// What a restart must bring back: the places bought, the money, the cost
// left on places being paid, the money lying in rooms, and the prisoners.
struct StageState {
    std::vector<int> bought;
    int money = 0;
    std::map<int, int> remain;
    std::map<int, int> lying;
    int prisoners = 0;

    static StageState Now()
    {
        StageState state;
        for (const auto& [id, platform] : Zuzeze::WorldManager::Instance().PlatformHash()) {
            if (!platform) continue;
            if (platform->IsPurchase()) state.bought.push_back(id);
            if (platform->GetBuildingDataMoney() != 0) state.lying[id] = platform->GetBuildingDataMoney();
            const auto* place = platform->PurchasePlace();
            if (!platform->IsPurchase() && place != nullptr && place->game_object().active_in_hierarchy()) {
                state.remain[id] = place->PurchaseCost();
            }
        }
        std::sort(state.bought.begin(), state.bought.end());
        state.money = Zuzeze::Data::UserStageData::Money();
        state.prisoners = PrisonerManager::CurrentPrisonerCount();
        return state;
    }
};

[[nodiscard]] bool Bought(int id)
{
    const auto& platforms = Zuzeze::WorldManager::Instance().PlatformHash();
    const auto it = platforms.find(id);
    return it != platforms.end() && it->second && it->second->IsPurchase();
}

// Some of the place's cost is paid, and it is not bought yet.
[[nodiscard]] std::function<bool()> PayingInto(int id)
{
    return [id, first = std::optional<int>()]() mutable {
        const auto& platforms = Zuzeze::WorldManager::Instance().PlatformHash();
        const auto it = platforms.find(id);
        if (it == platforms.end() || !it->second || it->second->IsPurchase() || it->second->PurchasePlace() == nullptr ||
            !it->second->PurchasePlace()->game_object().active_in_hierarchy()) {
            return false;
        }
        const int remain = it->second->PurchasePlace()->PurchaseCost();
        if (remain <= 0) return false;
        if (!first) first = remain;
        return remain < *first;
    };
}

// The same stage, interrupted on the way: graceful restarts after the counter,
// after the first cell and in the middle of paying for a facility; kills after
// the release desk, in the middle of paying for the second cell and after the
// canteen's place. Each start resumes from what was saved; a kill may lose
// only what changed since the last save, so the money comes back as the stage
// record on disk held it at the kill. The player carries on and buys the same
// places in the same order as the uninterrupted run.
TEST_F(WholeStageScenarioTest, TheStageResumesFromItsSavesAfterEveryRestartAndIsFinished)
{
    enum class Stop { Graceful, Kill, Finish };
    struct Leg {
        const char* name;
        std::function<bool()> until;
        Stop stop;
    };
    const std::vector<Leg> legs{
        {"the counter bought", [] { return Bought(1000101); }, Stop::Graceful},
        {"the first cell bought", [] { return Bought(1000301); }, Stop::Graceful},
        {"the release desk bought", [] { return Bought(1000102); }, Stop::Kill},
        {"paying for the second cell", PayingInto(1000302), Stop::Kill},
        {"paying for the facility", PayingInto(1000500), Stop::Graceful},
        {"the canteen's place bought", [] { return Bought(1000551); }, Stop::Kill},
        {"the last place bought", [] { return Bought(1000103); }, Stop::Finish},
    };

    rt();
    std::vector<int> order;
    double left = kBudget;
    for (const Leg& leg : legs) {
        SCOPED_TRACE(leg.name);
        testsupport::ScriptedPlayer player(finger);
        const int from = engine::time::frame_count();
        const bool reached = player.play_until(leg.until, left);
        left -= (engine::time::frame_count() - from) / 60.0;
        for (const int id : player.bought()) {
            if (std::find(order.begin(), order.end(), id) == order.end()) order.push_back(id);
        }
        const std::string trace = Joined(player.log_lines());
        ASSERT_TRUE(reached) << "within the budget left\n" << trace;
        EXPECT_TRUE(log().lines_of(engine::LogType::Error).empty()) << Joined(log().lines_of(engine::LogType::Error));
        EXPECT_EQ(log().count(engine::LogType::Exception), 0u);
        EXPECT_EQ(log().count(engine::LogType::Assert), 0u);
        EXPECT_EQ(UnknownWarnings(log().lines_of(engine::LogType::Warning)), "");
        if (leg.stop == Stop::Finish) break;

        const StageState before = StageState::Now();
        StageState expected = before;
        if (leg.stop == Stop::Graceful) {
            graceful_restart();
        } else {
            const std::optional<std::string> record = saved_text("UserStageData_1");
            ASSERT_TRUE(record.has_value());
            const std::optional<engine::compat::Json> tree = Zuzeze::Data::SaveTextReader::Tree(*record);
            ASSERT_TRUE(tree.has_value() && tree->contains("money")) << *record;
            expected.money = Zuzeze::Data::SaveNode::Int(&*tree, "money");
            restart();
        }
        ASSERT_TRUE(game_started());
        const StageState after = StageState::Now();
        EXPECT_EQ(after.bought, expected.bought) << "every bought place stays bought";
        EXPECT_EQ(after.money, expected.money);
        if (leg.stop == Stop::Graceful) {
            // A place for sale behind a reached level lock opens once the
            // camera has shown it again.
            (void)engine::runtime().run_until([] { return !Zuzeze::Common::Tracker::IsTacking(); }, 10 * 60);
            EXPECT_EQ(StageState::Now().remain, expected.remain) << "what is paid into open places is kept";
            EXPECT_EQ(after.lying, expected.lying) << "the money in the rooms is kept";
            EXPECT_EQ(after.prisoners, expected.prisoners);
        } else {
            for (const auto& [id, remain] : after.remain) {
                const auto was = before.remain.find(id);
                if (was != before.remain.end()) {
                    EXPECT_GE(remain, was->second) << "a kill pays nothing: place " << id;
                }
            }
        }
    }
    EXPECT_EQ(order, kPurchases) << "the same places in the same order";
}

// The end of stage 1: every place but the gate bought (a planted save at the
// gate's level, with its price on the balance), the player pays the gate by
// walking onto it, stands in it until the world map opens, picks stage 2 and
// buys its first places there; back on stage 1 through the HUD's map,
// everything bought stays bought, and stage 2 keeps what was bought there.
class StageGateScenarioTest : public WholeStageScenarioTest {
protected:
    StageGateScenarioTest() { user_level = 7; }

    static constexpr int kGate = 1000105;
    static constexpr int kGatePrice = 1550;
    static constexpr int kStageTwoFirst = 2;

    [[nodiscard]] static std::vector<int> BoughtNow()
    {
        std::vector<int> out;
        for (const auto& [id, platform] : Zuzeze::WorldManager::Instance().PlatformHash()) {
            if (platform && platform->IsPurchase()) out.push_back(id);
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    void WaitForStage(int stage)
    {
        ASSERT_TRUE(rt().run_until(
            [stage] { return Zuzeze::Data::UserData::Stage() == stage && Zuzeze::WorldManager::Instance().IsBaked(); },
            60 * 10))
            << "stage " << stage << " came up";
        close_welcome_dialog();
    }
};

TEST_F(StageGateScenarioTest, ThePlayerWalksThroughTheGateToStageTwoAndComesBackToAFinishedStageOne)
{
    plant_full_stage(kGatePrice);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Zuzeze::Data::UserData::UnLockStageLevel(), 1);
    const std::vector<int> stageOne = [] {
        std::vector<int> all;
        for (const auto& [id, platform] : Zuzeze::WorldManager::Instance().PlatformHash()) {
            if (platform) all.push_back(id);
        }
        std::sort(all.begin(), all.end());
        return all;
    }();
    ASSERT_EQ(stageOne.size(), 27u) << "the stage's places, the second canteen and the gate among them";
    ASSERT_FALSE(Bought(kGate));

    // The gate: the only place left, paid by standing on it.
    {
        testsupport::ScriptedPlayer player(finger);
        player.pay_gate(true);
        const bool paid = player.play_until([] { return Bought(kGate); }, 120.0);
        ASSERT_TRUE(paid) << Joined(player.log_lines());
        EXPECT_EQ(player.bought().back(), kGate) << "the gate is the last place bought";
    }
    EXPECT_EQ(BoughtNow(), stageOne) << "stage 1 is finished";
    EXPECT_EQ(Zuzeze::Data::UserData::UnLockStageLevel(), 2) << "the gate opens stage 2";

    // The warden stands in the built gate until its gauge opens the map.
    const auto mapOpen = [] {
        const auto map = Zuzeze::WorldMap::WorldMapManager::WorldView();
        return map && map->IsOpen();
    };
    const auto storyShown = [] {
        const auto dialog = Zuzeze::UI::DialogManager::View();
        return dialog && dialog->BTN_Close && dialog->BTN_Close->active_in_hierarchy();
    };
    ASSERT_TRUE(rt().run_until(mapOpen, 60 * 5)) << "the gate opens the world map";
    // Its first opening tells the map's story first, a page per tap.
    for (int page = 0; page < 8 && rt().run_until(storyShown, 60 * 2); ++page) {
        tap(Zuzeze::UI::DialogManager::View()->BTN_Close);
        run_for(0.5);
    }
    ASSERT_TRUE(mapOpen() && !storyShown()) << "the map after its story";
    testsupport::ChooseStageOnOpenMap(finger, 2);
    ASSERT_FALSE(HasFatalFailure());
    WaitForStage(2);
    ASSERT_FALSE(HasFatalFailure());

    // Stage 2 from its start: the player buys its first places.
    std::vector<int> stageTwo;
    {
        testsupport::ScriptedPlayer player(finger);
        const bool first = player.play_until(
            [&] { return static_cast<int>(player.bought().size()) >= kStageTwoFirst; }, 300.0);
        ASSERT_TRUE(first) << Joined(player.log_lines());
        stageTwo = BoughtNow();
    }
    ASSERT_GE(static_cast<int>(stageTwo.size()), kStageTwoFirst);
    for (const int id : stageTwo) EXPECT_EQ(id / 1000000, 2) << "a stage 2 place: " << id;

    // Back to stage 1 through the HUD's map: nothing of it lost.
    testsupport::ChooseStageOnMap(rt(), finger, 1);
    ASSERT_FALSE(HasFatalFailure());
    WaitForStage(1);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(BoughtNow(), stageOne);
    EXPECT_EQ(Zuzeze::Data::UserData::UnLockStageLevel(), 2);

    // And stage 2 keeps its places, also across a restart.
    graceful_restart();
    ASSERT_TRUE(game_started());
    EXPECT_EQ(Zuzeze::Data::UserData::Stage(), 1);
    EXPECT_EQ(BoughtNow(), stageOne);
    testsupport::ChooseStageOnMap(rt(), finger, 2);
    ASSERT_FALSE(HasFatalFailure());
    WaitForStage(2);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<int> stageTwoAgain = BoughtNow();
    for (const int id : stageTwo) {
        EXPECT_NE(std::find(stageTwoAgain.begin(), stageTwoAgain.end(), id), stageTwoAgain.end()) << "still bought: " << id;
    }

    EXPECT_TRUE(log().lines_of(engine::LogType::Error).empty()) << Joined(log().lines_of(engine::LogType::Error));
    EXPECT_EQ(log().count(engine::LogType::Exception), 0u);
    EXPECT_EQ(log().count(engine::LogType::Assert), 0u);
    EXPECT_EQ(UnknownWarnings(log().lines_of(engine::LogType::Warning)), "");
}

}  // namespace
