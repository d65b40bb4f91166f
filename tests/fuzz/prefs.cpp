// The preference file: any bytes load without a crash, and whatever loads
// is saved to a file that loads again without an error.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>

#include <unistd.h>

#include "FuzzSupport.h"
#include "engine/system/Clock.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "engine/system/Prefs.h"

namespace {

// Plants the input as the preference file in a per-process folder, then opens that folder in two
// sessions, one after the other. The first loads the raw bytes, adds a marker and saves. The
// second must load that saved file with no error in its log and read the marker back.
const std::string& folder()
{
    static const std::string dir = [] {
        const auto path = std::filesystem::temp_directory_path() / ("prison-fuzz-prefs-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path.string();
    }();
    return dir;
}

struct Session {
    // The order of the members matters: log takes clock, files takes log, and prefs takes both
    // files and log, so each must be built after what it uses.
    engine::Clock clock;
    engine::Log log{clock, std::this_thread::get_id()};
    engine::FileSystem files{folder(), "", &log};
    engine::Prefs prefs{files, log};

    Session() { log.set_capture(true); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        engine::Clock clock;
        engine::Log log(clock, std::this_thread::get_id());
        engine::FileSystem files(folder(), "", &log);
        fuzzsupport::check(files.write_all_text(engine::FileSystem::join(folder(), std::string(engine::Prefs::kFileName)),
                                                std::string(fuzzsupport::text_of(data, size))),
                           "the preference file is planted");
    }
    {
        // The scope ends this session before the second opens the same folder.
        Session first;
        first.prefs.set_int("fuzz.marker", 1);
        fuzzsupport::check(first.prefs.save(), "what loaded saves");
    }
    Session second;
    fuzzsupport::check(second.log.count(engine::LogType::Error) == 0, "a saved file loads without an error");
    fuzzsupport::check(second.prefs.get_int("fuzz.marker") == 1, "the saved marker is there");
    return 0;
}
