#pragma once
// Key-value preferences: 32-bit ints, floats and strings in memory, flushed
// to one JSON file in the persistent data folder on save() (the runtime also
// saves on pause and at quit). Thread-safe.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class FileSystem;
class Log;

class Prefs {
public:
    static constexpr std::string_view kFileName = "prefs.json";

    /// Reads the backing file at once; a missing file means no keys, a
    /// damaged one logs one line and also means no keys. An entry the file
    /// cannot hold (an integer beyond 32 bits, an unknown type) logs a line
    /// and is left out; the other entries load.
    Prefs(FileSystem& files, Log& log);
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    /// Reading a key stored with another type gives `def`.
    [[nodiscard]] std::int32_t get_int(const std::string& key, std::int32_t def = 0) const;
    [[nodiscard]] float get_float(const std::string& key, float def = 0.0f) const;
    [[nodiscard]] std::string get_string(const std::string& key, const std::string& def = {}) const;
    void set_int(const std::string& key, std::int32_t value);
    void set_float(const std::string& key, float value);
    void set_string(const std::string& key, const std::string& value);

    [[nodiscard]] bool has_key(const std::string& key) const;
    void delete_key(const std::string& key);
    void delete_all();

    /// Writes the file atomically when anything changed since the last save.
    /// On failure the changes stay pending, so a later save retries them.
    [[nodiscard]] bool save();
    [[nodiscard]] bool has_unsaved_changes() const;

    /// Test hook: forgets every change since the last successful save, as a
    /// process killed at this point would.
    void crash();

    [[nodiscard]] std::string file_path() const;

private:
    using Value = std::variant<std::int32_t, float, std::string>;
    using Map = std::map<std::string, Value, std::less<>>;

    void load();
    void touch();

    FileSystem& files_;
    Log& log_;

    mutable std::mutex mutex_;
    Map values_;
    Map saved_;
    std::uint64_t generation_ = 0;
    std::uint64_t saved_generation_ = 0;

    std::mutex save_mutex_;  // keeps concurrent saves in order
};

}  // namespace engine
