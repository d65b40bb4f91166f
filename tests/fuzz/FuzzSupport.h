#pragma once
// What the fuzz targets share: the input as text, a check that stops the run
// with a message, and a runtime for code that logs or touches files (the
// runtime part is the fuzz_support library; the rest needs no library).

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Runtime;
}

namespace fuzzsupport {

inline std::string_view text_of(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// Stops the run (a crash the fuzzer records) when a property fails.
inline void check(bool ok, std::string_view what)
{
    if (!ok) {
        std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
        std::abort();
    }
}

/// A runtime on a private data folder, the folder emptied and the runtime
/// made anew at each call, so every input starts as a fresh install in a new
/// process would (static manager state lives per runtime). Its log is neither
/// kept nor printed: millions of inputs would fill memory and the terminal.
engine::Runtime& fresh_runtime();

/// The runtime of the last fresh_runtime, made on first use; for targets whose
/// code keeps no state between calls.
engine::Runtime& shared_runtime();

/// The data folder of those runtimes.
const std::string& data_dir();

}  // namespace fuzzsupport
