/*
 * Drives the world inner record through saves, loads and simulated restarts, and checks its
 * entries, its log lines and the exact file text. The fixture loads UserData before any record;
 * the record's file name ends in 1, the stage a fresh install starts on. Each test then plants
 * files or adds entries, and loaded() registers a new record with SaveDataManager and loads it.
 * After restart() the same order applies again: UserData first, the record second.
 */
#include "data/save/SaveData_WorldInners.h"

#include "data/save/SaveDataManager.h"
#include "data/save/UserData.h"
#include "support/RuntimeFixture.h"
#include "support/SaveFiles.h"

#include <climits>
#include <memory>
#include <vector>

namespace {

using Zuzeze::Data::IPrisonerConditions;
using Zuzeze::Data::SaveData_WorldInners;
using Zuzeze::Data::SaveDataManager;
using Zuzeze::Data::UserData;

// Supplies the two numbers an entry groups prisoners by: the current condition, or the initial one
// when the current is 0.
struct FakePrisoner : IPrisonerConditions {
    FakePrisoner(int current, int initial) : current_(current), initial_(initial) {}
    int CurrentCondition() const override { return current_; }
    int InitCondition() const override { return initial_; }
    int current_, initial_;
};

class SaveData_WorldInnersTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        rt();
        UserData::LoadData();
    }

    // Ownership of the record passes to the manager and the next call resets the registrations, so
    // take a new reference after each call or restart.
    static SaveData_WorldInners& loaded()
    {
        SaveDataManager::ResetData();
        SaveDataManager::TryRegistData(std::make_unique<SaveData_WorldInners>());
        SaveDataManager::LoadAll();
        return *SaveDataManager::GetData<SaveData_WorldInners>();
    }
};

TEST_F(SaveData_WorldInnersTest, CountsPrisonersAndRoundTripsThroughARestart)
{
    SaveData_WorldInners& inners = loaded();
    // With no entries loaded the lookup gives null. Once entries exist, an unknown id gives an
    // empty entry instead, as the lookup of 99 in the next test shows.
    EXPECT_EQ(inners.GetInnerData(1), nullptr) << "a missing file leaves no entries";

    // a and b have current condition 0, so they count under their initial 3 and 1; c counts under
    // its current 4, and its initial 2 is ignored. The null pointer is skipped.
    const FakePrisoner a(0, 3), b(0, 1), c(4, 2);
    const std::vector<const IPrisonerConditions*> prisoners{&a, &b, &c, nullptr};
    inners.AddWorldInnerData(301, 55, prisoners, 10, 6, 2);
    inners.AddWorldInnerData(12, 0, {}, 0, SaveData_WorldInners::WorldInnerData::NO_TPAPER_COUNT, 0);
    ASSERT_TRUE(SaveDataManager::SaveAll());
    // Entries and conditions keep the order they were added in, so 301 stands before 12 and
    // condition 3 before 1.
    EXPECT_EQ(savetest::file_text("WorldInnerData_1"),
              R"({"worldinner":{"301":{"currency_amount":"55", "dic_prisoners":{"3":"1", "1":"1", "4":"1"}, )"
              R"("event_type":"10", "tpaper_count":"6", "poop_count":"2"}, "12":{"currency_amount":"0", )"
              R"("dic_prisoners":{}, "event_type":"0", "tpaper_count":"2147483647", "poop_count":"0"}}, "version":"5"})");

    restart();
    UserData::LoadData();
    SaveData_WorldInners& back = loaded();
    const auto* entry = back.GetInnerData(301);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->CurrencyAmount(), 55);
    EXPECT_EQ(entry->EvnetType(), 10);
    EXPECT_EQ(entry->TpaperCount(), 6);
    EXPECT_EQ(entry->PoopCount(), 2);
    EXPECT_EQ(*entry->DicPrisoners().get(3), 1);
    EXPECT_EQ(*entry->DicPrisoners().get(4), 1);
    EXPECT_EQ(back.GetInnerData(12)->TpaperCount(), INT_MAX);
}

