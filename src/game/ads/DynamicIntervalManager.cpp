/*
 * Times the intervals between interstitials for the player's group and play day, and keeps the day
 * count and the day's progress in a save file. Init loads the file, sorts the sheet rows into
 * groups and days and picks today's data; StartUpdate then runs a routine that waits out one
 * interval after another. The routine and its user meet at the isIntervalOver flag: the routine
 * raises it and waits, MoveNextInterval lowers it, and the routine counts the interval, saves and
 * goes on. All of this works on one State per runtime, and neither the routine nor a group change
 * does anything until Init has succeeded.
 */
#include "game/ads/DynamicIntervalManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/App.h"
#include "app/FileSaveUtil.h"
#include "app/LogClassPrinter.h"
#include "data/DataBase.h"
#include "data/RemoteConfig.h"
#include "data/save/SaveTextReader.h"
#include "data/save/SaveTextWriter.h"
#include "engine/PerRuntime.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/compat/Record.h"
#include "engine/system/Clock.h"
#include "framework/CollectionExtensions.h"
#include "framework/StringExtensions.h"
#include "framework/util/ScreenLogPrinter.h"

namespace Kavendro::FeatureTemplate::DynamicIntervalISWithPopup {

namespace {

using engine::compat::DateTime;
using engine::compat::DateTimeKind;
using Json = engine::compat::Json;

/// The info text's date: the short date form of the en-US culture.
constexpr std::string_view SHORT_DATE = "M/d/yyyy";

// todayData can be replaced while an interval runs, whereas currentIntervalData is the result
// taken at its start, so a group change shows from the next interval on. groupId is the id asked
// for; when the sheet lacks that group, the data in use comes from another one.
struct State {
    bool isInited = false;
    std::int32_t groupId = 1;
    DateTime lastDate;
    std::int32_t days = 1;
    std::int32_t progress = 0;
    bool paused = false;
    bool isIntervalOver = false;
    std::optional<IntervalData> currentIntervalData;
    std::shared_ptr<StaticsDayData> todayData;
    /// In the order first met in the sheet; the first is the fallback group.
    std::vector<std::shared_ptr<StaticsGroupData>> groups;
    engine::RoutineHandle coUpdate;
    DateTime resetRequestTime;
    bool useDebugLogScreen = false;
};

DateTime Now() { return DateTime(engine::clock().local_now(), DateTimeKind::Local); }
DateTime Today() { return Now().date(); }

State& state()
{
    static engine::PerRuntime<State> current;
    // The two dates need the engine's clock, so they are set when a runtime first asks for its
    // State and not by member defaults.
    return current.get([](State& s) {
        s.lastDate = Today();
        s.resetRequestTime = Now();
    });
}

Util::LogClassPrinter& Printer()
{
    static Util::LogClassPrinter printer("FT.DISWP.IntervalManager", "#a0522d");
    return printer;
}

Util::IPrinterHandler& Line(std::string_view key)
{
    return Util::ScreenLogPrinter::Instance().GetPrinterHandler(std::string(key));
}

std::string InfoText()
{
    const State& s = state();
    return engine::compat::format("lastDate: {0},  days: {1},  progress: {2}", s.lastDate.format(SHORT_DATE), s.days,
                                  s.progress);
}

/// A member as text: strings as they are, other scalars as written; "" when missing.
std::string MemberText(const Json& object, std::string_view key)
{
    // SaveLocalFile writes its numbers as strings, but a bare number is read too: "3" and 3 both
    // come back as the text 3. A nested object or array counts as missing.
    const auto it = object.find(std::string(key));
    if (it == object.end() || it->is_null()) {
        return {};
    }
    if (it->is_string()) {
        return it->get<std::string>();
    }
    if (it->is_structured()) {
        return {};
    }
    return it->dump();
}

// Writes the whole record each time. A failed write is only logged: the values in memory stay in
// force, and the next save writes them again in full.
void SaveLocalFile()
{
    Util::FuncLogPrinter& log = Printer().GetFuncPrinter("SaveLocalFile");
    const State& s = state();
    Json json = Json::object();
    json[std::string(DynamicIntervalManager::JNN_LAST_DATE)] = Util::StringExtensions::DateTimeToString(s.lastDate);
    json[std::string(DynamicIntervalManager::JNN_DAYS)] = std::to_string(s.days);
    json[std::string(DynamicIntervalManager::JNN_NUMBER_OF_IS_ADS_VIEWED)] = std::to_string(s.progress);
    if (Core::FileSaveUtil::Save(DynamicIntervalManager::FILE_PATH, Zuzeze::Data::SaveTextWriter::Write(json), true,
                                 true)) {
        log.End(InfoText());
    } else {
        log.Stop("Failed to write the file. " + InfoText());
    }
}

void LoadLocalFile()
{
    Util::FuncLogPrinter& log = Printer().GetFuncPrinter("LoadLocalFile");
    State& s = state();
    // The first-day values go in before anything is read, so each early return below that finds no
    // usable record leaves a complete state: today, day 1, nothing finished.
    s.lastDate = Today();
    s.days = 1;
    s.progress = 0;
    const std::string text = Core::FileSaveUtil::Load(DynamicIntervalManager::FILE_PATH, true, true);
    if (text.empty()) {
        log.End("There are no saved files. This is first time accessing it. result: TRUE,  " + InfoText());
        return;
    }
    const std::optional<Json> tree = Zuzeze::Data::SaveTextReader::Tree(text);
    if (!tree.has_value() || !tree->is_object()) {
        log.Stop("The saved file is corrupted. It will be treated as a first-time access. result: TRUE,  " +
                 InfoText());
        return;
    }
    const std::string lastDate = MemberText(*tree, DynamicIntervalManager::JNN_LAST_DATE);
    if (lastDate.empty()) {
        log.End("The last date is not saved. It will be treated as a first-time access. result: TRUE,  " +
                InfoText());
        return;
    }
    // The stored time is always midnight; a hand-edited time still names its day.
    s.lastDate = Util::StringExtensions::ToDateTime(lastDate).date();
    // A day count of 0 still finds data later, because GetData lifts it to 1.
    s.days = Util::CollectionExtensions::IntValue(MemberText(*tree, DynamicIntervalManager::JNN_DAYS), 0);
    s.progress =
        Util::CollectionExtensions::IntValue(MemberText(*tree, DynamicIntervalManager::JNN_NUMBER_OF_IS_ADS_VIEWED), 0);
    const DateTime today = Today();
    if (today == s.lastDate) {
        log.End("Logged in again today. result: TRUE,  " + InfoText());
        return;
    }
    // However many calendar days lie between two launches, and also when the
    // clock went back, this is one more play day.
    s.lastDate = today;
    s.progress = 0;
    s.days += 1;
    // Saved at once, so another launch today finds today's date and does not count the day twice.
    // A record with yesterday's date, day 3 and progress 7 becomes today, day 4 and progress 0.
    SaveLocalFile();
    log.End("A day has passed. result: TRUE,  lastDate: " + InfoText());
}

bool CollectStaticsData()
{
    Util::FuncLogPrinter& log = Printer().GetFuncPrinter("CollectStaticsData");
    State& s = state();
    // Starting from an empty list lets a failed Init be repeated without the rows being added
    // twice.
    s.groups.clear();
    for (const Statics::DISWPData* row : Statics::DataBase::GetValues<Statics::DISWPData>(Statics::DataBase::TYPE_BY::ID)) {
        if (row == nullptr) {
            continue;
        }
        auto it = std::find_if(s.groups.begin(), s.groups.end(),
                               [&](const std::shared_ptr<StaticsGroupData>& g) { return g->Group == row->group; });
        if (it == s.groups.end()) {
            s.groups.push_back(std::make_shared<StaticsGroupData>(row->group));
            // push_back may have moved the vector's storage, which makes the old iterator invalid,
            // so it is taken anew.
            it = s.groups.end() - 1;
        }
        (*it)->FindOrAddDay(row->day).Add(*row);
    }
    if (s.groups.empty()) {
        log.Stop("There is no static information available. result: FALSE");
        return false;
    }
    return true;
}

/// "DISWP_G_ID"; 1 with a warning when it is 0, missing or not a number.
std::int32_t ReadGroupId()
{
    Util::FuncLogPrinter& log = Printer().GetFuncPrinter("ReadGroupId");
    std::string text;
    if (const Statics::RemoteConfig* row =
            Statics::DataBase::Get<Statics::RemoteConfig>(DynamicIntervalManager::RC_KEY_GROUP_ID)) {
        text = row->value;
    }
    const std::int32_t groupId = Util::CollectionExtensions::IntValue(text, 0);
    if (groupId == 0) {
        log.Warning("The group ID could not be found in the RemoteConfig sheet. Using the default group ID 1.");
        return 1;
    }
    return groupId;
}

// Picks the data for the state's groupId and days, so both must be set before the call. todayData
// is replaced only on success. For an unknown group the first group's data is used and the result
// is still true; groupId keeps the id asked for, while the Group of the interval data names the
// one really in use.
bool LoadTodayData()
{
    Util::FuncLogPrinter& log = Printer().GetFuncPrinter("LoadTodayData");
    State& s = state();
    std::shared_ptr<StaticsGroupData> group;
    for (const std::shared_ptr<StaticsGroupData>& g : s.groups) {
        if (g->Group == s.groupId) {
            group = g;
            break;
        }
    }
    if (group == nullptr) {
        if (s.groups.empty()) {
            log.Error("There is no available group information. result: FALSE");
            return false;
        }
        log.Warning(engine::compat::format(
            "Could not find sheet information corresponding to the selected group ID. Using the first group instead. "
            "groupId: {0}",
            s.groupId));
        group = s.groups.front();
    }
    std::shared_ptr<StaticsDayData> today = group->GetData(s.days);
    if (today == nullptr) {
        log.Error("There is no available group information. result: FALSE");
        return false;
    }
    s.todayData = std::move(today);
    return true;
}

void RefreshToday()
{
    State& s = state();
    const DateTime today = Today();
    // Only a later date counts as a new day here, so a clock set back during the run changes
    // nothing. LoadLocalFile differs: at launch, any other date counts.
    if (!(today > s.lastDate)) {
        return;
    }
    // The new day is not saved here. If the run ends before the routine's next save, the file
    // still holds the old date and LoadLocalFile counts the day at the next launch. Progress
    // restarts at 0, so the next interval is the first of the new day.
    s.lastDate = today;
    s.progress = 0;
    s.days += 1;
    std::shared_ptr<StaticsDayData> previous = s.todayData;
    if (!LoadTodayData()) {
        s.todayData = std::move(previous);
    }
}

/// Waits `seconds` of game time: one wait, or with the overlay on in steps
/// that show the rest on DI_WAIT.
engine::Routine Co_Wait(float seconds, const char* composite)
{
    if (!state().useDebugLogScreen) {
        co_await engine::wait_seconds(seconds);
        co_return;
    }
    float rest = seconds;
    // The rest is counted in whole poll steps, so the last step can run past the end by less than
    // one POLL_SECONDS.
    while (rest > 0.0f) {
        Line(DynamicIntervalManager::DI_WAIT).Log(engine::compat::format(composite, rest));
        co_await engine::wait_seconds(DynamicIntervalManager::POLL_SECONDS);
        rest -= DynamicIntervalManager::POLL_SECONDS;
    }
}

// One round of the loop is one interval: choose its data, wait it out, wait while paused, raise
// the flag, and count it once the flag is lowered. A pause does not stop the interval's time; it
// only holds back the announcement that the interval is over. The loop has no end of its own and
// runs until StopUpdate cancels it.
engine::Routine Co_UpdateTimer()
{
    while (true) {
        {
            State& s = state();
            // progress counts finished intervals, while GetIntervalData wants the number of the
            // one to run, counted from 1: after 2 finished intervals it is asked for the 3rd.
            s.currentIntervalData =
                s.todayData != nullptr ? s.todayData->GetIntervalData(s.progress + 1) : IntervalData{};
            const IntervalData& data = *s.currentIntervalData;
            Line(DynamicIntervalManager::DI_INFO)
                .Log(engine::compat::format("grp: {0},  day: {1},  cnt: {2},  prs: {3}", data.Group, data.Day,
                                            data.Count, s.progress));
            // Set before the begin is taken, so without a reset the difference computed after the
            // wait is zero or less and adds nothing. It also drops a request left over from the
            // previous round.
            s.resetRequestTime = Now();
        }
        const DateTime begin = Now();
        const float interval = state().currentIntervalData->Interval;
        engine::Routine wait = Co_Wait(interval, "Waiting interval. {0:0} seconds");
        co_await wait;

        // A reset asked during the interval adds the time from the begin to
        // the request, so the interval ends one full interval after it.
        const double requested = (state().resetRequestTime - begin).total_seconds();
        // Rounded up to whole seconds: with a 60 second interval and a reset 12.3 seconds in, 13
        // seconds are added and the wait ends at about 73, not earlier than 60 seconds after the
        // request.
        const float exInterval = static_cast<float>(std::ceil(requested));
        if (exInterval > 0.0f) {
            engine::Routine exWait = Co_Wait(exInterval, "Waiting ex-interval. {0:0} seconds");
            co_await exWait;
        }

        Line(DynamicIntervalManager::DI_WAIT).Log("Waiting Pause");
        while (state().paused) {
            co_await engine::next_frame();
        }

        Line(DynamicIntervalManager::DI_WAIT).Log("Waiting interaction");
        // From here the next step belongs to the user of the schedule: the loop below looks at the
        // flag every POLL_SECONDS and goes on once MoveNextInterval has lowered it.
        state().isIntervalOver = true;
        while (state().isIntervalOver) {
            co_await engine::wait_seconds(DynamicIntervalManager::POLL_SECONDS);
        }

        Line(DynamicIntervalManager::DI_WAIT).Log("Increase Progress");
        state().progress += 1;
        // The finished interval is saved under the day it was started in, before RefreshToday may
        // move to a new day and set progress back to 0. In the other order, an interval that ran
        // past midnight would count towards the new day.
        SaveLocalFile();
        Line(DynamicIntervalManager::DI_WAIT).Log("Waiting interaction");
        RefreshToday();
    }
}

}  // namespace

// --- sheet model -------------------------------------------------------------

void StaticsDayData::Add(const Row& row)
{
    _rows.push_back(row);
    // Rows may come in any order; they are sorted once, at the next read, and not at every
    // insertion.
    _sorted = false;
}

// Finds the sheet row for the interval numbered totalCount by taking off each row's count in turn.
// With counts 3 and 5, number 4 leaves 1 after the first row, so it is the 1st of the second row.
// Past the end the last row goes on serving: number 10 leaves 2, OrderWithinDay becomes 2, one
// past the last index, and Interval and RewardAmount still come from the last row. With no rows,
// only TotalCount is filled in.
IntervalData StaticsDayData::GetIntervalData(std::int32_t totalCount)
{
    if (!_sorted) {
        std::stable_sort(_rows.begin(), _rows.end(), [](const Row& a, const Row& b) { return a.order < b.order; });
        _sorted = true;
    }
    IntervalData data;
    data.TotalCount = totalCount;
    if (_rows.empty()) {
        return data;
    }
    std::int32_t remaining = totalCount;
    std::size_t index = 0;
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        if (remaining <= _rows[i].count) {
            index = i;
            break;
        }
        remaining -= _rows[i].count;
        if (i + 1 == _rows.size()) {
            index = _rows.size();
        }
    }
    const Row& row = _rows[std::min(index, _rows.size() - 1)];
    // Once remaining exceeds the row's own count, no popup is announced.
    data.NeedPopupExposure = remaining <= row.count && CalcNeedPopupExposure(row, remaining);
    data.Interval = static_cast<float>(row.interval);
    data.RewardAmount = row.reward_amount;
    data.Group = row.group;
    data.Day = row.day;
    data.OrderWithinDay = static_cast<std::int32_t>(index);
    data.Count = remaining;
    return data;
}

