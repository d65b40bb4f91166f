#pragma once
// The runtime's log: one entry point for every thread, a filter, a console
// sink, a test capture and the message hook that game code subscribes to.

#include "engine/system/LogType.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

class Clock;

/// One captured line. `frame` is the frame in which it was written; lines
/// from worker threads carry the frame the loop last published.
struct LogLine {
    LogType type = LogType::Log;
    std::string text;
    std::string stack;
    int frame = 0;
};

class Log {
public:
    using Hook = std::function<void(const std::string& text, const std::string& stack, LogType type)>;
    using HookToken = std::uint64_t;

    Log(const Clock& clock, std::thread::id main_thread);
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    /// Callable from any thread. Text and stack are kept byte for byte.
    void write(LogType type, std::string_view text, std::string_view stack = {});
    void info(std::string_view text) { write(LogType::Log, text); }
    void warning(std::string_view text) { write(LogType::Warning, text); }
    void error(std::string_view text) { write(LogType::Error, text); }

    /// Writes an Exception line "<type>: <what()>" with the stack "at <where>".
    void log_exception(const std::exception& e, std::string_view where);
    /// Same for a caught exception of any type; non-standard ones read "unknown exception".
    void log_exception(const std::exception_ptr& e, std::string_view where);

    // --- filter -----------------------------------------------------------
    void set_filter_enabled(bool enabled);
    void set_minimum_type(LogType type);
    [[nodiscard]] bool passes(LogType type) const;

    // --- message hook -----------------------------------------------------
    /// Hooks run synchronously, in subscription order, for lines written on
    /// the main thread only. A hook removed while a line is being delivered
    /// is not called again, even for that line. Lines a hook writes itself go
    /// to the sink and the capture but not back into the hooks.
    HookToken add_message_hook(Hook hook);
    void remove_message_hook(HookToken token);

    // --- console sink -----------------------------------------------------
    /// Prints every passing line as "[frame N] Type: text"; null turns it off.
    /// The stream must outlive the log or be reset first.
    void set_sink(std::ostream* out);
    /// Quiet keeps only Error, Exception and Assert lines on the sink.
    void set_quiet(bool quiet);

    // --- capture (tests) --------------------------------------------------
    void set_capture(bool on);
    [[nodiscard]] std::vector<LogLine> lines() const;
    [[nodiscard]] std::vector<std::string> lines_of(LogType type) const;
    /// A captured line whose text equals `text` exactly.
    [[nodiscard]] bool contains(std::string_view text) const;
    /// A captured line whose text holds `fragment` anywhere.
    [[nodiscard]] bool contains_fragment(std::string_view fragment) const;
    [[nodiscard]] std::size_t count() const;
    [[nodiscard]] std::size_t count(LogType type) const;
    void clear_capture();

    [[nodiscard]] bool is_main_thread() const { return std::this_thread::get_id() == main_thread_; }

private:
    struct HookEntry {
        HookToken token = 0;
        Hook fn;
        bool removed = false;  // guarded by hooks_mutex_
    };

    [[nodiscard]] int current_frame() const;
    void raise_hooks(const std::string& text, const std::string& stack, LogType type);

    const Clock& clock_;
    const std::thread::id main_thread_;

    mutable std::mutex mutex_;  // filter, sink, capture
    bool filter_enabled_ = true;
    LogType minimum_ = LogType::Log;
    std::ostream* sink_ = nullptr;
    bool quiet_ = false;
    bool capture_ = true;
    std::vector<LogLine> captured_;

    mutable std::mutex hooks_mutex_;
    std::vector<std::shared_ptr<HookEntry>> hooks_;
    HookToken next_token_ = 1;
    bool in_hook_ = false;  // main thread only
};

}  // namespace engine
