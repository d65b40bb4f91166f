/*
 * Keeps one record per stage in a shared map and gives static operations on it. An operation finds
 * its record through SlotOf, which calls load_record the first time a stage is asked for; later
 * calls work on the same record in memory. Changes to money, level and experience also raise
 * events held in the same shared state. SaveData passes each loaded record to save_record, so
 * stages that were not loaded keep their files untouched. The read and write helpers share their
 * JSON key names and must be changed together.
 */
#include "data/save/UserStageData.h"

#include "app/FileSaveUtil.h"
#include "app/VersionData.h"
#include "data/save/ICoinHUD.h"
#include "data/save/SaveNode.h"
#include "data/save/SaveTextReader.h"
#include "data/save/SaveTextWriter.h"
#include "data/save/StageRoutines.h"
#include "data/save/UserData.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/compat/Integers.h"
#include "framework/CollectionExtensions.h"

#include <utility>

namespace Zuzeze::Data {

namespace {

using Json = engine::compat::Json;
using Kavendro::Core::FileSaveUtil;
using Kavendro::Core::VersionData;
using engine::compat::wrap_add_i32;

struct State {
    std::map<int, UserStageData::Data> datas;
    UserStageData::ChangedCoinEvent coinEvent;
    UserStageData::ChangedStageCoinEvent stageCoinEvent;
    UserStageData::ChangedLevelEvent levelEvent;
    UserStageData::ChangedExpEvent expEvent;
    UserStageData::LevelUpReporter levelUpReporter;
};

// Access point to the records, the events and the reporter. The function-local static is built at
// the first call, so no caller depends on the order in which globals are set up.
State& state()
{
    static engine::PerRuntime<State> scoped;
    return scoped.get();
}

// Path is not a member of the JSON, so it has to be set here before any load or save. Stage 3 gets
// "UserStageData_3".
UserStageData::Data new_record(int stage)
{
    UserStageData::Data data;
    data.Path = std::string(UserStageData::PATH_PREFIX) + engine::compat::to_text(engine::compat::Arg(stage));
    return data;
}

// Serves both the current format and the legacy save. It leaves Version and Path alone, because
// load_record decides those.
void read_members(const Json& object, UserStageData::Data& data)
{
    data.Money = SaveNode::Int(&object, "money");
    data.Level = SaveNode::Int(&object, "level");
    data.EXP = SaveNode::Int(&object, "exp");
    data.TotalMoney = SaveNode::Int(&object, "total_money");
    data.Total_Watch_IS = SaveNode::Int(&object, "total_watch_is");
    data.Total_Watch_RV = SaveNode::Int(&object, "total_watch_rv");
    data.Total_PT = SaveNode::Float(&object, "total_pt");
}

// Declared ahead because load_record hands it to the legacy load as the save callback.
bool save_record(const UserStageData::Data& data);

// A damaged file, or one that is not an object, gives a fresh record at the
// current version: leaving the slot empty let later calls run on no record,
// and keeping version 0 made the next start throw the stage's file away.
UserStageData::Data load_record(int stage)
{
    UserStageData::Data data = new_record(stage);
    const int current = VersionData::TryGetCurrentVersion();
    const std::string text = FileSaveUtil::Load(data.Path, false, false);
    if (Kavendro::Util::CollectionExtensions::IsNullOrEmpty(text)) {
        // A stage without a file gets the current version at once, so its first save is accepted
        // at the next start.
        data.Version = current;
        return data;
    }
    const SaveTextReader::Result parsed = SaveTextReader::Parse(text);
    if (!parsed.tree.has_value() || !parsed.tree->is_object()) {
        engine::log(engine::LogType::Error,
                    "[Kavendro.UserStageData.LoadData] " + data.Path + " is damaged (" +
                        (parsed.Rejected() ? parsed.error : std::string("not a JSON object")) +
                        "); the stage starts from a fresh record");
        data.Version = current;
        return data;
    }
    data.Version = SaveNode::Int(&*parsed.tree, VersionData::KEY_VERSION);
    // Members are read only when the versions are equal; a newer file is treated like an older
    // one.
    if (data.Version == current) {
        read_members(*parsed.tree, data);
        return data;
    }
    engine::log(engine::LogType::Warning,
                engine::compat::format("[Kavendro.{0}.Load] {1} has save-format version {2}, not {3}; it is replaced "
                                       "by the legacy save when there is one, else it starts empty",
                                       "UserStageData", data.Path, data.Version, current));
    // Must come before the legacy load: the save callback writes data.Version, and with the old
    // number in the file the next start would find a mismatch again.
    data.Version = current;
    VersionData::TryBackwardCompatibleLoad([&data](const Json& object) { read_members(object, data); },
                                           &SaveTextReader::Tree, [&data] { return save_record(data); });
    return data;
}

// Writes the record to its own Path. The version goes in with the values because load_record
// compares it before it reads anything else.
bool save_record(const UserStageData::Data& data)
{
    Json object = Json::object();
    object["money"] = data.Money;
    object["level"] = data.Level;
    object["exp"] = data.EXP;
    object["total_money"] = data.TotalMoney;
    object["total_watch_is"] = data.Total_Watch_IS;
    object["total_watch_rv"] = data.Total_Watch_RV;
    object["total_pt"] = SaveTextWriter::FloatText(data.Total_PT);
    object[std::string(VersionData::KEY_VERSION)] = data.Version;
    return FileSaveUtil::Save(data.Path, SaveTextWriter::Write(object), false, false);
}

// Shows the coin display with a fixed amount for a moment, then lets it refresh itself. The
// arguments are taken by value, so they stay valid in the coroutine while it is suspended.
engine::Routine Co_CoinEffect(int stage, int shownMoney)
{
    if (ICoinHUD* hud = ICoinHUD::Registered()) {
        hud->SetUseAbsorbFX(true);
        hud->SetValueCoinHUD(shownMoney);
        hud->SetIconCoinHUD(stage);
    }
    co_await engine::next_frame();
    co_await engine::wait_seconds(1.5);
    // Looked up again instead of reusing the pointer from before the wait: the registered display
    // may have changed or gone in those 1.5 seconds.
    if (ICoinHUD* hud = ICoinHUD::Registered()) {
        hud->SetUseAbsorbFX(false);
        hud->RefreshCoinHUD();
    }
}

}  // namespace

UserStageData::ChangedCoinEvent& UserStageData::OnChangedCoinEvent() { return state().coinEvent; }
UserStageData::ChangedStageCoinEvent& UserStageData::OnChangedStageCoinEvent() { return state().stageCoinEvent; }
UserStageData::ChangedLevelEvent& UserStageData::OnChangedLevelEvent() { return state().levelEvent; }
UserStageData::ChangedExpEvent& UserStageData::OnChangedExpEvent() { return state().expEvent; }

void UserStageData::SetLevelUpReporter(LevelUpReporter reporter) { state().levelUpReporter = std::move(reporter); }
bool UserStageData::HasLevelUpReporter() { return static_cast<bool>(state().levelUpReporter); }

// Loads on first use and returns a reference into the map. std::map keeps references valid when
// other stages are inserted, so a caller may hold one while listeners load further stages; erasing
// the entry would end that.
UserStageData::Data& UserStageData::SlotOf(int stage)
{
    std::map<int, Data>& datas = state().datas;
    auto it = datas.find(stage);
    if (it == datas.end()) {
        it = datas.emplace(stage, load_record(stage)).first;
    }
    return it->second;
}

UserStageData::Data& UserStageData::Current() { return SlotOf(UserData::Stage()); }

const UserStageData::Data& UserStageData::Stage(int stage) { return SlotOf(stage); }
std::map<int, UserStageData::Data>& UserStageData::Slots() { return state().datas; }

void UserStageData::LoadDatas()
{
    for (int stage = 1; stage <= STAGE_COUNT; ++stage) {
        SlotOf(stage);
    }
}

void UserStageData::LoadData(int stage)
{
    state().datas.insert_or_assign(UserData::Stage(), load_record(stage));
}

bool UserStageData::SaveData()
{
    bool all = true;
    for (const auto& [stage, data] : state().datas) {
        // The save stands on the left of && on purpose. With the operands swapped, one failed
        // write would short-circuit the rest and the later stages would not be saved.
        all = save_record(data) && all;
    }
    return all;
}

int UserStageData::Money() { return Current().Money; }

void UserStageData::Money(int value)
{
    Data& data = Current();
    data.Money = value;
    data.TotalMoney = wrap_add_i32(data.TotalMoney, value);
    // Fired after both fields are stored, so a listener that reads Money() sees the new balance.
    // The event carries the balance, not the difference.
    state().coinEvent.invoke(value);
}

// A negative amount lowers the balance. The sum wraps at 32 bits instead of overflowing:
// 2147483647 plus 1 gives -2147483648. The balance is read again for the result, so a change made
// by a coin listener is included.
int UserStageData::ChangeMoney(int amount)
{
    Money(wrap_add_i32(Money(), amount));
    return Money();
}

int UserStageData::ChangeStageMoney(int amount, int stage)
{
    // Taken before the payment, so the effect starts from the old balance: with 100 in the slot
    // and an amount of 50 it is given 100, while the event and the result carry 150. find does not
    // load the stage; one that is not loaded yet shows 0.
    const auto slot = state().datas.find(stage);
    const int shown = slot != state().datas.end() ? slot->second.Money : 0;
    StageRoutines::Start(Co_CoinEffect(stage, shown));
    Data& data = SlotOf(stage);
    data.Money = wrap_add_i32(data.Money, amount);
    state().stageCoinEvent.invoke(data.Money, stage);
    return data.Money;
}

// With false this only reads the balance. With true the coin event fires with 0, and TotalMoney
// stays as it is because 0 is added.
int UserStageData::ResetMoney(bool reset)
{
    if (reset) {
        Money(0);
    }
    return Money();
}

int UserStageData::TotalMoney() { return Current().TotalMoney; }

int UserStageData::Level() { return Current().Level; }

void UserStageData::Level(int value)
{
    Current().Level = value;
    state().levelEvent.invoke();
}

int UserStageData::EXP() { return Current().EXP; }

void UserStageData::EXP(int value)
{
    // Listeners that call EXP() during this event still get the old value; the new one is in the
    // argument.
    state().expEvent.invoke(value);
    Current().EXP = value;
}

// The order is visible to listeners: the level event fires while the old experience is still
// stored, then experience drops to 0, then the reporter gets the new level. Saving comes last, so
// changes made by any of them reach the files too.
void UserStageData::LevelUp()
{
    Level(wrap_add_i32(Level(), 1));
    EXP(0);
    // Works on a copy, so a reporter that calls SetLevelUpReporter does not destroy the function
    // that is still running.
    if (const LevelUpReporter reporter = state().levelUpReporter) {
        reporter(Level());
    }
    SaveData();
}

void UserStageData::Watch_Interstital()
{
    Data& data = Current();
    data.Total_Watch_IS = wrap_add_i32(data.Total_Watch_IS, 1);
    SaveData();
}

void UserStageData::Watch_RewardVideo()
{
    Data& data = Current();
    data.Total_Watch_RV = wrap_add_i32(data.Total_Watch_RV, 1);
    SaveData();
}

// Adds to the stored total rather than replacing it: 90.5 followed by 30 gives 120.5. Callers pass
// the time since their last call, not a running sum.
void UserStageData::Set_TotalPlayTime(float seconds)
{
    Data& data = Current();
    data.Total_PT += seconds;
    SaveData();
}

int UserStageData::Total_Watch_IS() { return Current().Total_Watch_IS; }
int UserStageData::Total_Watch_RV() { return Current().Total_Watch_RV; }
// The stored float keeps its fraction; only the result is rounded. 2.5 gives 2 and 3.5 gives 4.
int UserStageData::Total_PT() { return engine::compat::round_half_even_to_i32(Current().Total_PT); }

}  // namespace Zuzeze::Data
