/*
 * Builds a time window from remote-configuration dates and tests it against a clock that the
 * caller supplies. The factories return either a fresh timer or the one shared disabled timer, so
 * the methods that move the bounds first check which of the two they are working on. Queries store
 * nothing: each asks the clock again, and the answer changes as time passes.
 */
#include "data/ActiveTimer.h"

#include "data/ExtensionMethod.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "framework/CollectionExtensions.h"

namespace Kavendro::Statics {

ActiveTimer::ActiveTimer(DateTime start, DateTime end, LocalNow getLocalNow)
    : _start(start), _end(end), _extraEnd(end), _getLocalNow(std::move(getLocalNow))
{
}

// The grace end is counted from the end of the window, not from its start: with an end of 12:00
// and 10 extra minutes, _extraEnd is 12:10.
ActiveTimer::ActiveTimer(DateTime start, DateTime end, std::int64_t extraMinutes, LocalNow getLocalNow)
    : _start(start),
      _end(end),
      _extraEnd(end + TimeSpan::from_ticks(extraMinutes * TimeSpan::ticks_per_minute)),
      _getLocalNow(std::move(getLocalNow))
{
}

const std::shared_ptr<ActiveTimer>& ActiveTimer::MIN_TIMER()
{
    // Both bounds sit at the earliest date-time while the clock reports the latest, so now <= _end
    // fails in both period checks.
    static const std::shared_ptr<ActiveTimer> timer = std::make_shared<ActiveTimer>(
        DateTime::min_value(), DateTime::min_value(), [] { return DateTime::max_value(); });
    return timer;
}

bool ActiveTimer::IsLivePeriod() const
{
    const DateTime now = _getLocalNow();
    return _start <= now && now <= _end;
}

bool ActiveTimer::IsGracePeriod() const
{
    // The test starts at _start, not at _end, so the grace period includes the whole live period.
    // One clock reading serves both comparisons.
    const DateTime now = _getLocalNow();
    return _start <= now && now <= _extraEnd;
}

ActiveTimer::TimeSpan ActiveTimer::RemainTime() const { return _end - _getLocalNow(); }

std::shared_ptr<ActiveTimer> ActiveTimer::CreateFromRemoteConfig(std::string_view enableKey, std::string_view startKey,
                                                                 std::string_view endKey, LocalNow getLocalNow)
{
    // A key without a row reads as "" and then falls back to 0, which also means disabled. The
    // date keys are not read in that case, and the caller's clock is dropped because the shared
    // timer has its own.
    if (Util::CollectionExtensions::IntValue(ExtensionMethod::RemoteConfigAsString(enableKey), 0) != 1) {
        return MIN_TIMER();
    }
    return std::make_shared<ActiveTimer>(ExtensionMethod::RemoteConfigAsDateTime(startKey),
                                         ExtensionMethod::RemoteConfigAsDateTime(endKey), std::move(getLocalNow));
}

std::shared_ptr<ActiveTimer> ActiveTimer::CreateFromRemoteConfig(std::string_view enableKey, std::string_view startKey,
                                                                 std::string_view endKey, std::string_view extraEndKey,
                                                                 LocalNow getLocalNow)
{
    if (Util::CollectionExtensions::IntValue(ExtensionMethod::RemoteConfigAsString(enableKey), 0) != 1) {
        return MIN_TIMER();
    }
    return std::make_shared<ActiveTimer>(
        ExtensionMethod::RemoteConfigAsDateTime(startKey), ExtensionMethod::RemoteConfigAsDateTime(endKey),
        ExtensionMethod::RemoteConfigAsLong(extraEndKey), std::move(getLocalNow));
}

void ActiveTimer::SetEnd()
{
    // Every holder of a disabled window has this same object, so changing it here would change it
    // for all of them.
    if (IsShared()) {
        return;
    }
    _start = _end = _extraEnd = DateTime::min_value();
}

void ActiveTimer::ForceActive_ForCheat()
{
    if (IsShared()) {
        return;
    }
    // All bounds derive from one reading: at noon on 10 May the window runs from noon on 9 May to
    // noon on 15 May, with grace until noon on 16 May.
    const DateTime now = _getLocalNow();
    const TimeSpan day = TimeSpan::from_ticks(TimeSpan::ticks_per_day);
    _start = now - day;
    _end = now + TimeSpan::from_ticks(5 * TimeSpan::ticks_per_day);
    _extraEnd = _end + day;
    engine::log(engine::LogType::Warning,
                engine::compat::format("ActiveTimer - _start : {0} / _end : {1} / _extraEnd : {2}", _start.format(),
                                       _end.format(), _extraEnd.format()));
}

}  // namespace Kavendro::Statics
