#pragma once
// The pick-up zone where checked-in prisoners wait to be led to a cell. So
// far it keeps its waiting prisoners on its line: the desk registers each
// checked-in prisoner, which walks to the next spot; the desk asks whether
// the zone is full; a restore may drop the last one. Picking up by a
// character standing in the zone is not built yet: entering and leaving do
// nothing.

#include <vector>

#include "engine/Handle.h"
#include "engine/math/Vector3.h"
#include "game/world/trigger/TriggerBase.h"

namespace Zuzeze::Prisoner {
class PrisonerBase;
}

namespace Zuzeze::Common {

class WatingLine;

class FollowZone : public Zuzeze::Trigger::TriggerBase {
public:
    using PrisonerHandle = engine::Handle<Zuzeze::Prisoner::PrisonerBase>;

    void EnterEvent() override {}
    void ExitEvent() override {}
    void OnStart() override;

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

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the scene ---------------------------------------------------------------
    int _maximum = 6;
    engine::Handle<WatingLine> _watingLine;

private:
    std::vector<PrisonerHandle> _followPrisoners;
    engine::Handle<engine::GameObject> Location;
    bool isInit = false;
};

}  // namespace Zuzeze::Common
