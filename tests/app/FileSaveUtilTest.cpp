#include "app/FileSaveUtil.h"

#include "support/RuntimeFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using Kavendro::Core::FileSaveUtil;

class FileSaveUtilTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        rt();
        rt().log().clear_capture();
    }

    std::string raw(const std::string& fileName) const
    {
        std::ifstream in(data_dir() + "/" + fileName, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    bool on_disk(const std::string& fileName) const { return std::filesystem::exists(data_dir() + "/" + fileName); }

    void put(const std::string& fileName, const std::string& bytes) const
    {
        std::ofstream(data_dir() + "/" + fileName, std::ios::binary) << bytes;
    }
};

TEST_F(FileSaveUtilTest, BothFlagsStoreBase64OfUtf16NameAndContent)
{
    ASSERT_TRUE(FileSaveUtil::Save("abc", "abc", true, true));
    EXPECT_TRUE(on_disk("YQBiAGMA"));
    EXPECT_EQ(raw("YQBiAGMA"), "YQBiAGMA");
    EXPECT_EQ(FileSaveUtil::Load("abc", true, true), "abc");
    EXPECT_EQ(FileSaveUtil::Load("abc", true, false), "YQBiAGMA");
    EXPECT_EQ(FileSaveUtil::GetFullPath("UserData", true), data_dir() + "/VQBzAGUAcgBEAGEAdABhAA==");
    EXPECT_EQ(FileSaveUtil::GetFullPath("UserData", false), data_dir() + "/UserData");
    EXPECT_EQ(rt().log().count(), 0u);
}

TEST_F(FileSaveUtilTest, PlainFlagsKeepTextAsUtf8AndFlagsMustMatchOnRead)
{
    ASSERT_TRUE(FileSaveUtil::Save("InGameUserData", "{\"a\":\"한\"}", false, false));
    EXPECT_EQ(raw("InGameUserData"), "{\"a\":\"한\"}");
    EXPECT_TRUE(FileSaveUtil::Exists("InGameUserData", false));
    EXPECT_FALSE(FileSaveUtil::Exists("InGameUserData", true));
    EXPECT_EQ(FileSaveUtil::Load("InGameUserData", true, false), "");
}

TEST_F(FileSaveUtilTest, EmptyTextIsWrittenAsAnEmptyFileAfterAWarning)
{
    ASSERT_TRUE(FileSaveUtil::Save("empty", "", true, true));
    EXPECT_TRUE(logged("[Kavendro.Core.FileSaveUtil.Save] 저장할 정보가 비어있습니다."));
    EXPECT_EQ(rt().log().count(engine::LogType::Warning), 1u);
    EXPECT_TRUE(FileSaveUtil::Exists("empty", true));
    EXPECT_EQ(FileSaveUtil::Load("empty", true, true), "");
}

TEST_F(FileSaveUtilTest, MissingFilesGiveEmptyResultsSilently)
{
    EXPECT_EQ(FileSaveUtil::Load("nothing", true, true), "");
    EXPECT_FALSE(FileSaveUtil::LoadBytes("nothing", false).has_value());
    EXPECT_FALSE(FileSaveUtil::Exists("nothing", false));
    FileSaveUtil::Delete("nothing", false);
    EXPECT_EQ(rt().log().count(), 0u);
}

TEST_F(FileSaveUtilTest, EmptyNamesAreRefusedWithTheOperationInTheMessage)
{
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* line;
    };
    const Case cases[] = {
        {"Save", [] { EXPECT_FALSE(FileSaveUtil::Save("", "x", false, false)); },
         "[Kavendro.Core.FileSaveUtil.Save] 파일명이 비어있습니다."},
        {"SaveBytes",
         [] {
             const std::vector<std::uint8_t> bytes{1, 2};
             EXPECT_FALSE(FileSaveUtil::SaveBytes("", std::span<const std::uint8_t>(bytes), false));
         },
         "[Kavendro.Core.FileSaveUtil.Save] 파일명이 비어있습니다."},
        {"Load", [] { EXPECT_EQ(FileSaveUtil::Load("", false, false), ""); },
         "[Kavendro.Core.FileSaveUtil.Load] 파일명이 비어있습니다."},
        {"LoadBytes", [] { EXPECT_FALSE(FileSaveUtil::LoadBytes("", false).has_value()); },
         "[Kavendro.Core.FileSaveUtil.Load] 파일명이 비어있습니다."},
        {"Exists", [] { EXPECT_FALSE(FileSaveUtil::Exists("", false)); },
         "[Kavendro.Core.FileSaveUtil.Exists] 파일명이 비어있습니다."},
        {"Delete", [] { FileSaveUtil::Delete("", false); },
         "[Kavendro.Core.FileSaveUtil.Delete] 파일명이 비어있습니다."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt().log().clear_capture();
        c.call();
        EXPECT_EQ(rt().log().lines_of(engine::LogType::Error), std::vector<std::string>{c.line});
    }
    EXPECT_TRUE(std::filesystem::is_empty(data_dir()));
}

TEST_F(FileSaveUtilTest, ContentThatIsNotBase64LogsTheLoadErrorAndGivesEmpty)
{
    put("eAA=", "{\"plain\":1}");  // "x" encoded as a name
    EXPECT_EQ(FileSaveUtil::Load("x", true, true), "");
    const auto errors = rt().log().lines_of(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("[FileSaveUtil - Load] ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("\n\n"), std::string::npos);
}

TEST_F(FileSaveUtilTest, AFailedOrTornWriteLeavesThePreviousContentReadable)
{
    ASSERT_TRUE(FileSaveUtil::Save("UserData", "{\"coin\":10}", true, true));
    for (const bool tear : {false, true}) {
        SCOPED_TRACE(tear ? "torn write" : "failed write");
        rt().log().clear_capture();
        if (tear) {
            rt().files().tear_next_write();
        } else {
            rt().files().fail_next_write();
        }
        EXPECT_FALSE(FileSaveUtil::Save("UserData", "{\"coin\":99999999}", true, true));
        EXPECT_TRUE(logged_fragment("[FileSaveUtil - Save] "));
        EXPECT_EQ(FileSaveUtil::Load("UserData", true, true), "{\"coin\":10}");
    }
    // No temporary file is left next to the record.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(data_dir())) {
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST_F(FileSaveUtilTest, BytesRoundTripAndAbsentBytesWriteNothing)
{
    const std::vector<std::uint8_t> bytes{0, 255, 10, 13};
    ASSERT_TRUE(FileSaveUtil::SaveBytes("blob", std::span<const std::uint8_t>(bytes), true));
    EXPECT_EQ(FileSaveUtil::LoadBytes("blob", true), bytes);

    EXPECT_TRUE(FileSaveUtil::SaveBytes("none", std::span<const std::uint8_t>(), false));
    EXPECT_EQ(FileSaveUtil::LoadBytes("none", false), std::vector<std::uint8_t>{});

    EXPECT_FALSE(FileSaveUtil::SaveBytes("absent", std::nullopt, false));
    EXPECT_TRUE(logged("[Kavendro.Core.FileSaveUtil.Save] 저장할 정보가 비어있습니다."));
    EXPECT_FALSE(FileSaveUtil::Exists("absent", false));
}

TEST_F(FileSaveUtilTest, DeleteRemovesTheFileUnderItsEncodedName)
{
    ASSERT_TRUE(FileSaveUtil::Save("buff", "{}", true, true));
    FileSaveUtil::Delete("buff", false);
    EXPECT_TRUE(FileSaveUtil::Exists("buff", true));
    FileSaveUtil::Delete("buff", true);
    EXPECT_FALSE(FileSaveUtil::Exists("buff", true));
}

TEST_F(FileSaveUtilTest, ReadingHonoursAUtf16ByteOrderMark)
{
    put("bom", std::string("\xFF\xFE" "a\0b\0", 6));
    EXPECT_EQ(FileSaveUtil::Load("bom", false, false), "ab");
}

}  // namespace
