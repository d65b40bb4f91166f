#pragma once
// The rows of the analytics server, one JSON object each, written compact
// with the fields in the order below (the common block first). A text that
// holds nothing is written as "".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/compat/Record.h"

namespace Kavendro::Analytics::Server {

/// The tables of the ingestion endpoint; the member's name is the table's
/// name on the wire ("t_id") and in the stacking files' names.
enum class ETableType { _iaa, _ga, _pf };

[[nodiscard]] std::string_view TableName(ETableType table);
/// The table a name stands for; none for any other text.
[[nodiscard]] std::optional<ETableType> ParseTableName(std::string_view name);

}  // namespace Kavendro::Analytics::Server

namespace Kavendro::Analytics::Server::Model {

enum class AdFormat { reward = 0, interstitial = 1 };

[[nodiscard]] std::string_view AdFormatName(AdFormat format);

/// The block every ad-revenue and general row starts with.
struct BaseData {
    std::string date;
    std::string install_date;
    std::string country;
    int cohort = 0;
    int cohort_play = 0;
    std::string user_id;
    std::string os;
    int session_count = 0;
    std::string version;
    int playtime_user = 0;
    int playtime_device = 0;
    int lv_current = 0;
    int lv_max = 0;
    int stage_current = 0;
    int stage_max = 0;
    std::string ab_status;
    std::string ab_config;
    int dynamic_tier = 0;
    std::string bundle_id;
    std::string campaign;
    std::string traffic_source;
    std::string device_id;
    int api_v = 0;
    std::string adjust_id;
};

PRISON_RECORD(BaseData, date, install_date, country, cohort, cohort_play, user_id, os, session_count, version,
              playtime_user, playtime_device, lv_current, lv_max, stage_current, stage_max, ab_status, ab_config,
              dynamic_tier, bundle_id, campaign, traffic_source, device_id, api_v, adjust_id)

/// One paid interstitial or rewarded impression.
struct IaaData : BaseData {
    std::string ad_format;
    std::string placement;
    std::string ad_unit_id;
    std::string idfa;
    std::string idfv;
    std::string network;
    std::string ad_placement;
    std::string waterfall;
    float revenue = 0.0f;
};

constexpr auto prison_record_fields(const IaaData*)
{
    using engine::compat::field;
    return std::tuple_cat(prison_record_fields(static_cast<const BaseData*>(nullptr)),
                          std::tuple{field("ad_format", &IaaData::ad_format), field("placement", &IaaData::placement),
                                     field("ad_unit_id", &IaaData::ad_unit_id), field("idfa", &IaaData::idfa),
                                     field("idfv", &IaaData::idfv), field("network", &IaaData::network),
                                     field("ad_placement", &IaaData::ad_placement),
                                     field("waterfall", &IaaData::waterfall), field("revenue", &IaaData::revenue)});
}

/// A general event's row: the common block and the profile's spending.
struct GaData : BaseData {
    int paying_user = 0;
    int purchase_count = 0;
    int total_rv_views = 0;
    float rv_ad_rev = 0.0f;
    float total_iap_rev = 0.0f;
    float total_iaa_rev = 0.0f;
};

constexpr auto prison_record_fields(const GaData*)
{
    using engine::compat::field;
    return std::tuple_cat(prison_record_fields(static_cast<const BaseData*>(nullptr)),
                          std::tuple{field("paying_user", &GaData::paying_user),
                                     field("purchase_count", &GaData::purchase_count),
                                     field("total_rv_views", &GaData::total_rv_views),
                                     field("rv_ad_rev", &GaData::rv_ad_rev),
                                     field("total_iap_rev", &GaData::total_iap_rev),
                                     field("total_iaa_rev", &GaData::total_iaa_rev)});
}

/// One frame-rate window; no common block.
struct PfData {
    std::string date;
    std::string bundle_id;
    std::string os;
    std::string version;
    std::string country;
    int min_fps = 0;
    int avg_fps = 0;
    int max_fps = 0;
    int screen_width = 0;
    int screen_height = 0;
    std::string device_model;
    std::string os_version;
    int playtime = 0;
    int lv_current = 0;
    int api_v = 0;
};

PRISON_RECORD(PfData, date, bundle_id, os, version, country, min_fps, avg_fps, max_fps, screen_width, screen_height,
              device_model, os_version, playtime, lv_current, api_v)

/// The endpoint's reply; only `code` and `table` are acted on.
struct LogRespose {
    std::string tm;
    std::string table;
    std::int32_t code = 0;
    std::string msg;
};

PRISON_RECORD(LogRespose, tm, table, code, msg)

}  // namespace Kavendro::Analytics::Server::Model
