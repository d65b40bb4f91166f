/*
 * Checks the user record, which holds the stage and unlock level in a file, and the many small
 * marks and counters kept in the preferences. LoadData has to run first: it reads the file,
 * migrates an older version from the legacy file, and wipes the preferences on a fresh install or
 * a migration. Many preference keys carry the current stage number, so the stage in the record
 * decides which entry a getter or setter touches. Setters store their value at once, and the tests
 * confirm it through restarts or by reading the raw entry.
 */
#include "data/save/UserData.h"

#include "data/save/UserStageData.h"
#include "engine/system/Prefs.h"
#include "support/RuntimeFixture.h"
#include "support/SaveFiles.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace {

using engine::compat::DateTime;
using Zuzeze::Data::UserData;
using Zuzeze::Data::UserStageData;

class UserDataTest : public testsupport::RuntimeTest {
protected:
    // LoadData is left to each test, because the tests plant files and preferences before it or
    // check what happens without it.
    void SetUp() override { rt(); }

    // The fallback -99 stands for an absent entry, so a check cannot mistake one for a stored 0 or
    // 1.
    static int stored(const std::string& key) { return engine::prefs().get_int(key, -99); }
};

TEST_F(UserDataTest, FreshInstallWipesPreferencesAndStartsOnStageOne)
{
    // With no user file the load treats the preferences as leftovers, so even an unrelated entry
    // like this one must be gone afterwards.
    engine::prefs().set_int("IsMuteBGM", 1);
    UserData::LoadData();
    EXPECT_FALSE(engine::prefs().has_key("IsMuteBGM"));
    EXPECT_EQ(UserData::Stage(), 1);
    EXPECT_EQ(UserData::UnLockStageLevel(), 1);
    EXPECT_EQ(UserData::Record().Version, 5);
    ASSERT_TRUE(UserData::SaveData());
    EXPECT_EQ(savetest::file_text("InGameUserData"), R"({"stage":"1", "unlock_stage_level":"1", "version":"5"})");
}

TEST_F(UserDataTest, StageAndFlagsBeforeLoadAreAClearMisuse)
{
    EXPECT_THROW((void)UserData::Stage(), std::logic_error);
    EXPECT_THROW((void)UserData::OnBoard::IsFirstOnBoard(), std::logic_error);
    EXPECT_FALSE(UserData::SaveData()) << "nothing to save before the load";
    // EXPECT_THROW checks just the type, so the call is repeated to read the message, which has to
    // name the function the caller forgot.
    try {
        (void)UserData::Stage();
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("LoadData"), std::string::npos) << e.what();
    }
}

TEST_F(UserDataTest, RoundTripsThroughARestart)
{
    UserData::LoadData();
    // SaveData is not called in this test: both calls below store the record themselves, and the
    // restart proves it.
    UserData::UnlcokUserStageLevel(4);
    UserData::SaveUserStage(3);
    // The stage is 3 by now, so the mark goes to that stage's entry. The getter finds it after the
    // restart because the load brings stage 3 back. Passing false stores 0, which this mark reads
    // as done, hence the true expected below.
    UserData::OnBoard::IsFirstOnBoard(false);

    restart();
    UserData::LoadData();
    EXPECT_EQ(UserData::Stage(), 3);
    EXPECT_EQ(UserData::UnLockStageLevel(), 4);
    EXPECT_TRUE(UserData::OnBoard::IsFirstOnBoard()) << "setters save the preferences at once";
    EXPECT_TRUE(UserData::IsQuellorMap());
    EXPECT_TRUE(UserData::IsExStage());
}

TEST_F(UserDataTest, UnlockNeverLowersButAlwaysSaves)
{
    savetest::plant("InGameUserData", R"({"stage":"2", "unlock_stage_level":"3", "version":"5"})");
    UserData::LoadData();
    // The file is emptied behind the loaded record's back, so the text found at the end must have
    // been written by the unlock call. That call asks for 2 while 3 is already unlocked: the level
    // stays and the save still happens.
    savetest::plant("InGameUserData", "");
    UserData::UnlcokUserStageLevel(2);
    EXPECT_EQ(UserData::UnLockStageLevel(), 3);
    EXPECT_EQ(savetest::file_text("InGameUserData"), R"({"stage":"2", "unlock_stage_level":"3", "version":"5"})");
}

