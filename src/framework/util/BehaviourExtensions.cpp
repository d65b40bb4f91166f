/*
 * Replaces, stops and schedules timed work on a host behaviour. One group works on routine
 * handles: the caller owns the handle, and an empty one means nothing is held. The Invoke
 * overloads wrap their wait and callback in a WaitForInvoke coroutine, start it on the host and
 * return its handle. The last group reschedules calls by name instead of by handle.
 */
#include "framework/util/BehaviourExtensions.h"

#include <utility>

#include "engine/Runtime.h"

namespace Kavendro::Util {

void BehaviourExtensions::SwapCoroutine(engine::Behaviour& src, engine::RoutineHandle& target, engine::Routine routine)
{
    // Stop first: once target is overwritten, this handle can no longer stop the earlier routine.
    if (!target.empty()) {
        engine::stop(target);
    }
    // An invalid routine is never started; target becomes an empty handle, so the next swap skips
    // the stop.
    target = routine.valid() ? engine::start(src, std::move(routine)) : engine::RoutineHandle{};
}

// The host is unnamed because stopping needs only the handle.
void BehaviourExtensions::ReleaseCoroutine(engine::Behaviour&, engine::RoutineHandle& target)
{
    if (!target.empty()) {
        engine::stop(target);
    }
    target = {};
}

engine::RoutineHandle BehaviourExtensions::StopAllAndStartCoroutine(engine::Behaviour& src, engine::Routine routine)
{
    // Must precede the start, or the new routine would be among those stopped.
    engine::stop_all(src);
    return engine::start(src, std::move(routine));
}

// Both parameters are taken by value, so they live in the coroutine frame across the suspension.
engine::Routine BehaviourExtensions::WaitForInvoke(engine::Routine job, Callback callback)
{
    if (job.valid()) {
        co_await std::move(job);
    } else {
        co_await engine::next_frame();
    }
    // Calling an empty std::function would throw std::bad_function_call.
    if (callback) {
        callback();
    }
}

engine::Routine BehaviourExtensions::WaitForInvoke(engine::TimedWait job, Callback callback)
{
    co_await job;
    if (callback) {
        callback();
    }
}

engine::RoutineHandle BehaviourExtensions::Invoke(engine::Behaviour& src, Callback callback)
{
    // The empty routine selects the next-frame branch of WaitForInvoke.
    return engine::start(src, WaitForInvoke(engine::Routine{}, std::move(callback)));
}

engine::RoutineHandle BehaviourExtensions::Invoke(engine::Behaviour& src, engine::Routine enumerator, Callback callback)
{
    return engine::start(src, WaitForInvoke(std::move(enumerator), std::move(callback)));
}

engine::RoutineHandle BehaviourExtensions::Invoke(engine::Behaviour& src, engine::TimedWait instruction,
                                                  Callback callback)
{
    return engine::start(src, WaitForInvoke(instruction, std::move(callback)));
}

void BehaviourExtensions::CancelAndInvoke(engine::Behaviour& src, const std::string& methodName, float time)
{
    // Cancel before scheduling; the reverse order would cancel the new call as well.
    src.cancel_invoke(methodName);
    src.invoke(methodName, static_cast<double>(time));
}

void BehaviourExtensions::CancelAllAndInvoke(engine::Behaviour& src, const std::string& methodName, float time)
{
    // No name is passed, so pending calls under other names go too.
    src.cancel_invoke();
    src.invoke(methodName, static_cast<double>(time));
}

}  // namespace Kavendro::Util
