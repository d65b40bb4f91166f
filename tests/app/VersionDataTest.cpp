/*
 * Checks how old data in the plain file SaveData is handed over to newer records.
 * TryBackwardCompatibleLoad parses the file, passes a JSON object to its callback and then empties
 * the file, so just one caller gets the data. When a save step is passed as well, the emptying
 * waits until that step reports success. An emptied file stays on disk, which is why the tests
 * check its content and not only whether it exists.
 */
#include "app/VersionData.h"

#include "app/FileSaveUtil.h"
#include "support/RuntimeFixture.h"

namespace {

using Kavendro::Core::FileSaveUtil;
using Kavendro::Core::VersionData;

class VersionDataTest : public testsupport::RuntimeTest {
protected:
    // Starts the runtime for every test here, since they use files from their first line.
    void SetUp() override { rt(); }
};

TEST_F(VersionDataTest, CurrentVersionIsFive)
{
    EXPECT_EQ(VersionData::TryGetCurrentVersion(), 5);
    EXPECT_EQ(VersionData::KEY_VERSION, "version");
    EXPECT_EQ(rt().log().count(engine::LogType::Error), 0u);
}

TEST_F(VersionDataTest, LegacyObjectReachesOnlyTheFirstMigratingRecord)
{
    ASSERT_TRUE(FileSaveUtil::Save("SaveData", R"({"money":"120","stage":"2"})", false, false));
    std::optional<engine::compat::Json> first;
    std::optional<engine::compat::Json> second;
    VersionData::TryBackwardCompatibleLoad([&](const engine::compat::Json& j) { first = j; });
    VersionData::TryBackwardCompatibleLoad([&](const engine::compat::Json& j) { second = j; });
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ((*first)["money"], "120");
    EXPECT_FALSE(second.has_value());
    EXPECT_TRUE(FileSaveUtil::Exists("SaveData", false));
    EXPECT_EQ(FileSaveUtil::Load("SaveData", false, false), "");
}

TEST_F(VersionDataTest, LegacyFileIsEmptiedOnlyAfterTheMigratedRecordIsSaved)
{
    const std::string legacy = R"({"money":"120"})";
    ASSERT_TRUE(FileSaveUtil::Save("SaveData", legacy, false, false));
    int saves = 0;
    const auto parse = [](std::string_view text) { return engine::compat::parse_json(text); };
    // The save step runs after the record has taken the object and before the file is emptied.
    // Returning false stands for a failed save, so the old data is still there for another try.
    VersionData::TryBackwardCompatibleLoad([](const engine::compat::Json&) {}, parse, [&] {
        ++saves;
        EXPECT_EQ(FileSaveUtil::Load("SaveData", false, false), legacy) << "still full while the record is saved";
        return false;
    });
    EXPECT_EQ(FileSaveUtil::Load("SaveData", false, false), legacy) << "a failed save keeps the legacy file";
    EXPECT_TRUE(logged_fragment("SaveData is kept and read again at the next start"));

    // Here saves goes from 1 to 2 and the step returns true. A count of 2 proves that the kept
    // file was offered again.
    VersionData::TryBackwardCompatibleLoad([](const engine::compat::Json&) {}, parse, [&] { return ++saves > 0; });
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(FileSaveUtil::Load("SaveData", false, false), "");
}

TEST_F(VersionDataTest, LegacyTextThatIsNoObjectIsEmptiedAndDropped)
{
    // An array, a cut object and a plain string. Such text is dropped for good, unlike data whose
    // save failed, so it is not parsed again at each start.
    for (const char* text : {"[1,2,3]", "{\"cut", "\"text\""}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(FileSaveUtil::Save("SaveData", text, false, false));
        bool called = false;
        VersionData::TryBackwardCompatibleLoad([&](const engine::compat::Json&) { called = true; });
        EXPECT_FALSE(called);
        EXPECT_EQ(FileSaveUtil::Load("SaveData", false, false), "");
    }
}

TEST_F(VersionDataTest, NoLegacyFileMeansNothingToMigrate)
{
    bool called = false;
    VersionData::TryBackwardCompatibleLoad([&](const engine::compat::Json&) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_FALSE(FileSaveUtil::Exists("SaveData", false));
}

TEST_F(VersionDataTest, ClearDataEmptiesThePlainFileThenCallsBack)
{
    ASSERT_TRUE(FileSaveUtil::Save("Save_Building", "{\"a\":1}", false, false));
    bool called = false;
    VersionData::ClearData("Save_Building", [&] {
        called = true;
        // Checked inside the callback because the order matters: the file must already be empty
        // when the caller is told.
        EXPECT_EQ(FileSaveUtil::Load("Save_Building", false, false), "");
    });
    EXPECT_TRUE(called);
}

}  // namespace