TEST_F(UserDataTest, CurrentVersionFileWithoutStageReadsZero)
{
    // At the current version an absent stage reads as 0; the stage 1 of a fresh record is not
    // used. The preferences are kept, since no migration takes place.
    savetest::plant("InGameUserData", R"({"unlock_stage_level":"2", "version":"5"})");
    engine::prefs().set_int("keep", 7);
    UserData::LoadData();
    EXPECT_EQ(UserData::Stage(), 0);
    EXPECT_EQ(UserData::UnLockStageLevel(), 2);
    EXPECT_EQ(stored("keep"), 7);
}

TEST_F(UserDataTest, OlderVersionMigratesFromTheLegacyFileAndWipesPreferences)
{
    // The two files differ on purpose. Version 4 is out of date, so its own 4 and 4 are discarded
    // and the legacy 2 and 5 are taken.
    savetest::plant("InGameUserData", R"({"stage":"4", "unlock_stage_level":"4", "version":"4"})");
    savetest::plant("SaveData", R"({"stage":"2", "unlock_stage_level":"5"})");
    engine::prefs().set_int("firstOnboard_1", 0);
    UserData::LoadData();
    EXPECT_EQ(UserData::Stage(), 2);
    EXPECT_EQ(UserData::UnLockStageLevel(), 5);
    EXPECT_EQ(savetest::file_text("SaveData"), "") << "the legacy file reaches one record only";
    EXPECT_FALSE(engine::prefs().has_key("firstOnboard_1"));
    UserData::SaveData();
    EXPECT_EQ(savetest::file_text("InGameUserData"), R"({"stage":"2", "unlock_stage_level":"5", "version":"5"})");
}

// The three records that migrate from "SaveData" share one path; this one
// stands for them. A lost write or a kill at any point keeps the legacy values.
TEST_F(UserDataTest, LegacyMigrationSurvivesAFailedWriteOrAKill)
{
    struct Case {
        const char* name;
        // Number of writes let through before one fails: 0 hits the save of the user record, 1
        // hits the emptying of the legacy file after it.
        int writes_before_fault;  ///< -1: none; the process is killed right after the load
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
        // Planted before the fault is armed, so that the count starts with the first write of the
        // load. The values differ between the files (4 and 4 against 2 and 5), which makes a lost
        // migration visible.
        savetest::plant("InGameUserData", R"({"stage":"4", "unlock_stage_level":"4", "version":"4"})");
        savetest::plant("SaveData", R"({"stage":"2", "unlock_stage_level":"5"})");
        if (c.writes_before_fault >= 0) {
            engine::files().fail_next_write(c.writes_before_fault);
        }
        // Set in each pass, so a case that does not ask for refusal turns it off. The last case
        // relies on restart() to make writes work again, since the record must be in the file
        // after the second load.
        engine::files().refuse_writes(c.disk_refuses);
        UserData::LoadData();
        // A failed write must not show in this session: the migrated values are in use even if
        // nothing reached the disk.
        EXPECT_EQ(UserData::Stage(), 2);

        restart();
        UserData::LoadData();
        EXPECT_EQ(UserData::Stage(), 2) << "the legacy values were lost";
        EXPECT_EQ(UserData::UnLockStageLevel(), 5);
        // After a kill between the two steps the record is already current,
        // so "SaveData" may stay full; only records of an older version read it.
        EXPECT_EQ(savetest::file_text("InGameUserData"), R"({"stage":"2", "unlock_stage_level":"5", "version":"5"})");
        // The next pass plants its files into a new process; its own LoadData follows after that.
        restart();
    }
}

