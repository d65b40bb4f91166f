/*
 * Checks that prisoner entries survive a save and a restart, and that damaged or unusual files
 * still load as something usable. The content is stored as base64 under a coded file name, so the
 * helpers decode what Save wrote or encode text for Load to read. Log capture is on from the start
 * because several failures show only as a log line beside default values.
 */
#include "data/save/VipPrisonerSave.h"

#include <filesystem>
#include <string>

#include "app/ExtensionMethod.h"
#include "app/FileSaveUtil.h"
#include "support/RuntimeFixture.h"
#include "support/SaveFiles.h"

namespace {

using Kavendro::Core::FileSaveUtil;
using Zuzeze::Data::VipPrisonerSave;
using Entry = VipPrisonerSave::Entry;

// Being a literal, this does not follow a change in how names are coded: existing saves would no
// longer be found, and the tests would report "<missing>".
constexpr const char* kEncodedName = "VgBpAHAAXwBQAHIAaQBzAG8AbgBlAHIAXwBEAGEAdABhAA==";

class VipPrisonerSaveTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        rt();
        log().set_capture(true);
    }

    // The stored file, decoded.
    std::string decoded_file()
    {
        // The two markers keep an absent file apart from one that does not decode, and neither can
        // equal an expected JSON text.
        const auto raw = savetest::file_text(kEncodedName);
        if (!raw.has_value()) return "<missing>";
        return Kavendro::Core::ExtensionMethod::DecodeFromBase64(*raw).value_or("<not base64>");
    }

    // Encodes the text the way a saved file is, so that Load gets past the decoding and meets the
    // content itself.
    void plant_decoded(const std::string& text)
    {
        savetest::plant(kEncodedName, Kavendro::Core::ExtensionMethod::EncodeToBase64(text));
    }
};

TEST_F(VipPrisonerSaveTest, GoldenTwoVipsWithPilesAndRestart)
{
    const std::vector<Entry> entries{
        {3, 12, 80, {{0, {1.0f, 1.7f, 2.5f}}, {12, {-3.125f, 0.0f, 4.0f}}}, 1},
        {4, VipPrisonerSave::FOLLOW_ID, 0, {}, 2},
    };
    ASSERT_TRUE(VipPrisonerSave::Save(entries));
    EXPECT_TRUE(std::filesystem::exists(FileSaveUtil::GetFullPath(kEncodedName, false)))
        << "the name is stored as base64 of its UTF-16LE text";
    // "Money" is the amount and "money" holds the piles, so keys must be matched with their case.
    // The outer keys number the entries from 0, and numbers are written as strings. Positions keep
    // two decimals, which turns -3.125 into -3.13.
    EXPECT_EQ(decoded_file(),
              R"j({"0":{"Condition":"3", "Id":"12", "Money":"80", "money":{"0":"(1.00, 1.70, 2.50)", )j"
              R"j("12":"(-3.13, 0.00, 4.00)"}, "Stage":"1"}, )j"
              R"j("1":{"Condition":"4", "Id":"999999", "Money":"0", "money":{}, "Stage":"2"}})j");

    restart();
    const std::vector<Entry> back = VipPrisonerSave::Load();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].Condition, 3);
    EXPECT_EQ(back[0].Id, 12);
    EXPECT_EQ(back[0].Money, 80);
    EXPECT_EQ(back[0].Stage, 1);
    ASSERT_EQ(back[0].piles.size(), 2u);
    EXPECT_EQ(back[0].piles[0].index, 0);
    EXPECT_FLOAT_EQ(back[0].piles[0].pos.x, 1.0f);
    // The stored height is not used for a readable position; every such pile comes back at
    // PILE_HEIGHT.
    EXPECT_FLOAT_EQ(back[0].piles[0].pos.y, VipPrisonerSave::PILE_HEIGHT) << "saved at 1.7, back on the ground";
    EXPECT_FLOAT_EQ(back[0].piles[0].pos.z, 2.5f);
    EXPECT_EQ(back[0].piles[1].index, 12);
    EXPECT_FLOAT_EQ(back[0].piles[1].pos.x, -3.13f);
    EXPECT_EQ(back[1].Id, VipPrisonerSave::FOLLOW_ID);
    EXPECT_TRUE(back[1].piles.empty());
    EXPECT_EQ(back[1].Stage, 2);
}

