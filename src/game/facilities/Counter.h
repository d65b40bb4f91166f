#pragma once
// The check-in desk. Arrivals queue on its line; the head of the line is
// checked in while the warden stands at the desk, or all the time once the
// desk's jailer post is bought: a uniform is thrown onto the prisoner, it
// gets hat and bedding, pays its fee into the desk's pile unless it was
// checked in before, becomes Arrest and walks to the pick-up zone.
//
// A manned desk works only while the warden stands in its zone: leaving
// stops the desk routine, so at most the check-in already in the air
// completes. An automatic desk never stops.

#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/math/Vector3.h"
#include "game/facilities/IAutomated.h"
#include "game/world/building/BuildingBase.h"

namespace Zuzeze::Currency {
class CurrencyPlace;
}

namespace Zuzeze::Common {

class WatingLine;
class FollowZone;
class InteractionFootHoleInfo;

class Counter : public Zuzeze::Building::BuildingBase, public IAutomated {
public:
    using PrisonerHandle = engine::Handle<Zuzeze::Prisoner::PrisonerBase>;

    static constexpr float JMUP_DISTANCE = 2.0f;
    static constexpr float JUMP_HEIGHT = 3.0f;
    static constexpr float JUMP_TIME = 0.5f;
    static constexpr float _delay = 1.0f;
    /// Squared distances to the line's first spot.
    static constexpr float ARRIVAL_DISTANCE = 0.25f;
    static constexpr float CHECK_IN_DISTANCE = 0.1f;
    static constexpr const char* NO_TARGET = "카운터에서 모자를 받을 죄수가 존재하지 않습니다";

    // --- queries ------------------------------------------------------------------------
    [[nodiscard]] int WatingPrisonerCount() const { return static_cast<int>(_arrestPrisoners.size()); }
    [[nodiscard]] PrisonerHandle FirstPrisoner() const;
    [[nodiscard]] const std::vector<PrisonerHandle>& ArrestPrisoners() const { return _arrestPrisoners; }
    [[nodiscard]] engine::Handle<Zuzeze::Currency::CurrencyPlace> MoneyPlace() const { return _moneyPlace; }
    /// Hands out and reserves the next spot of the line.
    engine::Vector3 CurrnetWatingLine();
    [[nodiscard]] int CurrnetLineLength() const;
    [[nodiscard]] engine::Vector3 GetWatingLine(int index) const;
    /// Squared distance of `point` to the line's first spot.
    [[nodiscard]] float GetDistance(engine::Vector3 point) const;
    void CheckTargetPrisoner();
    [[nodiscard]] const PrisonerHandle& TargetPrisoner() const { return _targetPrisoner; }
    [[nodiscard]] bool IsAutomatic() const { return _isAutomatic; }
    [[nodiscard]] bool IsChangedUniform() const { return _isChangedUniform; }
    [[nodiscard]] bool IsDeskRunning() const { return _coTrigger.running(); }
    [[nodiscard]] bool IsArrivalWatchRunning() const { return _coWating.running(); }
    [[nodiscard]] engine::Handle<FollowZone> PickUpZone() const;

    // --- line -----------------------------------------------------------------------------
    void AddPrisoner(const PrisonerHandle& prisoner);
    void InsertPrisoner(const PrisonerHandle& prisoner);
    void RemovePrisoner(const PrisonerHandle& prisoner);
    /// A rewarded VIP to the head of the line, from the VIP offer's spot.
    void SpawnVip();
    /// A rewarded VIP to the head of the line, from `from`.
    void SpawnVipAt(engine::Vector3 from);
    void LineUpdate();

    // --- desk -------------------------------------------------------------------------------
    void Interaction();
    void Callback(const engine::Handle<engine::GameObject>& uniform);
    void EnterEvent() override;
    void ExitEvent() override;
    void SetAutomatic() override;

    // --- building ---------------------------------------------------------------------------
    void OnInit() override;
    void LoadPrisoner(int prisonerCondition, int prisonerAmount) override;
    [[nodiscard]] std::vector<PrisonerHandle> GetPrisonersInPlatform() const override;
    void _SpawnVipPrisoner(const PrisonerHandle& vipPrisoner) override;

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ------------------------------------------------------------------
    engine::Handle<Zuzeze::Currency::CurrencyPlace> _moneyPlace;
    engine::Handle<engine::GameObject> _uniformTr;
    engine::Handle<WatingLine> _watingLine;
    engine::Handle<InteractionFootHoleInfo> _interactionInfo;

private:
    void StartDesk();
    void StartArrivalWatch();
    void SetVipPlatform(const PrisonerHandle& prisoner) const;
    void RetargetLine(const engine::Handle<engine::GameObject>& target);
    static engine::Routine Co_Wating(engine::Handle<Counter> self);
    static engine::Routine Co_Trigger(engine::Handle<Counter> self);
    static engine::Routine Co_StartDeskNextFrame(engine::Handle<Counter> self);
    static engine::Routine Co_LoadPrisoner(engine::Handle<Counter> self, int amount);

    std::vector<PrisonerHandle> _arrestPrisoners;
    bool _hasLine = false;
    PrisonerHandle _targetPrisoner;
    bool _isChangedUniform = false;
    bool _isAutomatic = false;
    engine::RoutineHandle _coWating;
    engine::RoutineHandle _coTrigger;
};

}  // namespace Zuzeze::Common
