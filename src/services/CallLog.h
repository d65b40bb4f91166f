#pragma once
// What a stand-in was asked, in order, for asserts. Thread-safe. Secrets never
// reach it: arguments marked secret are stored as "<redacted>", and any string
// holding a registered secret value has it replaced as well.

#include "services/Outcome.h"

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace services {

inline constexpr std::string_view kRedacted = "<redacted>";

struct Call {
    std::string name;
    Json args;
    int frame = 0;
    bool main_thread = true;
};

/// Ordered call arguments; secret() keeps only the fact that one was given.
class CallArgs {
public:
    CallArgs& add(std::string key, Json value) {
        json_[std::move(key)] = std::move(value);
        return *this;
    }
    CallArgs& secret(std::string key) {
        json_[std::move(key)] = kRedacted;
        return *this;
    }
    [[nodiscard]] Json take() { return std::move(json_); }

private:
    Json json_ = Json::object();
};

class CallLog {
public:
    void record(std::string name, Json args);
    /// Any later-recorded string containing `value` has it replaced by "<redacted>".
    void add_secret(std::string value);

    [[nodiscard]] std::vector<Call> calls() const;
    [[nodiscard]] std::vector<Call> calls(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> names() const;
    [[nodiscard]] std::size_t count(std::string_view name) const;
    [[nodiscard]] bool called(std::string_view name) const { return count(name) > 0; }
    /// The last call of that name; a default Call (empty name) when none.
    [[nodiscard]] Call last(std::string_view name) const;
    /// True when no recorded text holds `text` anywhere (for secret checks).
    [[nodiscard]] bool never_saw(std::string_view text) const;
    void reset();

private:
    void scrub(Json& j) const;

    mutable std::mutex mutex_;
    std::vector<Call> calls_;
    std::vector<std::string> secrets_;
};

}  // namespace services
