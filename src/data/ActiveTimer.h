#pragma once
// A time window read from remote-configuration dates, with a grace period
// after its end. The window asks its clock for "now" at every query.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/compat/DateTime.h"
#include "engine/compat/TimeSpan.h"

namespace Kavendro::Statics {

class ActiveTimer {
public:
    using DateTime = engine::compat::DateTime;
    using TimeSpan = engine::compat::TimeSpan;
    using LocalNow = std::function<DateTime()>;

    ActiveTimer(DateTime start, DateTime end, LocalNow getLocalNow);
    ActiveTimer(DateTime start, DateTime end, std::int64_t extraMinutes, LocalNow getLocalNow);

    /// The disabled window: never live, never in grace. It is shared, so
    /// SetEnd and ForceActive_ForCheat leave it alone.
    [[nodiscard]] static const std::shared_ptr<ActiveTimer>& MIN_TIMER();

    /// start <= now <= end, both ends included.
    [[nodiscard]] bool IsLivePeriod() const;
    [[nodiscard]] bool IsGracePeriod() const;
    /// Negative once the window has ended.
    [[nodiscard]] TimeSpan RemainTime() const;

    /// MIN_TIMER itself unless the enable key reads as the integer 1.
    [[nodiscard]] static std::shared_ptr<ActiveTimer> CreateFromRemoteConfig(std::string_view enableKey,
                                                                             std::string_view startKey,
                                                                             std::string_view endKey,
                                                                             LocalNow getLocalNow);
    /// The same, with the extra minutes read from `extraEndKey`.
    [[nodiscard]] static std::shared_ptr<ActiveTimer> CreateFromRemoteConfig(std::string_view enableKey,
                                                                             std::string_view startKey,
                                                                             std::string_view endKey,
                                                                             std::string_view extraEndKey,
                                                                             LocalNow getLocalNow);

    void SetEnd();
    /// Live from a day ago to five days ahead, with one more day of grace.
    void ForceActive_ForCheat();

    [[nodiscard]] DateTime Start() const { return _start; }
    [[nodiscard]] DateTime End() const { return _end; }
    [[nodiscard]] DateTime ExtraEnd() const { return _extraEnd; }

private:
    [[nodiscard]] bool IsShared() const { return this == MIN_TIMER().get(); }

    DateTime _start;
    DateTime _end;
    DateTime _extraEnd;
    LocalNow _getLocalNow;
};

}  // namespace Kavendro::Statics
