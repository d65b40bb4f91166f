/*
 * Drives the static User profile through creation, change, save, reload and repair, and judges it
 * by both its getters and the files it leaves. SetUp only fills in config, so a test that needs
 * another clock changes config before its first rt() call. The profile is JSON in the encoded file
 * UserData, while the big coin sits as plain digits in UserData_BigCoin, so either can fail
 * without the other. User::Init(true) reads the files again even when User is already initialized,
 * which lets one test run many stored texts in a row.
 */
#include "app/User.h"

#include "app/FileSaveUtil.h"
#include "support/RuntimeFixture.h"

#include <filesystem>
#include <fstream>

namespace {

using engine::compat::DateTime;
using engine::compat::Json;
using Kavendro::Core::FileSaveUtil;
using Kavendro::Core::User;

// 540 minutes, which the profile stores in hours as "9".
constexpr std::int64_t kNine = 9 * 60;  // minutes east of UTC

// Gives the ticks of a UTC moment. Without an hour it is noon, well away from the change of day
// for tests that care only about the date.
engine::Ticks utc(int year, int month, int day, int hour = 12)
{
    return DateTime::from_ymdhms(year, month, day, hour).value().ticks();
}

class UserTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        // 07:00 UTC plus 540 minutes is 16:00 local time, hence the "3/7/2024 4:00:00 PM" that the
        // tests look for.
        config.initial_utc = utc(2024, 3, 7, 7);
        config.utc_offset_minutes = kNine;
    }

    std::string profile_text() { return FileSaveUtil::Load("UserData", true, true); }

    Json profile_json()
    {
        // Text that does not parse becomes a default Json, so a test fails at its own is_object
        // check or comparison and not inside this helper.
        auto json = engine::compat::parse_json(profile_text());
        return json.value_or(Json());
    }

    void write_profile(const std::string& text)
    {
        // Brings the runtime up before the file is written, since some tests call this helper
        // first. A failed ASSERT in here leaves only the helper, not the calling test.
        rt();
        ASSERT_TRUE(FileSaveUtil::Save("UserData", text, true, true));
    }

    // The path on disk, for tests that go round FileSaveUtil to damage the file or to block its
    // place.
    std::string encoded_path(const char* name) { return FileSaveUtil::GetFullPath(name, true); }
};

TEST_F(UserTest, FirstStartWritesACompactProfileInFieldOrder)
{
    rt();
    User::Init(true);
    ASSERT_TRUE(User::IsInitialize());
    EXPECT_FALSE(User::IsDirty());
    // The first start writes the profile alone. The big coin file appears with the first Save that
    // has something to write.
    EXPECT_FALSE(FileSaveUtil::Exists("UserData_BigCoin", true));

    std::string text = profile_text();
    // Both dates, createTime and updateTime, contain spaces and must be cut out before the search
    // for white space. Each is 19 characters long, and a third date would make that search fail.
    for (int i = 0; i < 2; ++i) {
        const auto at = text.find("3/7/2024 4:00:00 PM");
        ASSERT_NE(at, std::string::npos) << text;
        text.erase(at, 19);
    }
    EXPECT_EQ(text.find_first_of(" \n\t\r"), std::string::npos) << "no white space outside the dates: " << text;
    const Json json = profile_json();
    ASSERT_TRUE(json.is_object());
    EXPECT_EQ(json["createTime"], "3/7/2024 4:00:00 PM");
    EXPECT_EQ(json["updateTime"], "3/7/2024 4:00:00 PM");
    EXPECT_EQ(json["timeOffsetStr"], "9");
    EXPECT_EQ(json["country"], "US");
    EXPECT_EQ(json["skin"], -1);
    EXPECT_TRUE(json["coin"].is_number());
    EXPECT_EQ(json["banner_total_cnt"].size(), 11u);
    EXPECT_EQ(json["skin_unlock"].size(), 101u);

    // Comparing the keys as a list pins their order as well as their set. It works because Json
    // keeps members in the order of the file; a sorting Json would put adimpressionCount first.
    std::vector<std::string> keys;
    for (const auto& item : json.items()) {
        keys.push_back(item.key());
    }
    const std::vector<std::string> expected = {
        "score", "last_ranking", "fb_id", "color", "skin", "item", "coin", "key", "stage", "cur_stage", "level",
        "purchaseCount", "totalIapRev", "totalIaaRev", "totalAdRvRev", "lastRvRev", "adimpressionCount",
        "rvimpressionCount", "isimpressionCount", "nick_name", "country", "createTime", "updateTime",
        "banner_total_cnt", "banner_daily_cnt", "banner_daily_time", "skin_piece_cnt", "skin_unlock", "skin_find",
        "is_country_unlocked", "is_reward_shown", "no_ads", "roundCoin", "isOnOpenAppAds", "timeOffsetStr"};
    EXPECT_EQ(keys, expected);
}

