#pragma once
// Claims the persistent data folder for one process: an advisory lock
// (flock) on the folder held for as long as the object lives, after checking
// that the folder can be written. A second game started on the same folder
// is refused instead of interleaving its saves with the first one's. Once the
// lock is held, temporary files that killed writers left behind are removed.

#include <memory>
#include <string>

namespace engine {

class DataFolderLock {
public:
    /// Creates the folder when missing, locks it, checks that a file can be
    /// made in it and clears its stray temporary files. Null when any step
    /// fails; `error` then says why, in words for the player.
    [[nodiscard]] static std::unique_ptr<DataFolderLock> acquire(const std::string& folder, std::string& error);

    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    /// Releases the lock.
    ~DataFolderLock();

    [[nodiscard]] const std::string& folder() const { return folder_; }
    /// Stray temporary files removed when the lock was taken.
    [[nodiscard]] std::size_t removed_temp_files() const { return removed_; }

private:
    DataFolderLock(std::string folder, int fd) : folder_(std::move(folder)), fd_(fd) {}

    std::string folder_;
    int fd_ = -1;
    std::size_t removed_ = 0;
};

}  // namespace engine
