// Per-item cost of the framework's busiest paths: a frame with 10,000 running
// tweens, and 10,000 take/return cycles through the game pool and a generic pool.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "framework/pool/IPool.h"
#include "framework/pool/PoolBase.h"
#include "framework/pool/PoolData.h"
#include "framework/pool/PoolManager.h"
#include "framework/tween/TweenUtil.h"
#include "framework/tween/UpdateService.h"

namespace {

// Sets both the work in each timed iteration and the divisor in report_per_item, so the two must
// keep sharing it.
constexpr int kItems = 10000;

class BenchPooled : public engine::Behaviour, public Zuzeze::Pool::IPool {
public:
    engine::Handle<engine::GameObject> PoolObject() override { return game_object_handle(); }
    void ReturnPool() override {}
};

// "per_item" reads as the seconds one tween or one cycle costs.
void report_per_item(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * kItems);
    // An inverted rate: elapsed time divided by iterations times kItems. An iteration of 5 ms
    // reads 5 ms / 10,000 = 500 ns.
    state.counters["per_item"] =
        benchmark::Counter(kItems, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Returns the runtime already booted, with one folder per name as both persistent folder and
// content root. Callers declare it first, so it is destroyed after their other locals.
std::unique_ptr<engine::Runtime> make_runtime(const std::string& name)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("framework-bench-" + name);
    std::filesystem::create_directories(dir);
    engine::Config config;
    config.persistent_dir = dir.string();
    config.content_root = dir.string();
    config.quiet = true;
    config.capture_log = false;
    auto rt = std::make_unique<engine::Runtime>(std::move(config));
    rt->boot();
    return rt;
}

void BM_TweenFrame(benchmark::State& state)
{
    auto rt = make_runtime("tween");
    std::vector<engine::Handle<engine::GameObject>> targets;
    targets.reserve(kItems);
    for (int i = 0; i < kItems; ++i) {
        targets.push_back(engine::create_object("Tweened"));
        Kavendro::Util::TweenUtil::LoopPosition(targets.back(), engine::Vector3{1.0f, 2.0f, 3.0f}, true, 2.0);
    }
    // One untimed frame, so that first-step work for the new objects and tweens stays out of the
    // measurement.
    rt->step();
    for (auto _ : state) {
        rt->step();
    }
    benchmark::DoNotOptimize(targets.front()->transform().position());
    // The whole frame is divided by kItems, so per_item includes the frame loop's own cost besides
    // the tweens'.
    report_per_item(state);
}
BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMillisecond);

void BM_PoolManagerCycles(benchmark::State& state)
{
    auto rt = make_runtime("pool");
    // The content root is a bare bench folder, so the template and pool data are supplied in code,
    // both before Initialize runs.
    rt->resources().register_template("Bench/Coin", [](engine::GameObject& root) { root.add<BenchPooled>(); });
    const auto prefab = rt->resources().load_template("Bench/Coin");
    rt->resources().override_asset<Zuzeze::Pool::Data::PoolData>(
        Zuzeze::Pool::PoolManager::DataPath,
        std::make_shared<Zuzeze::Pool::Data::PoolData>(
            std::vector<Zuzeze::Pool::Data::Model>{{64, Zuzeze::Pool::EPool::Money, "", prefab}}));
    Zuzeze::Pool::PoolManager::Initialize();
    for (auto _ : state) {
        for (int i = 0; i < kItems; ++i) {
            // Each coin goes back before the next is taken, so the loop holds at most one at a
            // time, whereas BM_PoolBaseCycles takes all 10,000 before returning any.
            const auto coin = Zuzeze::Pool::PoolManager::SpawnObject(Zuzeze::Pool::EPool::Money, engine::Vector3{});
            Zuzeze::Pool::PoolManager::ReturnObject(Zuzeze::Pool::EPool::Money, coin);
        }
    }
    report_per_item(state);
}
BENCHMARK(BM_PoolManagerCycles)->Unit(benchmark::kMillisecond);

struct Token {
    int value = 0;
};

void BM_PoolBaseCycles(benchmark::State& state)
{
    auto rt = make_runtime("poolbase");
    using Item = std::shared_ptr<Token>;
    const auto owned = Kavendro::Util::PoolBase<Item>::Create(
        std::make_shared<Token>(), [](const Item& origin) { return std::make_shared<Token>(*origin); },
        [](const Item&) {}, kItems);
    Kavendro::Util::PoolBase<Item>& pool = *owned;
    std::vector<Item> out;
    out.reserve(kItems);
    for (auto _ : state) {
        for (int i = 0; i < kItems; ++i) {
            out.push_back(pool.Get());
        }
        for (const Item& item : out) {
            pool.Return(item);
        }
        // Without this the second iteration would return 20,000 items, the first 10,000 of them
        // again. The reserved capacity survives clear(), so push_back does not reallocate inside
        // the timed loop.
        out.clear();
    }
    report_per_item(state);
}
BENCHMARK(BM_PoolBaseCycles)->Unit(benchmark::kMillisecond);

}  // namespace