// The legacy file was written in the save-text form, which keeps control
// characters raw inside quotes; a stricter JSON reader dropped the whole of
// it after it had been emptied.
TEST_F(UserDataTest, LegacyFileIsReadWithTheSaveTextRules)
{
    savetest::plant("InGameUserData", R"({"stage":"4", "unlock_stage_level":"4", "version":"4"})");
    // A raw tab and a raw byte 1 stand inside the quotes. Strict JSON forbids both, but the
    // save-text reader takes them, so the members after them are still found.
    savetest::plant("SaveData", "{\"nick\":\"a\tb\x01\", \"stage\":\"2\", \"unlock_stage_level\":\"5\"}");
    UserData::LoadData();
    EXPECT_EQ(UserData::Stage(), 2);
    EXPECT_EQ(UserData::UnLockStageLevel(), 5);
    EXPECT_EQ(savetest::file_text("SaveData"), "");
}

TEST_F(UserDataTest, OlderVersionWithoutLegacyKeepsStageOne)
{
    savetest::plant("InGameUserData", R"({"stage":"4", "unlock_stage_level":"4", "version":"4"})");
    // With an old version and no legacy file there is nothing to migrate from, so the record
    // starts anew at 1 and 1; the file's 4 and 4 are not kept.
    UserData::LoadData();
    EXPECT_EQ(UserData::Stage(), 1);
    EXPECT_EQ(UserData::UnLockStageLevel(), 1);
}

// A damaged file used to be stored back as version 0, so the start after it
// deleted every preference. Now it costs the stage selection only.
TEST_F(UserDataTest, DamagedFileIsStoredAtTheCurrentVersion)
{
    // Three kinds of damage: text cut off in the middle, well-formed JSON that is an array where
    // an object is needed, and no JSON at all.
    for (const char* damaged : {R"({"stage":"3", "unlock)", R"(["stage"])", "garbage"}) {
        SCOPED_TRACE(damaged);
        savetest::plant("InGameUserData", damaged);
        engine::prefs().set_int("firstOnboard_1", 0);
        // Saved explicitly, because the mark has to survive the restart below for the last check
        // to mean anything.
        ASSERT_TRUE(engine::prefs().save());
        // Clearing the capture makes the single error expected below belong to this load alone.
        rt().log().clear_capture();

        UserData::LoadData();
        EXPECT_EQ(UserData::Stage(), 1);
        EXPECT_EQ(UserData::Record().Version, 5);
        EXPECT_EQ(rt().log().count(engine::LogType::Error), 1u);
        // Storing the record writes version 5 over the damaged text. The next load then finds a
        // current record and has no reason to wipe the preferences.
        UserData::SaveData();

        restart();
        UserData::LoadData();
        EXPECT_EQ(stored("firstOnboard_1"), 0) << "the next start must not wipe the preferences";
    }
}

// One row per boolean mark, tying its accessors to the preference key and to the way its value is
// stored. The test below walks all rows with the same steps.
struct Flag {
    const char* name;
    const char* key;   // on stage 2
    // Says how a bool maps to the stored integer. Done stores 0 for false and reads that 0 as
    // true. Step stores 0 or 1, and its 0 reads as false. Offer is true while absent and stores 0
    // for either argument. OneWay stores 1 for either argument. The enumerators index the arrays
    // in the test, so their order must match those arrays.
    enum Pattern { Done, Step, Offer, OneWay } pattern;
    // Getter and setter share one name and differ in their parameters, so the rows wrap them in
    // lambdas, which pick the right overload.
    std::function<bool()> get;
    std::function<void(bool)> set;
};

using O = UserData::OnBoard;
using P = UserData::PrisonStage;
using E = UserData::PrisonEventIndicator;

