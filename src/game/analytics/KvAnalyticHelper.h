#pragma once
// Fills the analytics server's rows and hands them to the server logger:
// an ad-revenue row per paid rewarded or interstitial impression, a
// frame-rate row per measured window, and a general row for custom events
// whose sender asks for a server copy. Every row but the frame-rate one
// starts with the same block about the device, the install and the player.
// Rows are written only when DeviceInfoManager::IsVaildBuildVersion holds.
// Main thread only; state belongs to the current runtime.

#include <optional>
#include <string>
#include <vector>

#include "game/analytics/AnalyticsRecords.h"
#include "game/analytics/ServerLogModels.h"

namespace Kavendro::Core::AnalyticsV2::Handlers {

class KvAnalyticHelper {
public:
    using AdFormat = Analytics::Server::Model::AdFormat;
    static constexpr int API_VERSION = 241210;

    /// The running A/B test: rows then carry "on" and "key_value".
    static void SetAbStatus(const std::string& abTestKey, const std::string& abTestValue);
    [[nodiscard]] static std::optional<std::string> AbStatus();
    [[nodiscard]] static std::optional<std::string> AbConfig();

    /// The ad-revenue row of one paid impression.
    static void Log(AdFormat ad_format, const std::string& placement, const std::string& ad_unit_id,
                    const std::string& network, const std::string& ad_placement,
                    const std::optional<std::string>& waterfall, double revenue);
    /// The general row of a custom event; any list may be absent (null).
    static void Log(const std::string& eventName, const std::vector<Analytics::CustomEventStringParam>* stringParams,
                    const std::vector<Analytics::CustomEventLongParam>* longParams,
                    const std::vector<Analytics::CustomEventDoubleParam>* doubleParams, bool immediately);
    /// The frame-rate row of one window; the rates are truncated to whole numbers.
    static void Log(int playtime, float minFps, float maxFps, float avgFps);

    /// The common block, as it stands now.
    static void CollectBasicInfo(Analytics::Server::Model::BaseData& row);

    KvAnalyticHelper() = delete;
};

}  // namespace Kavendro::Core::AnalyticsV2::Handlers
