#pragma once
// A seat of a facility: a building of its own on its table platform. It is
// closed until that platform is built (a closed seat is never handed out);
// when it opens it reads its facility's service time from the facility
// sheet. A served prisoner's reward lands in its money pile, looked up by
// the facility's building id. The kinds say how a prisoner claims and frees
// the seat and how the seat's saved prisoners come back.

#include <cstdint>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "game/characters/EPrisonerCondition.h"
#include "game/characters/EPrisonerType.h"
#include "game/facilities/EFacility.h"
#include "game/world/building/BuildingBase.h"

namespace Zuzeze::Currency {
class CurrencyPlace;
}

namespace Zuzeze::Common::ForFacility {

class FacilitySeatBase : public Zuzeze::Building::BuildingBase {
public:
    using PrisonerHandle = engine::Handle<Zuzeze::Prisoner::PrisonerBase>;

    /// The service time used when the sheet's is not a number.
    static constexpr float DEFAULT_ACTION_TIME = 10.0f;

    void EnterEvent() override {}
    void ExitEvent() override {}
    /// The seat opens: its service time, open, its wait.
    void OnInit() override;
    /// Restores `prisonerAmount` saved prisoners of this seat.
    void LoadPrisoner(int prisonerCondition, int prisonerAmount) override;

    /// The service time from the facility's sheet row.
    virtual void SeatFacilityActionTime();
    /// Claims the seat for the prisoner: where it goes, or none.
    virtual Transform CheckUseSeat(const PrisonerHandle& prisoner) = 0;
    /// Frees the seat (or the place at `seat`) of the prisoner.
    virtual void ReleaseSeat(const Transform& seat, Zuzeze::Prisoner::EPrisonerType type,
                             const PrisonerHandle& prisoner) = 0;

    void SetActionTime(float time) { _actionTime = time; }
    /// Stores the facility's id and hands it to the money pile.
    void GetFacilityID(std::int32_t id);
    void GetFacilityType(EFacility type) { _facilityType = type; }
    /// The seat's pile takes the reward of a prisoner of that kind.
    virtual void Pay(Zuzeze::Prisoner::EPrisonerType type);

    [[nodiscard]] float ActionDelay() const { return _actionTime; }
    [[nodiscard]] bool IsOpendTable() const { return _isOpendTable; }
    [[nodiscard]] std::int32_t FacilityID() const { return _facilityID; }
    [[nodiscard]] EFacility FacilityType() const { return _facilityType; }
    [[nodiscard]] Transform Location() const { return _location ? _location : game_object_handle(); }
    [[nodiscard]] const engine::Handle<Zuzeze::Currency::CurrencyPlace>& MoneyPlace() const { return _moneyPlace; }

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------------
    engine::Handle<Zuzeze::Currency::CurrencyPlace> _moneyPlace;
    Transform _location;

protected:
    /// The kind's part of one restore, after the prisoner was spawned at the
    /// table, counted and, when the seat took it, recorded on it; `place` is
    /// what CheckUseSeat gave (none when the seat was full).
    virtual void _LoadSeatPrisoner(const PrisonerHandle& /*prisoner*/, Zuzeze::Prisoner::EPrisonerCondition /*need*/,
                                   const Transform& /*place*/)
    {
    }

    std::int32_t _facilityID = 0;
    EFacility _facilityType = EFacility::Mine;
    float _actionTime = 0.0f;
    bool _isOpendTable = false;
};

}  // namespace Zuzeze::Common::ForFacility
