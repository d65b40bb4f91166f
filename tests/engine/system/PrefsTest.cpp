/*
 * Checks that typed preferences survive a save and reload, and what remains after a crash, a
 * failed write or a damaged file. The fixture keeps one temporary folder for the whole test and a
 * replaceable Session on it. Setters change memory only; save writes the entries through
 * FileSystem to a JSON file, which the next Session reads. Tests that need a bad file plant it
 * through a separate FileSystem on the same folder, then start a new Session and look at its log.
 */
#include "engine/system/Prefs.h"

#include "TempDir.h"
#include "engine/system/Clock.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace engine::test {

namespace {

/// One "process" on a shared data folder: a restart is a fresh Session.
struct Session {
    // The member order is the build order: log needs clock, files needs log, and prefs needs both
    // files and log. Reordering them would pass references to objects not yet built.
    Clock clock;
    Log log;
    FileSystem files;
    Prefs prefs;

    explicit Session(const std::string& dir)
        : log(clock, std::this_thread::get_id()), files(dir, "", &log), prefs(files, log) {}
};

class PrefsTest : public ::testing::Test {
protected:
    // Declared before session, so the folder exists when the session opens it and is removed only
    // after the session is gone.
    TempDir dir;
    std::unique_ptr<Session> session = std::make_unique<Session>(dir.path());

    Prefs& prefs() { return session->prefs; }
    // Destroys the old session first, so the new one knows only what is on disk. Nothing is saved
    // here: callers must save what they expect back. A reference taken from prefs() earlier
    // dangles afterwards.
    void restart() {
        session.reset();
        session = std::make_unique<Session>(dir.path());
    }
};

}  // namespace

