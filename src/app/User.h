#pragma once
// The framework's profile of the player: counters, flags and identities kept
// for the whole run in "UserData" and "UserData_BigCoin" (both with encoded
// names and content). Changes collect in memory under a dirty mark until a
// caller asks for Save. Main thread only.
//
// The profile's state belongs to the runtime it was loaded in: a fresh
// runtime (a restart) starts with nothing loaded, as a new process would.

#include "engine/compat/BigInt.h"
#include "engine/compat/DateTime.h"
#include "engine/compat/Event.h"
#include "engine/compat/Record.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kavendro::Core {

class User {
public:
    static constexpr int SKIN_ID_MAX = 100;
    static constexpr int BANNER_ID_MAX = 10;
    static constexpr std::string_view FILENAME_BIGCOIN = "UserData_BigCoin";
    static constexpr bool USE_ENCODE_BIGCOIN = true;

    using BigInteger = engine::compat::BigInt;
    using DateTime = engine::compat::DateTime;

    /// The saved record; members are written in this order, keyed by name.
    class UserData {
    public:
        static constexpr std::string_view FILE_NAME = "UserData";

        int score = 0;
        int last_ranking = 0;
        std::string fb_id;
        int color = -1;
        int skin = -1;
        int item = -1;
        int coin = 0;
        int key = 0;
        int stage = 1;
        int cur_stage = 1;
        int level = 1;
        int purchaseCount = 0;
        float totalIapRev = 0.0f;
        float totalIaaRev = 0.0f;
        float totalAdRvRev = 0.0f;
        float lastRvRev = 0.0f;
        int adimpressionCount = 0;
        int rvimpressionCount = 0;
        int isimpressionCount = 0;
        std::string nick_name;
        std::string country = "US";
        std::string createTime;
        std::string updateTime;
        std::vector<int> banner_total_cnt = std::vector<int>(BANNER_ID_MAX + 1, 0);
        std::vector<int> banner_daily_cnt = std::vector<int>(BANNER_ID_MAX + 1, 0);
        std::vector<int> banner_daily_time = std::vector<int>(BANNER_ID_MAX + 1, 0);
        std::vector<int> skin_piece_cnt = std::vector<int>(SKIN_ID_MAX + 1, 0);
        std::vector<bool> skin_unlock = std::vector<bool>(SKIN_ID_MAX + 1, false);
        std::vector<bool> skin_find = std::vector<bool>(SKIN_ID_MAX + 1, false);
        bool is_country_unlocked = false;
        bool is_reward_shown = false;
        bool no_ads = false;
        int roundCoin = 0;
        bool isOnOpenAppAds = false;
        std::string timeOffsetStr;

        /// Not saved: the number read from timeOffsetStr.
        double _timeOffset = 0.0;

        /// How a "UserData" text was taken in by LoadFromLocal.
        enum class ReadOutcome {
            Profile,     // a profile; its members set their fields
            Empty,       // no text: missing, empty or unreadable file
            NotJson,     // the text is not JSON
            NotObject,   // JSON, but not an object
            NoMembers,   // an object without a single profile member
        };

        /// Reads the text into this record. A text is a profile when it is a
        /// JSON object that holds at least one of the profile's members;
        /// anything else leaves the record untouched. A member of the wrong
        /// kind keeps its current value and is logged.
        ReadOutcome ReadText(std::string_view text);
        [[nodiscard]] std::string ToText() const;

        /// The flow of User::Init: read "UserData", make or repair the
        /// profile, and write it back when it had to.
        void LoadFromLocal();
    };

    struct ChangedCoinEvent : engine::compat::Event<int> {};
    struct ChangeBigCoinEvent : engine::compat::Event<const BigInteger&> {};

    // --- loading and saving -------------------------------------------------
    /// Loads the profile when `dataClear` is set or none is loaded (dropping
    /// unsaved changes), then reads the big coin again in every case.
    static void Init(bool dataClear);
    [[nodiscard]] static bool IsInitialize();
    /// Writes both files when the profile is dirty. The dirty mark is cleared
    /// only when both writes succeeded, so a failed write is retried at the
    /// next Save.
    static void Save();
    [[nodiscard]] static bool IsDirty();

    // --- events -------------------------------------------------------------
    [[nodiscard]] static ChangedCoinEvent& OnChangedCoinEvent();
    [[nodiscard]] static ChangeBigCoinEvent& OnChangeBigCoinEvent();
    [[nodiscard]] static std::vector<std::function<void()>>& RefreshNoAds();
    /// The last full-screen ad (device local clock); never saved.
    [[nodiscard]] static DateTime& LastAdTime();

