/*
 * Turns a folder path into a held claim on it: acquire makes and opens the folder, takes a flock
 * on that descriptor, proves that a file can be written, then sweeps leftover temporary files. A
 * step that fails before the sweep returns null with the reason in error. On success the object
 * owns the descriptor until its destructor unlocks and closes it.
 */
#include "engine/system/DataFolderLock.h"

#include "engine/system/FileSystem.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace engine {

namespace {

/// Makes and removes a file in the folder: the only check of writability
/// that holds for every user, root included, and every kind of mount.
bool probe_write(const std::string& folder, std::string& why) {
    // The .tmp ending lets the next successful acquire sweep away a probe that a killed process
    // left behind.
    const std::string probe = FileSystem::join(folder, ".write-probe-" + std::to_string(::getpid()) + ".tmp");
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    const bool wrote = ::write(fd, "ok", 2) == 2;
    const int err = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!wrote) {
        why = std::strerror(err);
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::acquire(const std::string& folder, std::string& error) {
    const std::string where = "the data folder \"" + folder + "\"";
    if (folder.empty()) {
        error = "no data folder was given";
        return nullptr;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) {
        error = where + " cannot be made: " + (ec ? ec.message() : std::string("something else has that name"));
        return nullptr;
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = where + " cannot be opened: " + std::strerror(errno);
        return nullptr;
    }
    int locked = -1;
    do {
        // LOCK_NB makes a folder held elsewhere fail at once with EWOULDBLOCK instead of waiting;
        // only an interrupted call is retried.
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int err = errno;
        ::close(fd);
        error = err == EWOULDBLOCK ? where + " is in use by another running game; quit that one first"
                                   : where + " cannot be locked: " + std::strerror(err);
        return nullptr;
    }
    // From here the object owns fd, so the early return below releases it through the destructor.
    std::unique_ptr<DataFolderLock> lock(new DataFolderLock(folder, fd));
    std::string why;
    if (!probe_write(folder, why)) {
        error = where + " cannot be written: " + why;
        return nullptr;
    }
    // Must follow the lock: before it, another running game's half-written temporary files could
    // be deleted.
    lock->removed_ = FileSystem::remove_stray_temp_files(folder);
    return lock;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
    }
}

}  // namespace engine
