/*
 * Turns each message into one sink line and one captured record, then passes it to the subscribed
 * hooks. Both log_exception overloads build their text and end in write, so exceptions go through
 * the same filter. One mutex guards the filter, sink and capture, and a second guards the hook
 * list. Hooks run after the first is released and outside the second, which lets them log or
 * change subscriptions themselves.
 */
#include "engine/system/Log.h"

#include "engine/system/Clock.h"
#include "engine/system/TypeName.h"

#include <algorithm>
#include <charconv>
#include <ostream>

namespace engine {

namespace {

std::string frame_text(int frame) {
    char buf[16];
    // to_chars adds no terminator, so the string is cut at the returned end. A 32-bit int needs at
    // most 11 characters ("-2147483648"), which fits the buffer.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, frame);
    (void)ec;
    return std::string(buf, end);
}

}  // namespace

Log::Log(const Clock& clock, std::thread::id main_thread) : clock_(clock), main_thread_(main_thread) {}

int Log::current_frame() const {
    // The plain frame counter belongs to the main thread; others read the mirror.
    return is_main_thread() ? clock_.frame_count : clock_.published_frame();
}

void Log::write(LogType type, std::string_view text, std::string_view stack) {
    std::string text_copy(text);
    std::string stack_copy(stack);
    {
        std::lock_guard lock(mutex_);
        // A filtered line leaves the whole function here, so it reaches neither the sink, the
        // capture nor the hooks. With minimum_ at Error (2), a Warning (1) is dropped and an
        // Exception (3) passes.
        if (filter_enabled_ && static_cast<int>(type) < static_cast<int>(minimum_)) {
            return;
        }
        const int frame = current_frame();
        // Quiet affects the sink alone: a Warning that passes the filter is still captured and
        // still raises hooks.
        if (sink_ != nullptr && (!quiet_ || static_cast<int>(type) >= static_cast<int>(LogType::Error))) {
            // The line is built whole before it is streamed. Frame 12, Warning, "low" and stack
            // "at Load" give "[frame 12] Warning: low", then "at Load" on a second line indented
            // by four spaces.
            std::string line = "[frame " + frame_text(frame) + "] ";
            line += log_type_name(type);
            line += ": ";
            line += text_copy;
            if (!stack_copy.empty()) {
                line += "\n    ";
                line += stack_copy;
            }
            line += '\n';
            *sink_ << line;
            sink_->flush();
        }
        if (capture_) {
            captured_.push_back(LogLine{type, text_copy, stack_copy, frame});
        }
    }
    // This must stay outside the locked block: mutex_ is not recursive, and a hook that logs comes
    // back into write on this same thread.
    if (is_main_thread()) {
        raise_hooks(text_copy, stack_copy, type);
    }
}

void Log::raise_hooks(const std::string& text, const std::string& stack, LogType type) {
    // Only the main thread gets here, so in_hook_ needs no lock. A line written from inside a hook
    // stops at this check, which prevents endless recursion.
    if (in_hook_) {
        return;
    }
    std::vector<std::shared_ptr<HookEntry>> snapshot;
    {
        std::lock_guard lock(hooks_mutex_);
        if (hooks_.empty()) {
            return;
        }
        // Iterating a copy keeps the loop valid when a hook adds or removes entries. The shared
        // pointers keep a hook alive even if it unsubscribes itself while running, and a hook
        // added now first sees the next line.
        snapshot = hooks_;
    }
    in_hook_ = true;
    for (const auto& entry : snapshot) {
        {
            std::lock_guard lock(hooks_mutex_);
            if (entry->removed) {
                continue;
            }
        }
        try {
            entry->fn(text, stack, type);
        } catch (...) {
            // Written with in_hook_ still set, so a throwing hook cannot feed itself.
            log_exception(std::current_exception(), "Log.message_hook");
        }
    }
    in_hook_ = false;
}

void Log::log_exception(const std::exception& e, std::string_view where) {
    // typeid on the reference yields the thrown object's dynamic type, so a std::out_of_range is
    // not reported as plain std::exception.
    std::string text = demangled_name(typeid(e));
    text += ": ";
    text += e.what();
    std::string stack;
    if (!where.empty()) {
        stack = "at ";
        stack += where;
    }
    write(LogType::Exception, text, stack);
}

void Log::log_exception(const std::exception_ptr& e, std::string_view where) {
    if (!e) {
        return;
    }
    // An exception_ptr gives no direct access to its object, so it is rethrown here and sorted by
    // the handlers. Nothing escapes from the rethrow itself, and a null pointer has already
    // returned without logging.
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        log_exception(ex, where);
    } catch (...) {
        std::string stack;
        if (!where.empty()) {
            stack = "at ";
            stack += where;
        }
        write(LogType::Exception, "unknown exception", stack);
    }
}

void Log::set_filter_enabled(bool enabled) {
    std::lock_guard lock(mutex_);
    filter_enabled_ = enabled;
}

void Log::set_minimum_type(LogType type) {
    std::lock_guard lock(mutex_);
    minimum_ = type;
}

bool Log::passes(LogType type) const {
    std::lock_guard lock(mutex_);
    return !filter_enabled_ || static_cast<int>(type) >= static_cast<int>(minimum_);
}

Log::HookToken Log::add_message_hook(Hook hook) {
    std::lock_guard lock(hooks_mutex_);
    auto entry = std::make_shared<HookEntry>();
    // Tokens count up from 1, so 0 matches no subscription.
    entry->token = next_token_++;
    entry->fn = std::move(hook);
    hooks_.push_back(entry);
    return entry->token;
}

// An unknown or already removed token does nothing. The removed flag is set as well as erasing the
// entry, because a delivery in progress may still hold it in its snapshot.
void Log::remove_message_hook(HookToken token) {
    std::lock_guard lock(hooks_mutex_);
    auto it = std::find_if(hooks_.begin(), hooks_.end(), [token](const auto& h) { return h->token == token; });
    if (it != hooks_.end()) {
        (*it)->removed = true;
        hooks_.erase(it);
    }
}

void Log::set_sink(std::ostream* out) {
    // Sink output happens under this same mutex, so once the call returns no write is still using
    // the previous stream.
    std::lock_guard lock(mutex_);
    sink_ = out;
}

void Log::set_quiet(bool quiet) {
    std::lock_guard lock(mutex_);
    quiet_ = quiet;
}

void Log::set_capture(bool on) {
    std::lock_guard lock(mutex_);
    // Switching capture off keeps the lines already stored; clear_capture is what empties them.
    capture_ = on;
}

std::vector<LogLine> Log::lines() const {
    std::lock_guard lock(mutex_);
    return captured_;
}

std::vector<std::string> Log::lines_of(LogType type) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& line : captured_) {
        if (line.type == type) {
            out.push_back(line.text);
        }
    }
    return out;
}

bool Log::contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(captured_.begin(), captured_.end(), [text](const LogLine& l) { return l.text == text; });
}

bool Log::contains_fragment(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    // An empty fragment is found in every text, so it gives true as soon as one line is captured.
    return std::any_of(captured_.begin(), captured_.end(),
                       [fragment](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

std::size_t Log::count() const {
    std::lock_guard lock(mutex_);
    return captured_.size();
}

std::size_t Log::count(LogType type) const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(
        std::count_if(captured_.begin(), captured_.end(), [type](const LogLine& l) { return l.type == type; }));
}

void Log::clear_capture() {
    std::lock_guard lock(mutex_);
    captured_.clear();
}

}  // namespace engine