// Tells whether the k-th interval of a row, counted from 1, is announced, with the announcements
// spread evenly over the row's count. The early returns leave only 0 < shown < n, so the division
// below is never by zero and the step is larger than 1.
bool StaticsDayData::CalcNeedPopupExposure(const Row& row, std::int32_t k)
{
    const std::int32_t shown = row.number_of_popup_shown;
    const std::int32_t n = row.count;
    if (shown == 0 || n < k) {
        return false;
    }
    if (shown >= n) {
        return true;
    }
    if (shown < 0) {
        return false;
    }
    // Single precision and halves to even, so the positions are those the
    // sheet's authors see in their tool: 10 and 4 give 2, 5, 8 and 10.
    const float step = static_cast<float>(n) / static_cast<float>(shown);
    for (std::int32_t i = 1; i <= shown; ++i) {
        const float p = step * static_cast<float>(i);
        // With a count of 5 and 2 popups the step is 2.5: 2.5 rounds to 2 and 5 stays 5, so the
        // 2nd and the 5th interval are announced.
        if (static_cast<std::int32_t>(std::nearbyint(p)) == k) {
            return true;
        }
    }
    return false;
}

// The returned reference stays valid when more days are added, because the vector holds pointers
// and the day objects themselves do not move.
StaticsDayData& StaticsGroupData::FindOrAddDay(std::int32_t day)
{
    for (const std::shared_ptr<StaticsDayData>& d : _days) {
        if (d->Day == day) {
            return *d;
        }
    }
    _days.push_back(std::make_shared<StaticsDayData>(day));
    _sorted = false;
    return *_days.back();
}

