#pragma once
// What the telemetry knows about the device, in "device_info.json" in the
// persistent data folder: the country code (looked up once through the
// plain-text country endpoint while none is stored), the device id, the
// operating system, the advertising id and the attribution id. Also the
// build-version gate of the server rows.
//
// The lookup runs on one of the runtime's workers and saves from there, so
// the state sits behind one mutex, the readers return copies and every save
// of the file happens under that mutex. A failed lookup keeps "Unknown" in
// memory only; the file then holds no code and the next start asks again.
// With no lookup endpoint set, the lookup fails at once without a thread.
// State belongs to the current runtime.

#include <functional>
#include <string>

#include "engine/compat/Record.h"

namespace Kavendro::Analytics::DeviceInfo {

/// The file record, fields in file order; the file is pretty-printed.
struct DeviceInfoData {
    std::string countryCode;
    std::string deviceId;
    std::string operatingSystem;
    std::string googleAdId;
    std::string adjustId;
};

PRISON_RECORD(DeviceInfoData, countryCode, deviceId, operatingSystem, googleAdId, adjustId)

class DeviceInfoManager {
public:
    static constexpr const char* InfoFileName = "device_info.json";
    /// The code kept in memory after a failed lookup; never saved.
    static constexpr const char* UnknownCountry = "Unknown";

    [[nodiscard]] static std::string FilePath();

    /// Loads the file, fills in the device id and the operating system,
    /// saves, and starts the country lookup when no code is stored.
    /// `onInitialized` runs once, as soon as a code (or "Unknown") is known:
    /// inside this call when the code was stored, otherwise on the lookup's
    /// thread (or inside this call when no lookup endpoint is set).
    static void Initialize(std::function<void()> onInitialized);
    static void SetGoogleAdId(const std::string& googleAdId);
    /// Ignores "" and "null".
    static void SetAdjustId(const std::string& adId);
    /// Rows may be written: always in developer builds, otherwise only for
    /// an app version of exactly three dot-separated parts whose third is "0".
    [[nodiscard]] static bool IsVaildBuildVersion();

    [[nodiscard]] static std::string CountryCode();
    [[nodiscard]] static std::string DeviceId();
    [[nodiscard]] static std::string OperatingSystem();
    [[nodiscard]] static std::string GoogleAdId();
    [[nodiscard]] static std::string AdjustId();
    /// The app's version, read each time.
    [[nodiscard]] static std::string BuildVersion();

    /// Stops the lookup's thread and waits for it.
    static void Quit();
    /// Waits, in wall time up to `timeoutSeconds`, until a started lookup has
    /// finished (completion included); true at once when none was started.
    static bool WaitForLookup(double timeoutSeconds = 5.0);

    DeviceInfoManager() = delete;
};

}  // namespace Kavendro::Analytics::DeviceInfo
