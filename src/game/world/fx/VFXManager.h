#pragma once
// The pooled particle effects, as far as the stage root uses them yet: one
// effect played at a position. The pools come with effects and sound; each
// call is recorded.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Vector3.h"
#include "game/world/fx/EParticle.h"

namespace Zuzeze::FX {

class VFXManager {
public:
    /// Parented to `parent`, or to the manager's object when none is given.
    static void Show(EParticle key, engine::Vector3 pos, const engine::Handle<engine::GameObject>& parent = {});

    VFXManager() = delete;
};

}  // namespace Zuzeze::FX