TEST_F(UserTest, SaveWritesOnlyWhenSomethingChanged)
{
    rt();
    User::Init(true);
    // With the file gone, an unneeded write would show itself by bringing the file back.
    FileSaveUtil::Delete("UserData", true);
    User::Save();
    EXPECT_FALSE(FileSaveUtil::Exists("UserData", true));

    User::Score(3);
    EXPECT_TRUE(User::IsDirty());
    User::Save();
    EXPECT_FALSE(User::IsDirty());
    EXPECT_EQ(profile_json()["score"], 3);
    // One Save covers both files: only the score changed, yet the big coin is written too.
    EXPECT_EQ(FileSaveUtil::Load("UserData_BigCoin", true, true), "0");
}

// The values are picked to strain the text form: floats without an exact decimal form that must
// come back bit for bit, a name outside ASCII, a skin index that needs 151 entries, and a 30-digit
// number that no 64-bit integer holds.
TEST_F(UserTest, AProfileSurvivesARestart)
{
    rt();
    User::Init(true);
    User::Coin(120);
    User::NoAds(true);
    User::TotalIaaRev(0.1f);
    User::LastRvRev(1234.5678f);
    User::NickName("간수");
    User::IncreaseSkinCnt(150, 2);
    User::SetSkinUnlocked(4);
    User::IncreaseBannerCount(3);
    User::BigCoin(*User::BigInteger::parse("123456789012345678901234567890"));
    User::FIREBASE_UID("uid-1");
    User::Save();
    ASSERT_FALSE(User::IsDirty());
    const std::string saved = profile_text();

    // Drops the state in memory but keeps the files, so whatever is read below has come from disk.
    restart();
    EXPECT_FALSE(User::IsInitialize());
    User::Init(true);
    EXPECT_EQ(User::Coin(), 120);
    EXPECT_TRUE(User::NoAds());
    EXPECT_EQ(User::TotalIaaRev(), 0.1f);
    EXPECT_EQ(User::LastRvRev(), 1234.5678f);
    EXPECT_EQ(User::NickName(), "간수");
    EXPECT_EQ(User::GetSkinCnt(150), 2);
    EXPECT_EQ(User::Data().skin_piece_cnt.size(), 151u);
    EXPECT_TRUE(User::IsSkinUnlocked(4));
    EXPECT_EQ(User::GetBannerCount(3), 1);
    EXPECT_EQ(User::BigCoin().to_string(), "123456789012345678901234567890");
    EXPECT_EQ(User::FIREBASE_UID(), "uid-1");
    EXPECT_EQ(profile_text(), saved) << "a sound profile is not rewritten on load";
}

struct RepairCase {
    const char* name;
    const char* text;  // the decoded content of "UserData"; null: no file at all
    bool repaired;     // a new profile replaces it
    int coin;
};

// What decides is whether the text is an object with at least one member the profile knows:
// {"coin":7} is kept, {"money":"5"} is replaced. A member of the wrong kind reads as 0 and leaves
// the rest of the file in use.
TEST_F(UserTest, TextThatDoesNotReadAsAProfileIsReplacedByANewOne)
{
    const RepairCase cases[] = {
        {"no file", nullptr, true, 0},
        {"empty", "", true, 0},
        {"garbage", "not a profile", true, 0},
        {"cut JSON", "{\"score\":1,\"coin\":5", true, 0},
        {"array", "[1,2,3]", true, 0},
        {"string", "\"coin\"", true, 0},
        {"empty object", "{}", true, 0},
        {"object of something else", "{\"money\":\"5\"}", true, 0},
        {"partial profile", "{\"coin\":7}", false, 7},
        {"member of the wrong kind", "{\"coin\":\"lots\",\"key\":3}", false, 0},
    };
    rt();
    for (const RepairCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the case before left, or the "no file" case would read that profile.
        FileSaveUtil::Delete("UserData", true);
        if (c.text != nullptr) {
            write_profile(c.text);
        }
        rt().log().clear_capture();
        User::Init(true);
        EXPECT_EQ(User::Coin(), c.coin);
        const Json json = profile_json();
        ASSERT_TRUE(json.is_object()) << "the file is always left readable";
        if (c.repaired) {
            EXPECT_EQ(json["createTime"], "3/7/2024 4:00:00 PM");
            EXPECT_EQ(json["country"], "US");
        } else {
            EXPECT_EQ(json["createTime"], "") << "kept from the file, which has none";
        }
        // Holds for kept profiles too. None of these texts has the member, so Init fills it in
        // from the device's offset.
        EXPECT_EQ(json["timeOffsetStr"], "9");
    }
}