TEST_F(PrefsTest, SavedValuesSurviveARestart) {
    prefs().set_int("sa_l", 23);
    prefs().set_int("neg", std::numeric_limits<std::int32_t>::min());
    prefs().set_float("vol", 0.1f);
    // JSON has no number for infinity, so this value needs a form of its own in the file.
    prefs().set_float("inf", std::numeric_limits<float>::infinity());
    prefs().set_string("name", "간수 \"Kim\"\n");
    ASSERT_TRUE(prefs().save());

    restart();
    EXPECT_EQ(prefs().get_int("sa_l", 10), 23);
    EXPECT_EQ(prefs().get_int("neg"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(prefs().get_float("vol"), 0.1f) << "floats come back bit-exact";
    EXPECT_TRUE(std::isinf(prefs().get_float("inf")));
    EXPECT_EQ(prefs().get_string("name"), "간수 \"Kim\"\n");
    EXPECT_TRUE(session->log.lines().empty()) << "a good file loads silently";
}

TEST_F(PrefsTest, ReadingAnotherTypeGivesTheDefault) {
    prefs().set_int("i", 5);
    prefs().set_float("f", 2.5f);
    prefs().set_string("s", "7");
    // No conversion is tried: the int 5 is not widened to 5.0 and the string "7" is not parsed.
    // The defaults differ from the stored values, so a conversion would show.
    EXPECT_EQ(prefs().get_float("i", -1.0f), -1.0f);
    EXPECT_EQ(prefs().get_string("i", "def"), "def");
    EXPECT_EQ(prefs().get_int("f", -1), -1);
    EXPECT_EQ(prefs().get_int("s", -1), -1);
    EXPECT_EQ(prefs().get_int("missing", 10), 10);
    prefs().set_string("i", "now text");
    EXPECT_EQ(prefs().get_int("i", -1), -1) << "setting another type replaces the entry";
    EXPECT_TRUE(prefs().has_key("i"));
}

TEST_F(PrefsTest, CrashDropsUnsavedChangesOnly) {
    prefs().set_int("kept", 1);
    ASSERT_TRUE(prefs().save());
    prefs().set_int("kept", 2);
    prefs().set_int("lost", 3);
    // By now an overwrite, a new key and a deletion are pending on top of the saved kept = 1;
    // crash() must undo all three on the same Prefs object.
    prefs().delete_key("kept");
    prefs().crash();
    EXPECT_EQ(prefs().get_int("kept"), 1);
    EXPECT_FALSE(prefs().has_key("lost"));
    EXPECT_FALSE(prefs().has_unsaved_changes());

    prefs().set_int("lost", 3);
    restart();  // a restart without save is a crash too
    EXPECT_FALSE(prefs().has_key("lost"));
    EXPECT_EQ(prefs().get_int("kept"), 1);
}

TEST_F(PrefsTest, DeleteAllPersistsAsEmpty) {
    prefs().set_int("a", 1);
    prefs().set_string("b", "x");
    ASSERT_TRUE(prefs().save());
    prefs().delete_all();
    EXPECT_FALSE(prefs().has_key("a"));
    // delete_all changes memory only; without this save the restart would bring both keys back.
    ASSERT_TRUE(prefs().save());
    restart();
    EXPECT_FALSE(prefs().has_key("a"));
    EXPECT_FALSE(prefs().has_key("b"));
}

TEST_F(PrefsTest, FailedSaveKeepsChangesPendingAndTheOldFile) {
    prefs().set_int("coins", 1);
    ASSERT_TRUE(prefs().save());
    prefs().set_int("coins", 2);
    // Spoils one write only, which is why the retry below succeeds with nothing reset.
    session->files.tear_next_write();
    EXPECT_FALSE(prefs().save());
    EXPECT_TRUE(prefs().has_unsaved_changes());
    ASSERT_TRUE(prefs().save()) << "the retry writes the pending change";

    prefs().set_int("coins", 3);
    // The file holds 2 from the retry above. The failed write of 3 must leave it intact, so the
    // restart reads 2 and not an empty set.
    session->files.fail_next_write();
    EXPECT_FALSE(prefs().save());
    restart();
    EXPECT_EQ(prefs().get_int("coins"), 2);
}

TEST_F(PrefsTest, FileBytesAreDeterministic) {
    prefs().set_string("zeta", "z");
    prefs().set_int("alpha", 1);
    prefs().set_float("mid", 0.5f);
    ASSERT_TRUE(prefs().save());
    const auto first = session->files.read_all_text(prefs().file_path());

    // A separate folder keeps the second session from loading the first file, so its entries come
    // only from the calls below, made in reverse order.
    TempDir other;
    Session second(other.path());
    second.prefs.set_float("mid", 0.5f);
    second.prefs.set_int("alpha", 1);
    second.prefs.set_string("zeta", "z");
    ASSERT_TRUE(second.prefs.save());
    EXPECT_EQ(first, second.files.read_all_text(second.prefs.file_path())) << "insertion order does not matter";
}

TEST_F(PrefsTest, DamagedFileLogsOneLineAndStartsEmpty) {
    // The rows fail at different levels: broken JSON, a root that is no object, an int beyond 32
    // bits, an unknown type name, a format that is no number, and zero bytes. The last needs an
    // explicit length, since a plain literal would end at its first zero.
    const std::vector<std::string> damaged{
        "{\"format\": 1, \"entries\": {\"a\": {\"type\": \"int\", \"value\": 1}",  // cut short
        "[1, 2, 3]",
        "{\"format\": 1, \"entries\": {\"a\": {\"type\": \"int\", \"value\": 99999999999}}}",
        "{\"format\": 1, \"entries\": {\"a\": {\"type\": \"bool\", \"value\": true}}}",
        "{\"format\": \"one\", \"entries\": {}}",
        std::string("\0\0\0", 3),
    };
    for (const auto& text : damaged) {
        SCOPED_TRACE(text);
        // A new session per row also means a new log, so the counts below belong to this file
        // alone.
        session.reset();
        ASSERT_TRUE(FileSystem(dir.path(), "").write_all_text(dir.file(std::string(Prefs::kFileName)), text));
        session = std::make_unique<Session>(dir.path());
        EXPECT_FALSE(prefs().has_key("a"));
        EXPECT_EQ(session->log.count(), 1u);
        EXPECT_EQ(session->log.count(LogType::Error), 1u);
    }
    prefs().set_int("a", 4);
    EXPECT_TRUE(prefs().save()) << "the damaged file is replaced by the next save";
    restart();
    EXPECT_EQ(prefs().get_int("a"), 4);
}

TEST_F(PrefsTest, AnEntryItCannotHoldReadsAsTheDefaultWithAnError) {
    // Non-negative integers come out of the JSON tree unsigned; 2^64 - 1
    // used to read back through int64_t as -1 without a word.
    const std::vector<std::string> values{
        "1099511627776", "-1099511627776", "2147483648", "-2147483649", "9223372036854775808",
        "18446744073709551615", "1.5", "1e300",
    };
    for (const auto& value : values) {
        SCOPED_TRACE(value);
        // 1e300 exceeds the float range of about 3.4e38. The other values are declared int and
        // either miss the 32-bit range, some by just one, or have a fraction.
        const std::string type = value == "1e300" ? "float" : "int";
        session.reset();
        ASSERT_TRUE(FileSystem(dir.path(), "").write_all_text(
            dir.file(std::string(Prefs::kFileName)),
            "{\"format\": 1, \"entries\": {\"big\": {\"type\": \"" + type + "\", \"value\": " + value +
                "}, \"kept\": {\"type\": \"int\", \"value\": 2147483647}}}"));
        session = std::make_unique<Session>(dir.path());
        // The default of 7 tells a refused value from a narrowed one: 1099511627776 is 2^40, so
        // keeping its low 32 bits would give 0.
        EXPECT_EQ(prefs().get_int("big", 7), 7);
        EXPECT_EQ(prefs().get_float("big", 7.0f), 7.0f);
        EXPECT_FALSE(prefs().has_key("big"));
        EXPECT_EQ(prefs().get_int("kept"), 2147483647) << "the other entries still load";
        ASSERT_EQ(session->log.count(LogType::Error), 1u);
        EXPECT_TRUE(session->log.contains_fragment("malformed entry \"big\"")) << session->log.lines().front().text;
    }
}

TEST_F(PrefsTest, DeeplyNestedFileIsRefusedBeforeItIsBuilt) {
    // The brackets balance, so the text is valid JSON and the parser has only its depth to object
    // to.
    const std::string deep = "{\"format\": 1, \"entries\": {\"a\": " + std::string(30000, '[') +
                             std::string(30000, ']') + "}}";
    ASSERT_TRUE(FileSystem(dir.path(), "").write_all_text(dir.file(std::string(Prefs::kFileName)), deep));
    // The first session was still alive while the file was planted; this is fine because a restart
    // never saves over it.
    restart();
    EXPECT_FALSE(prefs().has_key("a"));
    ASSERT_EQ(session->log.count(LogType::Error), 1u);
    EXPECT_TRUE(session->log.contains_fragment("nesting deeper than 256"));
}

TEST_F(PrefsTest, TwoThreadsWritingAndSavingStayConsistent) {
    constexpr int kWrites = 300;
    // Each thread writes only keys with its own prefix, so the final values are known however the
    // two interleave. The last i is 299 and 299 % 10 is 9, so "a9" and "b9" both end at 299.
    auto writer = [this](const std::string& prefix) {
        for (int i = 0; i < kWrites; ++i) {
            prefs().set_int(prefix + std::to_string(i % 10), i);
            prefs().set_string(prefix + "last", std::to_string(i));
            if (i % 50 == 0) {
                EXPECT_TRUE(prefs().save());
            }
            (void)prefs().get_int(prefix + "0");
        }
    };
    std::thread a(writer, "a");
    std::thread b(writer, "b");
    a.join();
    b.join();
    // The last save inside the loop is at i = 250, so the writes from 251 to 299 depend on this
    // one.
    ASSERT_TRUE(prefs().save());
    restart();
    EXPECT_EQ(prefs().get_string("alast"), std::to_string(kWrites - 1));
    EXPECT_EQ(prefs().get_string("blast"), std::to_string(kWrites - 1));
    EXPECT_EQ(prefs().get_int("a9"), kWrites - 1);
    EXPECT_EQ(prefs().get_int("b9"), kWrites - 1);
}

}  // namespace engine::test