// The keys are spelled exactly as stored; changing one would leave marks saved earlier unread.
// Most end in the stage number 2, some carry no stage and are shared by all stages, and one joins
// the number without an underscore. World_Info_Onboard_1 ends in 1 because the world map
// onboarding keeps a stage of its own. The two FirstClickWorldIcon rows belong to different
// classes and have different keys.
const Flag kFlags[] = {
    {"IsFirstOnBoard", "firstOnboard_2", Flag::Done, [] { return O::IsFirstOnBoard(); }, [](bool v) { O::IsFirstOnBoard(v); }},
    {"FirstOnBoard_S3_FirstStep", "FirstOnBoard_S3_FirstStep_2", Flag::Step, [] { return O::FirstOnBoard_S3_FirstStep(); }, [](bool v) { O::FirstOnBoard_S3_FirstStep(v); }},
    {"FirstOnBoard_S3_SecondStep", "FirstOnBoard_S3_SecondStep_2", Flag::Step, [] { return O::FirstOnBoard_S3_SecondStep(); }, [](bool v) { O::FirstOnBoard_S3_SecondStep(v); }},
    {"IsFirstReturnRoomOnBoard", "firstReturnRoom_2", Flag::Done, [] { return O::IsFirstReturnRoomOnBoard(); }, [](bool v) { O::IsFirstReturnRoomOnBoard(v); }},
    {"IsFirstReturnRoomOnBoardFood", "firstReturnRoomFood_2", Flag::Done, [] { return O::IsFirstReturnRoomOnBoardFood(); }, [](bool v) { O::IsFirstReturnRoomOnBoardFood(v); }},
    {"IsFirstReturnRoomOnBoardPlayGround", "firstReturnRoomPlayGround_2", Flag::Done, [] { return O::IsFirstReturnRoomOnBoardPlayGround(); }, [](bool v) { O::IsFirstReturnRoomOnBoardPlayGround(v); }},
    {"IsFirstReturnRoomOnBoardUse", "firstReturnRoomUse_2", Flag::Done, [] { return O::IsFirstReturnRoomOnBoardUse(); }, [](bool v) { O::IsFirstReturnRoomOnBoardUse(v); }},
    {"IsFirstReturnRoomOnBoardVisitaion", "firstReturnRoomVisitaion_2", Flag::Done, [] { return O::IsFirstReturnRoomOnBoardVisitaion(); }, [](bool v) { O::IsFirstReturnRoomOnBoardVisitaion(v); }},
    {"IsFirstUpgradeInRoom", "firstUpgradeRoom_2", Flag::Done, [] { return O::IsFirstUpgradeInRoom(); }, [](bool v) { O::IsFirstUpgradeInRoom(v); }},
    {"IsMineOnBoard", "mineOnboard_2", Flag::Done, [] { return O::IsMineOnBoard(); }, [](bool v) { O::IsMineOnBoard(v); }},
    {"IsRestaurantOnBoard", "restaurantOnboard_2", Flag::Done, [] { return O::IsRestaurantOnBoard(); }, [](bool v) { O::IsRestaurantOnBoard(v); }},
    {"IsPlayGroundOnBoard", "playgroundOnboard_2", Flag::Done, [] { return O::IsPlayGroundOnBoard(); }, [](bool v) { O::IsPlayGroundOnBoard(v); }},
    {"IsHospitalOnBoard", "hospitalOnboard_2", Flag::Done, [] { return O::IsHospitalOnBoard(); }, [](bool v) { O::IsHospitalOnBoard(v); }},
    {"IsVisitationOnBoard", "visitationlOnboard_2", Flag::Done, [] { return O::IsVisitationOnBoard(); }, [](bool v) { O::IsVisitationOnBoard(v); }},
    {"IsFirstSpawnVip", "isFirstSpawnVip", Flag::Done, [] { return O::IsFirstSpawnVip(); }, [](bool v) { O::IsFirstSpawnVip(v); }},
    {"IsFirstCharacterUpgrade", "isFirstCharacterUpgrade_2", Flag::Done, [] { return O::IsFirstCharacterUpgrade(); }, [](bool v) { O::IsFirstCharacterUpgrade(v); }},
    {"IsFirstCharacterCapUpgrade", "isFirstCapUP_2", Flag::Done, [] { return O::IsFirstCharacterCapUpgrade(); }, [](bool v) { O::IsFirstCharacterCapUpgrade(v); }},
    {"IsFirstCharacterSpeedUpgrade", "isFirstSpeedUP_2", Flag::Done, [] { return O::IsFirstCharacterSpeedUpgrade(); }, [](bool v) { O::IsFirstCharacterSpeedUpgrade(v); }},
    {"IsFirstCounterOnBoard", "isFirstCounterOnBoard", Flag::Done, [] { return O::IsFirstCounterOnBoard(); }, [](bool v) { O::IsFirstCounterOnBoard(v); }},
    {"IsFirstToiletOnBoard", "IsFirstToiletOnBoard_2", Flag::Done, [] { return O::IsFirstToiletOnBoard(); }, [](bool v) { O::IsFirstToiletOnBoard(v); }},
    {"IsFirstFreeVehicle", "firstFreeVehicle", Flag::Offer, [] { return UserData::FreeRV::IsFirstFreeVehicle(); }, [](bool v) { UserData::FreeRV::IsFirstFreeVehicle(v); }},
    {"IsFirstFreeCapacity", "firstFreeCapacity", Flag::Offer, [] { return UserData::FreeRV::IsFirstFreeCapacity(); }, [](bool v) { UserData::FreeRV::IsFirstFreeCapacity(v); }},
    {"IsFirstFreeWorkerSpeed", "firstFreeWorkerSpeed", Flag::Offer, [] { return UserData::FreeRV::IsFirstFreeWorkerSpeed(); }, [](bool v) { UserData::FreeRV::IsFirstFreeWorkerSpeed(v); }},
    {"IsFirstFreeCleaner", "IsFirstFreeCleaner", Flag::Offer, [] { return UserData::FreeRV::IsFirstFreeCleaner(); }, [](bool v) { UserData::FreeRV::IsFirstFreeCleaner(v); }},
    {"IsLowPerformance", "IsLowPerformance", Flag::OneWay, [] { return UserData::PerformanceOption::IsLowPerformance(); }, [](bool v) { UserData::PerformanceOption::IsLowPerformance(v); }},
    {"IsRiotIndicator", "riotIndicator_2", Flag::Done, [] { return E::IsRiotIndicator(); }, [](bool v) { E::IsRiotIndicator(v); }},
    {"IsBreakIndicator", "breakIndicator_2", Flag::Done, [] { return E::IsBreakIndicator(); }, [](bool v) { E::IsBreakIndicator(v); }},
    {"IsBrawlIndicator", "brawlIndicator_2", Flag::Done, [] { return E::IsBrawlIndicator(); }, [](bool v) { E::IsBrawlIndicator(v); }},
    {"FirstOnWorldIcon", "FirstOnWorldIcon", Flag::Done, [] { return P::FirstOnWorldIcon(); }, [](bool v) { P::FirstOnWorldIcon(v); }},
    {"PrisonStage.FirstClickWorldIcon", "FirstClickWorldIcon", Flag::Done, [] { return P::FirstClickWorldIcon(); }, [](bool v) { P::FirstClickWorldIcon(v); }},
    {"FirstOpenedStage", "FirstOpenedStage_2", Flag::Done, [] { return P::FirstOpenedStage(); }, [](bool v) { P::FirstOpenedStage(v); }},
    {"FirstOpenedToiletPaperMaker", "FirstOpenedToiletPaperMaker2", Flag::Done, [] { return P::FirstOpenedToiletPaperMaker(); }, [](bool v) { P::FirstOpenedToiletPaperMaker(v); }},
    {"FirstOpening", "FirstOpening", Flag::Done, [] { return UserData::WorldMapNarrative::FirstOpening(); }, [](bool v) { UserData::WorldMapNarrative::FirstOpening(v); }},
    {"WorldMapNarrative.FirstClickWorldIcon", "FirstWorldMapNarrative", Flag::Done, [] { return UserData::WorldMapNarrative::FirstClickWorldIcon(); }, [](bool v) { UserData::WorldMapNarrative::FirstClickWorldIcon(v); }},
    {"IsPlayedWorldMapInfoOnboard", "World_Info_Onboard_1", Flag::Done, [] { return UserData::WorldMapOnboard::IsPlayedWorldMapInfoOnboard(); }, [](bool v) { UserData::WorldMapOnboard::IsPlayedWorldMapInfoOnboard(v); }},
    {"HasSnsPopup", "HasSnsPopup", Flag::Done, [] { return UserData::SNS::HasSnsPopup(); }, [](bool v) { UserData::SNS::HasSnsPopup(v); }},
};

