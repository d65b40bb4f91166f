#pragma once
// File access for game code: the persistent data folder, the read-only asset
// folder, and reads and writes that always say whether they worked. Every
// call is thread-safe; calls are serialised, so two writers of one file never
// interleave.

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

class Log;

class FileSystem {
public:
    /// `log` may be null; failures are then reported by the return value only.
    FileSystem(std::string persistent_dir, std::string streaming_dir, Log* log = nullptr);
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;

    [[nodiscard]] const std::string& persistent_data_path() const { return persistent_dir_; }
    [[nodiscard]] const std::string& streaming_assets_path() const { return streaming_dir_; }
    /// "a" + "/" + "b", with exactly one separator; an absolute `b` is appended, not substituted.
    [[nodiscard]] static std::string join(std::string_view a, std::string_view b);

    // --- files --------------------------------------------------------------
    [[nodiscard]] bool exists(const std::string& path) const;
    /// True when the file is gone afterwards (also when it never existed).
    bool delete_file(const std::string& path);
    [[nodiscard]] std::optional<std::uint64_t> size(const std::string& path) const;

    /// UTF-8 text. A UTF-8 byte-order mark is dropped; a UTF-16 LE or BE mark
    /// makes the rest decode as UTF-16 into UTF-8. Empty when unreadable.
    [[nodiscard]] std::optional<std::string> read_all_text(const std::string& path) const;
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> read_all_bytes(const std::string& path) const;

    /// Plain replacing writes: a crash in the middle leaves a cut file. Use
    /// write_atomic for anything that must survive one.
    [[nodiscard]] bool write_all_text(const std::string& path, std::string_view text);
    [[nodiscard]] bool write_all_bytes(const std::string& path, std::span<const std::uint8_t> bytes);
    /// Writes a temporary file in the same folder, syncs it and renames it
    /// over `path`: readers see the old content or the new, never a part.
    /// Every write has a temporary name of its own ("<name>.<pid>-<n>.tmp"),
    /// so two writers of one file, in this process or another, never share one.
    /// A write of exactly what the file already holds touches nothing.
    [[nodiscard]] bool write_atomic(const std::string& path, std::string_view data);

    /// Writes of any kind that failed since this object was made.
    [[nodiscard]] std::uint64_t failed_writes() const;

    /// Removes the temporary files that writers killed mid-write left at the
    /// top of `folder` (every "*.tmp" file there); the number removed. Only
    /// safe while no other process writes there (see DataFolderLock).
    static std::size_t remove_stray_temp_files(const std::string& folder, Log* log = nullptr);
    [[nodiscard]] static bool is_temp_file_name(std::string_view name);

    // --- write batches ------------------------------------------------------
    /// While a batch is open, atomic writes from the thread that opened it are
    /// held in memory, the last content per file, and reads, sizes and
    /// existence checks of those files see them; the outermost close writes
    /// each held file once, atomically, in the order of its first write. For a
    /// burst of saves inside one synchronous step (a stage's world build saves
    /// its record once per building): the files on disk stay whole throughout,
    /// and a crash inside the step loses only what the step itself wrote.
    /// A held write answers true; a failure at the close is logged as any
    /// failed write. Batches nest. While a fault is queued or writes are
    /// refused, writes go straight through, so an injected fault falls on the
    /// write it was aimed at.
    class WriteBatch {
    public:
        explicit WriteBatch(FileSystem& files);
        WriteBatch(const WriteBatch&) = delete;
        WriteBatch& operator=(const WriteBatch&) = delete;
        ~WriteBatch();

    private:
        FileSystem* files_;
    };
    [[nodiscard]] WriteBatch batch_writes() { return WriteBatch(*this); }
    /// Files held by the open batch.
    [[nodiscard]] std::size_t held_writes() const;

    // --- folders ------------------------------------------------------------
    [[nodiscard]] bool directory_exists(const std::string& path) const;
    /// Creates missing parents too; true when the folder exists afterwards.
    bool create_directory(const std::string& path);
    /// Non-recursive removes an empty folder only. Recursive runs only on the
    /// persistent data folder or something inside it, and never on an empty
    /// path, the root or a home folder; refusals return false and log.
    bool delete_directory(const std::string& path, bool recursive);

    // --- fault injection (tests) ------------------------------------------
    /// The next write of any kind fails before touching the disk; with
    /// `after` > 0, that many writes succeed first. Faults queue up: two calls
    /// fail the next two writes.
    void fail_next_write(int after = 0);
    /// The next write stores half of its data, then fails, as a crash would.
    void tear_next_write();
    /// While on, every write fails, as on a full or read-only disk.
    void refuse_writes(bool on);

private:
    enum class Fault { None, Fail, Tear };

    Fault take_fault();
    void open_batch();
    void close_batch();
    /// True when this write is held by the open batch.
    bool hold(const std::string& path, std::string_view data);
    [[nodiscard]] const std::string* held(const std::string& path) const;
    void drop_held(const std::string& path);
    void drop_held_under(const std::string& folder);
    bool write_plain(const std::string& path, std::string_view data);
    /// Failed writes are errors (a save was lost); other failures warnings.
    void report(std::string_view what, const std::string& path, std::string_view why) const;
    bool write_failed(std::string_view what, const std::string& path, std::string_view why);
    [[nodiscard]] bool recursive_delete_allowed(const std::string& path, std::string& why) const;

    std::string persistent_dir_;
    std::string streaming_dir_;
    Log* log_;

    mutable std::recursive_mutex mutex_;
    std::deque<Fault> faults_;
    bool refuse_writes_ = false;
    std::uint64_t failed_writes_ = 0;

    int batch_depth_ = 0;
    std::thread::id batch_owner_;
    std::vector<std::pair<std::string, std::string>> held_;
};

}  // namespace engine
