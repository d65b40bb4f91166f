#pragma once
// The command line of prison-idle, read without side effects so that every
// refusal is a plain result with its message; main prints it and exits.

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace cli {

/// The most frames one run may simulate: the engine counts frames in 32
/// bits, and at the default 60 per second this is over nineteen days.
inline constexpr long long kMaxFrames = 100'000'000;

struct Options {
    double seconds = 600.0;
    double fps = 60.0;
    /// seconds × fps, rounded: at least 1, at most kMaxFrames.
    long long frames = 36'000;
    std::string data_dir;
    std::uint32_t seed = 1;
    bool realtime = false;
    bool quiet = false;
};

struct ParseResult {
    enum class Action { Run, Help, Refuse };
    Action action = Action::Run;
    Options options;
    /// For Refuse: one line starting "prison-idle: ".
    std::string error;
    /// For Refuse: an option the program does not know, so the usage helps.
    bool show_usage = false;
};

/// `args` without the program name. An empty --data-dir value is refused;
/// no --data-dir at all gives the default folder.
[[nodiscard]] ParseResult parse_command_line(std::span<const std::string_view> args);

/// $XDG_DATA_HOME/prison-idle when it is an absolute path, else
/// ~/.local/share/prison-idle, else a folder under the system temp folder.
[[nodiscard]] std::string default_data_dir();

void usage(std::ostream& out);

}  // namespace cli
