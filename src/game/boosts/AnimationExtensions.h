#pragma once
// Plays one clip of a clip player and calls back once it has finished.

#include <functional>
#include <string>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/world/ClipPlayer.h"

namespace Zuzeze::RV {

class AnimationExtensions {
public:
    /// The clip's length in game time, then one more frame, then
    /// `onComplete`. A missing clip (or player) logs an error and ends
    /// without the callback. The caller hosts the routine on its own object.
    [[nodiscard]] static engine::Routine Co_Play(engine::Handle<engine::ClipPlayer> animation, std::string clipName,
                                                 std::function<void()> onComplete);

    AnimationExtensions() = delete;
};

}  // namespace Zuzeze::RV
