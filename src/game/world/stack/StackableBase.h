#pragma once
// An item that can be carried in a column and put on a pile: canteen food, a
// toilet-paper roll, an ore piece. Items belong to their producers' pools and
// go back there through Return; the return event tells the producer.

#include "engine/Handle.h"
#include "engine/compat/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/world/Collider.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/Rigidbody.h"
#include "framework/util/BehaviourBase.h"
#include "game/world/stack/EType.h"

namespace Zuzeze::Common {

class StackableBase : public Kavendro::Util::BehaviourBase {
public:
    using ReturnAction = engine::compat::Event<const engine::Handle<StackableBase>&>;

    /// Raised with the item when it goes back to its producer.
    [[nodiscard]] ReturnAction& ReturnEvent() { return ReturnCallback; }

    void ColliderSetTrigger(bool isTrigger);
    void IsKinematic(bool isKinematic);
    void PlayVFX();
    void StopVFX();

    [[nodiscard]] EType Type() const { return _type; }
    [[nodiscard]] int Price() const { return _price; }
    /// The item's height in a column.
    [[nodiscard]] float Axis_Y() const { return _nextY_Axis; }

    /// Once, when the item first becomes active.
    virtual void OnStart() {}
    /// Back to the producer.
    virtual void Return() = 0;
    /// Put into the world at the pose.
    virtual void Spawn(engine::Vector3 position, engine::Quaternion rotation) = 0;

    void on_start() final { OnStart(); }
    void visit_refs(engine::RefVisitor& v) override
    {
        v(_rigid);
        v(_vfx);
        v(_collider);
    }

    ReturnAction ReturnCallback;

    // Set on the item's template.
    EType _type = EType::Restaurant;
    int _price = 0;
    float _nextY_Axis = 0.0f;
    engine::Handle<engine::Rigidbody> _rigid;
    engine::Handle<engine::ParticleEmitter> _vfx;
    engine::Handle<engine::Collider> _collider;

    // The item's place in a column.
    engine::Vector3 TargetPos{};
    engine::Quaternion TargetRot = engine::Quaternion::identity();
    engine::Vector3 TargetScale = engine::Vector3::one();
    bool IsMoving = false;

protected:
    StackableBase() = default;
    StackableBase(const StackableBase&) = default;
};

}  // namespace Zuzeze::Common
