#pragma once
// The pooled particle effects, as far as the stage root and the purchase
// loop use them yet: one effect played at a position, at a size, or looping
// until its caller stops it. The pools come with effects and sound; each
// call is recorded, and a loop answers no copy yet.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/world/ParticleEmitter.h"
#include "game/world/fx/EParticle.h"

namespace Zuzeze::FX {

class VFXManager {
public:
    /// Parented to `parent`, or to the manager's object when none is given.
    static void Show(EParticle key, engine::Vector3 pos, const engine::Handle<engine::GameObject>& parent = {});
    /// At `pos` with the local scale `scale`; the copy keeps its parent.
    static void Show(EParticle key, engine::Vector3 pos, engine::Vector3 scale,
                     const engine::Handle<engine::GameObject>& parent);
    /// As the first Show, answering the copy so the caller can stop it;
    /// whether it loops is the effect's own setting.
    static engine::Handle<engine::ParticleEmitter> ShowLoop(EParticle key, engine::Vector3 pos,
                                                            const engine::Handle<engine::GameObject>& parent,
                                                            bool isLoop);

    VFXManager() = delete;
};

}  // namespace Zuzeze::FX
