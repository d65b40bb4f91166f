#include "app/VersionData.h"

#include "app/FileSaveUtil.h"
#include "support/RuntimeFixture.h"

namespace {

using Kavendro::Core::FileSaveUtil;
using Kavendro::Core::VersionData;

class VersionDataTest : public testsupport::RuntimeTest {
protected:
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

TEST_F(VersionDataTest, LegacyTextThatIsNoObjectIsEmptiedAndDropped)
{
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
        EXPECT_EQ(FileSaveUtil::Load("Save_Building", false, false), "");
    });
    EXPECT_TRUE(called);
}

}  // namespace
