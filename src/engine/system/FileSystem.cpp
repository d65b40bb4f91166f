/*
 * Reads, writes and deletes files, and can hold atomic writes in memory until a batch closes.
 * Reads, sizes and existence checks look at the held writes before the disk, so a batch sees its
 * own saves. Operations on an instance take mutex_, while helpers such as held, hold, drop_held
 * and take_fault rely on the caller having it. Both write paths first settle what is held for the
 * path, then take one queued fault, then touch the disk. Failed writes are counted and logged as
 * errors; other failures are logged as warnings at most.
 */
#include "engine/system/FileSystem.h"

#include "engine/compat/Text.h"
#include "engine/system/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace engine {

namespace {


/// Decodes UTF-16 after its mark; unpaired surrogates and a dangling odd byte
/// become U+FFFD, as a lenient text reader would show them.
std::string utf16_to_utf8(const std::string& raw, std::size_t start, bool big_endian) {
    std::u16string units;
    units.reserve(raw.size() / 2);
    std::size_t i = start;
    // Stops before a lone last byte, which leaves i below raw.size() for the check after the loop.
    // The little-endian bytes 41 00 give (0x00 << 8) | 0x41, which is U+0041.
    for (; i + 1 < raw.size(); i += 2) {
        const auto a = static_cast<unsigned char>(raw[i]);
        const auto b = static_cast<unsigned char>(raw[i + 1]);
        units.push_back(static_cast<char16_t>(big_endian ? (a << 8) | b : (b << 8) | a));
    }
    std::string out = compat::utf16_to_utf8(units);
    if (i < raw.size()) compat::append_utf8(out, 0xFFFD);
    return out;
}

// Gives nullopt for a missing path, a folder or a failed read, but an empty string for an empty
// file, so callers can tell the two apart.
std::optional<std::string> read_raw(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // Read to the end rather than trusting the size: /proc files report 0.
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return data;
}

/// True when `path` is a regular file holding exactly `data`. Asked before
/// every atomic write (saves repeat unchanged content often), so the file is
/// compared in place, a block at a time, without reading it into a string.
bool same_content(const std::string& path, std::string_view data) {
    // Only a regular file of the right size is opened (never a pipe, which would block).
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::uint64_t>(st.st_size) != data.size()) {
        return false;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool same = true;
    // Read to the end rather than trusting the size: /proc files report 0.
    char block[4096];
    std::size_t at = 0;
    while (same) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            same = false;
            break;
        }
        if (n == 0) {
            // The file may have shrunk since stat, so a clean end counts as equal only when all of
            // data was matched.
            same = at == data.size();
            break;
        }
        const auto got = static_cast<std::size_t>(n);
        // The length test comes first: if the file grew after stat, memcmp would otherwise read
        // past the end of data.
        same = got <= data.size() - at && std::memcmp(block, data.data() + at, got) == 0;
        at += got;
    }
    ::close(fd);
    return same;
}

// Shared by open_temp and is_temp_file_name, so that the sweep recognises what an interrupted
// atomic write leaves behind.
constexpr std::string_view kTempSuffix = ".tmp";

/// Numbers the temporary files of this process: unique across every
/// FileSystem in it, while the process id keeps processes apart.
std::atomic<std::uint64_t> g_temp_serial{0};