TEST_F(UserTest, ADeeplyNestedProfileIsRefusedWithAnErrorAndReplaced)
{
    // Opens 30000 arrays inside one member, far beyond the limit of 256. The coin of 7 in front of
    // them is readable, yet the file is refused as a whole and the coin ends as 0.
    write_profile(R"({"coin":7,"skin_unlock":)" + std::string(30000, '[') + std::string(30000, ']') + "}");
    rt().log().clear_capture();
    User::Init(true);
    EXPECT_EQ(User::Coin(), 0);
    EXPECT_TRUE(logged_fragment("UserData is refused: nesting deeper than 256"));
    EXPECT_EQ(profile_json()["createTime"], "3/7/2024 4:00:00 PM") << "a new profile replaces it";
}

TEST_F(UserTest, ATornOrUndecodableFileIsRepairedWithoutACrash)
{
    rt();
    User::Init(true);
    User::Coin(5);
    User::Save();
    const std::string path = encoded_path("UserData");
    std::string content;
    {
        std::ifstream in(path, std::ios::binary);
        content.assign(std::istreambuf_iterator<char>(in), {});
    }
    for (const std::string& broken : {content.substr(0, content.size() / 2 + 1), std::string("@@@@")}) {
        SCOPED_TRACE(broken.substr(0, 8));
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before Init reads it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << broken;
        User::Init(true);
        EXPECT_EQ(User::Coin(), 0);
        EXPECT_TRUE(profile_json().is_object());
    }
}

TEST_F(UserTest, DirtyMarkStaysUntilBothFilesAreWritten)
{
    rt();
    User::Init(true);

    User::Coin(10);
    // Armed for a single write, and the profile's write is the one that takes it.
    rt().files().fail_next_write();
    User::Save();
    EXPECT_TRUE(User::IsDirty()) << "the profile write failed";

    // The big coin's path taken by a folder makes its write fail alone.
    FileSaveUtil::Delete("UserData_BigCoin", true);
    std::filesystem::create_directory(encoded_path("UserData_BigCoin"));
    // A folder that is not empty cannot be removed by a plain delete, so the path stays blocked
    // for the whole Save.
    std::filesystem::create_directory(encoded_path("UserData_BigCoin") + "/keep");
    User::Save();
    EXPECT_TRUE(User::IsDirty()) << "the big coin write failed";
    // The profile has reached the disk although the same Save failed on the big coin.
    EXPECT_EQ(profile_json()["coin"], 10);

    std::filesystem::remove_all(encoded_path("UserData_BigCoin"));
    // Nothing has changed since the failure; the mark that stayed set is what makes this call
    // write again.
    User::Save();
    EXPECT_FALSE(User::IsDirty());
    EXPECT_EQ(FileSaveUtil::Load("UserData_BigCoin", true, true), "0");
}

TEST_F(UserTest, NegativeCountsAreStoredAsZeroAndEventsSeeTheStoredValue)
{
    rt();
    User::Init(true);
    std::vector<int> coins;
    std::vector<std::string> bigCoins;
    // Added after Init, so the lists hold just what the setters below report. The value is raised
    // to 0 before the event goes out: Coin(-5) is heard as 0, then Coin(8) as 8.
    User::OnChangedCoinEvent().add([&](int v) { coins.push_back(v); });
    User::OnChangeBigCoinEvent().add([&](const User::BigInteger& v) { bigCoins.push_back(v.to_string()); });
    User::Coin(-5);
    User::Coin(8);
    User::RoundCoin(-1);
    User::Key(-2);
    User::BigCoin(User::BigInteger(-7));
    EXPECT_EQ(coins, (std::vector<int>{0, 8}));
    EXPECT_EQ(bigCoins, std::vector<std::string>{"0"});
    EXPECT_EQ(User::RoundCoin(), 0);
    EXPECT_EQ(User::Key(), 0);
    EXPECT_TRUE(User::BigCoin().is_zero());

    User::LastLoseCoin(4);
    EXPECT_EQ(User::LastLoseCoin(), 4);
}

