// Stage 1 at full capacity with the prison made larger: a content fixture
// (a copy of the shipped content root) adds cells built like the stage's own
// last cell, the same building, beds and sheet rows under new ids, on a
// ground widened to hold them, so capacity grows in steps to ten times the
// shipped one under unchanged rules. Every place is bought (a planted save),
// every bed is taken in the save, and the cost of a frame is measured against the
// prisoners in the prison. The cost must grow no faster than the prisoners:
// the cost per prisoner at each step at most 1.1 times the shipped stage's,
// and between two steps the growth exponent (log cost ratio over log
// prisoner ratio: 1 is linear, 2 quadratic) at most 1.1.

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "Content.h"
#include "Figures.h"
#include "data/save/SaveDataManager.h"
#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "game/characters/PrisonerManager.h"
#include "game/world/GameInitializer.h"
#include "game/world/WorldManager.h"
#include "game/world/building/NextStage.h"
#include "game/characters/EPrisonerCondition.h"
#include "game/world/platform/BuildingPlatform.h"
#include "game/world/platform/PlatformKinds.h"

namespace {

namespace fs = std::filesystem;
using WallClock = std::chrono::steady_clock;

/// This thread's processor time in seconds: the frames run on one thread,
/// and on a machine busy with other work its time is what the frames cost,
/// where the wall time also holds the waits for a core.
double ThreadSeconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
using json = nlohmann::json;
using Zuzeze::Prisoner::PrisonerManager;

constexpr int kFps = 60;
constexpr int kFramesPerMinute = 60 * kFps;
/// The shipped stage's cells; each step adds (scale - 1) times as many.
constexpr int kShippedCells = 6;
constexpr int kBedsPerCell = 3;
/// The capacities measured, in shipped capacities.
constexpr int kScales[] = {1, 2, 5, 10};
/// The cell the added ones copy: its layout entry and its sheet rows.
constexpr const char* kModelCell = "Platforms/Cell_6";
constexpr const char* kModelCellId = "1000306";
/// First id of the added cells, above every id the stage's sheets use.
constexpr int kFirstAddedId = 1009001;

fs::path FolderOf(const std::string& name)
{
    return fs::temp_directory_path() / ("scaling-bench-" + name + "-" + std::to_string(::getpid()));
}

fs::path FreshFolder(const std::string& name)
{
    const fs::path dir = FolderOf(name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

json ReadJson(const fs::path& file)
{
    std::ifstream in(file);
    return json::parse(in);
}

void WriteJson(const fs::path& file, const json& j)
{
    std::ofstream out(file, std::ios::trunc);
    out << j.dump(1);
}

/// A content root whose stage 1 holds `scale` times the shipped cells. The
/// added cells stand in rows of ten beyond the far side of the stage, on a
/// ground lengthened to reach them.
fs::path ScaledContent(int scale)
{
    const fs::path root = FreshFolder("content-x" + std::to_string(scale));
    fs::copy(content::resource_root(), root, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const int added = (scale - 1) * kShippedCells;
    if (added == 0) return root;

    const fs::path layoutFile = root / "layouts" / "Stage_1.json";
    json layout = ReadJson(layoutFile);
    json model;
    for (const json& o : layout["objects"]) {
        if (o.value("name", "") == kModelCell) model = o;
    }
    float farZ = 0.0f;
    for (json& o : layout["objects"]) {
        if (o.value("kind", "") == "surface") {
            // Centred where it was, long enough for the added rows on both sides.
            const int rows = (added + 9) / 10;
            farZ = o["size"][2].get<float>() * 0.5f;
            o["size"][2] = (farZ + 12.0f * static_cast<float>(rows) + 8.0f) * 2.0f;
        }
    }
    auto& objects = layout["objects"];
    for (int n = 0; n < added; ++n) {
        json cell = model;
        cell["name"] = "Platforms/Cell_Added_" + std::to_string(n + 1);
        cell["id"] = kFirstAddedId + n;
        const int row = n / 10;
        const int col = n % 10;
        cell["pos"] = {-40.0f + 9.0f * static_cast<float>(col), 0.0f, farZ + 6.0f + 12.0f * static_cast<float>(row)};
        objects.push_back(cell);
    }
    WriteJson(layoutFile, layout);

    // The same rows as the model cell's, under each added id.
    const fs::path upgradeFile = root / "text" / "statics" / "UpgradeData_1.json";
    json rows = ReadJson(upgradeFile);
    json copies = json::array();
    for (const json& r : rows) {
        if (r.value("object_id", "") == kModelCellId) copies.push_back(r);
    }
    int rowId = 90001;
    for (int n = 0; n < added; ++n) {
        for (json r : copies) {
            r["id"] = std::to_string(rowId++);
            r["object_id"] = std::to_string(kFirstAddedId + n);
            rows.push_back(r);
        }
    }
    WriteJson(upgradeFile, rows);
    return root;
}

std::unique_ptr<engine::Runtime> MakeRuntime(const fs::path& dir, const fs::path& contentRoot)
{
    engine::Config config;
    config.frame_dt = 1.0 / kFps;
    config.persistent_dir = dir.string();
    config.content_root = contentRoot.string();
    config.scenes = content::scenes();
    config.register_content = content::register_all;
    config.capture_log = true;
    config.quiet = true;
    config.seed = 1;
    return std::make_unique<engine::Runtime>(std::move(config));
}

bool RunToStarted(engine::Runtime& rt)
{
    return rt.run_until([] { return Zuzeze::Common::GameInitializer::IsStarted(); }, 60 * kFps);
}

/// Every bed of the cells taken in the saved stage, as a prison left full
/// would be saved: the car loop alone settles far below a large prison's
/// capacity (it brings prisoners at its own pace, releases take them away).
void PlantPrisoners(const fs::path& dir, const std::vector<int>& cells)
{
    const fs::path file = dir / "WorldInnerData_1";
    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string inner = buffer.str();
    in.close();
    int planted = 0;
    for (const int id : cells) {
        const std::string key = "\"" + std::to_string(id) + "\":{\"currency_amount\":\"0\", \"dic_prisoners\":{}";
        const std::size_t at = inner.find(key);
        if (at == std::string::npos) continue;
        inner.replace(at, key.size(),
                      "\"" + std::to_string(id) + "\":{\"currency_amount\":\"0\", \"dic_prisoners\":{\"" +
                          std::to_string(static_cast<int>(Zuzeze::Prisoner::EPrisonerCondition::Room)) + "\":\"" +
                          std::to_string(kBedsPerCell) + "\"}");
        ++planted;
    }
    if (planted != static_cast<int>(cells.size())) {
        std::fprintf(stderr, "scaling bench: prisoners planted in %d of %zu cells\n", planted, cells.size());
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << inner;
}

/// Every place of the stage bought but the gate, as StageBench plants it,
/// and every bed taken.
void PlantFullSave(const fs::path& dir, const fs::path& contentRoot)
{
    auto rt = MakeRuntime(dir, contentRoot);
    rt->boot();
    if (!RunToStarted(*rt)) std::fprintf(stderr, "scaling bench: the fresh game did not start\n");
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
    if (!Zuzeze::Data::SaveDataManager::SaveAll()) std::fprintf(stderr, "scaling bench: the planted save failed\n");
    std::vector<int> cells;
    for (const auto& [id, platform] : Zuzeze::WorldManager::Instance().PlatformHash()) {
        if (dynamic_cast<Zuzeze::Building::RoomPlatform*>(platform.get()) != nullptr) cells.push_back(id);
    }
    rt->quit();
    rt.reset();
    PlantPrisoners(dir, cells);
}

/// Moves the error and exception lines captured so far into `errors`, so the
/// capture stays small over long plays.
void KeepErrors(engine::Runtime& rt, std::vector<std::string>& errors)
{
    for (const auto& line : rt.log().lines()) {
        if (line.type == engine::LogType::Error || line.type == engine::LogType::Exception) {
            errors.push_back("[frame " + std::to_string(line.frame) + "] " + line.text);
        }
    }
    rt.log().clear_capture();
}

struct Step {
    double frameUs = 0.0;
    double prisoners = 0.0;
};

std::map<int, Step>& Steps()
{
    static std::map<int, Step> steps;
    return steps;
}

/// The figures that compare the steps measured so far with the shipped one
/// and with each other.
void PublishComparisons()
{
    const auto& steps = Steps();
    const auto base = steps.find(1);
    if (base == steps.end() || base->second.prisoners <= 0.0) return;
    const double basePerPrisoner = base->second.frameUs / base->second.prisoners;
    // Between neighbouring steps of the list only, once both are measured.
    for (std::size_t k = 0; k < std::size(kScales); ++k) {
        const int scale = kScales[k];
        const auto step = steps.find(scale);
        if (step == steps.end()) continue;
        if (scale != 1 && step->second.prisoners > 0.0) {
            bench::publish({"scale x" + std::to_string(scale) + " cost/prisoner vs x1",
                            step->second.frameUs / step->second.prisoners / basePerPrisoner, "x", false, 1.1});
        }
        if (k == 0) continue;
        const auto previous = steps.find(kScales[k - 1]);
        if (previous == steps.end() || step->second.prisoners <= previous->second.prisoners ||
            previous->second.frameUs <= 0.0) {
            continue;
        }
        const double exponent = std::log(step->second.frameUs / previous->second.frameUs) /
                                std::log(step->second.prisoners / previous->second.prisoners);
        bench::publish({"scale x" + std::to_string(kScales[k - 1]) + "->x" + std::to_string(scale) + " growth exponent",
                        exponent, "", false, 1.1});
    }
    const auto top = steps.find(10);
    if (top != steps.end()) {
        bench::publish({"scale x10/x1 prisoners", top->second.prisoners / base->second.prisoners, "x", false, 0.0, false});
        bench::publish({"scale x10/x1 frame cost", top->second.frameUs / base->second.frameUs, "x", false, 11.0});
    }
}

void BM_StageOneScaled(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    const std::string name = "x" + std::to_string(scale);
    const fs::path contentRoot = ScaledContent(scale);
    const fs::path dir = FreshFolder("save-" + name);
    PlantFullSave(dir, contentRoot);

    auto rt = MakeRuntime(dir, contentRoot);
    rt->boot();
    if (!RunToStarted(*rt)) {
        state.SkipWithError("the scaled stage did not start");
        return;
    }
    std::vector<std::string> errors;
    // A minute for the posts and the stage's routines to settle in.
    rt->run_frames(kFramesPerMinute);
    KeepErrors(*rt, errors);

    double wall = 0.0;
    double cpu = 0.0;
    double prisoners = 0.0;
    for (auto _ : state) {
        const auto start = WallClock::now();
        const double cpuStart = ThreadSeconds();
        rt->run_frames(kFramesPerMinute);
        cpu += ThreadSeconds() - cpuStart;
        wall += std::chrono::duration<double>(WallClock::now() - start).count();
        prisoners += PrisonerManager::CurrentPrisonerCount();
    }
    const double minutes = static_cast<double>(state.iterations());
    KeepErrors(*rt, errors);
    for (const auto& line : errors) std::fprintf(stderr, "scaling bench %s: %s\n", name.c_str(), line.c_str());
    const double frames = minutes * kFramesPerMinute;
    Step step{cpu / frames * 1e6, prisoners / minutes};
    Steps()[scale] = step;
    state.counters["frame_us"] = step.frameUs;
    state.counters["prisoners"] = step.prisoners;
    state.counters["capacity"] = PrisonerManager::MaximumPrisonerCount();
    bench::publish({"scale " + name + " capacity", static_cast<double>(PrisonerManager::MaximumPrisonerCount()), "", false,
                    0.0, false});
    bench::publish({"scale " + name + " prisoners", step.prisoners, "", false, 0.0, false});
    bench::publish({"scale " + name + " frame (thread time)", step.frameUs, "us", false, 0.0, false});
    bench::publish({"scale " + name + " frame (wall time)", wall / frames * 1e6, "us", false, 0.0, false});
    bench::publish({"scale " + name + " error lines", static_cast<double>(errors.size()), "", false, 0.0});
    PublishComparisons();
    rt->quit();
    rt.reset();
    fs::remove_all(dir);
    fs::remove_all(contentRoot);
}
BENCHMARK(BM_StageOneScaled)
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (const int scale : kScales) b->Arg(scale);
    })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
