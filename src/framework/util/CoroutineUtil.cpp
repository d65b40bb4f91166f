/*
 * Every timed or conditional wait here runs one of two polling loops: one measures a chosen clock
 * against a deadline and may also ask a predicate, the other asks a predicate alone. The public
 * functions only pick the clock and two flags, then hand their predicate on, so a change to a loop
 * reaches all the waits built on it. Both loops test before they suspend, so a wait whose end is
 * already met costs no frame.
 */
#include "framework/util/CoroutineUtil.h"

#include <utility>

#include "engine/Runtime.h"

namespace Kavendro::Util {

// Both constants are set during static initialisation, so initialisers of statics in other source
// files can't count on them being ready.
const engine::TimedWait CoroutineUtil::WaitForEndOfFrame = engine::end_of_frame();
const engine::TimedWait CoroutineUtil::WaitForFixedUpdate = engine::wait_fixed();

double CoroutineUtil::Now(Clock clock)
{
    switch (clock) {
    case Clock::Scaled: return engine::clock().time;
    case Clock::Unscaled: return engine::clock().unscaled_time;
    case Clock::Real: return engine::clock().realtime_since_startup();
    }
    return 0.0;
}

// The predicate is taken by value because the coroutine keeps using it after the caller has
// returned; a reference could dangle across a suspension.
engine::Routine CoroutineUtil::TimedJob(Clock clock, double sec, Predicate predicate, bool isOr, bool isUntil)
{
    // Fixed once, so the wait ends on the first frame at or past it: 2 seconds from time 10 gives
    // 12, and with frames at 11.99 and 12.01 it ends at 12.01. A zero or negative sec is already
    // due at the first check.
    const double deadline = Now(clock) + sec;
    for (;;) {
        const bool timeUp = Now(clock) >= deadline;
        // Tested first because calling an empty std::function throws. Without a predicate both
        // flags have no effect.
        if (!predicate) {
            if (timeUp) {
                co_return;
            }
        } else if (isOr) {
            // The time test decides first; the condition is asked only before the deadline.
            if (timeUp || predicate() == isUntil) {
                co_return;
            }
        } else if (timeUp && predicate() == isUntil) {
            // Time and condition must hold in the same check. With sec 1, a predicate that is true
            // only at 0.5 doesn't count, and the wait goes on until it is true again.
            co_return;
        }
        co_await engine::next_frame();
    }
}

engine::Routine CoroutineUtil::WaitForSeconds(double sec) { return TimedJob(Clock::Scaled, sec, {}, true, true); }

engine::Routine CoroutineUtil::WaitForSecondsUnscaled(double sec)
{
    return TimedJob(Clock::Unscaled, sec, {}, true, true);
}

engine::Routine CoroutineUtil::WaitForSecondsRealtime(double sec) { return TimedJob(Clock::Real, sec, {}, true, true); }

namespace {

engine::Routine PredicateJob(std::function<bool()> predicate, bool until)
{
    for (;;) {
        // The same comparison serves both callers: WaitUntil passes true and ends on the first
        // true, WaitWhile passes false and ends on the first false.
        if (!predicate || predicate() == until) {
            co_return;
        }
        co_await engine::next_frame();
    }
}

}  // namespace

engine::Routine CoroutineUtil::WaitUntil(Predicate predicate) { return PredicateJob(std::move(predicate), true); }

engine::Routine CoroutineUtil::WaitWhile(Predicate predicate) { return PredicateJob(std::move(predicate), false); }

engine::Routine CoroutineUtil::WaitForSeconds_PredicateJob(double sec, Predicate predicate, bool isOr, bool isUntil)
{
    return TimedJob(Clock::Scaled, sec, std::move(predicate), isOr, isUntil);
}

engine::Routine CoroutineUtil::WaitForUnscaled_PredicateJob(double sec, Predicate predicate, bool isOr, bool isUntil)
{
    return TimedJob(Clock::Unscaled, sec, std::move(predicate), isOr, isUntil);
}

engine::Routine CoroutineUtil::WaitForRealtime_PredicateJob(double sec, Predicate predicate, bool isOr, bool isUntil)
{
    return TimedJob(Clock::Real, sec, std::move(predicate), isOr, isUntil);
}

engine::Routine CoroutineUtil::WaitForSecondsOrUntil(double sec, Predicate predicate)
{
    // With sec 3, a predicate that turns true at 1.2 ends the wait there; one that stays false
    // ends it at 3.
    return WaitForSeconds_PredicateJob(sec, std::move(predicate), true, true);
}

engine::Routine CoroutineUtil::WaitForSecondsAndUntil(double sec, Predicate predicate)
{
    return WaitForSeconds_PredicateJob(sec, std::move(predicate), false, true);
}

engine::Routine CoroutineUtil::WaitForSecondsOrWhile(double sec, Predicate predicate)
{
    return WaitForSeconds_PredicateJob(sec, std::move(predicate), true, false);
}

engine::Routine CoroutineUtil::WaitForSecondsAndWhile(double sec, Predicate predicate)
{
    // With sec 2, a predicate that turns false at 1 and stays so ends the wait at 2; one that
    // turns false at 5 ends it at 5.
    return WaitForSeconds_PredicateJob(sec, std::move(predicate), false, false);
}

engine::Routine CoroutineUtil::WaitForSecondsUnscaledOrUntil(double sec, Predicate predicate)
{
    return WaitForUnscaled_PredicateJob(sec, std::move(predicate), true, true);
}

engine::Routine CoroutineUtil::WaitForSecondsUnscaledAndUntil(double sec, Predicate predicate)
{
    return WaitForUnscaled_PredicateJob(sec, std::move(predicate), false, true);
}

engine::Routine CoroutineUtil::WaitForSecondsUnscaledOrWhile(double sec, Predicate predicate)
{
    return WaitForUnscaled_PredicateJob(sec, std::move(predicate), true, false);
}

engine::Routine CoroutineUtil::WaitForSecondsUnscaledAndWhile(double sec, Predicate predicate)
{
    return WaitForUnscaled_PredicateJob(sec, std::move(predicate), false, false);
}

engine::Routine CoroutineUtil::WaitForSecondsRealtimeOrUntil(double sec, Predicate predicate)
{
    return WaitForRealtime_PredicateJob(sec, std::move(predicate), true, true);
}

engine::Routine CoroutineUtil::WaitForSecondsRealtimeAndUntil(double sec, Predicate predicate)
{
    return WaitForRealtime_PredicateJob(sec, std::move(predicate), false, true);
}

engine::Routine CoroutineUtil::WaitForSecondsRealtimeOrWhile(double sec, Predicate predicate)
{
    return WaitForRealtime_PredicateJob(sec, std::move(predicate), true, false);
}

engine::Routine CoroutineUtil::WaitForSecondsRealtimeAndWhile(double sec, Predicate predicate)
{
    return WaitForRealtime_PredicateJob(sec, std::move(predicate), false, false);
}

}  // namespace Kavendro::Util
