#pragma once
// How the save records start a stage-wide timed routine on the stage world's
// host, which lives above them and stops all of them when a stage is
// released. The stage world registers its starter when the game scene
// starts. The routine's first step runs inside Start.

#include "engine/Routine.h"

#include <functional>

namespace Zuzeze::Data {

class StageRoutines {
public:
    using Starter = std::function<engine::RoutineHandle(engine::Routine)>;

    /// An empty starter unregisters.
    static void SetStarter(Starter starter);
    /// Without a starter (no stage world is running) the routine is dropped
    /// unstarted and the handle is empty.
    static engine::RoutineHandle Start(engine::Routine routine);

    StageRoutines() = delete;
};

}  // namespace Zuzeze::Data
