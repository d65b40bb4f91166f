/*
 * Gives each test a runtime on two temporary folders and controls how it ends. The first rt() or a
 * restart goes through boot_new, which makes, boots and then hands the runtime to on_booted. The
 * folders belong to the fixture, so they survive restarts.
 */
#include "support/RuntimeFixture.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace testsupport {

TempDir::TempDir() {
    // The process id keeps parallel test processes apart, and the counter separates folders within
    // one process, such as the two of each fixture.
    static std::atomic<int> counter{0};
    const auto base = std::filesystem::temp_directory_path() /
                      ("prison-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    path_ = base.string();
}

TempDir::~TempDir() {
    // With an error code a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void TempDir::write(const std::string& relative, const std::string& text) const {
    const auto p = std::filesystem::path(path_) / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

RuntimeTest::RuntimeTest() { config.seed = 12345; }

RuntimeTest::~RuntimeTest() { runtime_.reset(); }

void RuntimeTest::TearDown() { runtime_.reset(); }

engine::Runtime& RuntimeTest::make_runtime() {
    // The old runtime has to be gone before a new one opens the same folders.
    runtime_.reset();
    config.persistent_dir = data_.path();
    config.content_root = content_.path();
    runtime_ = std::make_unique<engine::Runtime>(config);
    return *runtime_;
}

engine::Runtime& RuntimeTest::rt() {
    // A runtime from make_runtime is returned as it is, without being booted.
    if (!runtime_) boot_new();
    return *runtime_;
}

engine::Runtime& RuntimeTest::restart() {
    runtime_.reset();
    return boot_new();
}

engine::Runtime& RuntimeTest::graceful_restart() {
    if (runtime_ && !runtime_->ended()) {
        runtime_->pause_only();
        runtime_->quit();
    }
    runtime_.reset();
    return boot_new();
}

engine::Runtime& RuntimeTest::boot_new() {
    make_runtime();
    runtime_->boot();
    // runtime_ is already set here, so the hook can call rt() without starting another boot.
    on_booted(*runtime_);
    return *runtime_;
}

}  // namespace testsupport
