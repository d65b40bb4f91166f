/*
 * Holds one in-memory stage record, loaded from and saved to a JSON file, and a large set of flags
 * and counters that go straight to the preference store. LoadData fills the record and decides
 * whether the old preferences survive; SaveData writes the record back. The flag accessors are
 * thin pairs over a few helpers that fix the meaning of the stored integer and write the store
 * after each change. Keys built by staged() depend on the record's current stage, so these
 * accessors need LoadData first, while those with fixed keys work without it. The world-map
 * tutorial keeps its own stage number beside the record.
 */
#include "data/save/UserData.h"

#include "app/FileSaveUtil.h"
#include "app/VersionData.h"
#include "data/save/SaveNode.h"
#include "data/save/SaveTextReader.h"
#include "data/save/SaveTextWriter.h"
#include "data/save/UserStageData.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/system/Prefs.h"
#include "framework/CollectionExtensions.h"

#include <optional>
#include <stdexcept>

namespace Zuzeze::Data {

namespace {

using engine::compat::DateTime;
using engine::compat::DateTimeKind;
using Json = engine::compat::Json;
using Kavendro::Core::FileSaveUtil;
using Kavendro::Core::VersionData;

// Left open on purpose: each message appends its method name and the closing bracket, giving for
// example "[Kavendro.UserData.SavePrefs]".
constexpr std::string_view kLogPrefix = "[Kavendro.UserData.";

struct State {
    // Empty until LoadData runs, which is how Loaded, SaveData and IsLoaded tell "not loaded" from
    // a record that holds defaults.
    std::optional<UserData::Data> data;
    // Separate from the record's stage: it is not written to any file, and LoadData does not reset
    // it.
    int worldMapOnboardStage = 1;
};

State& state()
{
    // Function-local, so the holder is built on first use and does not depend on the order in
    // which global objects are initialised.
    static engine::PerRuntime<State> scoped;
    return scoped.get();
}

void save_prefs()
{
    // A failed write ends in a warning only. Callers get no result, so a preference setter cannot
    // tell that its value did not reach storage.
    if (!engine::prefs().save()) {
        engine::log(engine::LogType::Warning,
                    std::string(kLogPrefix) + "SavePrefs] the preferences could not be written; they are retried at the next save");
    }
}

void delete_all_prefs()
{
    // The deletion is saved at once, so a restart before the next setter does not bring the old
    // keys back.
    engine::prefs().delete_all();
    save_prefs();
}

std::string staged(std::string_view pattern)
{
    // The stage is looked up at every call, so the same accessor moves to another entry as soon as
    // Stage changes: on stage 3 "firstOnboard_{0}" becomes "firstOnboard_3". Throws
    // std::logic_error before LoadData, through Stage().
    return engine::compat::format(pattern, UserData::Stage());
}

int get(const std::string& key, int def)
{
    // A read never stores the default, so an absent key stays absent and a changed default reaches
    // everyone who has not set the value.
    return engine::prefs().get_int(key, def);
}

void put(const std::string& key, int value)
{
    // Every call writes the whole store, so setting several flags in a row costs one write for
    // each.
    engine::prefs().set_int(key, value);
    save_prefs();
}

// Getter and setter are deliberately not mirror images. Storing false writes 0, which then reads
// true (done); storing true writes 1, which reads false, the same as an absent key. A caller that
// copies the getter's result into the setter flips the mark.
bool done_get(const std::string& key) { return get(key, 1) == 0; }
void done_set(const std::string& key, bool value) { put(key, value ? 1 : 0); }
// Unlike the done mark this one reads back what was stored. Only exactly 1 counts as true; a 2
// would read false.
bool step_get(const std::string& key) { return get(key, 0) == 1; }
void step_set(const std::string& key, bool value) { put(key, value ? 1 : 0); }
bool offer_get(const std::string& key) { return get(key, 1) != 0; }
// Takes no value because the offer can only be ended: after the 0 is stored, offer_get stays false
// until the preferences are deleted.
void offer_set(const std::string& key) { put(key, 0); }
bool oneway_get(const std::string& key) { return get(key, 0) != 0; }
void oneway_set(const std::string& key) { put(key, 1); }

void read_members(const Json& object, UserData::Data& data)
{
    // These key names must match the ones SaveData writes. The same reader serves the current file
    // and the legacy save, so a renamed key affects both.
    data.Stage = SaveNode::Int(&object, "stage");
    data.UnLcokStageLevel = SaveNode::Int(&object, "unlock_stage_level");
}

DateTime local_today()
{
    // The time of day is cut off, so two moments of the same local day compare equal.
    return DateTime(engine::clock().local_now(), DateTimeKind::Local).date();
}

}  // namespace

UserData::Data& UserData::Loaded(std::string_view what)
{
    State& s = state();
    // Throwing here keeps a per-stage flag from being read or written under a made-up stage number
    // before the real one is known.
    if (!s.data.has_value()) {
        throw std::logic_error("Zuzeze::Data::UserData." + std::string(what) +
                               " used before UserData::LoadData: no stage is loaded yet");
    }
    // The reference points into the shared state, so a later LoadData resets the values behind it.
    return *s.data;
}

void UserData::LoadData()
{
    State& s = state();
    // Replaces any earlier record with the defaults, stage 1 and unlocked level 1. It comes first
    // so that each early return below leaves a usable record, and so that SaveData, called during
    // the migration, finds one.
    s.data.emplace();
    Data& data = *s.data;
    const int current = VersionData::TryGetCurrentVersion();

    const std::string text = FileSaveUtil::Load(KEY_PATH, false, false);
    // No text means a fresh install, so leftover preferences are cleared. Nothing is written to
    // the file here: a SaveData has to succeed before the preferences can outlive the next
    // LoadData.
    if (Kavendro::Util::CollectionExtensions::IsNullOrEmpty(text)) {
        delete_all_prefs();
        data.Version = current;
        return;
    }

    const SaveTextReader::Result parsed = SaveTextReader::Parse(text);
    // Text that parses but is not an object, such as an array, is treated like a parse failure;
    // only the logged reason differs. The preferences are kept.
    if (!parsed.tree.has_value() || !parsed.tree->is_object()) {
        // Saving such a record back as version 0 would make the next start
        // take the migration path and delete every preference; a damaged file
        // costs the stage selection only.
        engine::log(engine::LogType::Error,
                    std::string(kLogPrefix) + "LoadData] " + std::string(KEY_PATH) + " is damaged (" +
                        (parsed.Rejected() ? parsed.error : std::string("not a JSON object")) +
                        "); starting on stage 1");
        data.Version = current;
        return;
    }

    data.Version = SaveNode::Int(&*parsed.tree, VersionData::KEY_VERSION);
    // Exact equality: a file from a newer format is handled like one from an older format, and its
    // stage values are not read.
    if (data.Version == current) {
        read_members(*parsed.tree, data);
        return;
    }
    // Logged before Version is overwritten, since the message needs the number found in the file.
    engine::log(engine::LogType::Warning,
                engine::compat::format("[Kavendro.{0}.Load] {1} has save-format version {2}, not {3}; it is replaced "
                                       "by the legacy save when there is one, else it starts empty",
                                       "UserData", std::string(KEY_PATH), data.Version, current));
    // Set before the migration because the save callback writes this field; with the old number
    // the next start would migrate and delete the preferences again.
    data.Version = current;
    // The callbacks supply the three steps: copy the members into the record, parse the text, save
    // the record. The record is captured by reference, so SaveData sees what the first callback
    // filled in.
    VersionData::TryBackwardCompatibleLoad([&data](const Json& object) { read_members(object, data); },
                                           &SaveTextReader::Tree, [] { return SaveData(); });
    // Runs whatever the migration returned, so flags of the other format do not survive even when
    // no legacy save was found.
    delete_all_prefs();
}

bool UserData::SaveData()
{
    State& s = state();
    // Quiet failure instead of the exception Loaded throws, so a save request that arrives before
    // loading does no harm to the file.
    if (!s.data.has_value()) {
        return false;
    }
    Json object = Json::object();
    object["stage"] = s.data->Stage;
    object["unlock_stage_level"] = s.data->UnLcokStageLevel;
    // Without the version the next LoadData could not recognise the file as current and would take
    // the migration path.
    object[std::string(VersionData::KEY_VERSION)] = s.data->Version;
    return FileSaveUtil::Save(KEY_PATH, SaveTextWriter::Write(object), false, false);
}

bool UserData::IsLoaded() { return state().data.has_value(); }

int UserData::Stage() { return Loaded("Stage").Stage; }
void UserData::Stage(int value) { Loaded("Stage").Stage = value; }
int UserData::UnLockStageLevel() { return Loaded("UnLockStageLevel").UnLcokStageLevel; }
// Assigns directly: it can lower the level and does not save. UnlcokUserStageLevel is the one that
// only raises it and writes the file.
void UserData::UnLockStageLevel(int value) { Loaded("UnLockStageLevel").UnLcokStageLevel = value; }
const UserData::Data& UserData::Record() { return Loaded("Record"); }

void UserData::SaveUserStage(int stage)
{
    // From here on the per-stage flags refer to the new stage, even if the save below fails, as
    // its result is dropped.
    Stage(stage);
    SaveData();
}

void UserData::UnlcokUserStageLevel(int stage)
{
    Data& data = Loaded("UnlcokUserStageLevel");
    // With level 3 stored, a call with 2 leaves 3 and a call with 4 makes it 4.
    if (stage > data.UnLcokStageLevel) {
        data.UnLcokStageLevel = stage;
    }
    SaveData();
}

bool UserData::IsExStage()
{
    const int stage = Stage();
    // True for stages 3 and 5; IsQuellorMap accepts 3 alone.
    return stage == QUELLOR_GAME_ID || stage == JUNKTOWN_GAME_ID;
}

bool UserData::IsQuellorMap() { return Stage() == QUELLOR_GAME_ID; }

// --- OnBoard -------------------------------------------------------------------

bool UserData::OnBoard::IsFirstOnBoard() { return done_get(staged("firstOnboard_{0}")); }
void UserData::OnBoard::IsFirstOnBoard(bool v) { done_set(staged("firstOnboard_{0}"), v); }
int UserData::OnBoard::FirstOnBoard_S3() { return get(staged("FirstOnBoard_S3_{0}"), 1); }
void UserData::OnBoard::FirstOnBoard_S3(int v) { put(staged("FirstOnBoard_S3_{0}"), v); }
bool UserData::OnBoard::FirstOnBoard_S3_FirstStep() { return step_get(staged("FirstOnBoard_S3_FirstStep_{0}")); }
void UserData::OnBoard::FirstOnBoard_S3_FirstStep(bool v) { step_set(staged("FirstOnBoard_S3_FirstStep_{0}"), v); }
bool UserData::OnBoard::FirstOnBoard_S3_SecondStep() { return step_get(staged("FirstOnBoard_S3_SecondStep_{0}")); }
void UserData::OnBoard::FirstOnBoard_S3_SecondStep(bool v) { step_set(staged("FirstOnBoard_S3_SecondStep_{0}"), v); }
int UserData::OnBoard::FirstOnBoard_S4() { return get(staged("FirstOnBoard_S4_{0}"), 1); }
void UserData::OnBoard::FirstOnBoard_S4(int v) { put(staged("FirstOnBoard_S4_{0}"), v); }
int UserData::OnBoard::FirstOnBoardEnterRoomCount() { return get(staged("FirstOnBoardEnterRoomCount_{0}"), 1); }
void UserData::OnBoard::FirstOnBoardEnterRoomCount(int v) { put(staged("FirstOnBoardEnterRoomCount_{0}"), v); }
// This pattern has no underscore before the number, so stage 3 uses
// "FirstOnBoardReleaseRoomCount3". Key spellings, odd ones included, are the stored names;
// changing one makes existing entries read as absent.
int UserData::OnBoard::FirstOnBoardReleaseRoomCount() { return get(staged("FirstOnBoardReleaseRoomCount{0}"), 1); }
void UserData::OnBoard::FirstOnBoardReleaseRoomCount(int v) { put(staged("FirstOnBoardReleaseRoomCount{0}"), v); }
bool UserData::OnBoard::IsFirstReturnRoomOnBoard() { return done_get(staged("firstReturnRoom_{0}")); }
void UserData::OnBoard::IsFirstReturnRoomOnBoard(bool v) { done_set(staged("firstReturnRoom_{0}"), v); }
bool UserData::OnBoard::IsFirstReturnRoomOnBoardFood() { return done_get(staged("firstReturnRoomFood_{0}")); }
void UserData::OnBoard::IsFirstReturnRoomOnBoardFood(bool v) { done_set(staged("firstReturnRoomFood_{0}"), v); }
bool UserData::OnBoard::IsFirstReturnRoomOnBoardPlayGround() { return done_get(staged("firstReturnRoomPlayGround_{0}")); }
void UserData::OnBoard::IsFirstReturnRoomOnBoardPlayGround(bool v) { done_set(staged("firstReturnRoomPlayGround_{0}"), v); }
bool UserData::OnBoard::IsFirstReturnRoomOnBoardUse() { return done_get(staged("firstReturnRoomUse_{0}")); }
void UserData::OnBoard::IsFirstReturnRoomOnBoardUse(bool v) { done_set(staged("firstReturnRoomUse_{0}"), v); }
bool UserData::OnBoard::IsFirstReturnRoomOnBoardVisitaion() { return done_get(staged("firstReturnRoomVisitaion_{0}")); }
void UserData::OnBoard::IsFirstReturnRoomOnBoardVisitaion(bool v) { done_set(staged("firstReturnRoomVisitaion_{0}"), v); }
bool UserData::OnBoard::IsFirstUpgradeInRoom() { return done_get(staged("firstUpgradeRoom_{0}")); }
void UserData::OnBoard::IsFirstUpgradeInRoom(bool v) { done_set(staged("firstUpgradeRoom_{0}"), v); }
bool UserData::OnBoard::IsMineOnBoard() { return done_get(staged("mineOnboard_{0}")); }
void UserData::OnBoard::IsMineOnBoard(bool v) { done_set(staged("mineOnboard_{0}"), v); }
bool UserData::OnBoard::IsRestaurantOnBoard() { return done_get(staged("restaurantOnboard_{0}")); }
void UserData::OnBoard::IsRestaurantOnBoard(bool v) { done_set(staged("restaurantOnboard_{0}"), v); }
bool UserData::OnBoard::IsPlayGroundOnBoard() { return done_get(staged("playgroundOnboard_{0}")); }
void UserData::OnBoard::IsPlayGroundOnBoard(bool v) { done_set(staged("playgroundOnboard_{0}"), v); }
bool UserData::OnBoard::IsHospitalOnBoard() { return done_get(staged("hospitalOnboard_{0}")); }
void UserData::OnBoard::IsHospitalOnBoard(bool v) { done_set(staged("hospitalOnboard_{0}"), v); }
bool UserData::OnBoard::IsVisitationOnBoard() { return done_get(staged("visitationlOnboard_{0}")); }
void UserData::OnBoard::IsVisitationOnBoard(bool v) { done_set(staged("visitationlOnboard_{0}"), v); }
// The key has no stage part, so this pair also works before LoadData.
bool UserData::OnBoard::IsFirstSpawnVip() { return done_get("isFirstSpawnVip"); }
void UserData::OnBoard::IsFirstSpawnVip(bool v) { done_set("isFirstSpawnVip", v); }
bool UserData::OnBoard::IsFirstCharacterUpgrade() { return done_get(staged("isFirstCharacterUpgrade_{0}")); }
void UserData::OnBoard::IsFirstCharacterUpgrade(bool v) { done_set(staged("isFirstCharacterUpgrade_{0}"), v); }
bool UserData::OnBoard::IsFirstCharacterCapUpgrade() { return done_get(staged("isFirstCapUP_{0}")); }
void UserData::OnBoard::IsFirstCharacterCapUpgrade(bool v) { done_set(staged("isFirstCapUP_{0}"), v); }
bool UserData::OnBoard::IsFirstCharacterSpeedUpgrade() { return done_get(staged("isFirstSpeedUP_{0}")); }
void UserData::OnBoard::IsFirstCharacterSpeedUpgrade(bool v) { done_set(staged("isFirstSpeedUP_{0}"), v); }
bool UserData::OnBoard::IsFirstCounterOnBoard() { return done_get("isFirstCounterOnBoard"); }
void UserData::OnBoard::IsFirstCounterOnBoard(bool v) { done_set("isFirstCounterOnBoard", v); }
bool UserData::OnBoard::IsFirstToiletOnBoard() { return done_get(staged("IsFirstToiletOnBoard_{0}")); }
void UserData::OnBoard::IsFirstToiletOnBoard(bool v) { done_set(staged("IsFirstToiletOnBoard_{0}"), v); }
// Each setter has already saved its own change; this call only repeats the write, which helps when
// an earlier one failed.
void UserData::OnBoard::AllClearOnboard() { save_prefs(); }

// --- FreeRV ----------------------------------------------------------------------

bool UserData::FreeRV::IsFirstFreeVehicle() { return offer_get("firstFreeVehicle"); }
// The argument is ignored: passing true ends the offer just as false does.
void UserData::FreeRV::IsFirstFreeVehicle(bool) { offer_set("firstFreeVehicle"); }
bool UserData::FreeRV::IsFirstFreeCapacity() { return offer_get("firstFreeCapacity"); }
void UserData::FreeRV::IsFirstFreeCapacity(bool) { offer_set("firstFreeCapacity"); }
bool UserData::FreeRV::IsFirstFreeWorkerSpeed() { return offer_get("firstFreeWorkerSpeed"); }
void UserData::FreeRV::IsFirstFreeWorkerSpeed(bool) { offer_set("firstFreeWorkerSpeed"); }
bool UserData::FreeRV::IsFirstFreeCleaner() { return offer_get("IsFirstFreeCleaner"); }
void UserData::FreeRV::IsFirstFreeCleaner(bool) { offer_set("IsFirstFreeCleaner"); }

// --- UserDailyLoginData ----------------------------------------------------------

DateTime UserData::UserDailyLoginData::LastLoginDate()
{
    const std::string key(LastLoginDateKey);
    const std::string text = engine::prefs().get_string(key);
    if (text.empty()) {
        return DateTime::min_value();
    }
    // Text in another format is reported and treated like a missing date, so the next daily check
    // counts as a new day.
    if (const std::optional<DateTime> date = DateTime::parse_exact(text, DateFormat)) {
        return *date;
    }
    engine::log(engine::LogType::Warning,
                std::string(kLogPrefix) + "LastLoginDate] \"" + text + "\" is not a date; read as never logged in");
    return DateTime::min_value();
}

void UserData::UserDailyLoginData::LastLoginDate(const DateTime& value)
{
    // Only year, month and day are kept; any time in the value is lost.
    engine::prefs().set_string(std::string(LastLoginDateKey), value.format(DateFormat));
    save_prefs();
}

void UserData::UserDailyLoginData::UpdateLastLoginTime() { LastLoginDate(local_today()); }

bool UserData::UserDailyLoginData::HasMoreThanOneDayPassed()
{
    // Must be read before the stamp below, which overwrites it; otherwise the comparison would
    // always see today.
    const DateTime last = LastLoginDate();
    const DateTime today = local_today();
    LastLoginDate(today);
    // Compares calendar days, not 24 hours: a login at 23:50 followed by one at 00:10 gives true.
    // With no stored date the smallest date is used, which also gives true. If the device clock
    // was set back, the result is false and the earlier date is now the stored one.
    return last.date() < today;
}

// --- PerformanceOption, PrisonEventIndicator ---------------------------------------

bool UserData::PerformanceOption::IsLowPerformance() { return oneway_get("IsLowPerformance"); }
// Passing false also turns the option on, as the argument is ignored.
void UserData::PerformanceOption::IsLowPerformance(bool) { oneway_set("IsLowPerformance"); }

bool UserData::PrisonEventIndicator::IsRiotIndicator() { return done_get(staged("riotIndicator_{0}")); }
void UserData::PrisonEventIndicator::IsRiotIndicator(bool v) { done_set(staged("riotIndicator_{0}"), v); }
bool UserData::PrisonEventIndicator::IsBreakIndicator() { return done_get(staged("breakIndicator_{0}")); }
void UserData::PrisonEventIndicator::IsBreakIndicator(bool v) { done_set(staged("breakIndicator_{0}"), v); }
bool UserData::PrisonEventIndicator::IsBrawlIndicator() { return done_get(staged("brawlIndicator_{0}")); }
void UserData::PrisonEventIndicator::IsBrawlIndicator(bool v) { done_set(staged("brawlIndicator_{0}"), v); }

// --- PrisonStage, WorldMapNarrative ------------------------------------------------

int UserData::PrisonStage::LeftLevel() { return get(staged("LeftLevel_{0}"), UserStageData::Level()); }
void UserData::PrisonStage::LeftLevel(int v) { put(staged("LeftLevel_{0}"), v); }
bool UserData::PrisonStage::FirstOnWorldIcon() { return done_get("FirstOnWorldIcon"); }
void UserData::PrisonStage::FirstOnWorldIcon(bool v) { done_set("FirstOnWorldIcon", v); }
bool UserData::PrisonStage::FirstClickWorldIcon() { return done_get("FirstClickWorldIcon"); }
void UserData::PrisonStage::FirstClickWorldIcon(bool v) { done_set("FirstClickWorldIcon", v); }
bool UserData::PrisonStage::FirstOpenedStage() { return done_get(staged("FirstOpenedStage_{0}")); }
void UserData::PrisonStage::FirstOpenedStage(bool v) { done_set(staged("FirstOpenedStage_{0}"), v); }
bool UserData::PrisonStage::FirstOpenedToiletPaperMaker() { return done_get(staged("FirstOpenedToiletPaperMaker{0}")); }
void UserData::PrisonStage::FirstOpenedToiletPaperMaker(bool v) { done_set(staged("FirstOpenedToiletPaperMaker{0}"), v); }

bool UserData::WorldMapNarrative::FirstOpening() { return done_get("FirstOpening"); }
void UserData::WorldMapNarrative::FirstOpening(bool v) { done_set("FirstOpening", v); }
// Uses a different key from PrisonStage::FirstClickWorldIcon, so the two marks are independent
// despite the shared name.
bool UserData::WorldMapNarrative::FirstClickWorldIcon() { return done_get("FirstWorldMapNarrative"); }
void UserData::WorldMapNarrative::FirstClickWorldIcon(bool v) { done_set("FirstWorldMapNarrative", v); }

// --- WorldMapOnboard ---------------------------------------------------------------

int UserData::WorldMapOnboard::Stage() { return state().worldMapOnboardStage; }
void UserData::WorldMapOnboard::Stage(int value) { state().worldMapOnboardStage = value; }

bool UserData::WorldMapOnboard::GetPlayedWorldOnboard(int stage)
{
    // A query with a side effect: it selects the entry that later calls read and write. After
    // GetPlayedWorldOnboard(4), IsPlayedWorldOnboard(false) stores 0 in "World_Onboard_4".
    Stage(stage);
    return IsPlayedWorldOnboard();
}

bool UserData::WorldMapOnboard::IsPlayedWorldOnboard()
{
    // Inside this nested class Stage() is WorldMapOnboard's own, not UserData::Stage, so no loaded
    // record is needed.
    return done_get(engine::compat::format("World_Onboard_{0}", Stage()));
}

void UserData::WorldMapOnboard::IsPlayedWorldOnboard(bool v)
{
    done_set(engine::compat::format("World_Onboard_{0}", Stage()), v);
}

void UserData::WorldMapOnboard::SetPlayedWorldOnboard(int, bool value) { IsPlayedWorldOnboard(value); }

bool UserData::WorldMapOnboard::IsPlayedWorldMapInfoOnboard()
{
    // The number is fixed, so the key is "World_Info_Onboard_1" on every stage.
    return done_get(engine::compat::format("World_Info_Onboard_{0}", 1));
}

void UserData::WorldMapOnboard::IsPlayedWorldMapInfoOnboard(bool v)
{
    done_set(engine::compat::format("World_Info_Onboard_{0}", 1), v);
}

// --- PrisonerData, SNS, Buff -------------------------------------------------------

int UserData::PrisonerData::PrisonerReleaseCount() { return get(staged("ReleasePrisonerCount_{0}"), 0); }
void UserData::PrisonerData::PrisonerReleaseCount(int v) { put(staged("ReleasePrisonerCount_{0}"), v); }

bool UserData::SNS::HasSnsReward(int index)
{
    // Same rule as a done mark: absent or 1 means not yet given, 0 means given. SetSnsReward
    // stores the 0 and has no counterpart that restores the 1.
    return get(engine::compat::format("SNS_Reward_{0}", index), 1) == 0;
}

void UserData::SNS::SetSnsReward(int index) { put(engine::compat::format("SNS_Reward_{0}", index), 0); }
bool UserData::SNS::HasSnsPopup() { return done_get("HasSnsPopup"); }
void UserData::SNS::HasSnsPopup(bool v) { done_set("HasSnsPopup", v); }

int UserData::Buff::BuffVehicleIdx() { return get("BuffVehicleIdx", 0); }
void UserData::Buff::BuffVehicleIdx(int v) { put("BuffVehicleIdx", v); }

}  // namespace Zuzeze::Data