std::shared_ptr<StaticsDayData> StaticsGroupData::GetData(std::int32_t day)
{
    if (_days.empty()) {
        return nullptr;
    }
    // The list must be in day order before it is indexed, as rows can introduce their days in any
    // order.
    if (!_sorted) {
        std::stable_sort(_days.begin(), _days.end(),
                         [](const std::shared_ptr<StaticsDayData>& a, const std::shared_ptr<StaticsDayData>& b) {
                             return a->Day < b->Day;
                         });
        _sorted = true;
    }
    // The day is used as a position in the sorted list, not compared with each entry's Day, so the
    // two agree when a group's days run 1, 2, 3 without gaps. With those three days, day 0 gives
    // the first and day 5 the third.
    const std::int32_t position = std::clamp(day, 1, LastDay());
    return _days[static_cast<std::size_t>(position - 1)];
}

// --- manager -----------------------------------------------------------------

bool DynamicIntervalManager::Init(bool useDebugLogScreen)
{
    Util::FuncLogPrinter& log = Printer().GetFuncPrinter("Init");
    State& s = state();
    Line(DI_INFO);
    Line(DI_WAIT);
    Util::ScreenLogPrinter::Instance().UseDebugLogScreen(useDebugLogScreen);
    s.useDebugLogScreen = useDebugLogScreen;
    // The overlay setting above is applied on every call, so a later Init can still switch it even
    // though nothing is loaded again.
    if (s.isInited) {
        log.End("Already inited.");
        return true;
    }
    // The order matters: LoadTodayData needs the day count from the file, the groups from the
    // sheet and the group id. After a failure isInited stays false and Init can be called again; a
    // day already counted and saved by the load is not counted twice.
    LoadLocalFile();
    if (!CollectStaticsData()) {
        log.Stop("Failed to collecting statics data.");
        return false;
    }
    s.groupId = ReadGroupId();
    if (!LoadTodayData()) {
        log.Stop("Failed to load today data.");
        return false;
    }
    s.isInited = true;
    log.End(InfoText());
    return true;
}

