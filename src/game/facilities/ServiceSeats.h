#pragma once
// The base of the seats of one place each (a hospital bed, a playground
// machine, a visiting booth): a prisoner claims and frees the one spot.

#include "engine/Handle.h"
#include "game/characters/EPrisonerState.h"
#include "game/facilities/FacilitySeatBase.h"
#include "game/facilities/MineSeat.h"

namespace Zuzeze::Common::ForFacility {

class SpotSeat : public FacilitySeatBase {
public:
    /// The spot when the seat is open and free; none otherwise.
    Transform CheckUseSeat(const PrisonerHandle& prisoner) override;
    void ReleaseSeat(const Transform& seat, Zuzeze::Prisoner::EPrisonerType type,
                     const PrisonerHandle& prisoner) override;

    [[nodiscard]] bool IsUseSeat() const { return _isUseSeat; }
    [[nodiscard]] const PrisonerHandle& Target() const { return _target; }
    [[nodiscard]] Transform Spot() const { return _seatTR ? _seatTR : game_object_handle(); }

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------------
    Transform _seatTR;

protected:
    /// The prisoner stands at `place` and changes to `state` there, with
    /// its enter step or (`enter` false) without.
    static void WorkAt(const PrisonerHandle& prisoner, const Transform& place, Zuzeze::Prisoner::EPrisonerState state,
                       bool enter = true);

    bool _isUseSeat = false;
    PrisonerHandle _target;
};

}  // namespace Zuzeze::Common::ForFacility
