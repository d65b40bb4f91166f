/*
 * Checks file reading, plain and atomic writing, guarded deletion and write batches against a real
 * temporary folder. An atomic write leaves either the old or the new content, also with several
 * threads or file systems at work, and is skipped when the bytes already match. Within a batch,
 * atomic writes from the opening thread are held in memory, and reads through the same object see
 * them. Injected faults stand in for disk errors, and raw helpers look at the disk without going
 * through the class under test.
 */
#include "engine/system/FileSystem.h"

#include "TempDir.h"
#include "engine/system/Clock.h"
#include "engine/system/Log.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace engine::test {

namespace {

// The temporary folder serves as the persistent data folder. It is declared first and so destroyed
// last, after the file system and the log.
class FileSystemTest : public ::testing::Test {
protected:
    TempDir dir;
    Clock clock;
    Log log{clock, std::this_thread::get_id()};
    FileSystem files{dir.path(), dir.file("assets"), &log};

    // Goes around the file system, so the bytes land unaltered and use up no injected fault.
    void write_raw(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
};

}  // namespace

TEST_F(FileSystemTest, TextRoundTripAndBasicQueries) {
    const std::string path = files.join(files.persistent_data_path(), "save.json");
    EXPECT_FALSE(files.exists(path));
    // A missing file gives an empty optional, which callers can tell apart from a file of size 0.
    EXPECT_FALSE(files.size(path).has_value());
    EXPECT_FALSE(files.read_all_text(path).has_value());

    ASSERT_TRUE(files.write_all_text(path, "감옥 {\"a\":1}"));
    EXPECT_TRUE(files.exists(path));
    EXPECT_EQ(files.read_all_text(path), "감옥 {\"a\":1}");
    // The size is in bytes: two Hangul syllables of 3 bytes each plus 8 ASCII characters make 14.
    EXPECT_EQ(files.size(path), std::string("감옥 {\"a\":1}").size()) << "written without a byte-order mark";

    EXPECT_TRUE(files.delete_file(path));
    EXPECT_FALSE(files.exists(path));
    EXPECT_TRUE(files.delete_file(path)) << "deleting a missing file leaves it missing";
}

TEST_F(FileSystemTest, JoinUsesExactlyOneSeparator) {
    EXPECT_EQ(FileSystem::join("/data", "versions.txt"), "/data/versions.txt");
    EXPECT_EQ(FileSystem::join("/data/", "/versions.txt"), "/data/versions.txt");
    // An empty side adds no separator, so a relative name does not turn into one at the root.
    EXPECT_EQ(FileSystem::join("", "x"), "x");
    EXPECT_EQ(FileSystem::join("/data", ""), "/data");
}

TEST_F(FileSystemTest, ReadAllTextHandlesByteOrderMarks) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    };
    // "A가😀": ASCII, a BMP Hangul syllable and a surrogate pair.
    const std::string utf8 = "A\xEA\xB0\x80\xF0\x9F\x98\x80";
    // The UTF-16 cases pass their length because the text holds zero bytes. The literals are split
    // because a hex escape would otherwise swallow a following A, B or C. A lone surrogate or an
    // odd last byte becomes U+FFFD, written EF BF BD, and the text around it survives.
    const std::vector<Case> cases{
        {"plain", utf8, utf8},
        {"utf8 bom", "\xEF\xBB\xBF" + utf8, utf8},
        {"utf16 le", std::string("\xFF\xFE" "A\0\x00\xAC\x3D\xD8\x00\xDE", 10), utf8},
        {"utf16 be", std::string("\xFE\xFF" "\0A\xAC\x00\xD8\x3D\xDE\x00", 10), utf8},
        {"utf16 le lone surrogate", std::string("\xFF\xFE" "\x3D\xD8" "B\0", 6), "\xEF\xBF\xBD" "B"},
        {"utf16 odd tail", std::string("\xFF\xFE" "B\0" "C", 5), "B\xEF\xBF\xBD"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file("bom.txt");
        write_raw(path, c.bytes);
        EXPECT_EQ(files.read_all_text(path), c.text);
    }
}

