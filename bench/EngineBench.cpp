// The engine's own per-frame costs against the floor of a bare loop of
// virtual calls over the same number of objects.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/Engine.h"

namespace {

constexpr int kObjects = 10'000;

struct Ticker final : engine::Behaviour {
    int ticks = 0;
    void update() override { benchmark::DoNotOptimize(++ticks); }
};

engine::Config bench_config() {
    engine::Config c;
    c.persistent_dir = (std::filesystem::temp_directory_path() / "prison-bench").string();
    c.capture_log = false;
    return c;
}

void update_engine(benchmark::State& state) {
    engine::Runtime rt(bench_config());
    rt.boot();
    for (int i = 0; i < kObjects; ++i) rt.create_object("t")->add<Ticker>();
    rt.step();
    for (auto _ : state) rt.step();
    state.SetItemsProcessed(state.iterations() * kObjects);
}

// The floor calls update() on the very same engine objects, so the ratio
// shows what the frame loop adds, not where the allocator put them.
void update_floor(benchmark::State& state) {
    engine::Runtime rt(bench_config());
    rt.boot();
    std::vector<engine::Behaviour*> objects;
    for (int i = 0; i < kObjects; ++i) objects.push_back(rt.create_object("t")->add<Ticker>().get());
    rt.step();
    for (auto _ : state)
        for (engine::Behaviour* o : objects) o->update();
    state.SetItemsProcessed(state.iterations() * kObjects);
}

engine::Routine every_frame(int* counter) {
    for (;;) {
        co_await engine::next_frame();
        benchmark::DoNotOptimize(++*counter);
    }
}

engine::Routine far_away() {
    for (;;) co_await engine::wait_seconds(1e9);
}

struct Host final : engine::Behaviour {};

void routines_engine(benchmark::State& state) {
    engine::Runtime rt(bench_config());
    rt.boot();
    auto host = rt.create_object("host")->add<Host>();
    int counter = 0;
    for (int i = 0; i < kObjects; ++i) {
        if (i % 2 == 0) engine::start(*host, every_frame(&counter));
        else engine::start(*host, far_away());
    }
    rt.step();
    for (auto _ : state) rt.step();
    state.SetItemsProcessed(state.iterations() * kObjects);
}

}  // namespace

BENCHMARK(update_engine)->Name("frame_10k_behaviours/engine");
BENCHMARK(update_floor)->Name("frame_10k_behaviours/floor");
BENCHMARK(routines_engine)->Name("frame_10k_routines/engine");
BENCHMARK(update_floor)->Name("frame_10k_routines/floor");
