/*
 * Keeps the install facts and start days in one state per runtime and mirrors them to a JSON file.
 * The public methods that need the data enter through Prepared(), which on its first call loads
 * the file, splits an old combined channel, fills in a missing date or version and saves if it
 * filled one. Later changes go to the state first, and Save() then writes the whole of it.
 */
#include "game/analytics/DeviceInstallationInfo.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <regex>

#include "app/CampaignName.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/compat/Regex.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Platform.h"

namespace Kavendro::Analytics::DeviceInfo {

namespace {

using engine::compat::DateTime;
using engine::compat::DateTimeKind;

constexpr std::string_view kLoadFailed = "Failed to load device installation info: ";
constexpr std::string_view kSaveFailed = "Failed to save device installation info: ";

struct State {
    bool prepared = false;
    DateTime InstallationDate;
    std::string FirstInstallVersion = "0.0.0";
    std::string UserAcquisitionChannel;
    std::string UserAcquisitionCampaign;
    std::vector<std::string> AccessedDates;
    DateTime _lastCheckedDate;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

DateTime UtcToday() { return DateTime(engine::clock().utc_now(), DateTimeKind::Utc).date(); }

// Works on state() directly, so a call before Prepared() would replace the stored file with
// defaults. A failed write is only logged; the values stay in memory and go out with the next save
// that succeeds.
void Save()
{
    const State& s = state();
    DeviceInstallationInfoData data;
    data.userAcquisitionChannel = s.UserAcquisitionChannel;
    data.userCampaign = s.UserAcquisitionCampaign;
    data.installationDate = s.InstallationDate.with_kind(DateTimeKind::Utc).format("o");
    data.firstInstallVersion = s.FirstInstallVersion;
    data.accessedDates = s.AccessedDates;
    const std::string path = DeviceInstallationInfo::FilePath();
    if (!engine::files().write_atomic(path, engine::compat::to_pretty_text(data))) {
        engine::log(engine::LogType::Error, std::string(kSaveFailed) + "could not write " + path);
    }
}

/// False when the day is already there.
bool AddAccessedDate(State& s, const std::string& day)
{
    if (std::find(s.AccessedDates.begin(), s.AccessedDates.end(), day) != s.AccessedDates.end()) {
        return false;
    }
    s.AccessedDates.push_back(day);
    return true;
}

/// Reads the file into the state; none of its values are taken when any of
/// them cannot be read. False when there is no file.
bool Load(State& s)
{
    const std::string path = DeviceInstallationInfo::FilePath();
    if (!engine::files().exists(path)) {
        return false;
    }
    const std::optional<std::string> text = engine::files().read_all_text(path);
    if (!text.has_value()) {
        engine::log(engine::LogType::Error, std::string(kLoadFailed) + "could not read " + path);
        // Still true, as the result tells whether a file exists, not whether it was read;
        // Prepared() clears the "0.0.0" default only on false.
        return true;
    }
    DeviceInstallationInfoData data;
    const engine::compat::ReadResult read = engine::compat::from_text(*text, data);
    if (!read.ok()) {
        engine::log(engine::LogType::Error, std::string(kLoadFailed) + "not a device installation record");
        return true;
    }
    // Parsed before the state is touched, so a bad date leaves the defaults in place.
    const std::optional<DateTime> installed = DateTime::parse_round_trip(data.installationDate);
    if (!installed.has_value()) {
        engine::log(engine::LogType::Error,
                    std::string(kLoadFailed) + "unreadable installationDate \"" + data.installationDate + "\"");
        return true;
    }
    s.InstallationDate = installed->with_kind(DateTimeKind::Utc);
    // Adding the days one by one drops repeats: a stored list of A, A, B becomes A, B, and the
    // active-day count is 1, not 2.
    for (const std::string& day : data.accessedDates) {
        (void)AddAccessedDate(s, day);
    }
    s.UserAcquisitionChannel = data.userAcquisitionChannel;
    s.UserAcquisitionCampaign = data.userCampaign;
    s.FirstInstallVersion = data.firstInstallVersion;
    return true;
}

/// Early builds stored channel and campaign as one text ("Partner Net
/// summer_sale 2024"): the channel ends before the first word holding an
/// underscore.
void SplitCombinedChannel(State& s)
{
    // A stored campaign means that the two values are already apart. The split is not saved here;
    // it reaches the file with the next Save().
    if (!s.UserAcquisitionCampaign.empty() || s.UserAcquisitionChannel.empty()) {
        return;
    }
    try {
        // For "Partner Net summer_sale 2024" the lazy Platform first tries "Partner", but "Net"
        // has no underscore, so it grows to "Partner Net" and Detail takes "summer_sale 2024". A
        // lone "summer_sale" has no word before it, does not match and stays the channel.
        static const engine::compat::NamedRegex combined(R"(^(?<Platform>.+?)\s+(?=\S*?_[^ ]+\s*)(?<Detail>.+)$)");
        std::smatch match;
        // A copy, because match holds iterators into the searched string and the first assignment
        // below overwrites the member before Detail is read.
        const std::string channel = s.UserAcquisitionChannel;
        if (std::regex_match(channel, match, combined.regex())) {
            s.UserAcquisitionChannel = combined.group(match, "Platform");
            s.UserAcquisitionCampaign = combined.group(match, "Detail");
        }
    } catch (const std::exception& e) {
        engine::log(engine::LogType::Error, std::string(kLoadFailed) + e.what());
    }
}

State& Prepared()
{
    State& s = state();
    if (s.prepared) {
        return s;
    }
    s.prepared = true;
    const bool hadFile = Load(s);
    SplitCombinedChannel(s);
    // A fresh install is the first install: it records the running version.
    // A record that could not be read keeps "0.0.0", as its first version is
    // not known; one whose version is empty takes the running one.
    if (!hadFile) {
        s.FirstInstallVersion.clear();
    }
    const bool datedNow = s.InstallationDate == DateTime::min_value();
    if (datedNow) {
        s.InstallationDate = DateTime(engine::clock().utc_now(), DateTimeKind::Utc);
    }
    // This branch comes first and covers a new date too, so a fresh install, where both values are
    // new, is saved once.
    if (s.FirstInstallVersion.empty()) {
        s.FirstInstallVersion = engine::platform().app().version;
        Save();
    } else if (datedNow) {
        Save();
    }
    engine::log(engine::LogType::Log, "[Kavendro.DeviceInstallationInfo] FirstInstallVersion: " + s.FirstInstallVersion);
    s._lastCheckedDate = UtcToday();
    return s;
}

}  // namespace

std::string DeviceInstallationInfo::FilePath()
{
    return engine::FileSystem::join(engine::files().persistent_data_path(), InfoFileName);
}

void DeviceInstallationInfo::RecordAccessDate()
{
    State& s = Prepared();
    const std::string today = UtcToday().format("yyyy-MM-dd");
    if (AddAccessedDate(s, today)) {
        Save();
    }
}

int DeviceInstallationInfo::GetDaysSinceInstallation()
{
    State& s = Prepared();
    const DateTime today = UtcToday();
    // Only a later day passes, so repeated calls on one day do not save again, nor does a clock
    // set back.
    if (today > s._lastCheckedDate) {
        s._lastCheckedDate = today;
        Save();
    }
    // Both sides are cut to their UTC dates: an install at 23:50 counts as 1 day at 00:10, twenty
    // minutes later. A clock set to before the install day gives a negative number.
    return static_cast<int>((today - s.InstallationDate.date()).days());
}

// A fresh install gives -1 until RecordAccessDate() has added its first day, then 0.
int DeviceInstallationInfo::GetActiveDaysCount() { return static_cast<int>(Prepared().AccessedDates.size()) - 1; }

void DeviceInstallationInfo::SetUserAcquisitionChannel(const std::string& channel, const std::string& campaign)
{
    State& s = Prepared();
    // Channel and campaign are judged apart: with a channel stored and no campaign, only the
    // campaign is taken. An empty argument put into an empty slot also counts as taken and saves.
    bool taken = false;
    if (s.UserAcquisitionChannel.empty() || s.UserAcquisitionChannel == "Unknown") {
        s.UserAcquisitionChannel = channel;
        taken = true;
    }
    if (s.UserAcquisitionCampaign.empty()) {
        s.UserAcquisitionCampaign = campaign;
        taken = true;
    }
    if (taken) {
        Save();
    }
}

DateTime DeviceInstallationInfo::InstallationDate() { return Prepared().InstallationDate; }
const std::string& DeviceInstallationInfo::FirstInstallVersion() { return Prepared().FirstInstallVersion; }
const std::string& DeviceInstallationInfo::UserAcquisitionChannel() { return Prepared().UserAcquisitionChannel; }
const std::string& DeviceInstallationInfo::UserAcquisitionCampaign() { return Prepared().UserAcquisitionCampaign; }
std::string DeviceInstallationInfo::UserAcquisitionCampaign1()
{
    return Core::SplitCampaignName(UserAcquisitionCampaign()).first;
}
std::string DeviceInstallationInfo::UserAcquisitionCampaign2()
{
    return Core::SplitCampaignName(UserAcquisitionCampaign()).rest;
}
// The reference is to the live list: adding a day may move its elements, so iterators into it must
// not be kept across RecordAccessDate().
const std::vector<std::string>& DeviceInstallationInfo::AccessedDates() { return Prepared().AccessedDates; }

}  // namespace Kavendro::Analytics::DeviceInfo
