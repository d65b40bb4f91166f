/*
 * Checks the lock that lets one holder at a time use a data folder. Acquiring makes the folder if
 * needed, tests that it can be written, and clears leftover temporary files; on failure it returns
 * null and fills the error text. The lock lasts as long as the returned object.
 */
#include "engine/system/DataFolderLock.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace engine::test {

namespace {

void plant(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

}  // namespace

TEST(DataFolderLock, OneHolderAtATimeUntilItIsReleased) {
    TempDir dir;
    const std::string folder = dir.file("save");
    std::string error;
    auto first = DataFolderLock::acquire(folder, error);
    ASSERT_NE(first, nullptr) << error;
    EXPECT_TRUE(std::filesystem::is_directory(folder)) << "a missing folder is made";

    std::string second_error;
    // Refused even within the same process, so the lock is per holder and not per process.
    EXPECT_EQ(DataFolderLock::acquire(folder, second_error), nullptr);
    EXPECT_NE(second_error.find("is in use by another running game"), std::string::npos) << second_error;
    EXPECT_NE(second_error.find(folder), std::string::npos) << "the message names the folder: " << second_error;

    first.reset();
    // The lock returned here is a temporary and is released again at the end of the statement.
    EXPECT_NE(DataFolderLock::acquire(folder, error), nullptr) << "released with its holder: " << error;
}

TEST(DataFolderLock, RefusesWhatIsNoWritableFolder) {
    TempDir dir;
    plant(dir.file("a-file"), "x");
    struct Case {
        std::string folder;
        const char* error;
    };
    // An empty name is refused before any folder is made. The other two fail because a regular
    // file stands at the path or at its parent.
    const Case cases[] = {
        {"", "no data folder was given"},
        {dir.file("a-file"), "cannot be made"},
        {dir.file("a-file/below"), "cannot be made"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        std::string error;
        EXPECT_EQ(DataFolderLock::acquire(c.folder, error), nullptr);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(DataFolderLock, ClearsTheTemporaryFilesOfKilledWritersOnly) {
    TempDir dir;
    plant(dir.file("UserData"), "whole save");
    plant(dir.file("UserData.7001-3.tmp"), "half a save");
    plant(dir.file("prefs.json.tmp"), "an older writer's temporary file");
    // A folder with a matching suffix, to show that the clean-up looks at the kind of entry and
    // not just at its name.
    std::filesystem::create_directory(dir.file("cache.tmp"));
    std::string error;
    const auto lock = DataFolderLock::acquire(dir.path(), error);
    ASSERT_NE(lock, nullptr) << error;
    // Counts UserData.7001-3.tmp and prefs.json.tmp.
    EXPECT_EQ(lock->removed_temp_files(), 2u);
    EXPECT_TRUE(std::filesystem::exists(dir.file("UserData")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("UserData.7001-3.tmp")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("prefs.json.tmp")));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("cache.tmp"))) << "only files are temporary files";
    // UserData and cache.tmp remain. The lock is still held here, so a new helper file kept inside
    // the folder would break this count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 2)
        << "the write check leaves nothing behind";
}

}  // namespace engine::test
