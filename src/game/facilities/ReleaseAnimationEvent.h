#pragma once
// The marks the release desk's animation throws: Show, called by the
// animation, puts every mark back at the start point and plays the effect
// routine.

#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/util/BehaviourBase.h"

namespace Zuzeze::Common {

class ReleaseAnimationEvent : public Kavendro::Util::BehaviourBase {
public:
    /// The animation event's name on the animator of this object.
    static constexpr const char* SHOW_EVENT = "Show";

    void Show();
    [[nodiscard]] bool IsEffectRunning() const { return _coEffect.running(); }

    void on_create() override { register_call(SHOW_EVENT, &ReleaseAnimationEvent::Show); }
    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ------------------------------------------------------------
    std::vector<engine::Handle<engine::SpriteRenderer>> _sprites;
    engine::Handle<engine::GameObject> _startTR;
    /// Kept with the template; the effect does not use it.
    engine::Handle<engine::GameObject> _endTR;

private:
    static engine::Routine Co_Effect();

    engine::RoutineHandle _coEffect;
};

}  // namespace Zuzeze::Common
