/*
 * Builds one row per call and passes it to the server Logger. The ad and custom-event rows start
 * from CollectBasicInfo, while the frame-rate row fills its own smaller set of fields. The only
 * state kept here is the A/B test pair set by SetAbStatus; the other values are read from the
 * device, install, session and player sources at the moment of the call. The custom-event row is
 * flattened into a name-to-value map, so that the caller's parameters can sit beside the fixed
 * fields.
 */
#include "game/analytics/KvAnalyticHelper.h"

#include <cmath>
#include <functional>

#include "app/User.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/compat/DateTime.h"
#include "engine/compat/Format.h"
#include "engine/compat/Integers.h"
#include "engine/compat/Record.h"
#include "engine/system/Platform.h"
#include "engine/ui/Screen.h"
#include "game/analytics/DebugLogger.h"
#include "game/analytics/DeviceInfoManager.h"
#include "game/analytics/DeviceInstallationInfo.h"
#include "game/analytics/Logger.h"
#include "game/analytics/SessionTimeTracker.h"

namespace Kavendro::Core::AnalyticsV2::Handlers {

namespace {

using Analytics::DeviceInfo::DeviceInfoManager;
using Analytics::DeviceInfo::DeviceInstallationInfo;
using Analytics::Server::GeneralRow;
using Analytics::Server::GeneralValue;
using Analytics::Server::Logger;
namespace Model = Analytics::Server::Model;

// Both stay unset until SetAbStatus writes them together, and nothing here clears them again
// within a runtime.
struct State {
    std::optional<std::string> _abStatus;
    std::optional<std::string> _abConfig;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

std::string UtcDateText(const engine::compat::DateTime& utc) { return utc.format("yyyy-MM-dd"); }

std::string TodayText()
{
    // The day is the UTC day, not the player's: at 08:00 on 2 May in a UTC+9 zone the row still
    // says 1 May.
    return UtcDateText(engine::compat::DateTime(engine::clock().utc_now(), engine::compat::DateTimeKind::Utc));
}

/// Calls `onAppend` for each present parameter that passes the optional check.
template <class T>
void TryAppend(const std::vector<Analytics::CustomEventParam<T>>* parameters,
               const std::function<bool(const T&)>& onValidateValue,
               const std::function<void(const std::string&, const T&)>& onAppend)
{
    if (parameters == nullptr) {
        return;
    }
    for (const Analytics::CustomEventParam<T>& p : *parameters) {
        // An empty std::function tests false, so the {} passed for the long and double lists lets
        // every value through, zeros included. Only the text list has a check, which drops empty
        // strings.
        if (onValidateValue && !onValidateValue(p.Value)) {
            continue;
        }
        onAppend(p.Name, p.Value);
        Analytics::DebugLogger::Log("CustomEventHandler_Firebase", "TryAppend",
                                    engine::compat::format("name: {0},  value: {1}", p.Name, p.Value));
    }
}

}  // namespace

void KvAnalyticHelper::SetAbStatus(const std::string& abTestKey, const std::string& abTestValue)
{
    State& s = state();
    s._abStatus = "on";
    // Key "shop" and value "B" give "shop_B". A second call replaces the first, so rows name one
    // test at a time.
    s._abConfig = abTestKey + "_" + abTestValue;
}

std::optional<std::string> KvAnalyticHelper::AbStatus() { return state()._abStatus; }
std::optional<std::string> KvAnalyticHelper::AbConfig() { return state()._abConfig; }

void KvAnalyticHelper::CollectBasicInfo(Model::BaseData& row)
{
    using Analytics::SessionTimeTracker;
    const State& s = state();
    // The session tracker's figures are read only once it is initialized; before that the three
    // fields that depend on it are 0.
    const bool tracking = SessionTimeTracker::IsInitialized();
    row.date = TodayText();
    row.install_date = UtcDateText(DeviceInstallationInfo::InstallationDate());
    row.country = DeviceInfoManager::CountryCode();
    row.cohort = DeviceInstallationInfo::GetDaysSinceInstallation();
    row.cohort_play = DeviceInstallationInfo::GetActiveDaysCount();
    // A missing id becomes empty text, which the custom-event row later leaves out altogether.
    row.user_id = User::FIREBASE_UID().value_or("");
    row.os = "android";
    row.session_count = tracking ? SessionTimeTracker::GetSessionCount() : 0;
    row.version = DeviceInfoManager::BuildVersion();
    // The cast drops any fraction of a second.
    row.playtime_user = tracking ? static_cast<int>(SessionTimeTracker::GetUserTotalPlayTimeSeconds()) : 0;
    row.playtime_device = tracking ? static_cast<int>(SessionTimeTracker::GetTotalPlayTimeSeconds()) : 0;
    // The level fields and the stage fields below take the same two values, so a change to one
    // pair usually belongs in the other as well.
    row.lv_current = User::CurStage();
    row.lv_max = User::Stage();
    row.stage_current = User::CurStage();
    row.stage_max = User::Stage();
    row.ab_status = s._abStatus.has_value() ? "on" : "off";
    row.ab_config = s._abConfig.value_or("");
    row.dynamic_tier = 0;
    row.bundle_id = Logger::BundleID();
    row.campaign = DeviceInstallationInfo::UserAcquisitionCampaign();
    row.traffic_source = DeviceInstallationInfo::UserAcquisitionChannel();
    row.device_id = DeviceInfoManager::DeviceId();
    row.api_v = API_VERSION;
    row.adjust_id = DeviceInfoManager::AdjustId();
}

void KvAnalyticHelper::Log(AdFormat ad_format, const std::string& placement, const std::string& ad_unit_id,
                           const std::string& network, const std::string& ad_placement,
                           const std::optional<std::string>& waterfall, double revenue)
{
    Model::IaaData row;
    CollectBasicInfo(row);
    row.ad_format = std::string(Model::AdFormatName(ad_format));
    row.placement = placement;
    row.ad_unit_id = ad_unit_id;
    row.network = network;
    row.ad_placement = ad_placement;
    row.waterfall = waterfall.value_or("");
    // The row holds a float, so about seven significant digits of the amount remain.
    row.revenue = static_cast<float>(revenue);
    row.idfa = DeviceInfoManager::GoogleAdId();
    // The check comes last: the row is filled in either case and simply not handed over when the
    // check fails.
    if (DeviceInfoManager::IsVaildBuildVersion()) {
        Logger::Log(row);
    }
}

void KvAnalyticHelper::Log(const std::string& eventName,
                           const std::vector<Analytics::CustomEventStringParam>* stringParams,
                           const std::vector<Analytics::CustomEventLongParam>* longParams,
                           const std::vector<Analytics::CustomEventDoubleParam>* doubleParams, bool immediately)
{
    // Caller's parameters are gathered in the order text, long, double, and insert_or_assign lets
    // the later one win: a name "score" given both as text and as a long keeps the long.
    GeneralRow parameters;
    TryAppend<std::string>(
        stringParams, [](const std::string& v) { return !v.empty(); },
        [&](const std::string& name, const std::string& v) { parameters.insert_or_assign(name, GeneralValue(v)); });
    TryAppend<std::int64_t>(longParams, {}, [&](const std::string& name, const std::int64_t& v) {
        parameters.insert_or_assign(name, GeneralValue(v));
    });
    TryAppend<double>(doubleParams, {}, [&](const std::string& name, const double& v) {
        parameters.insert_or_assign(name, GeneralValue(v));
    });

    Model::GaData row;
    CollectBasicInfo(row);
    // Until the player record is loaded, the purchase and revenue fields go out as zeros instead
    // of being read from it.
    const bool loaded = User::IsInitialize();
    row.purchase_count = loaded ? User::PurchaseCount() : 0;
    // Derived from the count just stored, so the two fields agree: 3 purchases give 1, none give
    // 0.
    row.paying_user = row.purchase_count > 0 ? 1 : 0;
    row.total_rv_views = loaded ? User::RvImpressionCount() : 0;
    row.rv_ad_rev = loaded ? User::LastRvRev() : 0.0f;
    row.total_iap_rev = loaded ? User::TotalIapRev() : 0.0f;
    row.total_iaa_rev = loaded ? User::TotalIaaRev() : 0.0f;

    GeneralRow data;
    data.insert_or_assign("event_name", GeneralValue(eventName));
    // Going through JSON copies the row's fields under their serialized names without listing them
    // here, so a field added to the row's serialization reaches the map by itself.
    const engine::compat::Json fields = engine::compat::to_json(row);
    for (const auto& [name, value] : fields.items()) {
        // Only empty texts are left out; a zero is kept as a real reading.
        if (value.is_string() && value.get<std::string>().empty()) {
            continue;
        }
        // Wrapped as a JSON value, which Logger::DictionaryToJson writes in quotes: a
        // purchase_count of 3 goes out as "3". An int32 stored directly would go out bare.
        data.insert_or_assign(name, GeneralValue(nlohmann::ordered_json(value)));
    }
    // Written last, so a caller's parameter replaces a fixed field of the same name, "event_name"
    // included.
    for (const auto& [name, value] : parameters) {
        data.insert_or_assign(name, value);
    }
    if (DeviceInfoManager::IsVaildBuildVersion()) {
        Logger::LogBigQuery(data, immediately);
    }
}

void KvAnalyticHelper::Log(int playtime, float minFps, float maxFps, float avgFps)
{
    Model::PfData row;
    row.date = TodayText();
    row.bundle_id = Logger::BundleID();
    row.os = "android";
    row.version = DeviceInfoManager::BuildVersion();
    row.country = DeviceInfoManager::CountryCode();
    // A rate of 59.94 is stored as 59, not 60.
    row.min_fps = engine::compat::trunc_to_i32(minFps);
    row.avg_fps = engine::compat::trunc_to_i32(avgFps);
    row.max_fps = engine::compat::trunc_to_i32(maxFps);
    row.screen_width = engine::Screen::width();
    row.screen_height = engine::Screen::height();
    row.device_model = engine::platform().device().model;
    row.os_version = engine::platform().device().operating_system;
    row.playtime = playtime;
    row.lv_current = User::CurStage();
    row.api_v = API_VERSION;
    if (DeviceInfoManager::IsVaildBuildVersion()) {
        Logger::Log(row);
    }
}

}  // namespace Kavendro::Core::AnalyticsV2::Handlers