TEST_F(FileSystemTest, BytesRoundTrip) {
    // Zero bytes, also at the end, and bytes that are not valid UTF-8 must pass through untouched.
    const std::vector<std::uint8_t> bytes{0, 1, 0xFF, 0x80, 0};
    ASSERT_TRUE(files.write_all_bytes(dir.file("b.bin"), bytes));
    EXPECT_EQ(files.read_all_bytes(dir.file("b.bin")), bytes);
}

TEST_F(FileSystemTest, ReadsProcFilesWhoseSizeIsZero) {
    // Linux reports size 0 for these files, so the reader has to go on until end of file and not
    // trust the size.
    const auto status = files.read_all_text("/proc/self/status");
    ASSERT_TRUE(status.has_value());
    EXPECT_NE(status->find("VmRSS"), std::string::npos);
}

TEST_F(FileSystemTest, AtomicWriteKeepsOldContentWhenAWriteFailsOrTears) {
    const std::string path = dir.file("user.json");
    ASSERT_TRUE(files.write_atomic(path, "old record"));

    // Applies to the next write only.
    files.fail_next_write();
    EXPECT_FALSE(files.write_atomic(path, "new record that fails"));
    EXPECT_EQ(files.read_all_text(path), "old record");

    files.tear_next_write();
    EXPECT_FALSE(files.write_atomic(path, "new record that tears"));
    EXPECT_EQ(files.read_all_text(path), "old record");
    // A failed write has to remove its temporary file as well as keep the old content.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_FALSE(FileSystem::is_temp_file_name(entry.path().filename().string()))
            << "no temporary file is left behind: " << entry.path();
    }

    EXPECT_TRUE(files.write_atomic(path, "new record")) << "faults are one-shot";
    EXPECT_EQ(files.read_all_text(path), "new record");
    EXPECT_EQ(log.count(LogType::Error), 2u) << "a lost save is an error line, not silence";
    EXPECT_EQ(files.failed_writes(), 2u);

    // The argument is the number of writes let through before the fault: one passes, the second
    // fails, the third passes again.
    files.fail_next_write(1);
    EXPECT_TRUE(files.write_atomic(path, "first passes"));
    EXPECT_FALSE(files.write_atomic(path, "second fails"));
    EXPECT_TRUE(files.write_atomic(path, "third passes"));
    EXPECT_EQ(files.failed_writes(), 3u);
}

TEST_F(FileSystemTest, PlainWriteTearsWhereAtomicDoesNot) {
    const std::string path = dir.file("plain.json");
    ASSERT_TRUE(files.write_all_text(path, "0123456789"));
    // A plain write goes straight into the target, so the tear leaves 5 of the 10 new bytes and
    // the old text is gone.
    files.tear_next_write();
    EXPECT_FALSE(files.write_all_text(path, "abcdefghij"));
    EXPECT_EQ(files.read_all_text(path), "abcde") << "the torn write left half a file and said so";
}

TEST_F(FileSystemTest, FailedWriteReportsFailureForEveryKind) {
    // The parent folder does not exist, so there is no place to create even a temporary file.
    const std::string missing_dir = dir.file("no/such/dir/file.txt");
    EXPECT_FALSE(files.write_all_text(missing_dir, "x"));
    EXPECT_FALSE(files.write_atomic(missing_dir, "x"));
    const std::vector<std::uint8_t> one{1};
    EXPECT_FALSE(files.write_all_bytes(missing_dir, one));
}

TEST_F(FileSystemTest, ConcurrentAtomicWritersNeverLeaveAMixedFile) {
    const std::string path = dir.file("shared.json");
    const std::string a(4096, 'a');
    const std::string b(4096, 'b');
    std::vector<std::thread> writers;
    for (const std::string* text : {&a, &b, &a, &b}) {
        // Copies the pointer text, as the loop variable changes before the thread is done with it.
        writers.emplace_back([&, text] {
            for (int i = 0; i < 50; ++i) {
                EXPECT_TRUE(files.write_atomic(path, *text));
            }
        });
    }
    for (int i = 0; i < 200; ++i) {
        const auto now = files.read_all_text(path);
        // The file may not exist yet on the first rounds.
        if (now) {
            EXPECT_TRUE(*now == a || *now == b);
        }
    }
    // Joined before the last read, so that read sees a finished write.
    for (auto& w : writers) {
        w.join();
    }
    const auto last = files.read_all_text(path);
    ASSERT_TRUE(last.has_value());
    EXPECT_TRUE(*last == a || *last == b);
}

