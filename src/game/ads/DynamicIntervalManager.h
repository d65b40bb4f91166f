#pragma once
// The schedule of the dynamic-interval interstitial: how long to wait before
// the next interstitial and whether a popup announces it. The sheet
// "DISWPData" gives, per test group and play day, consecutive blocks of
// interstitials, each block with its interval, its popup count and a reward
// amount; remote configuration ("DISWP_G_ID") picks the group. Play days and
// the intervals completed today survive restarts in the file "kv_ft_di".
//
// One rule: an interval that has run out stays over (IsIntervalOver) until
// the driver acknowledges it with MoveNextInterval; only then is the
// progress counted and saved and the next interval begun. Main thread only;
// the state belongs to the current runtime.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/sheets/DISWPData.h"
#include "engine/compat/DateTime.h"

namespace Kavendro::FeatureTemplate::DynamicIntervalISWithPopup {

/// The schedule of one interval, made fresh for each interval.
struct IntervalData {
    float Interval = 0.0f;
    bool NeedPopupExposure = false;
    std::int32_t RewardAmount = 0;
    std::int32_t Group = 0;
    std::int32_t Day = 0;
    /// Zero-based index of the chosen row in the day's sorted rows; the row
    /// count when the day's blocks are used up.
    std::int32_t OrderWithinDay = 0;
    /// One-based position within the chosen row.
    std::int32_t Count = 0;
    /// One-based position within the day.
    std::int32_t TotalCount = 0;

    friend bool operator==(const IntervalData&, const IntervalData&) = default;
};

class IStaticDayData {
public:
    virtual ~IStaticDayData() = default;
    /// The record of the interval at one-based position `totalCount` of the day.
    [[nodiscard]] virtual IntervalData GetIntervalData(std::int32_t totalCount) = 0;
};

/// The rows of one group and day, used in ascending `order`; rows of equal
/// `order` keep their sheet order.
class StaticsDayData final : public IStaticDayData {
public:
    using Row = Statics::DISWPData;

    explicit StaticsDayData(std::int32_t day) : Day(day) {}

    void Add(const Row& row);
    [[nodiscard]] IntervalData GetIntervalData(std::int32_t totalCount) override;
    /// Whether the interstitial at one-based position `k` of the row's block
    /// is announced: the row's popups spread evenly over its `count`, the
    /// last one always included.
    [[nodiscard]] static bool CalcNeedPopupExposure(const Row& row, std::int32_t k);
    /// The rows as they stand (sorted once the first record was asked for).
    [[nodiscard]] const std::vector<Row>& Rows() const { return _rows; }

    std::int32_t Day;

private:
    std::vector<Row> _rows;
    bool _sorted = false;
};

/// The days of one group. Day values are positions, not keys: the n-th
/// smallest day value answers play day n, and the last day answers every
/// later play day.
class StaticsGroupData {
public:
    explicit StaticsGroupData(std::int32_t group) : Group(group) {}

    /// The day of that sheet value, appended on first sight.
    StaticsDayData& FindOrAddDay(std::int32_t day);
    /// The day at position `day` (clamped to 1 .. LastDay); null for a group
    /// without days.
    [[nodiscard]] std::shared_ptr<StaticsDayData> GetData(std::int32_t day);
    [[nodiscard]] std::int32_t LastDay() const { return static_cast<std::int32_t>(_days.size()); }

    std::int32_t Group;

private:
    std::vector<std::shared_ptr<StaticsDayData>> _days;
    bool _sorted = false;
};

class DynamicIntervalManager {
public:
    using DateTime = engine::compat::DateTime;

    static constexpr std::string_view FILE_PATH = "kv_ft_di";
    static constexpr std::string_view JNN_LAST_DATE = "ld";
    static constexpr std::string_view JNN_DAYS = "ds";
    static constexpr std::string_view JNN_NUMBER_OF_IS_ADS_VIEWED = "nv";
    static constexpr std::string_view RC_KEY_GROUP_ID = "DISWP_G_ID";
    static constexpr std::string_view DI_INFO = "DI-INFO";
    static constexpr std::string_view DI_WAIT = "DI_WAIT";
    /// The step of the handshake polls and of the overlay's countdown.
    static constexpr float POLL_SECONDS = 0.25f;

    /// Loads the save file and the sheet once; true when the schedule is
    /// ready. `useDebugLogScreen` turns the on-screen lines on and makes the
    /// waits step by POLL_SECONDS so the lines count down.
    static bool Init(bool useDebugLogScreen);
    /// Starts the interval routine on the app's host; nothing while it runs.
    static void StartUpdate();
    /// Stops the routine and clears IsIntervalOver and Paused; the next
    /// StartUpdate begins the same position afresh.
    static void StopUpdate();
    /// The driver's acknowledgement of an over interval.
    static void MoveNextInterval();
    /// The running interval ends one full interval after this call (to the
    /// next whole second) instead of one after its begin.
    static void ResetInterval();
    /// Uses another group from the next interval on; false (and the old
    /// group kept) when no day of any group can be loaded.
    static bool OverrideGroupID(std::int32_t groupId);
    static bool RefreshGroupIDFromRemoteConfig();

    [[nodiscard]] static bool IsInited();
    [[nodiscard]] static std::int32_t GroupId();
    [[nodiscard]] static DateTime LastDate();
    [[nodiscard]] static std::int32_t Days();
    [[nodiscard]] static std::int32_t Progress();
    [[nodiscard]] static bool IsIntervalOver();
    [[nodiscard]] static bool IsOnUpdating();
    [[nodiscard]] static std::shared_ptr<StaticsDayData> TodayData();
    /// The record of the running (or just over) interval; none before the first.
    [[nodiscard]] static std::optional<IntervalData> CurrentIntervalData();
    [[nodiscard]] static bool Paused();
    /// Holds the timer once the running interval has run out; the countdown
    /// itself goes on.
    static void Paused(bool value);

    DynamicIntervalManager() = delete;
};

}  // namespace Kavendro::FeatureTemplate::DynamicIntervalISWithPopup
