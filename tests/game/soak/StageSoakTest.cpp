// A long play on a full stage 1: every place bought but the gate (a planted
// save), the scripted player working the prison with the joystick and taps,
// and on every switch interval a trip to stage 2 and back through the world
// map. Every simulated minute the test reads what could leak: the objects in
// the scenes, their components, the running routines, the pool's idle and
// spawned objects of each kind, the prisoners and the process's memory. The
// first part of the play (the reference window) states each reading's bound;
// the rest must stay within it, and no error or exception line may appear.
//
// The normal run plays 10 simulated minutes (a switch at 5 and 10, the
// bound taken from the first 5). A long soak sets the minutes:
//
//     PRISON_SOAK_MINUTES=480 game_soak_tests --gtest_filter='StageSoak*'
//
// (switches every 60 minutes, bounds from the first hour; each minute's
// readings are printed with PRISON_SOAK_PRINT=1).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "framework/pool/EPool.h"
#include "framework/pool/PoolManager.h"
#include "game/characters/PrisonerManager.h"
#include "game/world/WorldManager.h"
#include "support/game/GameTest.h"
#include "support/game/MapTraveller.h"
#include "support/game/ScriptedPlayer.h"

namespace {

using Zuzeze::Pool::EPool;
using Zuzeze::Pool::PoolManager;
using Zuzeze::Prisoner::PrisonerManager;

constexpr int kFramesPerMinute = 60 * 60;

int EnvInt(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    const int value = std::atoi(text);
    return value > 0 ? value : fallback;
}

/// Resident memory of this process in KiB; 0 where it cannot be read.
long ResidentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

/// One minute's readings by name, in a fixed order.
using Sample = std::map<std::string, long>;

void CountTree(const engine::GameObject& go, long& objects, long& components)
{
    ++objects;
    components += static_cast<long>(go.components().size());
    for (const engine::GameObject* child : go.children()) CountTree(*child, objects, components);
}

/// How many objects of each name stand in the scenes: what a growth in the
/// object count is made of.
using Census = std::map<std::string, long>;

void CensusOf(const engine::GameObject& go, Census& out)
{
    ++out[go.name()];
    for (const engine::GameObject* child : go.children()) CensusOf(*child, out);
}

Census Take(engine::Runtime& rt)
{
    Census census;
    for (const engine::GameObject* root : rt.root_objects()) CensusOf(*root, census);
    return census;
}

/// The names there are more of in `later` than in `earlier`, with both counts.
std::string Grown(const Census& earlier, const Census& later)
{
    std::ostringstream out;
    for (const auto& [name, n] : later) {
        const auto was = earlier.find(name);
        const long before = was == earlier.end() ? 0 : was->second;
        if (n > before) out << "  " << name << ": " << before << " -> " << n << "\n";
    }
    return out.str();
}

Sample Read(engine::Runtime& rt)
{
    Sample s;
    long objects = 0;
    long components = 0;
    for (const engine::GameObject* root : rt.root_objects()) CountTree(*root, objects, components);
    s["objects"] = objects;
    s["components"] = components;
    s["routines"] = static_cast<long>(rt.routine_count());
    s["prisoners"] = PrisonerManager::CurrentPrisonerCount();
    for (int k = 0; k < Zuzeze::Pool::kEPoolCount; ++k) {
        const auto kind = static_cast<EPool>(k);
        const std::string name(Zuzeze::Pool::EPoolName(kind));
        const auto idle = static_cast<long>(PoolManager::IdleCount(kind));
        const auto out = static_cast<long>(PoolManager::SpawnedCount(kind));
        // What the pool has made, idle and out: it only grows when a kind
        // runs dry, so this is the reading that shows a leak. How many are
        // out at a moment is the prison's business (bills not yet picked
        // up, prisoners in a car), read beside it.
        s["pool " + name + " made"] = idle + out;
        s["pool " + name + " out"] = out;
    }
    s["memory KiB"] = ResidentKiB();
    return s;
}

/// A reading's bound from its largest value in the reference window: a
/// tenth more and a few, for the ebb and flow of a working prison. A pool's
/// size is the most it ever had out at once, a high-water mark that a rare
/// peak (bills piling up while the warden is away) raises by a few and a
/// leak raises without end: half more and a few. Memory: a quarter more and
/// 32 MiB, for the allocator's own growth.
/// Readings printed but given no bound of their own.
bool Unbounded(const std::string& name) { return name.size() > 4 && name.compare(name.size() - 4, 4, " out") == 0; }

long Bound(const std::string& name, long largest)
{
    if (name == "memory KiB") return largest + largest / 4 + 32 * 1024;
    if (name.rfind("pool ", 0) == 0) return largest + largest / 2 + 4;
    return largest + largest / 10 + 4;
}

class StageSoakTest : public testsupport::GameTest {
protected:
    StageSoakTest()
    {
        unlocked_stage = 2;
        // The HUD's world-map button from the first level on.
        set_remote_default("WM_ICON_LV", "0");
    }

    /// Plays until the frame `until` with a player new to this stretch (its
    /// goal log is per stretch, so a long soak keeps no growing log).
    void PlayTo(int until)
    {
        const int left = until - engine::time::frame_count();
        if (left <= 0) return;
        testsupport::ScriptedPlayer player(finger);
        player.play_until([until] { return engine::time::frame_count() >= until; }, left / 60.0);
        if (engine::time::frame_count() < until) run_frames(until - engine::time::frame_count());
    }

