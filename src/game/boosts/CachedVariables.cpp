/*
 * Loads the boost settings from remote configuration into one record per runtime and serves them
 * through static getters and setters. Init first checks that the data base is up, then reads key
 * after key through ReadInt or ReadFloat and works out a seconds value next to each millisecond
 * value. The accessors go straight to the same record through values(), so a setter's change is
 * seen by the next getter call and lasts until Init runs again. Init must therefore run before
 * anyone relies on the numbers, and any overrides must come after it.
 */
#include "game/boosts/CachedVariables.h"

#include <array>
#include <string>

#include "app/LogClassPrinter.h"
#include "data/DataBase.h"
#include "data/RemoteConfig.h"
#include "engine/PerRuntime.h"
#include "framework/CollectionExtensions.h"

namespace Zuzeze::RV {

namespace {

using Kavendro::Statics::RemoteConfig;
using Kavendro::Util::CollectionExtensions;

// Built on the first call and then shared by the whole process, unlike the settings, which
// values() keeps apart for each runtime. Because it is a local static, it does not depend on the
// order in which other globals are constructed.
Kavendro::Util::LogClassPrinter& Printer()
{
    static Kavendro::Util::LogClassPrinter printer("CachedVariables", "#351745");
    return printer;
}

// In double, so whole seconds come out whole.
constexpr double kMsToSeconds = 0.001;

// One runtime's full set of settings. The initialisers are what the getters return until Init has
// run. Each _S field is stored rather than computed on reading, so it matches its _MS partner only
// as long as both are written together, as Init does. A new setting needs a field here, its key in
// kKeys, a read in Init and an accessor pair in the class.
struct Values {
    std::int32_t PLACEMENT_MONEY_MIN_LEVEL = 0;
    std::int32_t PLACEMENT_MONEY_COOLTIME_MS = 0;
    float PLACEMENT_MONEY_COOLTIME_S = 0.0f;
    std::int32_t PLATFORM_MONEY_DURATION_MS = 0;
    float PLATFORM_MONEY_DURATION_S = 0.0f;
    std::int32_t MONEY_AMOUNT_MIN = 0;
    std::int32_t MONEY_AMOUNT_MAX = 0;
    std::int32_t PLACEMENT_VEHICLE_MIN_LEVEL = 0;
    std::int32_t PLACEMENT_VEHICLE_COOLTIME_MS = 0;
    float PLACEMENT_VEHICLE_COOLTIME_S = 0.0f;
    std::int32_t PLATFORM_VEHICLE_DURATION_MS = 0;
    float PLATFORM_VEHICLE_DURATION_S = 0.0f;
    // The one setting read as a fraction. It has no millisecond partner and is not converted, so
    // it keeps the value parsed from the text.
    float VEHICLE_SPEED = 0.0f;
    std::int32_t VEHICLE_DURATION_MS = 0;
    float VEHICLE_DURATION_S = 0.0f;
    std::int32_t FREE_VEHICLE_DURATION_MS = 0;
    float FREE_VEHICLE_DURATION_S = 0.0f;
    std::int32_t FREE_CAPACITY_DURATION_MS = 0;
    float FREE_CAPACITY_DURATION_S = 0.0f;
    std::int32_t FREE_WORKERSPEED_DURATION_MS = 0;
    float FREE_WORKERSPEED_DURATION_S = 0.0f;
    std::int32_t PLACEMENT_WORKER_SPEED_MIN_LEVEL = 0;
    std::int32_t PLACEMENT_WORKER_SPEED_COOLTIME_MS = 0;
    float PLACEMENT_WORKER_SPEED_COOLTIME_S = 0.0f;
    std::int32_t PLATFORM_WORKER_SPEED_DURATION_MS = 0;
    float PLATFORM_WORKER_SPEED_DURATION_S = 0.0f;
    std::int32_t WORKER_SPEED_AMOUNT = 0;
    std::int32_t WORKER_SPEED_DURATION_MS = 0;
    float WORKER_SPEED_DURATION_S = 0.0f;
    std::int32_t PLACEMENT_PLAYER_CAP_MIN_LEVEL = 0;
    std::int32_t PLACEMENT_PLAYER_CAP_COOLTIME_MS = 0;
    float PLACEMENT_PLAYER_CAP_COOLTIME_S = 0.0f;
    std::int32_t PLATFORM_PLAYER_CAP_DURATION_MS = 0;
    float PLATFORM_PLAYER_CAP_DURATION_S = 0.0f;
    std::int32_t PLAYER_CAP_AMOUNT = 0;
    std::int32_t PLAYER_CAP_DURATION_MS = 0;
    float PLAYER_CAP_DURATION_S = 0.0f;
    std::int32_t PRISON_EVENT_GUARD_MIN_LEVEL = 0;
    std::int32_t PRISON_EVENT_GUARD_COOLTIME_MS = 0;
    float PRISON_EVENT_GUARD_COOLTIME_S = 0.0f;
    std::int32_t PRISON_EVENT_GUARD_DURATION_MS = 0;
    float PRISON_EVENT_GUARD_DURATION_S = 0.0f;
    std::int32_t PRISON_EVENT_GUARD_COUNT = 0;
    // The only field that does not start at 0. The 3 holds until Init gets past its data base
    // check; after that the value comes from the FRV_E_CT key, and a text that does not parse
    // turns it into 0, not back into 3.
    std::int32_t FREE_PRISON_EVENT_GUARD_COUNT = 3;
    std::int32_t BIRHGT_LEVEL = 0;
    // Held as float although Init reads it as a whole number, as are VIP_PRISONER_COOLTIME_MS,
    // CLEANER_PLATFORM_DURATION_MS and CLEANER_COOLTIME_MS. The other _MS fields are integers, so
    // the accessor types differ from setting to setting.
    float BRIGHT_COOLTIME_MS = 0.0f;
    float BRIGHT_COOLTIME_S = 0.0f;
    std::int32_t BRIGHT_DURATION_MS = 0;
    float BRIGHT_DURATION_S = 0.0f;
    std::int32_t VIP_PRISONER_LEVEL = 0;
    std::int32_t VIP_PRISONER_DURATION_MS = 0;
    float VIP_PRISONER_DURATION_S = 0.0f;
    float VIP_PRISONER_COOLTIME_MS = 0.0f;
    float VIP_PRISONER_COOLTIME_S = 0.0f;
    std::int32_t CLEANER_LEVEL = 0;
    float CLEANER_PLATFORM_DURATION_MS = 0.0f;
    float CLEANER_PLATFORM_DURATION_S = 0.0f;
    std::int32_t CLEANER_DURATION_MS = 0;
    float CLEANER_DURATION_S = 0.0f;
    float CLEANER_COOLTIME_MS = 0.0f;
    float CLEANER_COOLTIME_S = 0.0f;
    std::int32_t FREE_CLEANER_DURATION_MS = 0;
    float FREE_CLEANER_DURATION_S = 0.0f;
};

// The single way to the record, used by Init and by each accessor. It asks for the current
// runtime's record on every call, so code should not keep the reference across a change of
// runtime; it would go on pointing at the former runtime's settings.
Values& values()
{
    static engine::PerRuntime<Values> current;
    return current.get();
}

// Must list the keys in the order of the reads in Init, because Keys() promises that order to its
// callers. There are 39 entries for 63 fields, since the 24 seconds fields are derived and have no
// key of their own. The size is written out: one entry too many does not compile, but one too few
// compiles and leaves an empty view at the end, so change the number together with the list.
constexpr std::array<std::string_view, 39> kKeys = {
    RemoteConfig::RV_P_M_LV,
    RemoteConfig::RV_P_M_CT_MS,
    RemoteConfig::RV_P_M_DR_MS,
    RemoteConfig::RV_M_MIN,
    RemoteConfig::RV_M_MAX,
    RemoteConfig::RV_P_V_LV,
    RemoteConfig::RV_P_V_CT_MS,
    RemoteConfig::RV_P_V_DR_MS,
    RemoteConfig::RV_V_SPD_F,
    RemoteConfig::RV_V_DR_MS,
    RemoteConfig::FREE_RV_V_DR_MS,
    RemoteConfig::FREE_RV_C_DR_MS,
    RemoteConfig::FREE_RV_WS_DR_MS,
    RemoteConfig::RV_W_SPD_LV,
    RemoteConfig::RV_W_S_CT_MS,
    RemoteConfig::RV_W_S_DR_MS,
    RemoteConfig::RV_W_S_V,
    RemoteConfig::RV_W_S_V_MS,
    RemoteConfig::RV_P_C_LV,
    RemoteConfig::RV_P_C_CT_MS,
    RemoteConfig::RV_P_C_DR_MS,
    RemoteConfig::RV_P_C_V,
    RemoteConfig::RV_P_C_MS,
    RemoteConfig::RV_GD_LV,
    RemoteConfig::RV_GD_CT_MS,
    RemoteConfig::RV_GD_DR_MS,
    RemoteConfig::RV_GD_V,
    RemoteConfig::FRV_E_CT,
    RemoteConfig::BRIGHT_LV,
    RemoteConfig::BRIGHT_CT,
    RemoteConfig::BRIGHT_DR,
    RemoteConfig::RV_VIP_LV,
    RemoteConfig::RV_VIP_DR_MS,
    RemoteConfig::RV_VIP_CT_MS,
    RemoteConfig::RV_CLN_LV,
    RemoteConfig::RV_CLN_P_DR,
    RemoteConfig::RV_CLN_DR,
    RemoteConfig::RV_CLN_CT,
    RemoteConfig::FRV_CLN_DR,
};

// Two fallbacks work together here: the text "0" stands in when the configuration has no value for
// the key, and the number 0 is used when the text does not parse. The caller cannot tell either
// case from a setting that really is 0.
std::int32_t ReadInt(std::string_view key) { return CollectionExtensions::IntValue(RemoteConfig::ValueOr(key, "0"), 0); }

// The same double fallback as ReadInt, but the text is parsed as a float, so a fraction such as
// 2.5 survives. Init uses it for RV_V_SPD_F alone.
float ReadFloat(std::string_view key)
{
    return CollectionExtensions::FloatValue(RemoteConfig::ValueOr(key, "0"), 0.0f);
}

}  // namespace

// The span points at a constant array with static storage, so it stays valid for the whole run. It
// needs neither Init nor a current runtime, which lets a caller look at the keys before anything
// is loaded.
std::span<const std::string_view> CachedVariables::Keys() { return kKeys; }

// Fills all 63 fields in place, one after another, without clearing them first. Running it again
// is allowed by the code and replaces everything, including values put in by the setters. Values
// are taken as parsed: there is no clamping, so a negative level or duration in the configuration
// reaches the getters unchanged.
void CachedVariables::Init()
{
    const Kavendro::Util::FuncLogPrinter& log = Printer().GetFuncPrinter("Init");
    log.Begin();
    // Tested before the first key is read, so a failure never leaves a half-filled record. On a
    // first start the fields keep their initial values, and after an earlier successful Init they
    // keep the earlier ones. Init returns nothing, so the log entry is the only sign a caller
    // gets.
    if (!Kavendro::Statics::DataBase::Initialized()) {
        log.Error("Kavendro.DataBase가 초기화 되어있지 않습니다.");
        return;
    }
    // Fetched once and used for all the writes below, so the whole load goes into the record of
    // the runtime that was current at this point.
    Values& v = values();
    v.PLACEMENT_MONEY_MIN_LEVEL = ReadInt(RemoteConfig::RV_P_M_LV);
    v.PLACEMENT_MONEY_COOLTIME_MS = ReadInt(RemoteConfig::RV_P_M_CT_MS);
    // The order matters: the seconds are worked out from the field written just above, not from
    // the key. A text of "30000" gives 30000 ms, times 0.001 in double gives 30, and the cast to
    // float keeps exactly 30.0. With a float factor the same product would come out as about
    // 30.000002. Every other _S line below follows this pattern.
    v.PLACEMENT_MONEY_COOLTIME_S = static_cast<float>(static_cast<double>(v.PLACEMENT_MONEY_COOLTIME_MS) * kMsToSeconds);
    v.PLATFORM_MONEY_DURATION_MS = ReadInt(RemoteConfig::RV_P_M_DR_MS);
    v.PLATFORM_MONEY_DURATION_S = static_cast<float>(static_cast<double>(v.PLATFORM_MONEY_DURATION_MS) * kMsToSeconds);
    // The two bounds are read independently and not compared, so nothing here makes sure that the
    // minimum is no larger than the maximum. Code that draws an amount between them has to allow
    // for that.
    v.MONEY_AMOUNT_MIN = ReadInt(RemoteConfig::RV_M_MIN);
    v.MONEY_AMOUNT_MAX = ReadInt(RemoteConfig::RV_M_MAX);
    v.PLACEMENT_VEHICLE_MIN_LEVEL = ReadInt(RemoteConfig::RV_P_V_LV);
    v.PLACEMENT_VEHICLE_COOLTIME_MS = ReadInt(RemoteConfig::RV_P_V_CT_MS);
    v.PLACEMENT_VEHICLE_COOLTIME_S = static_cast<float>(static_cast<double>(v.PLACEMENT_VEHICLE_COOLTIME_MS) * kMsToSeconds);
    // Two durations with similar keys: RV_P_V_DR_MS fills the platform's time here, while
    // RV_V_DR_MS further down fills the vehicle's own. Swapping them would compile and still load,
    // as both are integers in milliseconds.
    v.PLATFORM_VEHICLE_DURATION_MS = ReadInt(RemoteConfig::RV_P_V_DR_MS);
    v.PLATFORM_VEHICLE_DURATION_S = static_cast<float>(static_cast<double>(v.PLATFORM_VEHICLE_DURATION_MS) * kMsToSeconds);
    v.VEHICLE_SPEED = ReadFloat(RemoteConfig::RV_V_SPD_F);
    v.VEHICLE_DURATION_MS = ReadInt(RemoteConfig::RV_V_DR_MS);
    v.VEHICLE_DURATION_S = static_cast<float>(static_cast<double>(v.VEHICLE_DURATION_MS) * kMsToSeconds);
    // The FREE_ durations come from keys of their own and do not fall back to the normal ones. If
    // FREE_RV_V_DR_MS is absent, the free duration is 0 even when VEHICLE_DURATION_MS holds a
    // value.
    v.FREE_VEHICLE_DURATION_MS = ReadInt(RemoteConfig::FREE_RV_V_DR_MS);
    v.FREE_VEHICLE_DURATION_S = static_cast<float>(static_cast<double>(v.FREE_VEHICLE_DURATION_MS) * kMsToSeconds);
    v.FREE_CAPACITY_DURATION_MS = ReadInt(RemoteConfig::FREE_RV_C_DR_MS);
    v.FREE_CAPACITY_DURATION_S = static_cast<float>(static_cast<double>(v.FREE_CAPACITY_DURATION_MS) * kMsToSeconds);
    v.FREE_WORKERSPEED_DURATION_MS = ReadInt(RemoteConfig::FREE_RV_WS_DR_MS);
    v.FREE_WORKERSPEED_DURATION_S = static_cast<float>(static_cast<double>(v.FREE_WORKERSPEED_DURATION_MS) * kMsToSeconds);
    v.PLACEMENT_WORKER_SPEED_MIN_LEVEL = ReadInt(RemoteConfig::RV_W_SPD_LV);
    v.PLACEMENT_WORKER_SPEED_COOLTIME_MS = ReadInt(RemoteConfig::RV_W_S_CT_MS);
    v.PLACEMENT_WORKER_SPEED_COOLTIME_S = static_cast<float>(static_cast<double>(v.PLACEMENT_WORKER_SPEED_COOLTIME_MS) * kMsToSeconds);
    // For worker speed the key with DR is again the platform's duration, and the boost's own
    // duration comes from RV_W_S_V_MS below, whose name differs from that of the amount, RV_W_S_V,
    // only by the suffix.
    v.PLATFORM_WORKER_SPEED_DURATION_MS = ReadInt(RemoteConfig::RV_W_S_DR_MS);
    v.PLATFORM_WORKER_SPEED_DURATION_S = static_cast<float>(static_cast<double>(v.PLATFORM_WORKER_SPEED_DURATION_MS) * kMsToSeconds);
    v.WORKER_SPEED_AMOUNT = ReadInt(RemoteConfig::RV_W_S_V);
    v.WORKER_SPEED_DURATION_MS = ReadInt(RemoteConfig::RV_W_S_V_MS);
    v.WORKER_SPEED_DURATION_S = static_cast<float>(static_cast<double>(v.WORKER_SPEED_DURATION_MS) * kMsToSeconds);
    v.PLACEMENT_PLAYER_CAP_MIN_LEVEL = ReadInt(RemoteConfig::RV_P_C_LV);
    v.PLACEMENT_PLAYER_CAP_COOLTIME_MS = ReadInt(RemoteConfig::RV_P_C_CT_MS);
    v.PLACEMENT_PLAYER_CAP_COOLTIME_S = static_cast<float>(static_cast<double>(v.PLACEMENT_PLAYER_CAP_COOLTIME_MS) * kMsToSeconds);
    v.PLATFORM_PLAYER_CAP_DURATION_MS = ReadInt(RemoteConfig::RV_P_C_DR_MS);
    v.PLATFORM_PLAYER_CAP_DURATION_S = static_cast<float>(static_cast<double>(v.PLATFORM_PLAYER_CAP_DURATION_MS) * kMsToSeconds);
    v.PLAYER_CAP_AMOUNT = ReadInt(RemoteConfig::RV_P_C_V);
    // The player capacity boost's duration uses RV_P_C_MS, without DR in the name; RV_P_C_DR_MS
    // has already gone to the platform's duration above.
    v.PLAYER_CAP_DURATION_MS = ReadInt(RemoteConfig::RV_P_C_MS);
    v.PLAYER_CAP_DURATION_S = static_cast<float>(static_cast<double>(v.PLAYER_CAP_DURATION_MS) * kMsToSeconds);
    v.PRISON_EVENT_GUARD_MIN_LEVEL = ReadInt(RemoteConfig::RV_GD_LV);
    v.PRISON_EVENT_GUARD_COOLTIME_MS = ReadInt(RemoteConfig::RV_GD_CT_MS);
    v.PRISON_EVENT_GUARD_COOLTIME_S = static_cast<float>(static_cast<double>(v.PRISON_EVENT_GUARD_COOLTIME_MS) * kMsToSeconds);
    // The guard has a single duration, so here the DR key fills PRISON_EVENT_GUARD_DURATION_MS and
    // there is no separate platform value as there is for vehicle, worker speed and capacity.
    v.PRISON_EVENT_GUARD_DURATION_MS = ReadInt(RemoteConfig::RV_GD_DR_MS);
    v.PRISON_EVENT_GUARD_DURATION_S = static_cast<float>(static_cast<double>(v.PRISON_EVENT_GUARD_DURATION_MS) * kMsToSeconds);
    v.PRISON_EVENT_GUARD_COUNT = ReadInt(RemoteConfig::RV_GD_V);
    v.FREE_PRISON_EVENT_GUARD_COUNT = ReadInt(RemoteConfig::FRV_E_CT);
    v.BIRHGT_LEVEL = ReadInt(RemoteConfig::BRIGHT_LV);
    // Parsed as an integer and only then widened, so a float holds it exactly up to 16,777,216 ms,
    // about 4.6 hours. Beyond that it is rounded: 16,777,217 becomes 16,777,216. The seconds below
    // start from this float and inherit the rounding. The key carries no unit in its name, yet its
    // number is taken as milliseconds.
    v.BRIGHT_COOLTIME_MS = static_cast<float>(ReadInt(RemoteConfig::BRIGHT_CT));
    v.BRIGHT_COOLTIME_S = static_cast<float>(static_cast<double>(v.BRIGHT_COOLTIME_MS) * kMsToSeconds);
    v.BRIGHT_DURATION_MS = ReadInt(RemoteConfig::BRIGHT_DR);
    v.BRIGHT_DURATION_S = static_cast<float>(static_cast<double>(v.BRIGHT_DURATION_MS) * kMsToSeconds);
    v.VIP_PRISONER_LEVEL = ReadInt(RemoteConfig::RV_VIP_LV);
    v.VIP_PRISONER_DURATION_MS = ReadInt(RemoteConfig::RV_VIP_DR_MS);
    v.VIP_PRISONER_DURATION_S = static_cast<float>(static_cast<double>(v.VIP_PRISONER_DURATION_MS) * kMsToSeconds);
    v.VIP_PRISONER_COOLTIME_MS = static_cast<float>(ReadInt(RemoteConfig::RV_VIP_CT_MS));
    v.VIP_PRISONER_COOLTIME_S = static_cast<float>(static_cast<double>(v.VIP_PRISONER_COOLTIME_MS) * kMsToSeconds);
    v.CLEANER_LEVEL = ReadInt(RemoteConfig::RV_CLN_LV);
    // The platform's time is kept as float and the cleaner's own duration, read from RV_CLN_DR
    // below, as an integer. None of the cleaner's time keys name a unit, but all of them are
    // divided down to seconds, so the configuration has to give milliseconds.
    v.CLEANER_PLATFORM_DURATION_MS = static_cast<float>(ReadInt(RemoteConfig::RV_CLN_P_DR));
    v.CLEANER_PLATFORM_DURATION_S = static_cast<float>(static_cast<double>(v.CLEANER_PLATFORM_DURATION_MS) * kMsToSeconds);
    v.CLEANER_DURATION_MS = ReadInt(RemoteConfig::RV_CLN_DR);
    v.CLEANER_DURATION_S = static_cast<float>(static_cast<double>(v.CLEANER_DURATION_MS) * kMsToSeconds);
    v.CLEANER_COOLTIME_MS = static_cast<float>(ReadInt(RemoteConfig::RV_CLN_CT));
    v.CLEANER_COOLTIME_S = static_cast<float>(static_cast<double>(v.CLEANER_COOLTIME_MS) * kMsToSeconds);
    v.FREE_CLEANER_DURATION_MS = ReadInt(RemoteConfig::FRV_CLN_DR);
    v.FREE_CLEANER_DURATION_S = static_cast<float>(static_cast<double>(v.FREE_CLEANER_DURATION_MS) * kMsToSeconds);
    log.End();
}

// From here on each setting has two overloads of one name: without an argument it reads, with one
// it writes. They do nothing but access the record, so a getter called before Init quietly returns
// the initial value instead of failing or starting a load.
std::int32_t CachedVariables::PLACEMENT_MONEY_MIN_LEVEL() { return values().PLACEMENT_MONEY_MIN_LEVEL; }
void CachedVariables::PLACEMENT_MONEY_MIN_LEVEL(std::int32_t value) { values().PLACEMENT_MONEY_MIN_LEVEL = value; }
std::int32_t CachedVariables::PLACEMENT_MONEY_COOLTIME_MS() { return values().PLACEMENT_MONEY_COOLTIME_MS; }
// Writes the milliseconds only. After a call with 60000, PLACEMENT_MONEY_COOLTIME_S() still
// returns the old seconds, so a caller who overrides a time has to set both. The same holds for
// every _MS and _S pair below, in both directions.
void CachedVariables::PLACEMENT_MONEY_COOLTIME_MS(std::int32_t value) { values().PLACEMENT_MONEY_COOLTIME_MS = value; }
float CachedVariables::PLACEMENT_MONEY_COOLTIME_S() { return values().PLACEMENT_MONEY_COOLTIME_S; }
void CachedVariables::PLACEMENT_MONEY_COOLTIME_S(float value) { values().PLACEMENT_MONEY_COOLTIME_S = value; }
std::int32_t CachedVariables::PLATFORM_MONEY_DURATION_MS() { return values().PLATFORM_MONEY_DURATION_MS; }
void CachedVariables::PLATFORM_MONEY_DURATION_MS(std::int32_t value) { values().PLATFORM_MONEY_DURATION_MS = value; }
float CachedVariables::PLATFORM_MONEY_DURATION_S() { return values().PLATFORM_MONEY_DURATION_S; }
void CachedVariables::PLATFORM_MONEY_DURATION_S(float value) { values().PLATFORM_MONEY_DURATION_S = value; }
std::int32_t CachedVariables::MONEY_AMOUNT_MIN() { return values().MONEY_AMOUNT_MIN; }
void CachedVariables::MONEY_AMOUNT_MIN(std::int32_t value) { values().MONEY_AMOUNT_MIN = value; }
std::int32_t CachedVariables::MONEY_AMOUNT_MAX() { return values().MONEY_AMOUNT_MAX; }
void CachedVariables::MONEY_AMOUNT_MAX(std::int32_t value) { values().MONEY_AMOUNT_MAX = value; }
std::int32_t CachedVariables::PLACEMENT_VEHICLE_MIN_LEVEL() { return values().PLACEMENT_VEHICLE_MIN_LEVEL; }
void CachedVariables::PLACEMENT_VEHICLE_MIN_LEVEL(std::int32_t value) { values().PLACEMENT_VEHICLE_MIN_LEVEL = value; }
std::int32_t CachedVariables::PLACEMENT_VEHICLE_COOLTIME_MS() { return values().PLACEMENT_VEHICLE_COOLTIME_MS; }
void CachedVariables::PLACEMENT_VEHICLE_COOLTIME_MS(std::int32_t value) { values().PLACEMENT_VEHICLE_COOLTIME_MS = value; }
float CachedVariables::PLACEMENT_VEHICLE_COOLTIME_S() { return values().PLACEMENT_VEHICLE_COOLTIME_S; }
void CachedVariables::PLACEMENT_VEHICLE_COOLTIME_S(float value) { values().PLACEMENT_VEHICLE_COOLTIME_S = value; }
std::int32_t CachedVariables::PLATFORM_VEHICLE_DURATION_MS() { return values().PLATFORM_VEHICLE_DURATION_MS; }
void CachedVariables::PLATFORM_VEHICLE_DURATION_MS(std::int32_t value) { values().PLATFORM_VEHICLE_DURATION_MS = value; }
float CachedVariables::PLATFORM_VEHICLE_DURATION_S() { return values().PLATFORM_VEHICLE_DURATION_S; }
void CachedVariables::PLATFORM_VEHICLE_DURATION_S(float value) { values().PLATFORM_VEHICLE_DURATION_S = value; }
float CachedVariables::VEHICLE_SPEED() { return values().VEHICLE_SPEED; }
// Stored as given, with no range check; 0 is also what a getter returns when the key was absent or
// did not parse, so users of the speed should expect it.
void CachedVariables::VEHICLE_SPEED(float value) { values().VEHICLE_SPEED = value; }
std::int32_t CachedVariables::VEHICLE_DURATION_MS() { return values().VEHICLE_DURATION_MS; }
void CachedVariables::VEHICLE_DURATION_MS(std::int32_t value) { values().VEHICLE_DURATION_MS = value; }
float CachedVariables::VEHICLE_DURATION_S() { return values().VEHICLE_DURATION_S; }
void CachedVariables::VEHICLE_DURATION_S(float value) { values().VEHICLE_DURATION_S = value; }
std::int32_t CachedVariables::FREE_VEHICLE_DURATION_MS() { return values().FREE_VEHICLE_DURATION_MS; }
void CachedVariables::FREE_VEHICLE_DURATION_MS(std::int32_t value) { values().FREE_VEHICLE_DURATION_MS = value; }
float CachedVariables::FREE_VEHICLE_DURATION_S() { return values().FREE_VEHICLE_DURATION_S; }
void CachedVariables::FREE_VEHICLE_DURATION_S(float value) { values().FREE_VEHICLE_DURATION_S = value; }
std::int32_t CachedVariables::FREE_CAPACITY_DURATION_MS() { return values().FREE_CAPACITY_DURATION_MS; }
void CachedVariables::FREE_CAPACITY_DURATION_MS(std::int32_t value) { values().FREE_CAPACITY_DURATION_MS = value; }
float CachedVariables::FREE_CAPACITY_DURATION_S() { return values().FREE_CAPACITY_DURATION_S; }
// Changes the free duration alone; PLAYER_CAP_DURATION_S is a separate field and keeps its value.
void CachedVariables::FREE_CAPACITY_DURATION_S(float value) { values().FREE_CAPACITY_DURATION_S = value; }
std::int32_t CachedVariables::FREE_WORKERSPEED_DURATION_MS() { return values().FREE_WORKERSPEED_DURATION_MS; }
void CachedVariables::FREE_WORKERSPEED_DURATION_MS(std::int32_t value) { values().FREE_WORKERSPEED_DURATION_MS = value; }
float CachedVariables::FREE_WORKERSPEED_DURATION_S() { return values().FREE_WORKERSPEED_DURATION_S; }
void CachedVariables::FREE_WORKERSPEED_DURATION_S(float value) { values().FREE_WORKERSPEED_DURATION_S = value; }
std::int32_t CachedVariables::PLACEMENT_WORKER_SPEED_MIN_LEVEL() { return values().PLACEMENT_WORKER_SPEED_MIN_LEVEL; }
void CachedVariables::PLACEMENT_WORKER_SPEED_MIN_LEVEL(std::int32_t value) { values().PLACEMENT_WORKER_SPEED_MIN_LEVEL = value; }
std::int32_t CachedVariables::PLACEMENT_WORKER_SPEED_COOLTIME_MS() { return values().PLACEMENT_WORKER_SPEED_COOLTIME_MS; }
void CachedVariables::PLACEMENT_WORKER_SPEED_COOLTIME_MS(std::int32_t value) { values().PLACEMENT_WORKER_SPEED_COOLTIME_MS = value; }
float CachedVariables::PLACEMENT_WORKER_SPEED_COOLTIME_S() { return values().PLACEMENT_WORKER_SPEED_COOLTIME_S; }
void CachedVariables::PLACEMENT_WORKER_SPEED_COOLTIME_S(float value) { values().PLACEMENT_WORKER_SPEED_COOLTIME_S = value; }
std::int32_t CachedVariables::PLATFORM_WORKER_SPEED_DURATION_MS() { return values().PLATFORM_WORKER_SPEED_DURATION_MS; }
void CachedVariables::PLATFORM_WORKER_SPEED_DURATION_MS(std::int32_t value) { values().PLATFORM_WORKER_SPEED_DURATION_MS = value; }
float CachedVariables::PLATFORM_WORKER_SPEED_DURATION_S() { return values().PLATFORM_WORKER_SPEED_DURATION_S; }
void CachedVariables::PLATFORM_WORKER_SPEED_DURATION_S(float value) { values().PLATFORM_WORKER_SPEED_DURATION_S = value; }
std::int32_t CachedVariables::WORKER_SPEED_AMOUNT() { return values().WORKER_SPEED_AMOUNT; }
void CachedVariables::WORKER_SPEED_AMOUNT(std::int32_t value) { values().WORKER_SPEED_AMOUNT = value; }
std::int32_t CachedVariables::WORKER_SPEED_DURATION_MS() { return values().WORKER_SPEED_DURATION_MS; }
void CachedVariables::WORKER_SPEED_DURATION_MS(std::int32_t value) { values().WORKER_SPEED_DURATION_MS = value; }
float CachedVariables::WORKER_SPEED_DURATION_S() { return values().WORKER_SPEED_DURATION_S; }
void CachedVariables::WORKER_SPEED_DURATION_S(float value) { values().WORKER_SPEED_DURATION_S = value; }
std::int32_t CachedVariables::PLACEMENT_PLAYER_CAP_MIN_LEVEL() { return values().PLACEMENT_PLAYER_CAP_MIN_LEVEL; }
void CachedVariables::PLACEMENT_PLAYER_CAP_MIN_LEVEL(std::int32_t value) { values().PLACEMENT_PLAYER_CAP_MIN_LEVEL = value; }
std::int32_t CachedVariables::PLACEMENT_PLAYER_CAP_COOLTIME_MS() { return values().PLACEMENT_PLAYER_CAP_COOLTIME_MS; }
void CachedVariables::PLACEMENT_PLAYER_CAP_COOLTIME_MS(std::int32_t value) { values().PLACEMENT_PLAYER_CAP_COOLTIME_MS = value; }
float CachedVariables::PLACEMENT_PLAYER_CAP_COOLTIME_S() { return values().PLACEMENT_PLAYER_CAP_COOLTIME_S; }
void CachedVariables::PLACEMENT_PLAYER_CAP_COOLTIME_S(float value) { values().PLACEMENT_PLAYER_CAP_COOLTIME_S = value; }
std::int32_t CachedVariables::PLATFORM_PLAYER_CAP_DURATION_MS() { return values().PLATFORM_PLAYER_CAP_DURATION_MS; }
void CachedVariables::PLATFORM_PLAYER_CAP_DURATION_MS(std::int32_t value) { values().PLATFORM_PLAYER_CAP_DURATION_MS = value; }
float CachedVariables::PLATFORM_PLAYER_CAP_DURATION_S() { return values().PLATFORM_PLAYER_CAP_DURATION_S; }
void CachedVariables::PLATFORM_PLAYER_CAP_DURATION_S(float value) { values().PLATFORM_PLAYER_CAP_DURATION_S = value; }
std::int32_t CachedVariables::PLAYER_CAP_AMOUNT() { return values().PLAYER_CAP_AMOUNT; }
void CachedVariables::PLAYER_CAP_AMOUNT(std::int32_t value) { values().PLAYER_CAP_AMOUNT = value; }
std::int32_t CachedVariables::PLAYER_CAP_DURATION_MS() { return values().PLAYER_CAP_DURATION_MS; }
void CachedVariables::PLAYER_CAP_DURATION_MS(std::int32_t value) { values().PLAYER_CAP_DURATION_MS = value; }
float CachedVariables::PLAYER_CAP_DURATION_S() { return values().PLAYER_CAP_DURATION_S; }
void CachedVariables::PLAYER_CAP_DURATION_S(float value) { values().PLAYER_CAP_DURATION_S = value; }
std::int32_t CachedVariables::PRISON_EVENT_GUARD_MIN_LEVEL() { return values().PRISON_EVENT_GUARD_MIN_LEVEL; }
void CachedVariables::PRISON_EVENT_GUARD_MIN_LEVEL(std::int32_t value) { values().PRISON_EVENT_GUARD_MIN_LEVEL = value; }
std::int32_t CachedVariables::PRISON_EVENT_GUARD_COOLTIME_MS() { return values().PRISON_EVENT_GUARD_COOLTIME_MS; }
void CachedVariables::PRISON_EVENT_GUARD_COOLTIME_MS(std::int32_t value) { values().PRISON_EVENT_GUARD_COOLTIME_MS = value; }
float CachedVariables::PRISON_EVENT_GUARD_COOLTIME_S() { return values().PRISON_EVENT_GUARD_COOLTIME_S; }
void CachedVariables::PRISON_EVENT_GUARD_COOLTIME_S(float value) { values().PRISON_EVENT_GUARD_COOLTIME_S = value; }
std::int32_t CachedVariables::PRISON_EVENT_GUARD_DURATION_MS() { return values().PRISON_EVENT_GUARD_DURATION_MS; }
void CachedVariables::PRISON_EVENT_GUARD_DURATION_MS(std::int32_t value) { values().PRISON_EVENT_GUARD_DURATION_MS = value; }
float CachedVariables::PRISON_EVENT_GUARD_DURATION_S() { return values().PRISON_EVENT_GUARD_DURATION_S; }
void CachedVariables::PRISON_EVENT_GUARD_DURATION_S(float value) { values().PRISON_EVENT_GUARD_DURATION_S = value; }
std::int32_t CachedVariables::PRISON_EVENT_GUARD_COUNT() { return values().PRISON_EVENT_GUARD_COUNT; }
void CachedVariables::PRISON_EVENT_GUARD_COUNT(std::int32_t value) { values().PRISON_EVENT_GUARD_COUNT = value; }
std::int32_t CachedVariables::FREE_PRISON_EVENT_GUARD_COUNT() { return values().FREE_PRISON_EVENT_GUARD_COUNT; }
// Replaces the initial 3 or the configured count, whichever is in place. A call made before Init
// is lost, because Init writes this field again.
void CachedVariables::FREE_PRISON_EVENT_GUARD_COUNT(std::int32_t value) { values().FREE_PRISON_EVENT_GUARD_COUNT = value; }
std::int32_t CachedVariables::BIRHGT_LEVEL() { return values().BIRHGT_LEVEL; }
void CachedVariables::BIRHGT_LEVEL(std::int32_t value) { values().BIRHGT_LEVEL = value; }
float CachedVariables::BRIGHT_COOLTIME_MS() { return values().BRIGHT_COOLTIME_MS; }
// Takes a float, so fractions of a millisecond are kept here, whereas the integer setters, such as
// BRIGHT_DURATION_MS, would drop them in the implicit conversion.
void CachedVariables::BRIGHT_COOLTIME_MS(float value) { values().BRIGHT_COOLTIME_MS = value; }
float CachedVariables::BRIGHT_COOLTIME_S() { return values().BRIGHT_COOLTIME_S; }
void CachedVariables::BRIGHT_COOLTIME_S(float value) { values().BRIGHT_COOLTIME_S = value; }
std::int32_t CachedVariables::BRIGHT_DURATION_MS() { return values().BRIGHT_DURATION_MS; }
void CachedVariables::BRIGHT_DURATION_MS(std::int32_t value) { values().BRIGHT_DURATION_MS = value; }
float CachedVariables::BRIGHT_DURATION_S() { return values().BRIGHT_DURATION_S; }
void CachedVariables::BRIGHT_DURATION_S(float value) { values().BRIGHT_DURATION_S = value; }
std::int32_t CachedVariables::VIP_PRISONER_LEVEL() { return values().VIP_PRISONER_LEVEL; }
void CachedVariables::VIP_PRISONER_LEVEL(std::int32_t value) { values().VIP_PRISONER_LEVEL = value; }
std::int32_t CachedVariables::VIP_PRISONER_DURATION_MS() { return values().VIP_PRISONER_DURATION_MS; }
void CachedVariables::VIP_PRISONER_DURATION_MS(std::int32_t value) { values().VIP_PRISONER_DURATION_MS = value; }
float CachedVariables::VIP_PRISONER_DURATION_S() { return values().VIP_PRISONER_DURATION_S; }
void CachedVariables::VIP_PRISONER_DURATION_S(float value) { values().VIP_PRISONER_DURATION_S = value; }
float CachedVariables::VIP_PRISONER_COOLTIME_MS() { return values().VIP_PRISONER_COOLTIME_MS; }
void CachedVariables::VIP_PRISONER_COOLTIME_MS(float value) { values().VIP_PRISONER_COOLTIME_MS = value; }
float CachedVariables::VIP_PRISONER_COOLTIME_S() { return values().VIP_PRISONER_COOLTIME_S; }
void CachedVariables::VIP_PRISONER_COOLTIME_S(float value) { values().VIP_PRISONER_COOLTIME_S = value; }
std::int32_t CachedVariables::CLEANER_LEVEL() { return values().CLEANER_LEVEL; }
void CachedVariables::CLEANER_LEVEL(std::int32_t value) { values().CLEANER_LEVEL = value; }
float CachedVariables::CLEANER_PLATFORM_DURATION_MS() { return values().CLEANER_PLATFORM_DURATION_MS; }
void CachedVariables::CLEANER_PLATFORM_DURATION_MS(float value) { values().CLEANER_PLATFORM_DURATION_MS = value; }
float CachedVariables::CLEANER_PLATFORM_DURATION_S() { return values().CLEANER_PLATFORM_DURATION_S; }
void CachedVariables::CLEANER_PLATFORM_DURATION_S(float value) { values().CLEANER_PLATFORM_DURATION_S = value; }
std::int32_t CachedVariables::CLEANER_DURATION_MS() { return values().CLEANER_DURATION_MS; }
void CachedVariables::CLEANER_DURATION_MS(std::int32_t value) { values().CLEANER_DURATION_MS = value; }
float CachedVariables::CLEANER_DURATION_S() { return values().CLEANER_DURATION_S; }
void CachedVariables::CLEANER_DURATION_S(float value) { values().CLEANER_DURATION_S = value; }
float CachedVariables::CLEANER_COOLTIME_MS() { return values().CLEANER_COOLTIME_MS; }
void CachedVariables::CLEANER_COOLTIME_MS(float value) { values().CLEANER_COOLTIME_MS = value; }
float CachedVariables::CLEANER_COOLTIME_S() { return values().CLEANER_COOLTIME_S; }
void CachedVariables::CLEANER_COOLTIME_S(float value) { values().CLEANER_COOLTIME_S = value; }
std::int32_t CachedVariables::FREE_CLEANER_DURATION_MS() { return values().FREE_CLEANER_DURATION_MS; }
void CachedVariables::FREE_CLEANER_DURATION_MS(std::int32_t value) { values().FREE_CLEANER_DURATION_MS = value; }
float CachedVariables::FREE_CLEANER_DURATION_S() { return values().FREE_CLEANER_DURATION_S; }
// Touches only the current runtime's record, like the other setters; nothing is written back to
// the remote configuration, so the change ends with the record or with the next Init.
void CachedVariables::FREE_CLEANER_DURATION_S(float value) { values().FREE_CLEANER_DURATION_S = value; }

}  // namespace Zuzeze::RV