/// Opens a new temporary file beside `path` that no other writer has open.
int open_temp(const std::string& path, std::string& temp) {
    // For "save.json" in process 1234 the first name is "save.json.1234-0.tmp". O_EXCL makes open
    // fail on an existing file rather than share it. After 16 taken names the result is -1 with
    // errno still EEXIST, which the caller reports.
    for (int attempt = 0; attempt < 16; ++attempt) {
        temp = path + "." + std::to_string(::getpid()) + "-" + std::to_string(g_temp_serial.fetch_add(1)) +
               std::string(kTempSuffix);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // A leftover of an earlier process with the same id: take the next number.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// A single write may accept only part of the data, so this continues from where it stopped. On
// false, errno still holds the cause.
bool write_fd_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

/// Lexically normal absolute form, symlinks resolved where the path exists.
fs::path resolved(const fs::path& p) {
    std::error_code ec;
    fs::path r = fs::weakly_canonical(fs::absolute(p, ec), ec);
    if (ec) {
        r = fs::absolute(p, ec).lexically_normal();
    }
    // Drop a trailing separator so "a/b/" and "a/b" compare equal.
    if (!r.has_filename() && r.has_parent_path() && r != r.root_path()) {
        // With a trailing separator the last component is empty, and parent_path removes just
        // that: "/a/b/" becomes "/a/b".
        r = r.parent_path();
    }
    return r;
}

// Compares whole components, so "/data/save2" is not within "/data/save" although the text starts
// the same. A folder counts as within itself. Both paths should come from resolved, or ".." and
// symlinks would defeat the comparison.
bool is_within(const fs::path& inner, const fs::path& outer) {
    auto o = outer.begin();
    auto i = inner.begin();
    for (; o != outer.end(); ++o, ++i) {
        if (i == inner.end() || *i != *o) {
            return false;
        }
    }
    return true;
}

}  // namespace

FileSystem::FileSystem(std::string persistent_dir, std::string streaming_dir, Log* log)
    : persistent_dir_(std::move(persistent_dir)), streaming_dir_(std::move(streaming_dir)), log_(log) {}

std::string FileSystem::join(std::string_view a, std::string_view b) {
    if (a.empty()) {
        return std::string(b);
    }
    if (b.empty()) {
        return std::string(a);
    }
    std::string out(a);
    // Stops at one character so that a root "/" survives: join("/", "b") gives "/b", and
    // join("a//", "/b") gives "a/b". A leading slash in b never replaces a, unlike the / operator
    // of std::filesystem::path.
    while (out.size() > 1 && out.back() == '/') {
        out.pop_back();
    }
    while (!b.empty() && b.front() == '/') {
        b.remove_prefix(1);
    }
    if (out.back() != '/') {
        out += '/';
    }
    out += b;
    return out;
}

namespace {

std::string failure_text(std::string_view what, const std::string& path, std::string_view why) {
    std::string text = "FileSystem: ";
    text += what;
    text += " failed for \"";
    text += path;
    text += "\": ";
    text += why;
    return text;
}

}  // namespace

void FileSystem::report(std::string_view what, const std::string& path, std::string_view why) const {
    if (log_ != nullptr) {
        log_->write(LogType::Warning, failure_text(what, path, why));
    }
}

// The result is always false, so a write can count, log and return its failure in one statement.
// The caller must hold mutex_, which guards the counter.
bool FileSystem::write_failed(std::string_view what, const std::string& path, std::string_view why) {
    ++failed_writes_;
    if (log_ != nullptr) {
        log_->write(LogType::Error, failure_text(what, path, why));
    }
    return false;
}

std::uint64_t FileSystem::failed_writes() const {
    std::lock_guard lock(mutex_);
    return failed_writes_;
}

bool FileSystem::is_temp_file_name(std::string_view name) {
    // The name must be longer than the suffix, so a file called just ".tmp" does not match. Only
    // the ending is checked, so a file meant to last must not use it in a swept folder.
    return name.size() > kTempSuffix.size() && name.substr(name.size() - kTempSuffix.size()) == kTempSuffix;
}

std::size_t FileSystem::remove_stray_temp_files(const std::string& folder, Log* log) {
    std::error_code ec;
    std::size_t removed = 0;
    // Looks at the folder's own entries only, not at subfolders. An error in listing ends the
    // sweep with the count so far, while the separate codes for type and removal let one bad entry
    // be passed over.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        std::error_code type_ec;
        if (!entry.is_regular_file(type_ec) || !is_temp_file_name(entry.path().filename().string())) {
            continue;
        }
        std::error_code remove_ec;
        if (fs::remove(entry.path(), remove_ec)) {
            ++removed;
        } else if (remove_ec && log != nullptr) {
            log->write(LogType::Warning, failure_text("removing a stray temporary file", entry.path().string(),
                                                      remove_ec.message()));
        }
    }
    return removed;
}