TEST_F(UserDataTest, EveryMarkHasItsKeyDefaultAndStoredInteger)
{
    UserData::LoadData();
    // Must match the 2 in the per-stage keys of the table.
    UserData::Stage(2);
    for (const Flag& flag : kFlags) {
        SCOPED_TRACE(flag.name);
        const bool absent = flag.pattern == Flag::Offer;
        EXPECT_EQ(flag.get(), absent) << "reading an absent entry";
        // Has to come before the setters, which create the entry. It also shows that a getter does
        // not store its default.
        EXPECT_FALSE(engine::prefs().has_key(flag.key)) << "reading stores nothing";

        flag.set(false);
        // Indexed by pattern in the order Done, Step, Offer, OneWay. For example, a Done mark set
        // to false stores 0, and a OneWay mark stores 1.
        const int afterFalse[] = {0, 0, 0, 1};
        EXPECT_EQ(stored(flag.key), afterFalse[flag.pattern]);
        // Same order. A Done mark reads true after false was passed, because its stored 0 means
        // that the step is over; a Step mark with the same 0 reads false.
        const bool readFalse[] = {true, false, false, true};
        EXPECT_EQ(flag.get(), readFalse[flag.pattern]);

        flag.set(true);
        // Offer still stores 0 here, so an offer once used up cannot be brought back through its
        // setter.
        const int afterTrue[] = {1, 1, 0, 1};
        EXPECT_EQ(stored(flag.key), afterTrue[flag.pattern]);
        EXPECT_FALSE(engine::prefs().has_unsaved_changes()) << "every setter saves the preferences";
    }
}

