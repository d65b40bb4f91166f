/*
 * Keeps typed key-value pairs in a map and moves them to and from a JSON file. The constructor
 * loads the file once, filling both values_ and saved_; after that the getters and setters touch
 * memory alone. Each change raises generation_, and save() compares it with saved_generation_ to
 * decide whether there is anything to write. save() works from a snapshot, so mutex_ is not held
 * during disk access, while save_mutex_ spans the whole save. crash() goes back to saved_, the
 * content of the last load or successful write.
 */
#include "engine/system/Prefs.h"

#include "engine/compat/JsonRead.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace engine {

namespace {

// File layout: {"format": 1, "entries": {"<key>": {"type": "int"|"float"|"string", "value": ...}}}.
// Keys come out sorted, so the same preferences always give the same bytes.
constexpr int kFormat = 1;

// Widening a float to double is exact, so a finite value reads back unchanged through
// json_to_float; 0.1f is written as about 0.100000001.
nlohmann::json float_to_json(float f) {
    // JSON has no NaN or infinities; keep them as words so the type survives.
    if (std::isnan(f)) {
        return "NaN";
    }
    if (std::isinf(f)) {
        return f > 0 ? "Infinity" : "-Infinity";
    }
    return static_cast<double>(f);
}

// Accepts any JSON number within the float range, including a whole one such as 3, and the three
// words float_to_json writes. out is set only when the result is true.
bool json_to_float(const nlohmann::json& j, float& out) {
    if (j.is_number()) {
        const double d = j.get<double>();
        // Beyond the float range the conversion is undefined; no save of ours writes one.
        if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
            return false;
        }
        out = static_cast<float>(d);
        return true;
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "NaN") {
            out = std::numeric_limits<float>::quiet_NaN();
            return true;
        }
        if (s == "Infinity") {
            out = std::numeric_limits<float>::infinity();
            return true;
        }
        if (s == "-Infinity") {
            out = -std::numeric_limits<float>::infinity();
            return true;
        }
    }
    return false;
}

// Whole integers only. The tree keeps non-negative integers unsigned, so one
// past 2^63 would read back through int64_t as a small negative number.
std::optional<std::int32_t> json_to_int(const nlohmann::json& j) {
    // This test must come first, because is_number_integer() is also true for unsigned values.
    // 4294967295 is refused here instead of wrapping to -1, and 3.0 is refused below because it is
    // stored as a floating-point number.
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return static_cast<std::int32_t>(u);
        }
        return std::nullopt;
    }
    if (j.is_number_integer()) {
        const auto i = j.get<std::int64_t>();
        if (i >= std::numeric_limits<std::int32_t>::min() && i <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(i);
        }
    }
    return std::nullopt;
}

}  // namespace

Prefs::Prefs(FileSystem& files, Log& log) : files_(files), log_(log) { load(); }

std::string Prefs::file_path() const { return FileSystem::join(files_.persistent_data_path(), kFileName); }

// Collects into local variables and installs the result at the end, so a whole-file problem leaves
// values_ and saved_ as they were, which is empty when called from the constructor.
void Prefs::load() {
    const std::string path = file_path();
    if (!files_.exists(path)) {
        return;
    }
    Map loaded;
    std::string problem;
    std::vector<std::string> refused;
    if (auto text = files_.read_all_text(path); !text) {
        problem = "cannot be read";
    } else if (const auto read = compat::read_json_as<nlohmann::json>(*text); !read.tree) {
        problem = "is not valid JSON (" + read.error + ")";
    } else if (const nlohmann::json& doc = *read.tree; !doc.is_object() || !doc.contains("format") ||
                                                       json_to_int(doc["format"]) != kFormat ||
                                                       !doc.contains("entries") || !doc["entries"].is_object()) {
        // Any failed check lands here. Their order matters: contains() runs before each [] lookup,
        // since reading a missing key from a const tree is undefined.
        problem = "has an unknown layout";
    } else {
        for (const auto& [key, entry] : doc["entries"].items()) {
            const bool shaped =
                entry.is_object() && entry.contains("type") && entry["type"].is_string() && entry.contains("value");
            // An entry without the expected shape keeps an empty type, so no branch below accepts
            // it and its key is refused. v then refers to entry merely to have something to bind
            // to.
            const std::string type = shaped ? entry["type"].get<std::string>() : std::string();
            const nlohmann::json& v = shaped ? entry["value"] : entry;
            if (const std::optional<std::int32_t> i = type == "int" ? json_to_int(v) : std::nullopt) {
                loaded.emplace(key, *i);
            } else if (float f = 0; type == "float" && json_to_float(v, f)) {
                loaded.emplace(key, f);
            } else if (type == "string" && v.is_string()) {
                loaded.emplace(key, v.get<std::string>());
            } else {
                refused.push_back(key);
            }
        }
    }
    if (!problem.empty()) {
        log_.write(LogType::Error, "Prefs: " + path + " " + problem + "; starting with no preferences");
        return;
    }
    // One bad entry (a hand edit, an integer beyond 32 bits) costs that key
    // only: it reads as the caller's default and the next save drops it.
    for (const std::string& key : refused) {
        log_.write(LogType::Error, "Prefs: " + path + " has a malformed entry \"" + key +
                                       "\" (not a 32-bit int, a float or a string); it reads as the default");
    }
    std::lock_guard lock(mutex_);
    // Both generation counters are still 0 here, so a fresh load has nothing to save and leaves
    // the file as it is, even when entries were refused.
    values_ = loaded;
    saved_ = std::move(loaded);
}

