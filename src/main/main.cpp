// prison-idle: runs the game headless on its simulated clock, printing the log.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "Content.h"
#include "engine/Engine.h"
#include "engine/compat/Format.h"

namespace {

struct Options {
    double seconds = 600.0;
    double fps = 60.0;
    std::string data_dir;
    std::uint32_t seed = 1;
    bool realtime = false;
    bool quiet = false;
};

void usage(std::ostream& out) {
    out << "usage: prison-idle [options]\n"
           "  --seconds S    simulated seconds to run (default 600)\n"
           "  --fps N        frames per simulated second (default 60)\n"
           "  --data-dir D   save folder (default: $XDG_DATA_HOME/prison-idle or ~/.local/share/prison-idle)\n"
           "  --seed N       random seed (default 1)\n"
           "  --realtime     pace frames to the wall clock instead of running as fast as possible\n"
           "  --quiet        print only errors and the summary\n"
           "  --help         this text\n";
}

std::string default_data_dir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') return std::string(xdg) + "/prison-idle";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return std::string(home) + "/.local/share/prison-idle";
    return (std::filesystem::temp_directory_path() / "prison-idle").string();
}

std::optional<double> number(const char* text) {
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    if (end == text || *end != '\0') return std::nullopt;
    return v;
}

/// Parses the command line; exits with 0 for --help and 2 for bad options.
Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::cerr << "prison-idle: " << arg << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        auto positive = [&](const char* text) {
            const auto v = number(text);
            if (!v || !(*v > 0.0) || *v > 1e9) {
                std::cerr << "prison-idle: " << arg << " wants a positive number, not \"" << text << "\"\n";
                std::exit(2);
            }
            return *v;
        };
        if (arg == "--help" || arg == "-h") {
            usage(std::cout);
            std::exit(0);
        } else if (arg == "--seconds") {
            o.seconds = positive(value());
        } else if (arg == "--fps") {
            o.fps = positive(value());
        } else if (arg == "--data-dir") {
            o.data_dir = value();
        } else if (arg == "--seed") {
            const auto v = number(value());
            if (!v || *v < 0 || *v > 4294967295.0) {
                std::cerr << "prison-idle: --seed wants a whole number from 0 to 4294967295\n";
                std::exit(2);
            }
            o.seed = static_cast<std::uint32_t>(*v);
        } else if (arg == "--realtime") {
            o.realtime = true;
        } else if (arg == "--quiet") {
            o.quiet = true;
        } else {
            std::cerr << "prison-idle: unknown option " << arg << "\n";
            usage(std::cerr);
            std::exit(2);
        }
    }
    if (o.data_dir.empty()) o.data_dir = default_data_dir();
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    const Options opt = parse(argc, argv);
    std::error_code ec;
    std::filesystem::create_directories(opt.data_dir, ec);
    if (ec) {
        std::cerr << "prison-idle: cannot use data folder " << opt.data_dir << ": " << ec.message() << "\n";
        return 1;
    }

    engine::Config config;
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
    const auto wall_start = std::chrono::steady_clock::now();
    rt.boot();
    const long long frames = static_cast<long long>(opt.seconds * opt.fps + 0.5);
    for (long long f = 0; f < frames && !rt.ended(); ++f) {
        rt.step();
        if (opt.realtime) {
            const auto due = wall_start + std::chrono::duration<double>(static_cast<double>(f + 1) / opt.fps);
            std::this_thread::sleep_until(due);
        }
    }
    const double simulated = rt.clock().unscaled_time;
    const int frame_count = rt.clock().frame_count;
    rt.quit();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
    std::cout << engine::compat::format("summary: {0:F1} s simulated in {1} frames, {2:F3} s wall time, {3:F1}x real time\n",
                                        simulated, frame_count, wall, wall > 0 ? simulated / wall : 0.0);
    return 0;
}
