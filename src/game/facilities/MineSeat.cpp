#include "game/facilities/MineSeat.h"

#include "game/characters/PrisonerBase.h"
#include "game/facilities/Ore.h"
#include "game/facilities/OreSalePlace.h"

namespace Zuzeze::Common::ForFacility {

void MineSeat::OnInit()
{
    FacilitySeatBase::OnInit();
    if (ForFacility::Ore* ore = _info.Ore()) ore->SetHitCount(static_cast<int>(_actionTime));
}

FacilitySeatBase::Transform MineSeat::CheckUseSeat(const PrisonerHandle& prisoner)
{
    if (!_isOpendTable || _info.IsUseSeat()) return {};
    _info.UseSeat(true);
    if (prisoner) AddPrisoner(prisoner);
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
        if (callback) callback();
        return;
    }
    const Transform destination = salePlace->Destination();
    prisoner->GetFSM()->ChangeTarget(destination, destination->transform().position());
    const engine::Handle<Zuzeze::Common::OreSalePlace> place = salePlace;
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

void MineSeat::visit_refs(engine::RefVisitor& v)
{
    FacilitySeatBase::visit_refs(v);
    v(_info._itemComponent);
    v(_info._seatTR);
}

}  // namespace Zuzeze::Common::ForFacility
