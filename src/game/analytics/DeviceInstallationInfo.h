#pragma once
// What the telemetry keeps about this installation, in
// "device_installation_info.json" in the persistent data folder: the install
// date, the version first installed, the acquisition channel and campaign
// from the attribution service, and the days the app was started on, from
// which the two cohort counts come. Prepared on first use (loaded, completed
// and, when new, saved); every save replaces the whole file atomically.
// Main thread only; the state belongs to the current runtime.

#include <string>
#include <vector>

#include "engine/compat/DateTime.h"
#include "engine/compat/Record.h"

namespace Kavendro::Analytics::DeviceInfo {

/// The file record, fields in file order.
struct DeviceInstallationInfoData {
    std::string userAcquisitionChannel;
    std::string userCampaign;
    /// The install date in the round-trip form of a UTC time (ending in "Z").
    std::string installationDate;
    /// A new record starts empty; preparation fills in the running version.
    std::string firstInstallVersion;
    /// The start days, "yyyy-MM-dd", in the order they were added.
    std::vector<std::string> accessedDates;
};

PRISON_RECORD(DeviceInstallationInfoData, userAcquisitionChannel, userCampaign, installationDate, firstInstallVersion,
              accessedDates)

class DeviceInstallationInfo {
public:
    static constexpr const char* InfoFileName = "device_installation_info.json";

    /// The persistent data folder joined with InfoFileName.
    [[nodiscard]] static std::string FilePath();

    /// Adds today's UTC date as "yyyy-MM-dd" to the start days and saves
    /// when the day is new. The app calls it once per start, so a run that
    /// goes on past midnight does not add the next day.
    static void RecordAccessDate();
    /// The cohort: whole days from the install's UTC date to today's.
    [[nodiscard]] static int GetDaysSinceInstallation();
    /// The number of start days minus one ("cohort_play").
    [[nodiscard]] static int GetActiveDaysCount();
    /// Takes the channel while none (or "Unknown") is stored and the campaign
    /// while none is stored; saves when either was taken.
    static void SetUserAcquisitionChannel(const std::string& channel, const std::string& campaign);

    /// The minimum date-time until preparation sets it.
    [[nodiscard]] static engine::compat::DateTime InstallationDate();
    [[nodiscard]] static const std::string& FirstInstallVersion();
    [[nodiscard]] static const std::string& UserAcquisitionChannel();
    [[nodiscard]] static const std::string& UserAcquisitionCampaign();
    /// The campaign's first 36 characters (UTF-16 units) and the rest, as the
    /// campaign user properties take them.
    [[nodiscard]] static std::string UserAcquisitionCampaign1();
    [[nodiscard]] static std::string UserAcquisitionCampaign2();
    /// The start days in the order they were added.
    [[nodiscard]] static const std::vector<std::string>& AccessedDates();

    DeviceInstallationInfo() = delete;
};

}  // namespace Kavendro::Analytics::DeviceInfo
