#pragma once
// A fresh runtime per test on its own temporary data folder and content root.
// Set fields of `config` in the test's SetUp before calling make_runtime(),
// or let the fixture make a default one on first use of rt(). Both restarts
// keep the folders, as a second launch on the same device would.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"

namespace testsupport {

/// A temporary folder removed at destruction.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();
    [[nodiscard]] const std::string& path() const { return path_; }
    /// Writes a file below the folder, creating its parents.
    void write(const std::string& relative, const std::string& text) const;

private:
    std::string path_;
};

class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest();
    ~RuntimeTest() override;
    /// Ends the runtime before the derived fixture's members go away.
    void TearDown() override;

    /// Makes the runtime from `config` (data dir and content root filled in).
    engine::Runtime& make_runtime();
    /// The runtime, made on first use and booted.
    engine::Runtime& rt();
    /// Ends the current runtime as a killed process would (no quit callbacks,
    /// unsaved prefs lost) and makes a new one on the same folders.
    engine::Runtime& restart();
    /// Ends the current runtime as a player leaving the app would: it goes to
    /// the background (focus and pause callbacks, prefs saved), then quits
    /// (quit callbacks, every object destroyed, prefs saved); then a new
    /// runtime on the same folders.
    engine::Runtime& graceful_restart();
    /// Runs once each runtime is made and booted, on first use of rt() and at
    /// each restart: a derived fixture brings it to where its tests begin.
    virtual void on_booted(engine::Runtime&) {}

    void step() { rt().step(); }
    void run_frames(int n) { rt().run_frames(n); }
    void run_for(double s) { rt().run_for(s); }
    [[nodiscard]] const std::string& data_dir() const { return data_.path(); }
    [[nodiscard]] const std::string& content_dir() const { return content_.path(); }
    [[nodiscard]] engine::Log& log() { return rt().log(); }
    [[nodiscard]] bool logged(const std::string& text) { return rt().log().contains(text); }
    [[nodiscard]] bool logged_fragment(const std::string& text) { return rt().log().contains_fragment(text); }

    engine::Config config;

private:
    engine::Runtime& boot_new();

    TempDir data_;
    TempDir content_;
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace testsupport
