// The whole of stage 1 at full capacity: every place bought (but the gate to
// the next prison), the posts' jailers and staff working, the car loop and
// prison events running. Measured: simulated minutes per wall second, one
// full save, and the start of the game on a fresh data folder.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>

#include "Content.h"
#include "Figures.h"
#include "data/save/SaveDataManager.h"
#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "game/characters/PrisonerManager.h"
#include "game/world/GameInitializer.h"
#include "game/world/WorldManager.h"
#include "game/world/building/NextStage.h"
#include "game/world/platform/BuildingPlatform.h"

namespace {

namespace fs = std::filesystem;
using WallClock = std::chrono::steady_clock;

constexpr int kFps = 60;
constexpr int kFramesPerMinute = 60 * kFps;
/// Simulated minutes the full stage plays before it is measured: long
/// enough for the cars to fill every cell.
constexpr int kWarmUpMinutes = 10;

fs::path FolderOf(const std::string& name)
{
    return fs::temp_directory_path() / ("stage-bench-" + name + "-" + std::to_string(::getpid()));
}

fs::path FreshFolder(const std::string& name)
{
    const fs::path dir = FolderOf(name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::unique_ptr<engine::Runtime> MakeRuntime(const fs::path& dir)
{
    engine::Config config;
    config.frame_dt = 1.0 / kFps;
    config.persistent_dir = dir.string();
    config.content_root = content::resource_root();
    config.scenes = content::scenes();
    config.register_content = content::register_all;
    config.capture_log = false;
    config.quiet = true;
    config.seed = 1;
    return std::make_unique<engine::Runtime>(std::move(config));
}

bool RunToStarted(engine::Runtime& rt)
{
    return rt.run_until([] { return Zuzeze::Common::GameInitializer::IsStarted(); }, 60 * kFps);
}

/// Removes a folder when the program ends.
struct RemovedAtExit {
    fs::path dir;
    ~RemovedAtExit()
    {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
};

/// The save folder of a player who has bought every place of stage 1 and
/// seen its opening; made once per run of the program, removed at its end.
const fs::path& FullStageFolder()
{
    static const fs::path dir = [] {
        const fs::path folder = FreshFolder("full");
        auto rt = MakeRuntime(folder);
        rt->boot();
        if (!RunToStarted(*rt)) std::fprintf(stderr, "stage bench: the fresh game did not start\n");
        for (const auto& [id, platform] : Zuzeze::WorldManager::Instance().PlatformHash()) {
            if (!platform) continue;
            const auto building = platform->Building();
            if (building && building->self<Zuzeze::Common::NextStage>()) continue;
            auto* record = platform->BuildingData();
            if (record == nullptr) continue;
            record->PurchaseStatus().PurchaseSuccecs();
            record->PurchaseStatus().FirstShowSuccecs();
            record->PurchaseStatus().Status(Zuzeze::Data::PurchaseStatus::STATUS::OpenedPlatform);
            record->SetLevel(1);
            record->SetIndexOfLevel(1);
        }
        Zuzeze::Data::UserData::OnBoard::IsFirstCounterOnBoard(true);
        if (!Zuzeze::Data::SaveDataManager::SaveAll()) std::fprintf(stderr, "stage bench: the planted save failed\n");
        rt->quit();
        return folder;
    }();
    static const RemovedAtExit removal{dir};
    return dir;
}

/// A copy of the full stage's folder, started and played until full.
std::unique_ptr<engine::Runtime> StartFullStage(const std::string& name)
{
    const fs::path dir = FreshFolder(name);
    fs::copy(FullStageFolder(), dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    auto rt = MakeRuntime(dir);
    rt->boot();
    if (!RunToStarted(*rt)) std::fprintf(stderr, "stage bench: the full stage did not start\n");
    for (int m = 0; m < kWarmUpMinutes; ++m) rt->run_frames(kFramesPerMinute);
    return rt;
}

void BM_StageOneFullMinute(benchmark::State& state)
{
    auto rt = StartFullStage("minute");
    double wall = 0.0;
    for (auto _ : state) {
        const auto start = WallClock::now();
        rt->run_frames(kFramesPerMinute);
        wall += std::chrono::duration<double>(WallClock::now() - start).count();
    }
    const double minutes = static_cast<double>(state.iterations());
    const double speedUp = wall > 0.0 ? minutes * 60.0 / wall : 0.0;
    state.counters["x_real_time"] = speedUp;
    state.counters["prisoners"] = Zuzeze::Prisoner::PrisonerManager::CurrentPrisonerCount();
    bench::publish({"stage1_full x real time", speedUp, "x", true, 1000.0});
    bench::publish({"stage1_full frame", wall / (minutes * kFramesPerMinute) * 1e6, "us", false, 0.0, false});
    bench::publish({"stage1_full prisoners", static_cast<double>(Zuzeze::Prisoner::PrisonerManager::CurrentPrisonerCount()),
                    "", false, 0.0, false});
    bench::publish({"stage1_full live routines", static_cast<double>(rt->routine_count()), "", false, 0.0, false});
    rt->quit();
    rt.reset();
    fs::remove_all(FolderOf("minute"));
}
BENCHMARK(BM_StageOneFullMinute)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StageOneFullSave(benchmark::State& state)
{
    auto rt = StartFullStage("save");
    double wall = 0.0;
    int failed = 0;
    for (auto _ : state) {
        // A second of play between saves, so each save writes what play
        // changed, as a pause or a quit does; files still holding the same
        // bytes are skipped by the store.
        state.PauseTiming();
        for (int frame = 0; frame < kFps; ++frame) rt->step();
        state.ResumeTiming();
        const auto start = WallClock::now();
        failed += Zuzeze::Data::SaveDataManager::SaveAll() ? 0 : 1;
        wall += std::chrono::duration<double>(WallClock::now() - start).count();
    }
    if (failed > 0) state.SkipWithError("a save failed");
    const double ms = wall * 1e3 / static_cast<double>(state.iterations());
    state.counters["save_ms"] = ms;
    bench::publish({"stage1_full SaveAll", ms, "ms", false, 2.0});
    rt->quit();
    rt.reset();
    fs::remove_all(FolderOf("save"));
}
BENCHMARK(BM_StageOneFullSave)->Unit(benchmark::kMillisecond)->Iterations(50);

/// From the runtime's making to the game scene's start, on a fresh data
/// folder, the way the executable starts (its loading screen included).
void BM_StartUpFresh(benchmark::State& state)
{
    double wall = 0.0;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path dir = FreshFolder("start" + std::to_string(n));
        state.ResumeTiming();
        const auto start = WallClock::now();
        auto rt = MakeRuntime(dir);
        rt->boot();
        const bool started = RunToStarted(*rt);
        wall += std::chrono::duration<double>(WallClock::now() - start).count();
        state.PauseTiming();
        if (!started) state.SkipWithError("the game did not start");
        rt->quit();
        rt.reset();
        fs::remove_all(dir);
        ++n;
        state.ResumeTiming();
    }
    const double ms = wall * 1e3 / static_cast<double>(state.iterations());
    bench::publish({"start-up to isStarted", ms, "ms", false, 50.0});
}
BENCHMARK(BM_StartUpFresh)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
