/*
 * Turns the arguments into options, a help request or a refusal, and prints nothing itself except
 * through usage. Values are checked one by one as they are read; the frame count, which depends on
 * two of them, is checked after the loop, when both are final. The first problem met ends the
 * parse.
 */
#include "main/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <ostream>
#include <sstream>

namespace cli {

namespace {

/// A finite decimal number taking the whole text.
std::optional<double> number(std::string_view text) {
    const std::string copy(text);  // strtod wants a terminated string
    char* end = nullptr;
    const double v = std::strtod(copy.c_str(), &end);
    // The end test refuses trailing text such as "60x", and the finite test refuses "inf", "nan"
    // and overflows such as "1e999".
    if (copy.empty() || end != copy.c_str() + copy.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

/// Decimal digits only, no sign, no point, no exponent, within 32 bits.
std::optional<std::uint32_t> seed_number(std::string_view text) {
    std::uint32_t v = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    const auto [end, error] = std::from_chars(first, last, v, 10);
    // 4294967296 fails with a range error; "12a" parses as 12 but stops short of the end.
    if (error != std::errc{} || end != last) return std::nullopt;
    return v;
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Stream output gives "60" where std::to_string would give "60.000000".
std::string plain(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

void usage(std::ostream& out) {
    out << "usage: prison-idle [options]\n"
           "  --seconds S    simulated seconds to run (default 600)\n"
           "  --fps N        frames per simulated second (default 60)\n"
           "  --data-dir D   save folder (default: $XDG_DATA_HOME/prison-idle or ~/.local/share/prison-idle);\n"
           "                 one game at a time may use a folder\n"
           "  --seed N       random seed, a whole number from 0 to 4294967295 (default 1)\n"
           "  --realtime     pace frames to the wall clock instead of running as fast as possible\n"
           "  --quiet        print only errors and the summary\n"
           "  --help         this text\n"
           "A run simulates from 1 to " << kMaxFrames << " frames (seconds x fps).\n";
}

std::string default_data_dir() {
    // The null test has to come before the first character is read. A relative value such as
    // "data" is passed over and HOME is tried next.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') return std::string(xdg) + "/prison-idle";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return std::string(home) + "/.local/share/prison-idle";
    return (std::filesystem::temp_directory_path() / "prison-idle").string();
}

ParseResult parse_command_line(std::span<const std::string_view> args) {
    ParseResult r;
    Options& o = r.options;
    bool data_dir_given = false;
    // Marks the shared result and returns a copy of it, so a failed check can refuse in one return
    // statement.
    auto refuse = [&r](std::string text) {
        r.action = ParseResult::Action::Refuse;
        r.error = "prison-idle: " + std::move(text);
        return r;
    };
    // A repeated option keeps its last value.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const bool takes_value = arg == "--seconds" || arg == "--fps" || arg == "--data-dir" || arg == "--seed";
        if (takes_value && i + 1 >= args.size()) return refuse(std::string(arg) + " needs a value");
        // Advancing i consumes the value, so it is never read as an option: "--seed --quiet" is
        // refused because "--quiet" is no number. The test above must come first, or this would
        // read past the end.
        const std::string_view value = takes_value ? args[++i] : std::string_view();
        if (arg == "--help" || arg == "-h") {
            // Help returns at once, so later arguments go unchecked, but an earlier bad one still
            // wins: "--fps 0 --help" is a refusal.
            r.action = ParseResult::Action::Help;
            return r;
        } else if (arg == "--seconds" || arg == "--fps") {
            const auto v = number(value);
            // The upper bound holds the later product to 1e18, which still fits a long long.
            if (!v || !(*v > 0.0) || *v > 1e9) {
                return refuse(std::string(arg) + " wants a positive number up to 1000000000, not " + quoted(value));
            }
            (arg == "--seconds" ? o.seconds : o.fps) = *v;
        } else if (arg == "--data-dir") {
            if (value.empty()) return refuse("--data-dir wants a folder, not an empty text");
            o.data_dir = value;
            data_dir_given = true;
        } else if (arg == "--seed") {
            const auto v = seed_number(value);
            if (!v) return refuse("--seed wants a whole number from 0 to 4294967295, not " + quoted(value));
            o.seed = *v;
        } else if (arg == "--realtime") {
            o.realtime = true;
        } else if (arg == "--quiet") {
            o.quiet = true;
        } else {
            r.show_usage = true;
            return refuse("unknown option " + std::string(arg));
        }
    }
    // Both factors are at most 1e9, so the product is finite and exact enough.
    const double frames = std::round(o.seconds * o.fps);
    // Rounding decides the edge: 0.01 s at 60 fps is 0.6 and runs one frame, 0.008 s is 0.48 and
    // is refused.
    if (frames < 1.0) {
        return refuse("--seconds " + plain(o.seconds) + " at --fps " + plain(o.fps) +
                      " is less than one frame; a run needs at least one");
    }
    // Compared as a double, before the count is narrowed and stored.
    if (frames > static_cast<double>(kMaxFrames)) {
        return refuse("--seconds x --fps asks for " + std::to_string(static_cast<long long>(frames)) +
                      " frames; a run has at most " + std::to_string(kMaxFrames));
    }
    o.frames = static_cast<long long>(frames);
    // The environment is consulted only when no folder was given and every other check has passed.
    if (!data_dir_given) o.data_dir = default_data_dir();
    return r;
}

}  // namespace cli