TEST_F(VipPrisonerSaveTest, NoVipIsAnEmptyObjectAndLoadsNothing)
{
    ASSERT_TRUE(VipPrisonerSave::Save({}));
    EXPECT_EQ(decoded_file(), "{}");
    EXPECT_TRUE(VipPrisonerSave::Load().empty());
    // An object without members is a valid save, so it logs nothing, whereas a file with no text
    // at all is reported as not found.
    EXPECT_EQ(log().count(engine::LogType::Error), 0u);
}

// Files from before entries named their stage, and hand-edited values.
TEST_F(VipPrisonerSaveTest, OlderAndOddEntriesReadAsNeutralValues)
{
    // The amount "x" is no number and reads as 0, and so does the pile key "ab" as an index.
    // Member "1" is a string instead of an object but still counts as an entry, hence two results.
    plant_decoded(R"j({"0":{"Condition":"2", "Id":"7", "Money":"x", "money":{"ab":"(2.00, 9.00, 3.00)"}}, "1":"5"})j");
    const std::vector<Entry> back = VipPrisonerSave::Load();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].Stage, 0) << "no stage: the caller's stage";
    EXPECT_EQ(back[0].Money, 0);
    ASSERT_EQ(back[0].piles.size(), 1u);
    EXPECT_EQ(back[0].piles[0].index, 0);
    EXPECT_FLOAT_EQ(back[0].piles[0].pos.z, 3.0f);
    EXPECT_EQ(back[1].Id, 0) << "a member that is no object reads as zeros";
}

TEST_F(VipPrisonerSaveTest, DamagedFilesAreLoggedAndGiveDefaults)
{
    struct Case {
        const char* what;
        const char* decoded;  // null: no file at all
        const char* line;
        std::size_t entries;
    };
    // The first four cases lose the whole list. The bad vector costs only the position: its entry
    // is kept, and the failure is logged.
    const Case cases[] = {
        {"missing", nullptr, "Vip_Prisoner_Data.json을 발견하지 못했습니다.", 0},
        {"empty", "", "Vip_Prisoner_Data.json을 발견하지 못했습니다.", 0},
        {"not JSON", "{\"0\":{\"Id\":", "Vip_Prisoner_Data.json 파싱 실패", 0},
        {"not an object", "[ \"1\" ]", "Vip_Prisoner_Data.json 파싱 실패", 0},
        {"bad vector", R"j({"0":{"Id":"3", "money":{"1":"(2.00, 3.00)"}}})j", "입력 문자열의 형식이 올바르지 않습니다.", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the file and the log for each case keeps a leftover from the previous one from
        // satisfying the checks.
        FileSaveUtil::Delete(VipPrisonerSave::FILE_NAME, true);
        if (c.decoded != nullptr) plant_decoded(c.decoded);
        log().clear_capture();
        const std::vector<Entry> back = VipPrisonerSave::Load();
        EXPECT_EQ(back.size(), c.entries);
        EXPECT_TRUE(logged_fragment(c.line));
    }
    // The bad point is (1, 1, 1).
    const std::vector<Entry> back = VipPrisonerSave::Load();
    // This reads the file left by the last case of the loop, so the bad vector has to stay last.
    // All three coordinates become 1; the two numbers that were present are not used.
    ASSERT_EQ(back.at(0).piles.size(), 1u);
    EXPECT_FLOAT_EQ(back[0].piles[0].pos.x, 1.0f);
    EXPECT_FLOAT_EQ(back[0].piles[0].pos.y, 1.0f);
    EXPECT_FLOAT_EQ(back[0].piles[0].pos.z, 1.0f);
}

}  // namespace
