// The engine's own per-frame costs against their floors: the behaviours
// against a bare loop of virtual calls over the same objects, and the routine
// phase against a bare loop resuming the same number of coroutines (half of
// them waiting on a far time, as in the engine case) and, as before, against
// the virtual-call loop. BenchMain prints each ratio beside its goal.

#include <benchmark/benchmark.h>

#include <coroutine>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/Engine.h"

namespace {

constexpr int kObjects = 10'000;
// Medians of interleaved repetitions: the machine is shared, and a ratio of
// two runs taken minutes apart says more about the neighbours than the code.
constexpr int kRepetitions = 9;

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

// The least a scheduler of timed coroutines can do: a dense array of resume
// times beside the handles, one comparison per coroutine and one resume per
// due one. The coroutine writes its next resume time through its promise.
struct BareSlot {
    double due = 0.0;
    std::coroutine_handle<> handle;
};

struct BareTask {
    struct promise_type {
        BareSlot* slot = nullptr;
        BareTask get_return_object() noexcept { return BareTask{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() const noexcept {}
    };
    std::coroutine_handle<promise_type> handle;
};

struct BareClock {
    double now = 0.0;
};

struct BareWait {
    const BareClock* clock;
    double seconds;
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<BareTask::promise_type> h) const noexcept {
        h.promise().slot->due = clock->now + seconds;
    }
    void await_resume() const noexcept {}
};

BareTask bare_every_frame(const BareClock* clock, int* counter) {
    for (;;) {
        co_await BareWait{clock, 0.0};
        benchmark::DoNotOptimize(++*counter);
    }
}

BareTask bare_far_away(const BareClock* clock) {
    for (;;) co_await BareWait{clock, 1e9};
}

void routines_floor(benchmark::State& state) {
    BareClock clock;
    int counter = 0;
    std::vector<BareSlot> slots(kObjects);
    for (int i = 0; i < kObjects; ++i) {
        BareTask t = i % 2 == 0 ? bare_every_frame(&clock, &counter) : bare_far_away(&clock);
        BareSlot& slot = slots[static_cast<std::size_t>(i)];
        t.handle.promise().slot = &slot;
        slot.handle = t.handle;
        t.handle.resume();
    }
    for (auto _ : state) {
        clock.now += 1.0 / 60.0;
        for (BareSlot& s : slots)
            if (clock.now >= s.due) s.handle.resume();
    }
    for (BareSlot& s : slots) s.handle.destroy();
    state.SetItemsProcessed(state.iterations() * kObjects);
}

}  // namespace

BENCHMARK(update_engine)->Name("frame_10k_behaviours/engine")->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(update_floor)->Name("frame_10k_behaviours/floor")->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(routines_engine)->Name("frame_10k_routines/engine")->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(routines_floor)->Name("frame_10k_routines/floor")->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(update_floor)->Name("frame_10k_routines/virtual_call_floor")->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
