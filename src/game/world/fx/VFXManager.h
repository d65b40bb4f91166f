#pragma once
// The pooled particle effects: one pool of copies per effect kind, built
// from the manager's template "VFX/VFXManager" on first use and kept across
// scene loads. Playing an effect takes a free copy (or, in a pool grown past
// 100 copies, the next one in turn), places it and plays it.
//
// A copy parented to a world object dies with it. Every way of taking a copy
// drops dead ones and takes the next, so an effect asked for after a stage
// release still plays instead of failing on a destroyed copy.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/world/ParticleEmitter.h"
#include "game/world/fx/EParticle.h"

namespace Zuzeze::FX {

class VFXManager final : public engine::Behaviour {
public:
    static constexpr const char* KEY_PATH = "VFX/VFXManager";
    static constexpr const char* OBJECT_NAME = "VFXManager";
    static constexpr std::string_view PARTICLE_ROOT = "VFX/Particles/";
    /// Past this many copies a pool hands them out in turn.
    static constexpr int ROTATION_LIMIT = 100;
    static constexpr const char* DUPLICATE_KEY = "딕셔너리에 키 값이 중복 됩니다.";
    static constexpr const char* EMPTY_PREFAB = "파티클 프리펩이 비어있습니다.";

    /// One effect kind's pool.
    class VFX {
    public:
        /// The copies; none on an entry authored without a list.
        std::optional<std::vector<engine::Handle<engine::ParticleEmitter>>> Particle;
        /// Copies made so far; the last one's name ends in it.
        int glovalCount = 0;
        EParticle Type = EParticle::ChangeSkin;
        /// Copies made per batch.
        int Capacity = 1;

        /// The next copy when they are used in turn.
        [[nodiscard]] int Count() const { return _count; }
        /// A value above ROTATION_LIMIT stores 0.
        void Count(int value) { _count = value > ROTATION_LIMIT ? 0 : value; }

    private:
        int _count = 0;
    };

    /// Set on the template, one entry per kind.
    std::vector<VFX> _vfxs;

    /// The manager, made from its template on first use; none when the
    /// template is missing (logged).
    static engine::Handle<VFXManager> Instance();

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

    /// The kind's pool; none when the kind has no entry.
    [[nodiscard]] static const VFX* GetPool(EParticle key);

    void visit_refs(engine::RefVisitor& v) override;

private:
    /// Builds the pools entry by entry; stops at a duplicate kind or an
    /// entry without a list.
    void BuildPools();
    void MakeBatch(VFX& vfx);
    engine::Handle<engine::ParticleEmitter> GetParticle(VFX& vfx);
    /// The kind's pool with its copy taken; none when nothing can play.
    static engine::Handle<engine::ParticleEmitter> Take(EParticle key);
};

}  // namespace Zuzeze::FX
