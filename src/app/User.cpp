/*
 * Keeps the player's profile in one State per runtime and moves it between memory and two saved
 * texts. Init fills the state through LoadFromLocal and reads the big coin from its own file;
 * setters for saved values change memory and raise one dirty mark shared by both files; Save
 * writes both back. Accessors built on data() throw until a profile is loaded, so Init comes first
 * except for the few getters that load by themselves.
 */
#include "app/User.h"

#include "app/FileSaveUtil.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/compat/Integers.h"
#include "engine/compat/JsonRead.h"

#include <cmath>
#include <memory>
#include <stdexcept>

namespace Kavendro::Core {

namespace {

using engine::compat::DateTime;
using engine::compat::DateTimeKind;

constexpr std::string_view kLogPrefix = "[Kavendro.Core.User.";

struct State {
    std::optional<User::UserData> data;
    bool dirty = false;
    int lastLoseCoin = 0;
    User::BigInteger bigCoin;
    User::ChangedCoinEvent coinEvent;
    User::ChangeBigCoinEvent bigCoinEvent;
    std::vector<std::function<void()>> refreshNoAds;
    DateTime lastAdTime;
};

DateTime device_local_now()
{
    return DateTime(engine::clock().local_now(), DateTimeKind::Local);
}

// User's static state lives as long as the runtime it was first used in.
State& state()
{
    static engine::PerRuntime<State> current;
    // Starts lastAdTime at the device's present time instead of DateTime's default, so the time
    // since the last ad has a sensible start before an ad sets it.
    return current.get([](State& s) { s.lastAdTime = device_local_now(); });
}

// Returns the live record. Init assigns a new profile into the same object, so a reference kept
// across a reload sees the new values.
User::UserData& data()
{
    State& s = state();
    if (!s.data.has_value()) {
        throw std::logic_error("Kavendro::Core::User read before User::Init");
    }
    return *s.data;
}

void mark_dirty() { state().dirty = true; }

std::string now_text()
{
    return device_local_now().format(DateTime::en_us_general);
}

template <class T>
bool has_index(const std::vector<T>& values, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < values.size();
}

// The caller must have refused negative indexes, since -1 would become a huge size here. With 101
// entries, index 120 resizes to 121 and fills slots 101 to 120, while index 100 changes nothing.
template <class T>
void grow_to(std::vector<T>& values, int index, T fill)
{
    if (static_cast<std::size_t>(index) >= values.size()) {
        values.resize(static_cast<std::size_t>(index) + 1, fill);
    }
}

// Stamps updateTime before the text is made, so the file carries it; the stamp stays in memory
// even if the save fails.
bool write_profile(User::UserData& profile)
{
    profile.updateTime = now_text();
    return FileSaveUtil::Save(User::UserData::FILE_NAME, profile.ToText(), true, true);
}

// Resets the daily count when the stored day of the month is not today's.
void roll_daily_banner(User::UserData& d, int bannerID)
{
    if (!has_index(d.banner_daily_cnt, bannerID) || !has_index(d.banner_daily_time, bannerID)) {
        return;
    }
    const int today = device_local_now().day();
    const auto i = static_cast<std::size_t>(bannerID);
    // A new list holds 0, which is no day of a month, so the first use stamps today. With 14
    // stored and today the 15th, the count returns to 0 and 15 is stored; further calls that day
    // change nothing.
    if (d.banner_daily_time[i] != today) {
        d.banner_daily_cnt[i] = 0;
        d.banner_daily_time[i] = today;
        mark_dirty();
    }
}

}  // namespace

// --- UserData ------------------------------------------------------------------

User::UserData::ReadOutcome User::UserData::ReadText(std::string_view text)
{
    if (text.empty()) {
        return ReadOutcome::Empty;
    }
    engine::compat::JsonRead<engine::compat::Json> read = engine::compat::read_json_as<engine::compat::Json>(text);
    if (!read.tree.has_value()) {
        engine::log(engine::LogType::Error, std::string(kLogPrefix) + "LoadFromLocal] UserData is refused: " + read.error);
        return ReadOutcome::NotJson;
    }
    std::optional<engine::compat::Json>& json = read.tree;
    if (!json->is_object()) {
        return ReadOutcome::NotObject;
    }
    bool any_member = false;
    // One known name is enough: {"coin": 5} is a profile whose other fields keep their values,
    // while {} or an object with only unknown names is refused before a field is touched.
    for (std::string_view name : engine::compat::field_names<UserData>()) {
        if (json->contains(std::string(name))) {
            any_member = true;
            break;
        }
    }
    if (!any_member) {
        return ReadOutcome::NoMembers;
    }
    engine::compat::from_json(*json, *this, [](std::string_view path, std::string_view expected) {
        engine::log(engine::LogType::Warning, std::string(kLogPrefix) + "LoadFromLocal] " + std::string(path) +
                                                  " is not a " + std::string(expected) + "; it keeps its default");
    });
    return ReadOutcome::Profile;
}

std::string User::UserData::ToText() const
{
    return engine::compat::to_compact_text(*this);
}

void User::UserData::LoadFromLocal()
{
    const std::string text = FileSaveUtil::Load(FILE_NAME, true, true);
    bool mustWrite = false;

    const ReadOutcome outcome = ReadText(text);
    if (outcome != ReadOutcome::Profile) {
        if (outcome != ReadOutcome::Empty) {
            engine::log(engine::LogType::Warning,
                        std::string(kLogPrefix) + "LoadFromLocal] UserData does not read as a profile; a new one is made");
        }
        *this = UserData{};
        createTime = now_text();
        mustWrite = true;
    }

    // New records already carry 11 slots, for ids 0 to 10, so this branch is reached when the text
    // held an empty list. The three lists are rebuilt together to keep them the same length.
    if (banner_total_cnt.empty()) {
        banner_total_cnt.assign(BANNER_ID_MAX + 1, 0);
        banner_daily_cnt.assign(BANNER_ID_MAX + 1, 0);
        banner_daily_time.assign(BANNER_ID_MAX + 1, 0);
        mustWrite = true;
    }

    // The offset is taken from the device once and then kept as text, so later loads use the
    // stored one even if the device changes zone. An offset of 330 minutes gives 5.5 hours.
    if (timeOffsetStr.empty() || timeOffsetStr == "null") {
        const double hours = static_cast<double>(engine::clock().offset_minutes()) / 60.0;
        timeOffsetStr = engine::compat::to_text(hours, "G15");
        mustWrite = true;
    }

    const std::optional<double> offset = engine::compat::parse_double(timeOffsetStr);
    // Text that is no finite number counts as 0 hours, so LocalNow then equals UTC.
    _timeOffset = (offset.has_value() && std::isfinite(*offset)) ? *offset : 0.0;

    if (mustWrite) {
        write_profile(*this);
    }
}

// --- loading and saving ----------------------------------------------------

void User::Init(bool dataClear)
{
    State& s = state();
    if (dataClear || !s.data.has_value()) {
        UserData loaded;
        loaded.LoadFromLocal();
        s.data = std::move(loaded);
        s.dirty = false;
    }
    const std::string text = FileSaveUtil::Load(FILENAME_BIGCOIN, USE_ENCODE_BIGCOIN, USE_ENCODE_BIGCOIN);
    std::optional<BigInteger> big = BigInteger::parse(text);
    // Text that does not parse and negative amounts both fall back to a default BigInteger.
    s.bigCoin = (big.has_value() && !big->is_negative()) ? std::move(*big) : BigInteger();
}

bool User::IsInitialize() { return state().data.has_value(); }

void User::Save()
{
    State& s = state();
    if (!s.dirty || !s.data.has_value()) {
        return;
    }
    // Both writes run before their results are combined, so a failed profile write does not keep
    // the big coin from being written. The single mark does not tell which part changed, so both
    // are written each time.
    const bool profileWritten = write_profile(*s.data);
    const bool bigCoinWritten =
        FileSaveUtil::Save(FILENAME_BIGCOIN, s.bigCoin.to_string(), USE_ENCODE_BIGCOIN, USE_ENCODE_BIGCOIN);
    if (profileWritten && bigCoinWritten) {
        s.dirty = false;
    }
}

bool User::IsDirty() { return state().dirty; }

// --- events ------------------------------------------------------------------

User::ChangedCoinEvent& User::OnChangedCoinEvent() { return state().coinEvent; }
User::ChangeBigCoinEvent& User::OnChangeBigCoinEvent() { return state().bigCoinEvent; }
std::vector<std::function<void()>>& User::RefreshNoAds() { return state().refreshNoAds; }
User::DateTime& User::LastAdTime() { return state().lastAdTime; }

// --- properties --------------------------------------------------------------

int User::Coin() { return data().coin; }
// Stores and marks first, then tells listeners, so one that reads Coin() sees the new amount.
// Coin(-5) stores and announces 0, and setting the same amount again still announces it.
void User::Coin(int value)
{
    data().coin = value < 0 ? 0 : value;
    mark_dirty();
    state().coinEvent.invoke(data().coin);
}

int User::RoundCoin() { return data().roundCoin; }
void User::RoundCoin(int value)
{
    data().roundCoin = value < 0 ? 0 : value;
    mark_dirty();
}

int User::LastLoseCoin() { return state().lastLoseCoin; }
// Held in State and not in the profile, so it needs no Init and does not raise the dirty mark.
void User::LastLoseCoin(int value) { state().lastLoseCoin = value; }

const User::BigInteger& User::BigCoin() { return state().bigCoin; }
void User::BigCoin(const BigInteger& value)
{
    State& s = state();
    s.bigCoin = value.is_negative() ? BigInteger() : value;
    mark_dirty();
    // The event passes a reference, so listeners get a copy; otherwise one that sets BigCoin again
    // would change the value under those called after it.
    const BigInteger stored = s.bigCoin;
    s.bigCoinEvent.invoke(stored);
}

int User::Key() { return data().key; }
void User::Key(int value)
{
    data().key = value < 0 ? 0 : value;
    mark_dirty();
}

// Loads the profile when none is there, so it can be the first call of a run; that Init reads the
// big coin too. The setter does not load and throws without a profile.
int User::Stage()
{
    if (!IsInitialize()) {
        Init(false);
    }
    return data().stage;
}
void User::Stage(int value)
{
    data().stage = value;
    mark_dirty();
}

int User::CurStage()
{
    if (!IsInitialize()) {
        Init(false);
    }
    return data().cur_stage;
}
void User::CurStage(int value)
{
    data().cur_stage = value;
    mark_dirty();
}

int User::Level()
{
    if (!IsInitialize()) {
        Init(false);
    }
    return data().level;
}
void User::Level(int value)
{
    data().level = value;
    mark_dirty();
}

// Makes a getter and setter pair for fields stored as given: no clamping, no event, and the dirty
// mark goes up even when the value is unchanged. Both throw without a loaded profile.
#define KAVENDRO_USER_PLAIN_PROPERTY(Name, Type, member)                                                               \
    Type User::Name() { return data().member; }                                                                       \
    void User::Name(Type value)                                                                                        \
    {                                                                                                                  \
        data().member = value;                                                                                         \
        mark_dirty();                                                                                                  \
    }

KAVENDRO_USER_PLAIN_PROPERTY(Skin, int, skin)
KAVENDRO_USER_PLAIN_PROPERTY(Item, int, item)
KAVENDRO_USER_PLAIN_PROPERTY(IsCountryUnlocked, bool, is_country_unlocked)
KAVENDRO_USER_PLAIN_PROPERTY(Color, int, color)
KAVENDRO_USER_PLAIN_PROPERTY(AdImpressionCount, int, adimpressionCount)
KAVENDRO_USER_PLAIN_PROPERTY(PurchaseCount, int, purchaseCount)
KAVENDRO_USER_PLAIN_PROPERTY(LastRvRev, float, lastRvRev)
KAVENDRO_USER_PLAIN_PROPERTY(IsImpressionCount, int, isimpressionCount)
KAVENDRO_USER_PLAIN_PROPERTY(RvImpressionCount, int, rvimpressionCount)
KAVENDRO_USER_PLAIN_PROPERTY(TotalIaaRev, float, totalIaaRev)
KAVENDRO_USER_PLAIN_PROPERTY(TotalAdRvRev, float, totalAdRvRev)
KAVENDRO_USER_PLAIN_PROPERTY(TotalIapRev, float, totalIapRev)
KAVENDRO_USER_PLAIN_PROPERTY(Score, int, score)
KAVENDRO_USER_PLAIN_PROPERTY(LastRanking, int, last_ranking)
KAVENDRO_USER_PLAIN_PROPERTY(IsRewardShown, bool, is_reward_shown)

#undef KAVENDRO_USER_PLAIN_PROPERTY

const std::string& User::NickName() { return data().nick_name; }
void User::NickName(std::string value)
{
    data().nick_name = std::move(value);
    mark_dirty();
}

const std::string& User::Country() { return data().country; }
void User::Country(std::string value)
{
    data().country = std::move(value);
    mark_dirty();
}

// Reads the state directly and neither loads nor throws. A loaded profile without an id gives an
// empty string, not nullopt, so callers must tell the two apart.
std::optional<std::string> User::FIREBASE_UID()
{
    const State& s = state();
    if (!s.data.has_value()) {
        return std::nullopt;
    }
    return s.data->fb_id;
}

void User::FIREBASE_UID(const std::string& value)
{
    UserData& d = data();
    if (!d.fb_id.empty()) {
        return;
    }
    d.fb_id = value;
    mark_dirty();
}

bool User::NoAds() { return data().no_ads; }
void User::NoAds(bool value)
{
    UserData& d = data();
    if (d.no_ads == value) {
        return;
    }
    d.no_ads = value;
    mark_dirty();
    // A callback may subscribe another; those wait for the next change.
    const std::vector<std::function<void()>> callbacks = state().refreshNoAds;
    for (const auto& callback : callbacks) {
        if (callback) {
            callback();
        }
    }
}

bool User::IsOnOpenAppAds() { return data().isOnOpenAppAds; }
void User::IsOnOpenAppAds(bool value)
{
    UserData& d = data();
    if (d.isOnOpenAppAds == value) {
        return;
    }
    d.isOnOpenAppAds = value;
    mark_dirty();
}

User::DateTime User::UtcNow()
{
    return DateTime(engine::clock().utc_now(), DateTimeKind::Utc);
}

// Adds the stored offset rather than the device's zone, so it can differ from the device clock
// used for banner days and time stamps. An offset of 5.5 hours is 19,800,000 ms. The half added
// with the offset's own sign rounds to the nearest millisecond for negative offsets too, since the
// conversion cuts towards zero.
User::DateTime User::LocalNow()
{
    const double millis = data()._timeOffset * 3'600'000.0;
    const std::int64_t rounded = engine::compat::trunc_to_i64(millis + (millis >= 0.0 ? 0.5 : -0.5));
    const std::int64_t ticks = engine::compat::wrap_add_i64(
        engine::clock().utc_now(), engine::compat::wrap_mul_i64(rounded, engine::compat::TimeSpan::ticks_per_millisecond));
    return DateTime(ticks, DateTimeKind::Utc);
}

// --- skins and banners -------------------------------------------------------

int User::GetSkinCnt(int skinID)
{
    const UserData& d = data();
    return has_index(d.skin_piece_cnt, skinID) ? d.skin_piece_cnt[static_cast<std::size_t>(skinID)] : 0;
}

bool User::IsSkinFound(int skinID)
{
    const UserData& d = data();
    return has_index(d.skin_find, skinID) && d.skin_find[static_cast<std::size_t>(skinID)];
}

bool User::IsSkinUnlocked(int skinID)
{
    const UserData& d = data();
    return has_index(d.skin_unlock, skinID) && d.skin_unlock[static_cast<std::size_t>(skinID)];
}

void User::IncreaseSkinCnt(int skinID, int val)
{
    UserData& d = data();
    mark_dirty();
    if (skinID < 0) {
        engine::log(engine::LogType::Error, std::string(kLogPrefix) + "IncreaseSkinCnt] negative skin id " +
                                                engine::compat::to_text(skinID));
        return;
    }
    grow_to(d.skin_piece_cnt, skinID, 0);
    // Taken after grow_to, because a resize can move the elements. The sum wraps instead of
    // overflowing: 2147483647 plus 1 becomes -2147483648.
    int& count = d.skin_piece_cnt[static_cast<std::size_t>(skinID)];
    count = engine::compat::wrap_add_i32(count, val);
}

void User::SetSkinFound(int skinID)
{
    UserData& d = data();
    mark_dirty();
    if (skinID < 0) {
        engine::log(engine::LogType::Error, std::string(kLogPrefix) + "SetSkinFound] negative skin id " +
                                                engine::compat::to_text(skinID));
        return;
    }
    grow_to(d.skin_find, skinID, false);
    d.skin_find[static_cast<std::size_t>(skinID)] = true;
}

void User::SetSkinUnlocked(int skinID)
{
    UserData& d = data();
    mark_dirty();
    if (skinID < 0) {
        engine::log(engine::LogType::Error, std::string(kLogPrefix) + "SetSkinUnlocked] negative skin id " +
                                                engine::compat::to_text(skinID));
        return;
    }
    grow_to(d.skin_unlock, skinID, false);
    d.skin_unlock[static_cast<std::size_t>(skinID)] = true;
}

void User::SetSkinUnlockedAll()
{
    UserData& d = data();
    // Covers the ids the list holds now; an id added later by growth starts locked.
    d.skin_unlock.assign(d.skin_unlock.size(), true);
    mark_dirty();
}

int User::GetBannerCount(int bannerID)
{
    const UserData& d = data();
    return has_index(d.banner_total_cnt, bannerID) ? d.banner_total_cnt[static_cast<std::size_t>(bannerID)] : 0;
}

// Although a getter, it may reset an older day's count and mark the profile dirty.
int User::GetDailyBannerCount(int bannerID)
{
    UserData& d = data();
    if (!has_index(d.banner_total_cnt, bannerID)) {
        return 0;
    }
    roll_daily_banner(d, bannerID);
    return has_index(d.banner_daily_cnt, bannerID) ? d.banner_daily_cnt[static_cast<std::size_t>(bannerID)] : 0;
}

void User::IncreaseBannerCount(int bannerID)
{
    UserData& d = data();
    if (!has_index(d.banner_total_cnt, bannerID)) {
        return;
    }
    const auto i = static_cast<std::size_t>(bannerID);
    d.banner_total_cnt[i] = engine::compat::wrap_add_i32(d.banner_total_cnt[i], 1);
    // Rolls before adding: a count of 7 from yesterday becomes 0 and then 1, while the total goes
    // from 40 to 41. In the other order the reset would wipe out the new showing.
    roll_daily_banner(d, bannerID);
    if (has_index(d.banner_daily_cnt, bannerID)) {
        d.banner_daily_cnt[i] = engine::compat::wrap_add_i32(d.banner_daily_cnt[i], 1);
    }
    mark_dirty();
}

const User::UserData& User::Data() { return data(); }

}  // namespace Kavendro::Core
