#pragma once
// The memory readings of a performance test, each in MB (1,048,576 bytes):
// the process's resident memory from the process status file, the native
// heap plus the runtime heap through the platform's Android bridge (0 on
// other platforms, which have no such source), and the engine's own
// allocations.

#include <string>

namespace Kavendro::DevTools {

class MemoryProfiler {
public:
    static constexpr const char* STATUS_PATH = "/proc/self/status";

    struct Usage {
        int resident = 0;
        int native = 0;
        int engine = 0;
    };

    [[nodiscard]] static Usage GetCurrentMemoryUsage();
    /// "VmRSS" of the status file, in MB; 0 with a warning when the file is
    /// missing or unreadable.
    [[nodiscard]] static int ReadRssMemory(const std::string& statusPath = STATUS_PATH);
    [[nodiscard]] static int ReadNativeHeapAllocatedSize();
    [[nodiscard]] static int ReadEngineAllocatedSize();

    MemoryProfiler() = delete;
};

}  // namespace Kavendro::DevTools
