#pragma once
// The break-out hole of a cell as its platform drives it: a countdown gauge,
// a hole cylinder growing with the countdown step and one of three hole
// models, and, once the repair is offered, a bubble the warden fills by
// standing in the hole for FILL_TIME seconds while a dummy figure of him
// does the work. The completion runs the break-out's own action first, then
// the view's: the warden is back, a sparkle, and the fail analytics step 2.
//
// Only the warden repairs. The repair look (dummy shown, warden hidden,
// dust) always ends with the warden visible again: when he leaves, when the
// repair completes, when the hole is hidden or the view reset mid-repair.

#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Animator.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/SkinnedMeshRenderer.h"
#include "game/characters/looks/BubbleCanvas.h"
#include "game/world/character/CharacterBase.h"
#include "game/world/trigger/TriggerBase.h"


namespace Zuzeze::Room {

class RoomHoleUpdater : public Zuzeze::Trigger::TriggerBase {
public:
    using Action = std::function<void()>;
    using Transform = engine::Handle<engine::GameObject>;

    static constexpr float FILL_TIME = 5.0f;
    static constexpr float HOLE_BASE_SIZE = 0.05f;
    static constexpr float BREAK_BASE_TIME = 30.0f;
    static constexpr float GAUGE_BASE_LENGTH = 140.0f;
    static constexpr engine::Vector3 HOLE_DEFAULT_ROTATION{90.0f, 270.0f, 0.0f};
    static constexpr engine::Vector3 GAUGE_DEFAULT_ROTATION{90.0f, 90.0f, 0.0f};
    /// The repair dust sits this far from the hole canvas (one up, one right).
    static constexpr engine::Vector3 DUST_OFFSET{1.0f, 1.0f, 0.0f};

    /// The gauge bar's width at a countdown step.
    [[nodiscard]] static float GaugeWidth(int step);
    /// The hole model shown at a countdown step: 0 above 20, 1 above 10, else 2.
    [[nodiscard]] static int HoleModelIndex(int step);

    /// The view is reset: hidden, no step, no repair offered.
    void Init();
    /// The countdown step; a negative step hides the hole.
    void SetHoleUpdate(int step);
    /// Offers the repair; `callback` runs when it completes, before the
    /// view's own completion. An empty callback withdraws the offer.
    void SetBubbleCanvas(Action callback);

    [[nodiscard]] int Step() const { return _step; }
    [[nodiscard]] bool IsRepairOffered() const { return static_cast<bool>(_bubbleCallback); }
    /// The warden stands in the hole and the bubble fills.
    [[nodiscard]] bool IsRepairing() const { return static_cast<bool>(_repairer); }

    void EnterEvent() override;
    void ExitEvent() override;
    void on_trigger_exit(engine::Collider& other) override;
    void visit_refs(engine::RefVisitor& v) override;

    /// Set on the template. Hole models: 0 for the highest countdown values.
    std::vector<Transform> _breakerHole;
    Transform _holeCanvas;
    Transform _fillCanvas;
    engine::Handle<engine::UiRect> _fillGauge;
    Transform _trCylinder;
    engine::Handle<Zuzeze::Prisoner::BubbleCanvas> _bubbleCanvas;
    engine::Handle<engine::Animator> _exitAnimator;
    Transform _playerDummy;
    /// The running repair dust, while the warden repairs.
    engine::Handle<engine::ParticleEmitter> _dust;
    /// The character that entered last.
    engine::Handle<Zuzeze::Character::CharacterBase> characterBase;

private:
    void OnRepairComplete();
    /// Dummy and dust off, the repairing warden visible again.
    void EndRepairLook();
    void StopDust();

    int _step = -1;
    Action _bubbleCallback;
    /// The warden who started the running repair; a later visitor of the
    /// zone never takes his place.
    engine::Handle<Zuzeze::Character::CharacterBase> _repairer;
    /// The character whose collider left last.
    engine::Handle<Zuzeze::Character::CharacterBase> _leaving;
};

/// Dresses the repair dummy in the warden's current look each time it shows.
class HoleFixEffect : public engine::Behaviour {
public:
    engine::Handle<engine::SkinnedMeshRenderer> _mesh;

    /// An animation hook; nothing to do.
    void HoleFix() {}

    void on_enable() override;
    void visit_refs(engine::RefVisitor& v) override { v(_mesh); }
};

}  // namespace Zuzeze::Room
