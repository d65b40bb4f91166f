#include "FuzzSupport.h"

#include <filesystem>

#include <unistd.h>

#include "engine/Engine.h"

namespace fuzzsupport {

namespace {

// Made before any state the libraries keep, so it goes last at exit.
struct Folder {
    std::string path;
    Folder()
    {
        const auto dir = std::filesystem::temp_directory_path() / ("prison-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        path = dir.string();
    }
    ~Folder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

Folder& folder()
{
    static Folder f;
    return f;
}

// Never destroyed at exit: its components reach manager state that static
// destruction may already have taken. A plain pointer keeps it reachable, so
// the leak check does not count it.
engine::Runtime* current = nullptr;

}  // namespace

const std::string& data_dir() { return folder().path; }

engine::Runtime& fresh_runtime()
{
    delete current;
    current = nullptr;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(data_dir(), ec)) {
        std::filesystem::remove_all(entry.path(), ec);
    }
    engine::Config config;
    config.persistent_dir = data_dir();
    config.content_root = data_dir();
    config.capture_log = false;
    current = new engine::Runtime(config);
    current->boot();
    return *current;
}

engine::Runtime& shared_runtime()
{
    return current != nullptr ? *current : fresh_runtime();
}

}  // namespace fuzzsupport