void DynamicIntervalManager::StartUpdate()
{
    State& s = state();
    if (!s.isInited) {
        Printer().GetFuncPrinter("StartUpdate").Stop("Manager is not initialized.");
        return;
    }
    if (IsOnUpdating()) {
        return;
    }
    // Midnight may have passed since Init or since the last stop, so the day is brought up to date
    // before the first interval is chosen.
    RefreshToday();
    s.coUpdate = Core::App::Coroutine(Co_UpdateTimer());
}

// The interrupted interval is not counted, and the next StartUpdate begins it anew at full length.
// Both flags are lowered as well: a pause does not outlast the stop, and a late MoveNextInterval
// finds nothing to acknowledge and does not restart the timer.
void DynamicIntervalManager::StopUpdate()
{
    State& s = state();
    if (!IsOnUpdating()) {
        return;
    }
    Core::App::CancelCoroutine(s.coUpdate);
    s.coUpdate = {};
    s.isIntervalOver = false;
    s.paused = false;
}

// Only lowers the flag; the routine itself adds to progress and saves when it next polls. A call
// while no interval is over does nothing, so acknowledging twice cannot skip an interval.
void DynamicIntervalManager::MoveNextInterval()
{
    State& s = state();
    if (!s.isIntervalOver) {
        return;
    }
    s.isIntervalOver = false;
    if (!IsOnUpdating()) {
        StartUpdate();
    }
}