TEST_F(FileSystemTest, TwoWritersOnOneFolderNeverPublishATornFile) {
    // Two file systems stand for two processes: each serialises only its own
    // writes, so they share nothing but the folder.
    FileSystem other{dir.path(), dir.file("assets"), &log};
    const std::string path = dir.file("shared.json");
    // A large text takes longer to write, which gives the reader more chance to catch a
    // half-written file.
    const std::string a(256 * 1024, 'a');
    const std::string b(256 * 1024, 'b');
    std::atomic<bool> writing{true};
    std::atomic<int> failures{0};
    auto writer = [&](FileSystem& fs, const std::string& text) {
        for (int i = 0; i < 40; ++i) {
            // Counted here and checked once both writers have ended.
            if (!fs.write_atomic(path, text)) ++failures;
        }
    };
    std::thread first(writer, std::ref(files), std::cref(a));
    std::thread second(writer, std::ref(other), std::cref(b));
    std::thread reader([&] {
        while (writing) {
            if (const auto now = files.read_all_text(path)) {
                EXPECT_TRUE(*now == a || *now == b) << "a torn file of " << now->size() << " bytes was published";
            }
        }
    });
    first.join();
    second.join();
    // Cleared only after both writers are done, so the reader watches the whole run and then
    // stops.
    writing = false;
    reader.join();
    EXPECT_EQ(failures.load(), 0) << "neither writer lost a save to the other";
    const auto last = files.read_all_text(path);
    ASSERT_TRUE(last.has_value());
    EXPECT_TRUE(*last == a || *last == b);
}

TEST_F(FileSystemTest, DirectoryCreateAndDelete) {
    // The missing parents a and a/b are made along the way.
    const std::string nested = dir.file("a/b/c");
    EXPECT_TRUE(files.create_directory(nested));
    EXPECT_TRUE(files.directory_exists(nested));
    ASSERT_TRUE(files.write_all_text(nested + "/f.txt", "x"));

    EXPECT_FALSE(files.delete_directory(dir.file("a"), false)) << "non-recursive delete needs an empty folder";
    EXPECT_TRUE(files.delete_directory(dir.file("a"), true));
    EXPECT_FALSE(files.directory_exists(dir.file("a")));
}

TEST_F(FileSystemTest, RecursiveDeleteRunsOnlyInsideThePersistentFolder) {
    TempDir outside;
    ASSERT_TRUE(files.write_all_text(outside.file("keep.txt"), "precious"));
    struct Case {
        std::string name;
        std::string path;
    };
    // The dot-dot path begins with the persistent folder's own name yet leads to its neighbour, so
    // comparing prefixes without resolving the path would let it through. The parent case fails
    // for the opposite reason: it contains the persistent folder.
    const std::vector<Case> refused{
        {"empty", ""},
        {"root", "/"},
        {"outside", outside.path()},
        {"escape with dot-dot", dir.path() + "/../" + std::filesystem::path(outside.path()).filename().string()},
        {"parent of persistent", std::filesystem::path(dir.path()).parent_path().string()},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(files.delete_directory(c.path, true));
    }
    EXPECT_EQ(files.read_all_text(outside.file("keep.txt")), "precious");

    ASSERT_TRUE(files.write_all_text(dir.file("inside.txt"), "x"));
    // The trailing slash must not make the folder look different from itself.
    EXPECT_TRUE(files.delete_directory(dir.path() + "/", true)) << "the persistent folder itself may be wiped";
    EXPECT_FALSE(files.directory_exists(dir.path()));
}