// One row per integer entry; absent is the value its getter must give before anything is stored.
struct Counter {
    const char* name;
    const char* key;
    int absent;
    std::function<int()> get;
    std::function<void(int)> set;
};

// The default is 1 for the onboarding counters and 0 for the release count and the vehicle index.
// The 6 of LeftLevel is no constant: it is the level in the stage record that the test plants.
const Counter kCounters[] = {
    {"FirstOnBoard_S3", "FirstOnBoard_S3_2", 1, [] { return O::FirstOnBoard_S3(); }, [](int v) { O::FirstOnBoard_S3(v); }},
    {"FirstOnBoard_S4", "FirstOnBoard_S4_2", 1, [] { return O::FirstOnBoard_S4(); }, [](int v) { O::FirstOnBoard_S4(v); }},
    {"FirstOnBoardEnterRoomCount", "FirstOnBoardEnterRoomCount_2", 1, [] { return O::FirstOnBoardEnterRoomCount(); }, [](int v) { O::FirstOnBoardEnterRoomCount(v); }},
    {"FirstOnBoardReleaseRoomCount", "FirstOnBoardReleaseRoomCount2", 1, [] { return O::FirstOnBoardReleaseRoomCount(); }, [](int v) { O::FirstOnBoardReleaseRoomCount(v); }},
    {"PrisonerReleaseCount", "ReleasePrisonerCount_2", 0, [] { return UserData::PrisonerData::PrisonerReleaseCount(); }, [](int v) { UserData::PrisonerData::PrisonerReleaseCount(v); }},
    {"BuffVehicleIdx", "BuffVehicleIdx", 0, [] { return UserData::Buff::BuffVehicleIdx(); }, [](int v) { UserData::Buff::BuffVehicleIdx(v); }},
    {"LeftLevel", "LeftLevel_2", 6, [] { return P::LeftLevel(); }, [](int v) { P::LeftLevel(v); }},
};

