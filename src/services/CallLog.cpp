#include "services/CallLog.h"

#include "engine/Runtime.h"

namespace services {

namespace {

int frame_now(bool main) {
    engine::Runtime* rt = engine::Runtime::current();
    if (rt == nullptr) return 0;
    return main ? rt->clock().frame_count : rt->clock().published_frame();
}

}  // namespace

void CallLog::scrub(Json& j) const {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        bool changed = false;
        for (const std::string& secret : secrets_) {
            for (auto pos = s.find(secret); pos != std::string::npos; pos = s.find(secret, pos + kRedacted.size())) {
                s.replace(pos, secret.size(), kRedacted);
                changed = true;
            }
        }
        if (changed) j = s;
    } else if (j.is_structured()) {
        for (auto& item : j) scrub(item);
    }
}

void CallLog::record(std::string name, Json args) {
    const bool main = engine::Runtime::current() == nullptr || engine::is_main_thread();
    Call c{std::move(name), std::move(args), frame_now(main), main};
    std::lock_guard lock(mutex_);
    scrub(c.args);
    calls_.push_back(std::move(c));
}

void CallLog::add_secret(std::string value) {
    if (value.empty()) return;
    std::lock_guard lock(mutex_);
    secrets_.push_back(std::move(value));
}

std::vector<Call> CallLog::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<Call> CallLog::calls(std::string_view name) const {
    std::lock_guard lock(mutex_);
    std::vector<Call> out;
    for (const Call& c : calls_)
        if (c.name == name) out.push_back(c);
    return out;
}

std::vector<std::string> CallLog::names() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    out.reserve(calls_.size());
    for (const Call& c : calls_) out.push_back(c.name);
    return out;
}

std::size_t CallLog::count(std::string_view name) const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const Call& c : calls_)
        if (c.name == name) ++n;
    return n;
}

Call CallLog::last(std::string_view name) const {
    std::lock_guard lock(mutex_);
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->name == name) return *it;
    return {};
}

bool CallLog::never_saw(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const Call& c : calls_)
        if (c.name.find(text) != std::string::npos || c.args.dump().find(text) != std::string::npos) return false;
    return true;
}

void CallLog::reset() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

}  // namespace services
