/*
 * Claims and frees the place at a rock and runs the sale as a chain of callbacks. CheckUseSeat
 * marks the seat used and lists the prisoner, and ReleaseSeat undoes both. Sale points the
 * prisoner's state machine at the sale place, starts the walk and leaves the rest to the arrival
 * callback; MineSeatEx adds the way back through BackToSeat. Prisoner, seat and sale place can
 * disappear during a walk, so the callbacks hold handles and test them again.
 */
#include "game/facilities/MineSeat.h"

#include "game/characters/PrisonerBase.h"
#include "game/facilities/FacilityRestore.h"
#include "game/facilities/Ore.h"
#include "game/facilities/OreSalePlace.h"

namespace Zuzeze::Common::ForFacility {

void MineSeat::OnInit()
{
    FacilitySeatBase::OnInit();
    // The cast drops the fraction: an action time of 7.9 gives 7 hits.
    if (ForFacility::Ore* ore = _info.Ore()) ore->SetHitCount(static_cast<int>(_actionTime));
}

FacilitySeatBase::Transform MineSeat::CheckUseSeat(const PrisonerHandle& prisoner)
{
    // Test and claim are one step: after a success, further callers get an empty place until
    // ReleaseSeat.
    if (!_isOpendTable || _info.IsUseSeat()) return {};
    _info.UseSeat(true);
    if (prisoner) AddPrisoner(prisoner);
    // Without a seat point the seat object itself is the place, because an empty result would tell
    // the caller that the claim failed.
    return _info.TR_Seat() ? _info.TR_Seat() : game_object_handle();
}

void MineSeat::ReleaseSeat(const Transform& /*seat*/, Zuzeze::Prisoner::EPrisonerType /*type*/,
                           const PrisonerHandle& prisoner)
{
    _info.UseSeat(false);
    RemovePrisoner(prisoner);
}

void MineSeat::Sale(const PrisonerHandle& prisoner, const engine::Handle<Zuzeze::Common::OreSalePlace>& salePlace,
                    const std::function<void()>& callback)
{
    if (!prisoner) return;
    if (!salePlace || prisoner->GetFSM() == nullptr) {
        // Nowhere to sell: the miner is done where it stands and waits there
        // to be picked up, rather than being out of every pick-up's reach.
        if (callback) callback();
        prisoner->FollowPrisoner();
        return;
    }
    const Transform destination = salePlace->Destination();
    // The target is set before Move, which is given no destination, just what to do on arrival.
    prisoner->GetFSM()->ChangeTarget(destination, destination->transform().position());
    const engine::Handle<Zuzeze::Common::OreSalePlace> place = salePlace;
    // Runs after the walk. If the prisoner is gone the callback is dropped with it; if the sale
    // place is gone the callback runs at once, so the caller is not left waiting.
    prisoner->Move([prisoner, place, callback] {
        if (!prisoner) return;
        if (place) {
            place->GetPiece(prisoner, callback);
        } else if (callback) {
            callback();
        }
    });
}

void MineSeat::SetOreData(const std::shared_ptr<OreDataTable>& table)
{
    if (ForFacility::Ore* ore = _info.Ore()) {
        ore->SetOreData(table);
        // The reset follows the new table so that the first mesh shown is taken from it.
        ore->ResetOre();
    }
}

void MineSeat::_LoadSeatPrisoner(const PrisonerHandle& prisoner, Zuzeze::Prisoner::EPrisonerCondition /*need*/,
                                 const Transform& place)
{
    if (!place) return;
    prisoner->transform().set_position(place->transform().position());
    prisoner->ChangeFSM(Zuzeze::Prisoner::EPrisonerState::Mining, place, place->transform().position());
}

void MineSeatEx::ReleaseSeat(const Transform& seat, Zuzeze::Prisoner::EPrisonerType type,
                             const PrisonerHandle& prisoner)
{
    // The rock is reset while the seat is still taken, so the next miner to claim it starts with
    // no hits counted.
    if (ForFacility::Ore* ore = _info.Ore()) ore->ResetOre();
    MineSeat::ReleaseSeat(seat, type, prisoner);
}

void MineSeatEx::Sale(const PrisonerHandle& prisoner, const engine::Handle<Zuzeze::Common::OreSalePlace>& salePlace,
                      const std::function<void()>& callback)
{
    if (!prisoner) return;
    if (!salePlace || prisoner->GetFSM() == nullptr) {
        // Nowhere to sell: the miner is done at its seat.
        BackToSeat(prisoner, callback);
        return;
    }
    const Transform destination = salePlace->Destination();
    prisoner->GetFSM()->ChangeTarget(destination, destination->transform().position());
    // A handle is captured instead of this, because the seat may be destroyed while the prisoner
    // walks.
    const engine::Handle<MineSeatEx> me = self<MineSeatEx>();
    const engine::Handle<Zuzeze::Common::OreSalePlace> place = salePlace;
    prisoner->Move([me, prisoner, place, callback] {
        if (!prisoner) return;
        // The return leg is shared by two cases: after the pieces are sold, or straight away when
        // the sale place has vanished. With the seat gone there is nowhere to walk back to, and
        // just the callback runs.
        const auto back = [me, prisoner, callback] {
            if (!prisoner) return;
            if (me) {
                me->BackToSeat(prisoner, callback);
            } else if (callback) {
                callback();
            }
        };
        if (place) {
            place->SalePiece(prisoner, back);
        } else {
            back();
        }
    });
}

void MineSeatEx::BackToSeat(const PrisonerHandle& prisoner, const std::function<void()>& callback)
{
    const Transform seat = _info.TR_Seat() ? _info.TR_Seat() : game_object_handle();
    const auto done = [prisoner, callback] {
        if (!prisoner) return;
        if (callback) callback();
        prisoner->FollowPrisoner();
    };
    // No state machine means no walk, so the arrival step runs on the spot.
    if (prisoner->GetFSM() == nullptr) {
        done();
        return;
    }
    prisoner->GetFSM()->ChangeTarget(seat, seat->transform().position());
    prisoner->Move(done);
}

void MineSeatEx::_LoadSeatPrisoner(const PrisonerHandle& prisoner, Zuzeze::Prisoner::EPrisonerCondition need,
                                   const Transform& place)
{
    using Zuzeze::Prisoner::EPrisonerCondition;
    if (!place) return;
    // An open need puts the miner back to work through the base version. None means it has been
    // served, so it is placed at the seat with its release condition restored.
    if (need != EPrisonerCondition::None) {
        MineSeat::_LoadSeatPrisoner(prisoner, need, place);
        return;
    }
    RestoreServed(*prisoner, EPrisonerCondition::Mining, EPrisonerCondition::Release_Mining);
    prisoner->transform().set_position(place->transform().position());
    prisoner->SetCurrentState(Zuzeze::Prisoner::EPrisonerState::Mining, place, place->transform().position());
    // Shows the rock as worn out beside its finished miner; ReleaseSeat makes it whole once the
    // miner is taken away.
    if (ForFacility::Ore* ore = Info().Ore()) ore->SetOreEmpty();
}

void MineSeat::visit_refs(engine::RefVisitor& v)
{
    FacilitySeatBase::visit_refs(v);
    v(_info._itemComponent);
    v(_info._seatTR);
}

}  // namespace Zuzeze::Common::ForFacility