FileSystem::Fault FileSystem::take_fault() {
    // A standing refusal wins without using up the queue, so queued faults are still there once
    // writes are allowed again.
    if (refuse_writes_) {
        return Fault::Fail;
    }
    if (faults_.empty()) {
        return Fault::None;
    }
    const Fault f = faults_.front();
    faults_.pop_front();
    return f;
}

void FileSystem::fail_next_write(int after) {
    std::lock_guard lock(mutex_);
    // Each write takes one entry, so the passes queued here count down to the failure: after = 2
    // queues None, None, Fail and the third write fails. Entries already queued come first.
    for (int i = 0; i < after; ++i) {
        faults_.push_back(Fault::None);
    }
    faults_.push_back(Fault::Fail);
}

void FileSystem::refuse_writes(bool on) {
    std::lock_guard lock(mutex_);
    refuse_writes_ = on;
}

void FileSystem::tear_next_write() {
    std::lock_guard lock(mutex_);
    faults_.push_back(Fault::Tear);
}

bool FileSystem::exists(const std::string& path) const {
    std::lock_guard lock(mutex_);
    // A held write counts as an existing file even though nothing may be on disk yet.
    if (held(path) != nullptr) {
        return true;
    }
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

bool FileSystem::delete_file(const std::string& path) {
    std::lock_guard lock(mutex_);
    std::error_code ec;
    if (path.empty() || fs::is_directory(path, ec)) {
        report("delete", path, "not a file");
        return false;
    }
    // Without this, closing the batch would write the file back after its deletion. Removing a
    // file that is not there sets no error, so deleting a missing file succeeds.
    drop_held(path);
    fs::remove(path, ec);
    if (ec) {
        report("delete", path, ec.message());
        return false;
    }
    return true;
}

std::optional<std::uint64_t> FileSystem::size(const std::string& path) const {
    std::lock_guard lock(mutex_);
    if (const std::string* data = held(path)) {
        return static_cast<std::uint64_t>(data->size());
    }
    std::error_code ec;
    const auto n = fs::file_size(path, ec);
    if (ec) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(n);
}

std::optional<std::string> FileSystem::read_all_text(const std::string& path) const {
    std::lock_guard lock(mutex_);
    const std::string* data = held(path);
    auto raw = data != nullptr ? std::optional<std::string>(*data) : read_raw(path);
    if (!raw) {
        return std::nullopt;
    }
    const std::string& s = *raw;
    // The cast matters where char is signed: 0xEF would read as a negative number and never equal
    // the mark.
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    if (s.size() >= 3 && byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF) {
        return s.substr(3);
    }
    if (s.size() >= 2 && byte(0) == 0xFF && byte(1) == 0xFE) {
        return utf16_to_utf8(s, 2, false);
    }
    if (s.size() >= 2 && byte(0) == 0xFE && byte(1) == 0xFF) {
        return utf16_to_utf8(s, 2, true);
    }
    // With no byte order mark the bytes are returned unchanged, without checking that they are
    // UTF-8.
    return raw;
}

std::optional<std::vector<std::uint8_t>> FileSystem::read_all_bytes(const std::string& path) const {
    std::lock_guard lock(mutex_);
    const std::string* data = held(path);
    auto raw = data != nullptr ? std::optional<std::string>(*data) : read_raw(path);
    if (!raw) {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(raw->begin(), raw->end());
}

bool FileSystem::write_plain(const std::string& path, std::string_view data) {
    std::lock_guard lock(mutex_);
    // An older held write for this path would otherwise replace the new content when the batch
    // closes.
    drop_held(path);
    const Fault fault = take_fault();
    if (fault == Fault::Fail) {
        return write_failed("write", path, "injected failure");
    }
    // Truncates the file in place, so a failure from here on can leave it empty or partly written;
    // write_atomic avoids that.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return write_failed("write", path, std::strerror(errno));
    }
    // A tear writes half and then reports failure: 11 bytes leave 5 in the file.
    const std::size_t n = fault == Fault::Tear ? data.size() / 2 : data.size();
    const bool ok = write_fd_all(fd, data.data(), n);
    const int err = errno;
    const bool closed = ::close(fd) == 0;
    if (fault == Fault::Tear) {
        return write_failed("write", path, "injected tear");
    }
    if (!ok || !closed) {
        return write_failed("write", path, std::strerror(ok ? errno : err));
    }
    return true;
}

bool FileSystem::write_all_text(const std::string& path, std::string_view text) {
    return write_plain(path, text);
}

bool FileSystem::write_all_bytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    return write_plain(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool FileSystem::write_atomic(const std::string& path, std::string_view data) {
    std::lock_guard lock(mutex_);
    // While held, success only means that the data is in memory; a disk failure shows up later, in
    // the log and in failed_writes, when the batch closes.
    if (hold(path, data)) {
        return true;
    }
    drop_held(path);
    const Fault fault = take_fault();
    if (fault == Fault::Fail) {
        return write_failed("atomic write", path, "injected failure");
    }
    if (path.empty()) {
        return write_failed("atomic write", path, "empty path");
    }
    // Skipped when a fault is due, so that an injected tear still fails even for unchanged
    // content.
    if (fault == Fault::None && same_content(path, data)) {
        return true;  // nothing would change on disk: spare the sync
    }
    const fs::path target(path);
    std::string temp;
    const int fd = open_temp(path, temp);
    if (fd < 0) {
        return write_failed("atomic write", path, std::strerror(errno));
    }
    const std::size_t n = fault == Fault::Tear ? data.size() / 2 : data.size();
    bool ok = write_fd_all(fd, data.data(), n);
    int err = ok ? 0 : errno;
    // The data must reach the disk before the rename does, or a power loss could leave the new
    // name on an incomplete file.
    if (ok && fault != Fault::Tear && ::fsync(fd) != 0) {
        ok = false;
        err = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    std::error_code ec;
    // The target has not been touched yet, so after a tear or a failed write the previous file is
    // still whole.
    if (fault == Fault::Tear || !ok) {
        fs::remove(temp, ec);
        return write_failed("atomic write", path, fault == Fault::Tear ? "injected tear" : std::strerror(err));
    }
    // Replaces the target in one step, so a reader finds either the old file or the new one. The
    // temporary file sits beside the target because rename cannot cross file systems.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        err = errno;
        fs::remove(temp, ec);
        return write_failed("atomic write", path, std::strerror(err));
    }
    // Sync the folder too, so the rename itself survives a power loss.
    const fs::path parent = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // Failing to open the folder does not fail the write, since the new file is already in place.
    const int dfd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

// --- write batches -------------------------------------------------------------

FileSystem::WriteBatch::WriteBatch(FileSystem& files) : files_(&files) { files_->open_batch(); }

FileSystem::WriteBatch::~WriteBatch() { files_->close_batch(); }

void FileSystem::open_batch() {
    std::lock_guard lock(mutex_);
    // Only the outermost batch sets the owner. Nested batches add to the depth, and writes from
    // other threads are not held.
    if (batch_depth_++ == 0) {
        batch_owner_ = std::this_thread::get_id();
    }
}

void FileSystem::close_batch() {
    std::lock_guard lock(mutex_);
    // The zero test comes first, so an unmatched close cannot take the depth below zero. An inner
    // batch returns here and leaves its writes to the outermost one.
    if (batch_depth_ == 0 || --batch_depth_ > 0) {
        return;
    }
    // The depth is now 0, so hold declines and write_atomic goes to disk. The list is moved out
    // first because write_atomic edits held_ through drop_held. It also locks mutex_ again, so the
    // mutex has to be one that the same thread can lock repeatedly.
    std::vector<std::pair<std::string, std::string>> writes = std::move(held_);
    held_.clear();
    for (const auto& [path, data] : writes) {
        (void)write_atomic(path, data);  // a failure is logged and counted there
    }
}

std::size_t FileSystem::held_writes() const {
    std::lock_guard lock(mutex_);
    return held_.size();
}

bool FileSystem::hold(const std::string& path, std::string_view data) {
    // A pending fault or refusal turns holding off, so that it strikes the write being made and
    // its caller sees the failure.
    if (batch_depth_ == 0 || batch_owner_ != std::this_thread::get_id() || path.empty() || refuse_writes_ ||
        !faults_.empty()) {
        return false;
    }
    // A repeated save replaces the held data but keeps its place in the order: holding A, B, then
    // A again writes the latest A first, then B.
    for (auto& [held_path, held_data] : held_) {
        if (held_path == path) {
            held_data.assign(data);
            return true;
        }
    }
    held_.emplace_back(path, std::string(data));
    return true;
}

// Paths match by exact text, so "a/b" and "a//b" are different entries. The pointer is valid only
// until held_ changes, so use or copy the data under the same lock.
const std::string* FileSystem::held(const std::string& path) const {
    for (const auto& [held_path, held_data] : held_) {
        if (held_path == path) {
            return &held_data;
        }
    }
    return nullptr;
}

void FileSystem::drop_held(const std::string& path) {
    std::erase_if(held_, [&](const auto& entry) { return entry.first == path; });
}

void FileSystem::drop_held_under(const std::string& folder) {
    // Compares resolved paths, so held files are found however their path was spelled.
    const fs::path root = resolved(folder);
    std::erase_if(held_, [&](const auto& entry) { return is_within(resolved(entry.first), root); });
}

bool FileSystem::directory_exists(const std::string& path) const {
    std::lock_guard lock(mutex_);
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

bool FileSystem::create_directory(const std::string& path) {
    std::lock_guard lock(mutex_);
    if (path.empty()) {
        report("create folder", path, "empty path");
        return false;
    }
    std::error_code ec;
    fs::create_directories(path, ec);
    // The outcome is judged by whether the folder is there now, so an existing folder counts as
    // success.
    if (fs::is_directory(path, ec)) {
        return true;
    }
    report("create folder", path, ec ? ec.message() : "not a folder");
    return false;
}

bool FileSystem::recursive_delete_allowed(const std::string& path, std::string& why) const {
    if (path.empty()) {
        why = "empty path";
        return false;
    }
    if (persistent_dir_.empty()) {
        why = "no persistent data folder configured";
        return false;
    }
    // Resolving comes before any comparison: with "/data/game" as the persistent folder,
    // "/data/game/../other" becomes "/data/other" and is refused as outside.
    const fs::path target = resolved(path);
    const fs::path root = resolved(persistent_dir_);
    std::vector<fs::path> forbidden{fs::path("/")};
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        forbidden.push_back(resolved(home));
    }
    forbidden.push_back(resolved("/root"));
    for (const auto& f : forbidden) {
        // The second test refuses every recursive delete when the persistent folder is itself a
        // root or home folder, because almost anything could then count as inside it.
        if (target == f || root == f) {
            why = "refusing to delete a root or home folder";
            return false;
        }
    }
    // A folder directly under /home is someone's home even when HOME says otherwise.
    if (target.parent_path() == fs::path("/home")) {
        why = "refusing to delete a home folder";
        return false;
    }
    // The persistent folder itself passes this test, so it can be deleted whole.
    if (!is_within(target, root)) {
        why = "outside the persistent data folder";
        return false;
    }
    return true;
}

bool FileSystem::delete_directory(const std::string& path, bool recursive) {
    std::lock_guard lock(mutex_);
    std::error_code ec;
    if (recursive) {
        std::string why;
        if (!recursive_delete_allowed(path, why)) {
            report("recursive delete", path, why);
            return false;
        }
        if (!fs::is_directory(path, ec)) {
            report("recursive delete", path, "not a folder");
            return false;
        }
        // Done before the removal, while symlinks in the path can still be resolved, and so that
        // closing a batch does not try to write into the deleted folder.
        drop_held_under(path);
        fs::remove_all(path, ec);
    } else {
        if (path.empty() || !fs::is_directory(path, ec)) {
            report("delete folder", path, "not a folder");
            return false;
        }
        // Removes only an empty folder and sets an error for any other, so this branch is not
        // limited to the persistent folder.
        fs::remove(path, ec);
    }
    if (ec) {
        report(recursive ? "recursive delete" : "delete folder", path, ec.message());
        return false;
    }
    return true;
}

}  // namespace engine
