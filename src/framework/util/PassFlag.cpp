/*
 * Runs the waits behind PassFlag as routines that poll the shared result once per frame. Each
 * routine holds its own shared pointer, so it can outlive the flag object that started it.
 */
#include "framework/util/PassFlag.h"

#include "engine/Runtime.h"

namespace Kavendro::Util {

namespace {

using EResult = PassFlag::EResult;

engine::Routine WaitSet(std::shared_ptr<EResult> result, std::optional<std::string> log)
{
    while (*result == EResult::None) {
        if (log) {
            engine::log(engine::LogType::Log, *log);
        }
        co_await engine::next_frame();
    }
}

engine::Routine WaitSetOrTimeout(std::shared_ptr<EResult> result, float timeoutSec, std::optional<std::string> log)
{
    const double start = engine::clock().realtime_since_startup();
    while (*result == EResult::None) {
        // The flag is tested before the clock, so a result already set wins over an expired
        // time-out. Timeout is written to the shared flag and therefore ends other waits on it
        // too.
        if (engine::clock().realtime_since_startup() - start >= static_cast<double>(timeoutSec)) {
            *result = EResult::Timeout;
            co_return;
        }
        if (log) {
            engine::log(engine::LogType::Log, *log);
        }
        co_await engine::next_frame();
    }
}

}  // namespace

engine::Routine PassFlag::Wait(std::optional<std::string> log) const { return WaitSet(_result, std::move(log)); }

engine::Routine PassFlag::Wait(float timeoutSec, std::optional<std::string> log) const
{
    return WaitSetOrTimeout(_result, timeoutSec, std::move(log));
}

}  // namespace Kavendro::Util