TEST_F(UserDataTest, EveryCounterHasItsKeyAndDefault)
{
    // Supplies the level that LeftLevel falls back to while its own entry is absent.
    savetest::plant("UserStageData_2", R"({"level":"6", "version":"5"})");
    UserData::LoadData();
    UserData::Stage(2);
    for (const Counter& counter : kCounters) {
        SCOPED_TRACE(counter.name);
        EXPECT_EQ(counter.get(), counter.absent);
        // 17 differs from each default in the table, so a getter that ignored the stored entry
        // would fail the check.
        counter.set(17);
        EXPECT_EQ(stored(counter.key), 17);
        EXPECT_EQ(counter.get(), 17);
    }
}

TEST_F(UserDataTest, PerStageKeysFollowTheCurrentStage)
{
    UserData::LoadData();
    UserData::Stage(3);
    O::IsFirstOnBoard(false);
    EXPECT_EQ(stored("firstOnboard_3"), 0);
    // The mark stored under stage 3 must not show here: stage 4 has no entry, and an absent one
    // reads as false.
    UserData::Stage(4);
    EXPECT_FALSE(O::IsFirstOnBoard());
}

TEST_F(UserDataTest, WorldMapOnboardUsesTheStageLastAskedAbout)
{
    UserData::LoadData();
    // This stage belongs to the world map onboarding and starts at 1. The read for stage 4 that
    // follows moves it to 4, and the setter then writes to World_Onboard_4 although it is called
    // with 2. Callers therefore need to read a stage before they set it.
    EXPECT_EQ(UserData::WorldMapOnboard::Stage(), 1);
    (void)UserData::WorldMapOnboard::GetPlayedWorldOnboard(4);
    UserData::WorldMapOnboard::SetPlayedWorldOnboard(2, false);
    EXPECT_EQ(stored("World_Onboard_4"), 0);
    EXPECT_FALSE(engine::prefs().has_key("World_Onboard_2"));
    EXPECT_TRUE(UserData::WorldMapOnboard::GetPlayedWorldOnboard(4));
}

TEST_F(UserDataTest, SnsRewardIsGivenOncePerLink)
{
    UserData::LoadData();
    EXPECT_FALSE(UserData::SNS::HasSnsReward(2));
    // Stores 0 to mean that the reward was given, the same convention as the Done marks. Each link
    // number has its own key, so link 1 stays open.
    UserData::SNS::SetSnsReward(2);
    EXPECT_EQ(stored("SNS_Reward_2"), 0);
    EXPECT_TRUE(UserData::SNS::HasSnsReward(2));
    EXPECT_FALSE(UserData::SNS::HasSnsReward(1));
}

TEST_F(UserDataTest, FirstReadOfADayOnly)
{
    using L = UserData::UserDailyLoginData;
    UserData::LoadData();
    EXPECT_EQ(L::LastLoginDate(), DateTime::min_value());
    // The call is more than a query: it stores the current day when it answers true, so a second
    // call on the same day answers false. Ask once and keep the answer if it is needed twice.
    EXPECT_TRUE(L::HasMoreThanOneDayPassed());
    EXPECT_EQ(engine::prefs().get_string("LastLoginDay"), "2026-01-01");
    EXPECT_FALSE(L::HasMoreThanOneDayPassed());
    // Moves the clock forward by exactly one day in ticks. Starting the product with 24LL keeps it
    // in 64 bits.
    rt().clock().set_utc(rt().clock().utc_now() + 24LL * 3600 * engine::kTicksPerSecond);
    EXPECT_TRUE(L::HasMoreThanOneDayPassed());
    EXPECT_FALSE(L::HasMoreThanOneDayPassed());

    // Text that is no date must not throw; it reads as the minimum date, the same as an absent
    // entry.
    engine::prefs().set_string("LastLoginDay", "yesterday");
    EXPECT_EQ(L::LastLoginDate(), DateTime::min_value()) << "an unreadable date reads as never";
}

}  // namespace
