// Stage 1 from a fresh install, played by the scripted player alone: it buys
// the counter, checks prisoners in, leads them to the cells' beds and to the
// facilities their needs ask for, brings the due ones to the release desk,
// picks up the money they leave and pays every place the stage opens,
// cheapest first, with nothing but the joystick and taps.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/characters/PrisonerManager.h"
#include "support/game/GameTest.h"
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

}  // namespace
