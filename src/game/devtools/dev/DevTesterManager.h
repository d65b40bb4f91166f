#pragma once
// Tester registration of developer builds (compiled into them only). At app
// start the device names itself to the tester database: its advertising id
// (or one made from the device), the tester's display name the database
// keeps for this device and app (the registration web app opens in the
// browser when there is none yet), and then its play time, counted every
// 10 s of running time per app version and in total.
//
//     DevTesterManager::Init([] { /* start-up goes on */ });
//
// The addresses come from DevTesterSettings; ids, bundle and version are
// escaped as path segments and query values, so nothing in them can move a
// request elsewhere.

#include <functional>
#include <string>

#include "engine/Routine.h"

namespace Kavendro::Core::DevTester {

class DevTesterManager {
public:
    static constexpr double PLAY_TIME_INTERVAL = 10.0;
    static constexpr int PLAY_TIME_STEP = 10;

    /// Runs the registration once per run on the app host; `done` runs when
    /// it has finished, or at once when there is nothing to do.
    static void Init(const std::function<void()>& done);

    [[nodiscard]] static bool IsInitialized();
    [[nodiscard]] static const std::string& AdId();
    /// "Unknown" until the database names the tester.
    [[nodiscard]] static const std::string& DisplayName();
    [[nodiscard]] static std::string BundleId();
    [[nodiscard]] static std::string AppVersion();
    [[nodiscard]] static std::string DeviceId();

    /// The id made from the device: the MD5 of the device id's UTF-8 bytes
    /// (model, name and local ticks when it has none) in the 8-4-4-4-12
    /// layout, lower case.
    [[nodiscard]] static std::string GenerateAdIdFromDeviceId();
    /// Every "." becomes "_" (the database allows no point in a key).
    [[nodiscard]] static std::string DotToUnderScope(std::string text);

    /// The database addresses, each path segment escaped.
    [[nodiscard]] static std::string DisplayNameUrl();
    [[nodiscard]] static std::string VersionPlayTimeUrl();
    [[nodiscard]] static std::string TotalPlayTimeUrl();
    /// The registration web app with bundle, advertising and device id as escaped query values.
    [[nodiscard]] static std::string WebAppUrl();

    DevTesterManager() = delete;

private:
    static engine::Routine Co_Init();
    static engine::Routine CollectAdvertisingId();
    static engine::Routine Co_AdvertisingId_Android();
    static engine::Routine TryLoadDisplayNameFromFirebase();
    static engine::Routine CallWebApp();
    static engine::Routine Co_UpdatePlayTime();
};

}  // namespace Kavendro::Core::DevTester