// The next two aim the guard at folders a misconfiguration could hit; each
// points the risky name at a throw-away folder, so a broken guard costs nothing.
TEST(FileSystemGuard, RefusesTheHomeFolderEvenInsideThePersistentFolder) {
    TempDir base;
    // Lies inside the persistent folder, so the rule about location would allow the delete; only
    // the check on the home folder can refuse it.
    const std::string home = base.file("home");
    std::filesystem::create_directories(home);
    ::setenv("HOME", home.c_str(), 1);
    Clock clock;
    Log log{clock, std::this_thread::get_id()};
    FileSystem files{base.path(), "", &log};
    EXPECT_FALSE(files.delete_directory(home, true));
    EXPECT_TRUE(std::filesystem::exists(home));
}

TEST(FileSystemGuard, RefusesEverythingWhenThePersistentFolderIsTheRoot) {
    TempDir victim;
    Clock clock;
    Log log{clock, std::this_thread::get_id()};
    // With the root as persistent folder, every absolute path counts as inside it, so the location
    // rule protects nothing and recursive deletes are refused outright.
    FileSystem at_root{"/", "", &log};
    EXPECT_FALSE(at_root.delete_directory(victim.path(), true));
    EXPECT_TRUE(std::filesystem::exists(victim.path()));
}

