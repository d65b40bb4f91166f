#pragma once
// A money bill on the floor. It is thrown from where it is spawned to a spot
// near it, takes its trigger only once it has landed (so it cannot be caught
// in the air), flies to the warden when touched and credits its amount when
// it arrives, then goes back to its pool.
//
// Its looks are numbered models 1 to 3 (element model − 1 of the list);
// thrown and restored bills use the same numbering, and a model number the
// bill does not carry shows the nearest one it does.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/Rigidbody.h"
#include "framework/pool/IPool.h"
#include "game/world/trigger/TriggerBase.h"

namespace Zuzeze::Currency {

class AcquireableMoney : public Zuzeze::Trigger::TriggerBase, public Zuzeze::Pool::IPool {
public:
    using Transform = engine::Handle<engine::GameObject>;
    using Action = std::function<void()>;

    static constexpr engine::Vector3 DEFAULT_SCALE{0.7f, 0.7f, 0.7f};
    static constexpr engine::Vector3 SPAWN_SCALE{0.3f, 0.3f, 0.3f};
    static constexpr float STATIC_POS_Y = 3.0f;
    static constexpr float VALUE_JUMP_POWER = 3.0f;
    static constexpr float VALUE_JUMP_HEIGHT = 1.0f;
    static constexpr float EFFECT_DURATION = 0.35f;
    static constexpr float HALF_RATIO = 0.5f;
    static constexpr float DROP_JUMP = 0.25f;
    static constexpr float DROP_TIME = 0.5f;
    static constexpr float NOISE_SCALE_MAX = 5.0f;
    /// The first eight are drawn; the last is never used.
    static constexpr std::array<engine::Vector3, 9> noiseVectors{{
        {0.0f, 0.0f, 0.0f},
        {0.0f, 0.0f, 0.1f},
        {0.0f, 0.0f, -0.1f},
        {0.1f, 0.0f, 0.0f},
        {-0.1f, 0.0f, 0.0f},
        {0.1f, 0.0f, 0.1f},
        {0.1f, 0.0f, -0.1f},
        {-0.1f, 0.0f, 0.1f},
        {-0.1f, 0.0f, -0.1f},
    }};

    // --- drops ---------------------------------------------------------------------------
    /// A cell's drop: `moneyType` is the cell's level, `index` its variant
    /// within the level. Level 2 variant 3 splits the amount in two halves,
    /// level 3 variant 3 into two thirds and one third (integer division).
    static void DropCurrency(int index, engine::Vector3 spawnPos, engine::Vector3 dropPos, int moneyType, int amount,
                             const Action& action);
    /// One bill of model 2 (none when the pool has none).
    static engine::Handle<AcquireableMoney> DropCurrency(engine::Vector3 spawnPos, engine::Vector3 dropPos, int amount,
                                                         const Action& action);
    /// One of the first eight noise offsets (its index kept in NoiseIndex)
    /// times a random factor in [0, 5].
    [[nodiscard]] static engine::Vector3 NoisePosition();
    [[nodiscard]] static int NoiseIndex();

    void Drop(engine::Vector3 endPos, int moneyType, int moneyAmount, Action pickUoEvent, bool activeParticle);
    /// The display form: no action, always the dust loop on landing.
    void Drop(engine::Vector3 endPos, int moneyType, int moneyAmount);
    /// A saved bill, shown where it is at once; `endPos` is not used.
    void LoadMoney(engine::Vector3 endPos, int moneyAmount, Action pickUpEvent);
    /// Flies to the target and credits the bill there.
    void PickUpMoney(const Transform& endTarget);
    /// Every model hidden.
    void ResetMoneyModel();
    /// The model of a restored bill: 2 on stage 1 or for 10 and more, else 1.
    [[nodiscard]] static int GetMeshIndex(int moneyAmount);

    // --- zone and pool ----------------------------------------------------------------------
    void EnterEvent() override;
    void ExitEvent() override {}
    [[nodiscard]] Transform PoolObject() override { return game_object_handle(); }
    /// Unit scale, no rotation, trigger off.
    void ReturnPool() override;

    [[nodiscard]] int Value() const { return _value; }
    /// The model shown (1 to 3), 0 when none.
    [[nodiscard]] int ShownModel() const;
    [[nodiscard]] bool IsPicked() const { return _isPicked; }

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ------------------------------------------------------------------
    engine::Handle<engine::BoxCollider> _colliderBox;
    engine::Handle<engine::BoxCollider> _collisionBox;
    engine::Handle<engine::Rigidbody> _rigid;
    std::vector<Transform> _mesh_models;

private:
    void ShowModel(int model);
    void Throw(engine::Vector3 endPos, int moneyType, int moneyAmount, Action action, bool activeParticle, bool dust);
    void Landed(bool activeParticle, bool dust);
    void Credit();
    void SetTrigger(bool on);

    int _value = 1;
    Action _pickUpEvent;
    bool _isPicked = false;
    engine::Handle<engine::ParticleEmitter> _dust;
};

}  // namespace Zuzeze::Currency