TEST_F(UserTest, NoAdsNotifiesOnlyOnAChange)
{
    rt();
    User::Init(true);
    int refreshed = 0;
    User::RefreshNoAds().push_back([&] { ++refreshed; });
    // A new profile starts with false, so this sets the value it already has: no callback and no
    // dirty mark.
    User::NoAds(false);
    EXPECT_EQ(refreshed, 0);
    EXPECT_FALSE(User::IsDirty());
    User::NoAds(true);
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(User::IsDirty());

    // Clears the mark set by NoAds, so that the next checks speak for IsOnOpenAppAds alone.
    User::Save();
    User::IsOnOpenAppAds(false);
    EXPECT_FALSE(User::IsDirty());
    User::IsOnOpenAppAds(true);
    EXPECT_TRUE(User::IsDirty());
}

TEST_F(UserTest, TheFirstRemoteIdStays)
{
    rt();
    // Before Init there is no id at all. Of the ids set after it the first one wins, and a later
    // call is ignored without an error.
    EXPECT_FALSE(User::FIREBASE_UID().has_value());
    User::Init(true);
    EXPECT_EQ(User::FIREBASE_UID(), "");
    User::FIREBASE_UID("first");
    User::FIREBASE_UID("second");
    EXPECT_EQ(User::FIREBASE_UID(), "first");
}

TEST_F(UserTest, DailyBannerCountComparesTheDayOfTheMonthOnly)
{
    // Must come before rt(), because it replaces the clock settings made in SetUp.
    config.initial_utc = utc(2024, 3, 5);
    config.utc_offset_minutes = 0;
    rt();
    User::Init(true);
    User::IncreaseBannerCount(2);
    User::IncreaseBannerCount(2);
    EXPECT_EQ(User::GetDailyBannerCount(2), 2);

    rt().clock().set_utc(utc(2024, 4, 5));
    EXPECT_EQ(User::GetDailyBannerCount(2), 2) << "the 5th of the next month looks like the same day";

    rt().clock().set_utc(utc(2024, 4, 6));
    // Saved first, so the dirty mark checked below can only come from the getter. Reading the
    // daily count on another day is itself what resets it, while the total stays at 2.
    User::Save();
    EXPECT_EQ(User::GetDailyBannerCount(2), 0);
    EXPECT_TRUE(User::IsDirty()) << "the reset is a change";
    EXPECT_EQ(User::GetBannerCount(2), 2);

    // The arrays hold 11 banners, 0 to 10, so these are the nearest indexes outside. Both calls
    // must do nothing and read as 0.
    for (int outside : {-1, 11}) {
        SCOPED_TRACE(outside);
        User::IncreaseBannerCount(outside);
        EXPECT_EQ(User::GetBannerCount(outside), 0);
        EXPECT_EQ(User::GetDailyBannerCount(outside), 0);
    }
}

// A write at index i makes its own array i + 1 long and leaves the others alone: 150 gives
// skin_piece_cnt 151 entries and 120 gives skin_find 121. Reads never grow an array.
TEST_F(UserTest, SkinArraysGrowOnWritesAndReadOutsideAsNothing)
{
    rt();
    User::Init(true);
    User::IncreaseSkinCnt(150, 2);
    User::SetSkinFound(120);
    EXPECT_EQ(User::Data().skin_piece_cnt.size(), 151u);
    EXPECT_EQ(User::GetSkinCnt(150), 2);
    EXPECT_EQ(User::GetSkinCnt(151), 0);
    EXPECT_TRUE(User::IsSkinFound(120));
    EXPECT_FALSE(User::IsSkinFound(-1));
    User::SetSkinUnlockedAll();
    EXPECT_TRUE(User::IsSkinUnlocked(100));
    EXPECT_FALSE(User::IsSkinUnlocked(101)) << "unlock-all does not grow the array";
    User::Save();
    EXPECT_EQ(profile_json()["skin_piece_cnt"].size(), 151u);
    EXPECT_EQ(profile_json()["skin_find"].size(), 121u);
}