// Only notes the time. The routine reads it once, when the interval's regular wait ends, and
// overwrites it when the next interval starts; of several requests during that wait, the last one
// counts.
void DynamicIntervalManager::ResetInterval()
{
    State& s = state();
    s.resetRequestTime = Now();
    Printer().GetFuncPrinter("ResetInterval").Proc("Reset request time: " +
                                                  Util::StringExtensions::DateTimeToString(s.resetRequestTime));
}

bool DynamicIntervalManager::OverrideGroupID(std::int32_t groupId)
{
    Util::FuncLogPrinter& log = Printer().GetFuncPrinter("OverrideGroupID");
    State& s = state();
    if (!s.isInited) {
        log.Stop("Manager is not initialized.");
        return false;
    }
    // LoadTodayData reads the id from the state, so the new one has to be in place before it is
    // known to work; the old values are kept here to be put back on failure. The override is not
    // part of the save file, so it lasts until another group change or the end of the run.
    const std::int32_t previousGroupId = s.groupId;
    std::shared_ptr<StaticsDayData> previousToday = s.todayData;
    s.groupId = groupId;
    if (LoadTodayData()) {
        log.End(engine::compat::format("Successfully overrode group ID. New group ID: {0}", s.groupId));
        return true;
    }
    s.groupId = previousGroupId;
    s.todayData = std::move(previousToday);
    log.Stop(engine::compat::format("Failed to load data for new group ID. Reverting to previous group ID: {0}",
                                    previousGroupId));
    return false;
}

