#pragma once
// The prop of a playground station: the bar of the pull-up station, the
// barbell, and the balls of the basketball and football stations. The
// exercise moves the prop onto the prisoner (Move, then Parent), plays it
// (Show) and lets it go (Release). A thrown ball flies to one of its end
// points, drawn 60 to 40: the first is the hit, whose effect plays when the
// ball lands there.

#include <array>
#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/Rigidbody.h"
#include "framework/util/BehaviourBase.h"

namespace Zuzeze::Common {

class PlayGroundItem : public Kavendro::Util::BehaviourBase {
public:
    using Transform = engine::Handle<engine::GameObject>;
    using Action = std::function<void()>;

    virtual void Show() = 0;
    virtual void Release() = 0;
    /// Brings the prop to `end`; `done` once it is there.
    virtual void Move(const Transform& end, Action done) = 0;

    /// The prop goes under `parent`, keeping where it is.
    void Parent(const Transform& parent);
    /// The prop's object goes at once; nothing when there is none.
    void DestroyItem();

    [[nodiscard]] const Transform& Item() const { return _item; }

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------------
    Transform _item;
};

/// The bar stays where it is; its effect plays while the prisoner pulls.
class Pullup : public PlayGroundItem {
public:
    void Show() override;
    void Release() override;
    void Move(const Transform& end, Action done) override;

    void visit_refs(engine::RefVisitor& v) override;

    engine::Handle<engine::ParticleEmitter> _vfx;
};

/// The barbell jumps onto the shoulder and, let go, back to its rack.
class Barbell : public PlayGroundItem {
public:
    static constexpr float VALUE_JUMP = 1.0f;
    static constexpr float VALUE_HEIGHT = 3.0f;
    static constexpr float VALUE_DURATION = 0.25f;

    void Show() override;
    void Release() override;
    void Move(const Transform& end, Action done) override;

    void visit_refs(engine::RefVisitor& v) override;

    Transform _startTR;
    engine::Handle<engine::ParticleEmitter> _vfx;
};

class BasketBall : public PlayGroundItem {
public:
    static constexpr float VALUE_JUMP = 1.0f;
    static constexpr float VALUE_HEIGHT = 5.0f;
    static constexpr float VALUE_DURATION = 1.0f;
    /// The jump to the prisoner's hand or foot.
    static constexpr float MOVE_HEIGHT = 3.0f;
    static constexpr float MOVE_DURATION = 0.25f;

    /// Thrown: physics on, off the prisoner, to a drawn end point.
    void Show() override;
    /// Held: physics off.
    void Release() override;
    void Move(const Transform& end, Action done) override;

    /// The end point the last throw drew; -1 before the first.
    [[nodiscard]] int LastEndIndex() const { return _lastEnd; }

    void visit_refs(engine::RefVisitor& v) override;

    engine::Handle<engine::Rigidbody> _rigid;
    std::vector<Transform> _endTR;
    engine::Handle<engine::ParticleEmitter> _vfx;
    std::array<int, 2> _probability{60, 40};

protected:
    /// Runs after the physics turned on, before the flight.
    virtual void OnThrow() {}

private:
    int _lastEnd = -1;
};

/// A ball that is kicked: it spins as it flies.
class PG_Soccer : public BasketBall {
public:
    static constexpr float TORQUE = 50.0f;

    engine::Vector3 _directionTorque = engine::Vector3::right() * TORQUE;

protected:
    void OnThrow() override;
};

}  // namespace Zuzeze::Common
