// prison-idle: runs the game headless on its simulated clock, printing the log.

#include <chrono>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "main/CommandLine.h"
#include "Content.h"
#include "engine/Engine.h"
#include "engine/compat/Format.h"
#include "engine/system/DataFolderLock.h"
#include "game/analytics/SessionTimeTracker.h"

// Exit codes: 0 for help or a completed run, 2 for a refused command line, 1 when the data folder
// cannot be locked or a save failed.
int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const cli::ParseResult parsed = cli::parse_command_line(args);
    switch (parsed.action) {
        case cli::ParseResult::Action::Help:
            cli::usage(std::cout);
            return 0;
        case cli::ParseResult::Action::Refuse:
            std::cerr << parsed.error << "\n";
            if (parsed.show_usage) cli::usage(std::cerr);
            return 2;
        case cli::ParseResult::Action::Run:
            break;
    }
    const cli::Options& opt = parsed.options;
    // The game counts play time on a thread of its own.
    Kavendro::Analytics::SessionTimeTracker::SetTickThreadEnabled(true);

    // Held until the process ends: a second game on this folder stops here.
    std::string error;
    // Taken before the runtime exists and declared ahead of it. Locals are destroyed in reverse
    // order, so the lock is released after the runtime is gone.
    const std::unique_ptr<engine::DataFolderLock> lock = engine::DataFolderLock::acquire(opt.data_dir, error);
    if (lock == nullptr) {
        std::cerr << "prison-idle: " << error << "\n";
        return 1;
    }

    engine::Config config;
    // Simulated seconds per step; 60 fps gives 1/60, whatever time the step really takes.
    config.frame_dt = 1.0 / opt.fps;
    config.persistent_dir = opt.data_dir;
    config.content_root = content::resource_root();
    config.seed = opt.seed;
    config.scenes = content::scenes();
    config.capture_log = false;
    config.log_sink = &std::cout;
    config.quiet = opt.quiet;
    config.register_content = content::register_all;

    engine::Runtime rt(config);
    // Started before boot, so loading counts toward the wall time and the realtime schedule.
    const auto wall_start = std::chrono::steady_clock::now();
    rt.boot();
    // The runtime may end the run before the frame limit is reached.
    for (long long f = 0; f < opt.frames && !rt.ended(); ++f) {
        rt.step();
        if (opt.realtime) {
            // Due times count from the start, not from the last frame, so sleep errors do not add
            // up: at 60 fps the 60th frame is due at 1 s. A late frame does not sleep, which lets
            // the run catch up.
            const auto due = wall_start + std::chrono::duration<double>(static_cast<double>(f + 1) / opt.fps);
            std::this_thread::sleep_until(due);
        }
    }
    // Both figures are copied before quit, so the summary tells what the loop ran.
    const double simulated = rt.clock().unscaled_time;
    const int frame_count = rt.clock().frame_count;
    rt.quit();
    // Taken after quit, so shutdown time is included.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
    // 600 s simulated in 2 s of wall time prints 300.0x.
    std::cout << engine::compat::format("summary: {0:F1} s simulated in {1} frames, {2:F3} s wall time, {3:F1}x real time\n",
                                        simulated, frame_count, wall, wall > 0 ? simulated / wall : 0.0);
    std::cout.flush();
    // Asked after quit so that failures up to that point count; a run that finished its frames
    // still exits with 1.
    if (const std::uint64_t failed = rt.files().failed_writes(); failed > 0) {
        std::cerr << "prison-idle: " << failed << (failed == 1 ? " save" : " saves")
                  << " to the data folder failed during the run; the error lines above say which\n";
        return 1;
    }
    return 0;
}