namespace {

// Reads with a plain stream, because read_all_text would also show content a batch still holds.
// The marker tells a missing file from an empty one.
std::string on_disk(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<missing>";
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Tells whether a file was replaced: an atomic write puts a new file in place, and with it a new
// inode, while a skipped write keeps the old one. Gives 0 if the file cannot be examined.
ino_t inode_of(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

TEST_F(FileSystemTest, AWriteOfTheContentAlreadyThereTouchesNothingButAFaultStillFalls) {
    const std::string path = dir.file("stage.json");
    ASSERT_TRUE(files.write_atomic(path, "money 10"));
    const ino_t first = inode_of(path);
    ASSERT_NE(first, 0u);

    EXPECT_TRUE(files.write_atomic(path, "money 10"));
    EXPECT_EQ(inode_of(path), first) << "the same bytes were not rewritten";

    // Set with matching content on purpose: if the comparison ran before the fault check, this
    // write would be skipped and report success.
    files.fail_next_write();
    EXPECT_FALSE(files.write_atomic(path, "money 10")) << "an injected fault is not skipped with the write";
    // Unlike the one-shot faults, this stays on until it is switched off.
    files.refuse_writes(true);
    EXPECT_FALSE(files.write_atomic(path, "money 10"));
    files.refuse_writes(false);

    EXPECT_TRUE(files.write_atomic(path, "money 11"));
    EXPECT_NE(inode_of(path), first);
    EXPECT_EQ(on_disk(path), "money 11");
}

TEST_F(FileSystemTest, OnlyTheVeryBytesOnDiskSpareAWriteAlsoPastTheFirstBlock) {
    const std::string big(10000, 'a');
    std::string late = big;
    late[9000] = 'b';  // differs in the third block only
    struct Case {
        const char* what;
        std::string before, after;
        bool rewritten;
    };
    // The pairs cover both ways to be wrong: equal size with other bytes, and equal leading bytes
    // with another size. The long pairs show that the comparison goes on beyond the first block
    // read.
    const Case cases[] = {
        {"same short text", "money 10", "money 10", false},
        {"same size, other bytes", "money 10", "money 11", true},
        {"a prefix of what is there", "money 10", "money 1", true},
        {"longer than what is there", "money 1", "money 10", true},
        {"same long text", big, big, false},
        {"long text differing late", big, late, true},
        {"empty over empty", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.file("same.json");
        // Each case starts without a file, so content from the case before cannot cause a skip.
        ASSERT_TRUE(files.delete_file(path));
        ASSERT_TRUE(files.write_atomic(path, c.before));
        const ino_t first = inode_of(path);
        ASSERT_TRUE(files.write_atomic(path, c.after));
        EXPECT_EQ(inode_of(path) != first, c.rewritten);
        EXPECT_EQ(on_disk(path), c.after);
    }
}

TEST_F(FileSystemTest, ABatchHoldsAtomicWritesUntilItClosesAndReadsSeeThem) {
    const std::string world = dir.file("world.json");
    const std::string inner = dir.file("inner.json");
    ASSERT_TRUE(files.write_atomic(world, "v0"));
    {
        // The batch lasts as long as this object, so it needs a name; an unnamed temporary would
        // close at once.
        const FileSystem::WriteBatch outer = files.batch_writes();
        // True here means that the write was accepted and held; the disk still has v0.
        EXPECT_TRUE(files.write_atomic(world, "v1"));
        EXPECT_TRUE(files.write_atomic(inner, "i1"));
        {
            // Batches nest, and only the end of the outermost one writes to disk.
            const FileSystem::WriteBatch nested = files.batch_writes();
            EXPECT_TRUE(files.write_atomic(world, "v2"));
        }
        EXPECT_EQ(on_disk(world), "v0") << "the nested close does not write";
        EXPECT_EQ(on_disk(inner), "<missing>");
        EXPECT_EQ(files.read_all_text(world), "v2") << "reads see the held content";
        EXPECT_TRUE(files.exists(inner));
        EXPECT_EQ(files.size(inner), 2u);
        // The later v2 replaced v1 in memory, so world and inner count one each.
        EXPECT_EQ(files.held_writes(), 2u) << "one held write per file";
    }
    EXPECT_EQ(on_disk(world), "v2");
    EXPECT_EQ(on_disk(inner), "i1");
    EXPECT_EQ(files.held_writes(), 0u);
    // The close writes through temporary files too and must leave none behind.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_FALSE(FileSystem::is_temp_file_name(entry.path().filename().string())) << entry.path();
    }
}

TEST_F(FileSystemTest, InsideABatchTheLaterWriteOrDeleteWins) {
    const std::string deleted = dir.file("deleted.json");
    const std::string plain = dir.file("plain.json");
    const std::string threaded = dir.file("threaded.json");
    const std::string faulted = dir.file("faulted.json");
    ASSERT_TRUE(files.write_atomic(faulted, "kept"));
    const std::string folder = dir.file("stage");
    ASSERT_TRUE(files.create_directory(folder));
    const std::string in_folder = FileSystem::join(folder, "a.json");
    {
        const FileSystem::WriteBatch batch = files.batch_writes();
        EXPECT_TRUE(files.write_atomic(deleted, "held"));
        // Has to drop the held write as well, or the close would bring the file back.
        EXPECT_TRUE(files.delete_file(deleted));
        EXPECT_FALSE(files.exists(deleted));

        EXPECT_TRUE(files.write_atomic(plain, "held"));
        // Goes to disk at once and discards the held text, which would otherwise overwrite it at
        // the close.
        EXPECT_TRUE(files.write_all_text(plain, "plain"));

        EXPECT_TRUE(files.write_atomic(threaded, "held"));
        // A batch belongs to the thread that opened it. This write is newer than the held one, so
        // the held one must not replace it at the close.
        std::thread other([&] { EXPECT_TRUE(files.write_atomic(threaded, "from another thread")); });
        other.join();
        EXPECT_EQ(on_disk(threaded), "from another thread") << "other threads write straight through";

        // If the fault waited for the close, the caller would already have been told that the save
        // succeeded.
        files.fail_next_write();
        EXPECT_FALSE(files.write_atomic(faulted, "lost")) << "a queued fault falls on its write at once";

        EXPECT_TRUE(files.write_atomic(in_folder, "held"));
        // Deleting a folder also drops the held writes for files below it.
        EXPECT_TRUE(files.delete_directory(folder, true));
        EXPECT_FALSE(files.exists(in_folder));
    }
    // Checked on disk after the close, which is when a stale held write would show up.
    EXPECT_EQ(on_disk(deleted), "<missing>");
    EXPECT_EQ(on_disk(plain), "plain");
    EXPECT_EQ(on_disk(threaded), "from another thread");
    EXPECT_EQ(on_disk(faulted), "kept");
    EXPECT_FALSE(std::filesystem::exists(folder)) << "the close does not bring back a deleted folder's files";
}

}  // namespace engine::test