bool DynamicIntervalManager::RefreshGroupIDFromRemoteConfig()
{
    Util::FuncLogPrinter& log = Printer().GetFuncPrinter("RefreshGroupIDFromRemoteConfig");
    State& s = state();
    if (!s.isInited) {
        log.Stop("Manager is not initialized.");
        return false;
    }
    const std::int32_t previousGroupId = s.groupId;
    std::shared_ptr<StaticsDayData> previousToday = s.todayData;
    // Unlike OverrideGroupID, a configured 0 or missing value becomes group 1 here, so this path
    // never asks for group 0.
    s.groupId = ReadGroupId();
    if (LoadTodayData()) {
        log.End(engine::compat::format("Successfully refreshed group ID from RemoteConfig. New group ID: {0}",
                                       s.groupId));
        return true;
    }
    s.groupId = previousGroupId;
    s.todayData = std::move(previousToday);
    log.Stop("Failed to load data for group ID from RemoteConfig. Keeping previous values.");
    return false;
}

bool DynamicIntervalManager::IsInited() { return state().isInited; }
std::int32_t DynamicIntervalManager::GroupId() { return state().groupId; }
DynamicIntervalManager::DateTime DynamicIntervalManager::LastDate() { return state().lastDate; }
std::int32_t DynamicIntervalManager::Days() { return state().days; }
std::int32_t DynamicIntervalManager::Progress() { return state().progress; }
bool DynamicIntervalManager::IsIntervalOver() { return state().isIntervalOver; }
bool DynamicIntervalManager::IsOnUpdating() { return state().coUpdate.running(); }
std::shared_ptr<StaticsDayData> DynamicIntervalManager::TodayData() { return state().todayData; }
// Empty until the routine has started its first interval. StopUpdate does not clear it, so
// afterwards it still describes the last interval begun.
std::optional<IntervalData> DynamicIntervalManager::CurrentIntervalData() { return state().currentIntervalData; }
bool DynamicIntervalManager::Paused() { return state().paused; }
void DynamicIntervalManager::Paused(bool value) { state().paused = value; }

}  // namespace Kavendro::FeatureTemplate::DynamicIntervalISWithPopup
