#pragma once
// The pick-up zone where checked-in prisoners wait to be led away. The desk
// registers each checked-in prisoner, which walks to the next spot of the
// line. A character with a train standing in the zone picks them up one at
// a time, first in line first: the prisoner's bubble fills (0.3 s) and it
// joins the train. While nobody can be taken the zone looks again every
// second; a full train plays its cue once and takes nobody until the
// character leaves and comes back. Leaving cancels the bubble in progress
// and closes the queue up. Jailers take the first prisoner directly.

#include <functional>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/math/Vector3.h"
#include "game/facilities/ITargetable.h"
#include "game/world/trigger/TriggerBase.h"

namespace Zuzeze::Prisoner {
class PrisonerBase;
}

namespace Zuzeze::Character {
class CharacterBase;
}

namespace Zuzeze::Common {

class InteractionFootHoleInfo;
class WatingLine;

class FollowZone : public Zuzeze::Trigger::TriggerBase, public ITargetable {
public:
    using PrisonerHandle = engine::Handle<Zuzeze::Prisoner::PrisonerBase>;

    /// The retry period while nobody can be picked up.
    static constexpr float STAY_DELAY = 1.0f;

    void EnterEvent() override;
    void ExitEvent() override;
    void OnStart() override;

    /// None while nobody waits or the first prisoner's bubble fills;
    /// otherwise the first prisoner leaves the line and is answered.
    PrisonerHandle TargetPrisner() override;
    void RearRangeLine() override;
    /// True when at least one prisoner waits.
    [[nodiscard]] bool OnBoardMaximumCheck() const { return !_followPrisoners.empty(); }
    [[nodiscard]] bool IsPickingUp() const { return static_cast<bool>(_cancelCallback); }
    [[nodiscard]] bool IsRetrying() const { return _coEnter.running(); }

    /// A prisoner starts waiting here and walks to the next spot; once only.
    void RegistPrisoner(const PrisonerHandle& prisoner);
    void UnRegistPrisoner(const PrisonerHandle& prisoner);
    /// Drops the last waiting prisoner back to its pool and gives its spot
    /// back; false when nobody waits.
    bool TryRemoveLastPrisoner();
    /// True when the zone holds `_maximum` prisoners or more.
    [[nodiscard]] bool IsMaximumZone() const;
    [[nodiscard]] PrisonerHandle FirstPrisoner() const;
    [[nodiscard]] const std::vector<PrisonerHandle>& FollowPrisoner() const { return _followPrisoners; }
    [[nodiscard]] engine::Vector3 CurrentLine(int index) const;
    /// Where a jailer stands to pick up: the zone itself.
    [[nodiscard]] const engine::Handle<engine::GameObject>& GetLocation() const { return Location; }

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the scene ---------------------------------------------------------------
    int _maximum = 6;
    engine::Handle<WatingLine> _watingLine;
    engine::Handle<InteractionFootHoleInfo> _interactionInfo;

private:
    /// Takes the first waiting prisoner when one can be taken.
    void Follow();
    void OnBubbleFilled(const PrisonerHandle& prisoner);
    static engine::Routine Co_Stay(engine::Handle<FollowZone> self);

    std::vector<PrisonerHandle> _followPrisoners;
    std::function<void()> _cancelCallback;
    /// The character whose train picks up; its train is asked at each step.
    engine::Handle<Zuzeze::Character::CharacterBase> _followHost;
    engine::RoutineHandle _coEnter;
    engine::Handle<engine::GameObject> Location;
    bool isInit = false;
};

}  // namespace Zuzeze::Common