TEST_F(SaveData_WorldInnersTest, EntriesLoadByTheirRules)
{
    // Of the four keys, "abc" is dropped with a log line and 5, 6 and 7 stay, even though the
    // value of 7 is plain text.
    savetest::plant("WorldInnerData_1",
                    R"({"worldinner":{"abc":{"currency_amount":"9"}, "5":{"currency_amount":"7", "tpaper_count":"0", )"
                    R"("dic_prisoners":{"3":"-1", "x":"2", "4":"1.5"}}, "6":{"tpaper_count":""}, "7":"text"}, "version":"5"})");
    SaveData_WorldInners& inners = loaded();
    EXPECT_TRUE(logged("Invalid Key value, Check your Key Value. Key : abc"));
    ASSERT_TRUE(inners.Entries().has_value());
    EXPECT_EQ(inners.Entries()->size(), 3u);
    const auto* five = inners.GetInnerData(5);
    EXPECT_EQ(five->CurrencyAmount(), 7);
    EXPECT_EQ(five->TpaperCount(), 0);
    EXPECT_EQ(*five->DicPrisoners().get(0), 2) << "a name that is not a number counts as condition 0";
    EXPECT_EQ(*five->DicPrisoners().get(4), 0) << "a count that is not a whole number is 0";
    // An empty count falls back to INT_MAX, while the explicit "0" of entry 5 stays 0.
    EXPECT_EQ(inners.GetInnerData(6)->TpaperCount(), INT_MAX);
    EXPECT_EQ(inners.GetInnerData(7)->TpaperCount(), INT_MAX) << "an entry that is not an object stays empty";

    // Cleared so that the line checked below must come from the lookup of 99.
    rt().log().clear_capture();
    EXPECT_EQ(inners.GetInnerData(99)->TpaperCount(), INT_MAX);
    EXPECT_TRUE(logged("Zuzeze.Data.SaveData_WorldInnersGetData :WorldInnerData_1\n"));

    SaveDataManager::SaveAll();
    const std::string text = savetest::file_text("WorldInnerData_1").value();
    EXPECT_NE(text.find(R"("5":{"currency_amount":"7", "dic_prisoners":{"0":"2", "4":"0"})"), std::string::npos)
        << "a negative count is not written: " << text;
}

TEST_F(SaveData_WorldInnersTest, LegacyInnerFileIsReadOnceInstead)
{
    savetest::plant("temp_WorldInnerData_1", R"({"worldinner":{"8":{"currency_amount":"3"}}, "version":"5"})");
    savetest::plant("WorldInnerData_1", R"({"worldinner":{"9":{"currency_amount":"4"}}, "version":"5"})");
    SaveData_WorldInners& inners = loaded();
    // The legacy file replaces the regular one and is not merged with it: entry 8 is there, entry
    // 9 is gone.
    EXPECT_EQ(inners.Entries()->size(), 1u);
    EXPECT_EQ(inners.GetInnerData(8)->CurrencyAmount(), 3);
    EXPECT_EQ(savetest::file_text("temp_WorldInnerData_1"), "");
    EXPECT_NE(savetest::file_text("WorldInnerData_1").value_or("").find(R"("8":{"currency_amount":"3")"),
              std::string::npos)
        << "the migrated entries are saved at once";
    EXPECT_TRUE(logged("Zuzeze.Data.SaveData_WorldInnersloadFinish :WorldInnerData_1\n"));
}

// A lost write or a kill at any point of the migration keeps the legacy
// entries, and a load never runs without end.
TEST_F(SaveData_WorldInnersTest, LegacyMigrationSurvivesAFailedWriteOrAKill)
{
    struct Case {
        const char* name;
        int writes_before_fault;  ///< -1: none; the process is killed right after the load
        // Makes every write fail until the restart. The checks after restart() expect the legacy
        // file to be emptied, so writes have to work again by then.
        bool disk_refuses = false;
    };
    const Case cases[] = {
        {"killed right after the load", -1},
        {"the migrated record cannot be saved", 0},
        {"killed between saving the record and emptying the legacy file", 1},
        {"no write works during the load", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        savetest::plant("temp_WorldInnerData_1", R"({"worldinner":{"8":{"currency_amount":"3"}}, "version":"5"})");
        savetest::plant("WorldInnerData_1", R"({"worldinner":{"9":{"currency_amount":"4"}}, "version":"5"})");
        // The number is how many writes still succeed: 0 fails the save of the record, 1 lets it
        // through and fails the emptying of the legacy file.
        if (c.writes_before_fault >= 0) {
            engine::files().fail_next_write(c.writes_before_fault);
        }
        engine::files().refuse_writes(c.disk_refuses);
        // The fault must not reach the caller: the legacy entries are usable in memory even when
        // nothing could be stored.
        EXPECT_EQ(loaded().GetInnerData(8)->CurrencyAmount(), 3);

        restart();
        UserData::LoadData();
        SaveData_WorldInners& back = loaded();
        ASSERT_TRUE(back.Entries().has_value());
        EXPECT_EQ(back.Entries()->size(), 1u);
        EXPECT_EQ(back.GetInnerData(8)->CurrencyAmount(), 3) << "the legacy entries were lost";
        EXPECT_EQ(savetest::file_text("temp_WorldInnerData_1"), "") << "emptied once the record was saved";
        restart();
        UserData::LoadData();
    }
}

}  // namespace