TEST_F(UserTest, BannerArraysAreRepairedOnlyWhenStoredEmpty)
{
    // The "x" is a marker that any rewrite replaces with a real time. The offset is given so that
    // filling it in cannot be the cause. An empty total array resets the daily one as well, even
    // though that one holds an entry.
    write_profile(R"({"coin":1,"banner_total_cnt":[],"banner_daily_cnt":[1],"updateTime":"x","timeOffsetStr":"9"})");
    User::Init(true);
    EXPECT_EQ(User::Data().banner_total_cnt, std::vector<int>(11, 0));
    EXPECT_EQ(User::Data().banner_daily_cnt, std::vector<int>(11, 0));
    EXPECT_NE(profile_json()["updateTime"], "x") << "rewritten";

    write_profile(R"({"coin":1,"updateTime":"x","timeOffsetStr":"9"})");
    User::Init(true);
    EXPECT_EQ(User::Data().banner_total_cnt.size(), 11u);
    EXPECT_EQ(profile_json()["updateTime"], "x") << "a missing member is no reason to rewrite";
}

TEST_F(UserTest, ShortDailyArraysNeverReadPastTheirEnd)
{
    // The total array is short but not empty, so no repair steps in. Index 3 is then valid there
    // but past the end of both daily arrays, and the total must still go up.
    write_profile(R"({"banner_total_cnt":[0,0,0,0],"banner_daily_cnt":[],"banner_daily_time":[1],"timeOffsetStr":"9"})");
    User::Init(true);
    EXPECT_EQ(User::GetDailyBannerCount(3), 0);
    User::IncreaseBannerCount(3);
    EXPECT_EQ(User::GetBannerCount(3), 1);
}

TEST_F(UserTest, TimeOffsetIsFixedWhenTheProfileIsMade)
{
    struct Case {
        const char* stored;  // null: no member
        std::int64_t device_minutes;
        const char* expected;
        bool rewritten;
    };
    // The offset is stored in hours: 330 minutes give "5.5" and -210 give "-3.5". The text "null"
    // counts as missing. In the last case the device stands at 0 and the stored "9" still wins,
    // with no rewrite.
    const Case cases[] = {
        {nullptr, kNine, "9", true},
        {"null", 330, "5.5", true},
        {"", -210, "-3.5", true},
        {"9", 0, "9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        rt().clock().set_offset(c.device_minutes);
        Json json = {{"coin", 1}, {"updateTime", "x"}};
        if (c.stored != nullptr) {
            json["timeOffsetStr"] = c.stored;
        }
        write_profile(json.dump());
        User::Init(true);
        EXPECT_EQ(profile_json()["timeOffsetStr"], c.expected);
        EXPECT_EQ(profile_json()["updateTime"] != "x", c.rewritten);
    }
}

TEST_F(UserTest, LocalNowUsesTheStoredOffsetNotTheDevicesZone)
{
    rt();
    User::Init(true);
    restart();
    rt().clock().set_offset(0);
    User::Init(true);
    const DateTime now = User::LocalNow();
    // A tick is 100 ns, so an hour is 3600 * 10'000'000 of them. The two separate clock reads
    // agree exactly because the test clock does not move between them.
    EXPECT_EQ(now.ticks() - User::UtcNow().ticks(), 9LL * 3600 * 10'000'000);
    EXPECT_EQ(now.hour(), 16);
}

TEST_F(UserTest, InitWithoutClearKeepsTheProfileButRereadsTheBigCoin)
{
    rt();
    User::Init(true);
    User::Coin(3);
    // Written behind User's back, so that only a fresh read of the file can turn up 77.
    ASSERT_TRUE(FileSaveUtil::Save("UserData_BigCoin", "77", true, true));
    User::Init(false);
    EXPECT_EQ(User::Coin(), 3);
    EXPECT_TRUE(User::IsDirty());
    EXPECT_EQ(User::BigCoin().to_string(), "77");

    // Not a whole number, so it does not parse and the big coin falls back to zero.
    ASSERT_TRUE(FileSaveUtil::Save("UserData_BigCoin", "7.5", true, true));
    User::Init(false);
    EXPECT_TRUE(User::BigCoin().is_zero());
}

TEST_F(UserTest, StageGettersLoadOnDemandAndOtherReadsNeedInit)
{
    rt();
    // Has to come before Stage(), which loads the profile by itself and would end the
    // uninitialized state this line checks.
    EXPECT_THROW((void)User::Coin(), std::logic_error);
    EXPECT_EQ(User::Stage(), 1);
    EXPECT_TRUE(User::IsInitialize());
    EXPECT_EQ(User::CurStage(), 1);
    EXPECT_EQ(User::Level(), 1);
}

}  // namespace
