#pragma once
// A bare runtime for the telemetry: app version 1.4.0 (a version that passes
// the row gate), a fixed UTC start, and the two endpoints as the test sets
// them before the first rt(). Helpers read the stacking files through the
// file store, as the game writes them.

#include <string>
#include <vector>

#include "app/FileSaveUtil.h"
#include "engine/Engine.h"
#include "engine/compat/DateTime.h"
#include "engine/system/Platform.h"
#include "game/analytics/Logger.h"
#include "game/analytics/TelemetryEndpoints.h"
#include "support/RuntimeFixture.h"

namespace telemetrytest {

inline engine::Ticks Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return engine::compat::DateTime::from_ymdhms(y, mo, d, h, mi, s, 0, engine::compat::DateTimeKind::Utc)->ticks();
}

inline constexpr const char* kIngestionUrl = "https://ingest.test/api/write_to_bigqueryV2";
inline constexpr const char* kCountryHost = "https://geo.test";

class TelemetryTest : public testsupport::RuntimeTest {
protected:
    TelemetryTest()
    {
        config.initial_utc = Utc(2026, 3, 10, 8, 15, 2);
        config.configure_platform = [this](engine::Platform& platform) {
            engine::AppInfo app = platform.app();
            app.version = version;
            platform.set_app(app);
        };
        config.register_content = [this](engine::Resources& resources) {
            auto endpoints = std::make_shared<Kavendro::Analytics::TelemetryEndpoints>();
            endpoints->_ingestionUrl = ingestionUrl;
            endpoints->_countryHost = countryHost;
            resources.override_asset(Kavendro::Analytics::TelemetryEndpoints::RESOURCE_PATH, endpoints);
        };
    }

    [[nodiscard]] static std::string Count(Kavendro::Analytics::Server::ETableType table)
    {
        return Kavendro::Core::FileSaveUtil::Load(Kavendro::Analytics::Server::Logger::CountFileName(table), true,
                                                  true);
    }
    [[nodiscard]] static std::string Row(Kavendro::Analytics::Server::ETableType table, int index)
    {
        return Kavendro::Core::FileSaveUtil::Load(Kavendro::Analytics::Server::Logger::RowFileName(table, index),
                                                  true, true);
    }

    std::string version = "1.4.0";
    std::string ingestionUrl;
    std::string countryHost;
};

}  // namespace telemetrytest