    // --- properties (Stage, CurStage, Level and FIREBASE_UID's getter load
    // the profile on demand; the others expect a loaded profile) -------------
    [[nodiscard]] static int Coin();
    static void Coin(int value);
    [[nodiscard]] static int RoundCoin();
    static void RoundCoin(int value);
    [[nodiscard]] static int LastLoseCoin();
    static void LastLoseCoin(int value);
    [[nodiscard]] static const BigInteger& BigCoin();
    static void BigCoin(const BigInteger& value);
    [[nodiscard]] static int Key();
    static void Key(int value);
    [[nodiscard]] static int Stage();
    static void Stage(int value);
    [[nodiscard]] static int CurStage();
    static void CurStage(int value);
    [[nodiscard]] static int Level();
    static void Level(int value);
    [[nodiscard]] static const std::string& NickName();
    static void NickName(std::string value);
    [[nodiscard]] static const std::string& Country();
    static void Country(std::string value);
    [[nodiscard]] static int Skin();
    static void Skin(int value);
    [[nodiscard]] static int Item();
    static void Item(int value);
    [[nodiscard]] static bool IsCountryUnlocked();
    static void IsCountryUnlocked(bool value);
    [[nodiscard]] static int Color();
    static void Color(int value);
    [[nodiscard]] static int AdImpressionCount();
    static void AdImpressionCount(int value);
    [[nodiscard]] static int PurchaseCount();
    static void PurchaseCount(int value);
    [[nodiscard]] static float LastRvRev();
    static void LastRvRev(float value);
    [[nodiscard]] static int IsImpressionCount();
    static void IsImpressionCount(int value);
    [[nodiscard]] static int RvImpressionCount();
    static void RvImpressionCount(int value);
    [[nodiscard]] static float TotalIaaRev();
    static void TotalIaaRev(float value);
    [[nodiscard]] static float TotalAdRvRev();
    static void TotalAdRvRev(float value);
    [[nodiscard]] static float TotalIapRev();
    static void TotalIapRev(float value);
    [[nodiscard]] static int Score();
    static void Score(int value);
    [[nodiscard]] static int LastRanking();
    static void LastRanking(int value);
    [[nodiscard]] static bool IsRewardShown();
    static void IsRewardShown(bool value);
    /// Nothing while no profile is loaded.
    [[nodiscard]] static std::optional<std::string> FIREBASE_UID();
    /// Stores only while no id is stored: the first non-empty id stays.
    static void FIREBASE_UID(const std::string& value);
    [[nodiscard]] static bool NoAds();
    /// A change stores, marks dirty and calls every RefreshNoAds callback.
    static void NoAds(bool value);
    [[nodiscard]] static bool IsOnOpenAppAds();
    static void IsOnOpenAppAds(bool value);
    [[nodiscard]] static DateTime UtcNow();
    /// UTC plus the offset stored when the profile was made, to the millisecond.
    [[nodiscard]] static DateTime LocalNow();

    // --- skins and banners --------------------------------------------------
    [[nodiscard]] static int GetSkinCnt(int skinID);
    [[nodiscard]] static bool IsSkinFound(int skinID);
    [[nodiscard]] static bool IsSkinUnlocked(int skinID);
    static void IncreaseSkinCnt(int skinID, int val);
    static void SetSkinFound(int skinID);
    static void SetSkinUnlocked(int skinID);
    static void SetSkinUnlockedAll();
    [[nodiscard]] static int GetBannerCount(int bannerID);
    [[nodiscard]] static int GetDailyBannerCount(int bannerID);
    static void IncreaseBannerCount(int bannerID);

    /// The loaded record, for readers that need the whole of it.
    [[nodiscard]] static const UserData& Data();

    User() = delete;
};

PRISON_RECORD(User::UserData, score, last_ranking, fb_id, color, skin, item, coin, key, stage, cur_stage, level,
              purchaseCount, totalIapRev, totalIaaRev, totalAdRvRev, lastRvRev, adimpressionCount, rvimpressionCount,
              isimpressionCount, nick_name, country, createTime, updateTime, banner_total_cnt, banner_daily_cnt,
              banner_daily_time, skin_piece_cnt, skin_unlock, skin_find, is_country_unlocked, is_reward_shown, no_ads,
              roundCoin, isOnOpenAppAds, timeOffsetStr)

}  // namespace Kavendro::Core
