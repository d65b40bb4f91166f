#pragma once
// The host of the stage's timed routines: one scene object "CoroutineUtil",
// made on first use and kept across scene loads. Everything started here is
// stage-wide: the world release stops all of it at once. Routines that must
// outlive a stage switch run on App instead. (The framework has a namesake
// of this class that only makes waits.)

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace Zuzeze::Util {

class CoroutineUtil final : public engine::Behaviour {
public:
    /// The host, made on first use.
    [[nodiscard]] static engine::Handle<CoroutineUtil> Instance();
    /// Starts the routine on the host; its first step runs inside this call.
    static engine::RoutineHandle CoroutineStart(engine::Routine routine);
    /// Empty, finished or stale handles are ignored.
    static void CoroutineStop(const engine::RoutineHandle& handle);
    /// Stops every routine on the host (the stage release).
    static void StopAllCoroutine();
    /// Makes this host the starter of the save records' stage-wide routines
    /// (their coin effects); the host itself is still made on first use.
    static void RegistStageRoutines();
};

}  // namespace Zuzeze::Util
