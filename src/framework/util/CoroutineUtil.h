#pragma once
// Ready-made waits for timed routines: on scaled, unscaled or real time, on a
// condition, and on both combined. Each call gives a routine to co_await; its
// first check runs as soon as the awaiting routine starts waiting, then once
// per frame. This class hosts nothing (the game's stage-wide routine host is
// a different class of the same name).

#include <functional>

#include "engine/Routine.h"

namespace Kavendro::Util {

class CoroutineUtil {
public:
    CoroutineUtil() = delete;

    using Predicate = std::function<bool()>;

    /// Shared waits, made once.
    static const engine::TimedWait WaitForEndOfFrame;
    static const engine::TimedWait WaitForFixedUpdate;

    [[nodiscard]] static engine::Routine WaitForSeconds(double sec);
    [[nodiscard]] static engine::Routine WaitForSecondsUnscaled(double sec);
    [[nodiscard]] static engine::Routine WaitForSecondsRealtime(double sec);
    /// With no predicate these end at their first check.
    [[nodiscard]] static engine::Routine WaitUntil(Predicate predicate);
    [[nodiscard]] static engine::Routine WaitWhile(Predicate predicate);

    // Or: time up or the condition met ends the wait, and the predicate is
    // called only before the deadline. And: both are needed, and the predicate
    // is called only from the deadline on. Until: met means true; While: false.
    [[nodiscard]] static engine::Routine WaitForSecondsOrUntil(double sec, Predicate predicate);
    [[nodiscard]] static engine::Routine WaitForSecondsAndUntil(double sec, Predicate predicate);
    [[nodiscard]] static engine::Routine WaitForSecondsOrWhile(double sec, Predicate predicate);
    [[nodiscard]] static engine::Routine WaitForSecondsAndWhile(double sec, Predicate predicate);
    [[nodiscard]] static engine::Routine WaitForSecondsUnscaledOrUntil(double sec, Predicate predicate);
    [[nodiscard]] static engine::Routine WaitForSecondsUnscaledAndUntil(double sec, Predicate predicate);
    [[nodiscard]] static engine::Routine WaitForSecondsUnscaledOrWhile(double sec, Predicate predicate);
    [[nodiscard]] static engine::Routine WaitForSecondsUnscaledAndWhile(double sec, Predicate predicate);
    [[nodiscard]] static engine::Routine WaitForSecondsRealtimeOrUntil(double sec, Predicate predicate);
    [[nodiscard]] static engine::Routine WaitForSecondsRealtimeAndUntil(double sec, Predicate predicate);
    [[nodiscard]] static engine::Routine WaitForSecondsRealtimeOrWhile(double sec, Predicate predicate);
    [[nodiscard]] static engine::Routine WaitForSecondsRealtimeAndWhile(double sec, Predicate predicate);

    [[nodiscard]] static engine::Routine WaitForSeconds_PredicateJob(double sec, Predicate predicate, bool isOr,
                                                                     bool isUntil);
    [[nodiscard]] static engine::Routine WaitForUnscaled_PredicateJob(double sec, Predicate predicate, bool isOr,
                                                                      bool isUntil);
    [[nodiscard]] static engine::Routine WaitForRealtime_PredicateJob(double sec, Predicate predicate, bool isOr,
                                                                      bool isUntil);

private:
    enum class Clock { Scaled, Unscaled, Real };
    [[nodiscard]] static double Now(Clock clock);
    [[nodiscard]] static engine::Routine TimedJob(Clock clock, double sec, Predicate predicate, bool isOr,
                                                  bool isUntil);
};

}  // namespace Kavendro::Util