// The caller must hold mutex_.
void Prefs::touch() { ++generation_; }

std::int32_t Prefs::get_int(const std::string& key, std::int32_t def) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) {
        return def;
    }
    // The stored type must match exactly: a key set to 2.0 with set_float gives def here, with no
    // conversion.
    const auto* v = std::get_if<std::int32_t>(&it->second);
    return v != nullptr ? *v : def;
}

float Prefs::get_float(const std::string& key, float def) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) {
        return def;
    }
    const auto* v = std::get_if<float>(&it->second);
    return v != nullptr ? *v : def;
}

std::string Prefs::get_string(const std::string& key, const std::string& def) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) {
        return def;
    }
    const auto* v = std::get_if<std::string>(&it->second);
    return v != nullptr ? *v : def;
}

void Prefs::set_int(const std::string& key, std::int32_t value) {
    std::lock_guard lock(mutex_);
    // Replaces the old value even if it had another type, and counts as a change even if the value
    // is the same.
    values_.insert_or_assign(key, value);
    touch();
}

void Prefs::set_float(const std::string& key, float value) {
    std::lock_guard lock(mutex_);
    values_.insert_or_assign(key, value);
    touch();
}

void Prefs::set_string(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    values_.insert_or_assign(key, value);
    touch();
}

bool Prefs::has_key(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

void Prefs::delete_key(const std::string& key) {
    std::lock_guard lock(mutex_);
    if (values_.erase(key) > 0) {
        touch();
    }
}

void Prefs::delete_all() {
    std::lock_guard lock(mutex_);
    if (!values_.empty()) {
        values_.clear();
        touch();
    }
}

bool Prefs::has_unsaved_changes() const {
    std::lock_guard lock(mutex_);
    return generation_ != saved_generation_;
}

bool Prefs::save() {
    // Held until the end, so a slower save with an older snapshot cannot overwrite a newer file.
    // It is taken before mutex_.
    std::lock_guard save_lock(save_mutex_);
    Map snapshot;
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(mutex_);
        if (generation_ == saved_generation_) {
            return true;
        }
        snapshot = values_;
        // Remembers which state the snapshot shows. If a setter runs during the write and moves
        // generation_ from 5 to 6, saved_generation_ becomes 5 and the new change stays pending.
        generation = generation_;
    }
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [key, value] : snapshot) {
        nlohmann::json entry;
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            entry = {{"type", "int"}, {"value", *i}};
        } else if (const auto* f = std::get_if<float>(&value)) {
            entry = {{"type", "float"}, {"value", float_to_json(*f)}};
        } else {
            entry = {{"type", "string"}, {"value", std::get<std::string>(value)}};
        }
        entries[key] = std::move(entry);
    }
    const nlohmann::json doc = {{"format", kFormat}, {"entries", std::move(entries)}};
    // Replacement keeps a stray invalid UTF-8 byte in a value from throwing.
    const std::string text = doc.dump(4, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (!files_.write_atomic(file_path(), text)) {
        return false;
    }
    std::lock_guard lock(mutex_);
    saved_ = std::move(snapshot);
    saved_generation_ = generation;
    return true;
}

void Prefs::crash() {
    std::lock_guard lock(mutex_);
    values_ = saved_;
    // Both counters take the same new number, so the restored state counts as saved.
    saved_generation_ = ++generation_;
}

}  // namespace engine
