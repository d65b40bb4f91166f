/*
 * Takes three independent memory readings and returns them as whole megabytes. Resident memory is
 * parsed from a status file, while the other two come from the engine's platform layer. A source
 * that is not available reads as 0, so a 0 can mean "no reading" as well as "less than one
 * megabyte".
 */
#include "game/devtools/MemoryProfiler.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/Runtime.h"
#include "engine/compat/Integers.h"
#include "engine/system/Platform.h"

namespace Kavendro::DevTools {

namespace {

constexpr double kBytesPerMb = 1048576.0;

// Cuts blanks, tabs and line ends from both ends; text made up only of these becomes empty.
std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

MemoryProfiler::Usage MemoryProfiler::GetCurrentMemoryUsage()
{
    return {ReadRssMemory(), ReadNativeHeapAllocatedSize(), ReadEngineAllocatedSize()};
}

int MemoryProfiler::ReadRssMemory(const std::string& statusPath)
{
    try {
        std::error_code ec;
        if (!std::filesystem::exists(statusPath, ec)) {
            engine::log(engine::LogType::Warning, "[MemoryProfiler] File not found: " + statusPath);
            return 0;
        }
        std::ifstream in(statusPath);
        if (!in) {
            engine::log(engine::LogType::Warning, "[MemoryProfiler] Error reading " + statusPath + ": cannot open");
            return 0;
        }
        std::map<std::string, std::string> fields;
        std::string line;
        while (std::getline(in, line)) {
            // Only the memory lines are kept, such as "VmRSS:   204800 kB", which is stored as key
            // "VmRSS" with the value "204800 kB".
            if (line.find("Vm") == std::string::npos && line.find("Rss") == std::string::npos) {
                continue;
            }
            const auto colon = line.find(':');
            if (colon == std::string::npos) {
                continue;
            }
            fields[Trim(line.substr(0, colon))] = Trim(line.substr(colon + 1));
        }
        const auto it = fields.find("VmRSS");
        // A file without a VmRSS line falls back to "0" and so gives 0 without a warning.
        std::istringstream pieces(it != fields.end() ? it->second : std::string("0"));
        std::string first;
        pieces >> first;
        // Only the number before the unit is read: "204800 kB" gives 204800, which is 200 MB. A
        // value that is not a number or is too large makes stoll throw, and the catch below turns
        // that into a warning and 0.
        const long long kb = first.empty() ? 0 : std::stoll(first);
        return static_cast<int>(kb / 1024);
    } catch (const std::exception& e) {
        engine::log(engine::LogType::Warning, "[MemoryProfiler] Error reading " + statusPath + ": " + e.what());
        return 0;
    }
}

int MemoryProfiler::ReadNativeHeapAllocatedSize()
{
    engine::Platform& platform = engine::platform();
    if (platform.app().platform != engine::RuntimePlatform::Android) {
        return 0;
    }
    const engine::AndroidBridgeInfo bridge = platform.android_bridge();
    const auto native = static_cast<float>(static_cast<double>(bridge.native_heap_allocated_bytes) / kBytesPerMb);
    // The runtime's used heap is its total less the part still free.
    const auto heap = static_cast<float>(
        static_cast<double>(bridge.runtime_total_memory_bytes - bridge.runtime_free_memory_bytes) / kBytesPerMb);
    // The sum is truncated, not each part: 10.6 + 5.6 = 16.2 gives 16, where truncating first
    // would give 15.
    return engine::compat::trunc_to_i32(native + heap);
}

int MemoryProfiler::ReadEngineAllocatedSize()
{
    const double bytes = static_cast<double>(engine::platform().device().total_allocated_bytes);
    // Rounds to the nearest megabyte with ties going to the even number, so 2.5 MB gives 2 and 3.5
    // MB gives 4.
    return engine::compat::round_half_even_to_i32(bytes / kBytesPerMb);
}

}  // namespace Kavendro::DevTools
