#pragma once
// The release desk. Prisoners whose time is over are handed to it by its
// drop zone and queue on its line; while somebody works the desk (the
// warden stands at it, or its jailer post is bought) the head of the line is
// stamped out: the experience pile grows by its release reward, it takes
// its hat off and its Release state runs it to the exit.
//
// The desk routine ends after each stamp with its handle set, so no second
// routine starts before the released prisoner moves the line on. A pass
// that released nobody clears the handle itself: when the head left the
// line the line closes up (and the desk goes on while worked); a head that
// is not releasing yet is looked at again while the desk is worked.

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Sprite.h"
#include "engine/world/Animator.h"
#include "game/facilities/IAutomated.h"
#include "game/facilities/IAutomatedInfo.h"
#include "game/world/building/BuildingBase.h"

namespace Zuzeze::Currency {
class CurrencyPlace;
}

namespace Zuzeze::Common {

class WatingLine;
class PrisonerStatusTrigger;

class ReleaseZone : public Zuzeze::Building::BuildingBase, public IAutomated, public IAutomatedInfo {
public:
    using PrisonerHandle = engine::Handle<Zuzeze::Prisoner::PrisonerBase>;

    static constexpr const char* ANIM_TABLE = "StampTrigger";
    /// Straight-line distance of the head to the line's first spot.
    static constexpr float STAMP_DISTANCE = 0.2f;
    static constexpr float _checkOutDelay = 0.5f;
    static constexpr const char* NOT_IN_LIST = "리스트에 담겨있지 않은 죄수입니다.";

    // --- queries ------------------------------------------------------------------------
    [[nodiscard]] int ReleasePersonCount() const { return static_cast<int>(_prisoners.size()); }
    [[nodiscard]] const std::vector<PrisonerHandle>& _releasePrisoners() const { return _prisoners; }
    [[nodiscard]] PrisonerHandle FirstPrisoner() const;
    [[nodiscard]] bool IsContainsInReleasePrisoner(const PrisonerHandle& prisoner) const;
    /// The line's object for the head of the queue, `_forward` for the others.
    [[nodiscard]] Transform LookAtTransform(const PrisonerHandle& prisoner) const;
    void CheckTargetPrisoner();
    [[nodiscard]] const PrisonerHandle& TargetPrisoner() const { return _targetPrisoner; }
    [[nodiscard]] bool IsEnter() const { return _isEnter; }
    [[nodiscard]] bool IsAutomatic() const { return _isAutomatic; }
    /// A desk routine runs, or one ended after a stamp and waits for the line.
    [[nodiscard]] bool HasDeskHandle() const { return !_coTrigger.empty(); }
    [[nodiscard]] bool IsDeskRunning() const { return _coTrigger.running(); }

    // --- IAutomatedInfo -----------------------------------------------------------------
    [[nodiscard]] std::shared_ptr<engine::Sprite> Thumnail() const override { return _thumnail; }
    [[nodiscard]] Transform TR_Indicator() const override { return _indicatorTR; }
    [[nodiscard]] Transform OBJ_IndicatorArrow() const override { return _indicatorArrow; }
    [[nodiscard]] int CurCurrencyAmount() const override;

    // --- desk ---------------------------------------------------------------------------
    void PrisonerEnterEvent(const PrisonerHandle& prisoner);
    void ReleasePrisoner(const PrisonerHandle& prisoner);
    void UpdateLine();
    void EnterEvent() override;
    void ExitEvent() override;
    void SetAutomatic() override;

    // --- building -----------------------------------------------------------------------
    void OnStart() override;
    void LoadPrisoner(int prisonerCondition, int prisonerAmount) override;
    [[nodiscard]] std::vector<PrisonerHandle> GetPrisonersInPlatform() const override { return _prisoners; }
    void _SpawnVipPrisoner(const PrisonerHandle& vipPrisoner) override;

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ------------------------------------------------------------
    engine::Handle<PrisonerStatusTrigger> _statusTrigger;
    engine::Handle<WatingLine> _waitingLine;
    engine::Handle<Zuzeze::Currency::CurrencyPlace> _expPlace;
    engine::Handle<engine::Animator> _animTable;
    Transform _forward;
    Transform _indicatorTR;
    Transform _indicatorArrow;
    /// The desk's picture on the HUD indicator.
    std::shared_ptr<engine::Sprite> _thumnail;

private:
    void StartDesk();
    void RestoreCommon(const PrisonerHandle& prisoner);
    static engine::Routine Co_Trigger(engine::Handle<ReleaseZone> self);
    static engine::Routine Co_Restart(engine::Handle<ReleaseZone> self, bool closeUp);

    PrisonerHandle _targetPrisoner;
    bool _isEnter = false;
    bool _isAutomatic = false;
    bool _isStarted = false;
    engine::RoutineHandle _coTrigger;
};

}  // namespace Zuzeze::Common