    /// Through the world map to `stage`, until it is built.
    void TravelTo(int stage)
    {
        testsupport::ChooseStageOnMap(rt(), finger, stage);
        ASSERT_TRUE(rt().run_until(
            [stage] { return Zuzeze::Data::UserData::Stage() == stage && Zuzeze::WorldManager::Instance().IsBaked(); },
            60 * 10))
            << "stage " << stage << " came up";
    }

    /// The error and exception lines captured so far join `errors`; the
    /// capture starts again, so a long soak does not hold its whole log.
    void KeepErrors()
    {
        for (const engine::LogLine& line : log().lines()) {
            if (line.type == engine::LogType::Error || line.type == engine::LogType::Exception ||
                line.type == engine::LogType::Assert) {
                errors.push_back("[frame " + std::to_string(line.frame) + "] " + line.text);
            }
        }
        log().clear_capture();
    }

    std::vector<std::string> errors;
};

/// Error lines the game gives by design in a working prison: an intake
/// jailer whose follower turned needy on the way has no delivery for it, and
/// a mine jailer whose walk touched a prisoner due for release has no
/// release state of its own; both go back to searching (the jailer's own
/// tests and the prisoner road's scenario hold these fallbacks).
const std::vector<std::string> kExpectedErrors{
    "딕셔너리에 Support 등록이 안되어있습니다.",
    "딕셔너리에 Release 등록이 안되어있습니다.",
};

[[nodiscard]] bool Expected(const std::string& line)
{
    return std::any_of(kExpectedErrors.begin(), kExpectedErrors.end(),
                       [&](const std::string& e) { return line.find(e) != std::string::npos; });
}

TEST_F(StageSoakTest, AFullStagePlayedForLongStaysWithinItsFirstBounds)
{
    const int minutes = EnvInt("PRISON_SOAK_MINUTES", 10);
    const int switchEvery = EnvInt("PRISON_SOAK_SWITCH_MINUTES", minutes >= 120 ? 60 : std::max(1, minutes / 2));
    const int reference = std::min(60, std::max(1, minutes / 2));
    const bool print = std::getenv("PRISON_SOAK_PRINT") != nullptr;

    plant_full_stage();
    if (HasFatalFailure()) return;
    // The posts fill the cells before the readings start.
    PlayTo(engine::time::frame_count() + 3 * kFramesPerMinute);
    KeepErrors();
    ASSERT_GE(PrisonerManager::MaximumPrisonerCount(), 18) << "six cells of three beds";

    std::vector<Sample> samples;
    Census firstCensus;
    const int start = engine::time::frame_count();
    for (int m = 1; m <= minutes; ++m) {
        SCOPED_TRACE("simulated minute " + std::to_string(m));
        PlayTo(start + m * kFramesPerMinute - (m % switchEvery == 0 ? 40 * 60 : 0));
        if (m % switchEvery == 0) {
            TravelTo(2);
            if (HasFatalFailure()) return;
            PlayTo(engine::time::frame_count() + 15 * 60);
            TravelTo(1);
            if (HasFatalFailure()) return;
            PlayTo(start + m * kFramesPerMinute);
        }
        KeepErrors();
        samples.push_back(Read(rt()));
        if (m == reference) firstCensus = Take(rt());
        if (print) {
            std::ostringstream line;
            line << "soak minute " << m;
            for (const auto& [name, value] : samples.back()) line << " | " << name << " " << value;
            std::printf("%s\n", line.str().c_str());
        }
    }
    ASSERT_EQ(static_cast<int>(samples.size()), minutes);

    // Bounds from the reference window; every later minute within them.
    std::map<std::string, long> largest;
    for (int i = 0; i < reference; ++i) {
        for (const auto& [name, value] : samples[i]) largest[name] = std::max(largest[name], value);
    }
    std::ostringstream report;
    for (const auto& [name, top] : largest) {
        if (Unbounded(name)) continue;
        const long bound = Bound(name, top);
        long later = 0;
        int worst = 0;
        for (int i = reference; i < minutes; ++i) {
            if (samples[i].at(name) > later) {
                later = samples[i].at(name);
                worst = i + 1;
            }
        }
        report << name << ": first " << reference << " min at most " << top << ", bound " << bound << ", later at most "
               << later << "\n";
        EXPECT_LE(later, bound) << name << " grew after the reference window, at simulated minute " << worst
                                << (name == "objects" || name == "components"
                                        ? "; objects more numerous at the end than at the window's end:\n" +
                                              Grown(firstCensus, Take(rt()))
                                        : std::string());
    }
    std::printf("%s", report.str().c_str());
    if (print) std::printf("objects more numerous at the end than at the window's end:\n%s", Grown(firstCensus, Take(rt())).c_str());
    EXPECT_GT(largest["prisoners"], 0) << "the prison worked";
    std::ostringstream lines;
    int unexpected = 0;
    for (const auto& e : errors) {
        if (Expected(e)) continue;
        lines << e << "\n";
        ++unexpected;
    }
    EXPECT_EQ(unexpected, 0) << "error lines:\n" << lines.str();
}

}  // namespace
