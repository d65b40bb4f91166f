/*
 * Runs the sale as one routine behind two entry points, GetPiece and SalePiece, whose only
 * difference is the flag that hands the prisoner to the follow zone at the end. The routine
 * unloads the prisoner's stack at a steady beat, then pays, calls back and switches the selling
 * state off. It sleeps between pieces, so the place and the prisoner are held by handle and tested
 * again after a wait.
 */
#include "game/facilities/OreSalePlace.h"

#include "game/characters/PrisonerBase.h"
#include "game/characters/PrisonerHelper.h"
#include "game/facilities/FollowZone.h"
#include "game/world/currency/CurrencyPlace.h"
#include "game/world/stack/StackingSystem.h"

namespace Zuzeze::Common {

void OreSalePlace::on_start() { Zuzeze::Prisoner::PrisonerHelper::SetOreSale(self<OreSalePlace>()); }

void OreSalePlace::SaleAnimationPlay(bool isOn)
{
    if (_animator) _animator->set_bool(KEY_IS_ON, isOn);
}

void OreSalePlace::GetPiece(const PrisonerHandle& prisoner, const std::function<void()>& callback)
{
    start_routine(Co_Sale(self<OreSalePlace>(), prisoner, callback, true));
}

void OreSalePlace::SalePiece(const PrisonerHandle& prisoner, const std::function<void()>& callback)
{
    start_routine(Co_Sale(self<OreSalePlace>(), prisoner, callback, false));
}

engine::Routine OreSalePlace::Co_Sale(engine::Handle<OreSalePlace> self, PrisonerHandle prisoner,
                                      std::function<void()> callback, bool toZone)
{
    self->_isSelling = true;
    self->SaleAnimationPlay(true);
    // The count is taken once, so pieces stacked during the unloading are not part of this sale.
    // With 7 pieces the loop lasts 0.7 s, since it also waits after the last one.
    const int count = prisoner ? prisoner->StackingSystem().CurrentCount() : 0;
    const engine::Handle<engine::GameObject> pile = self->_parent ? self->_parent : self->game_object_handle();
    for (int i = 0; i < count; ++i) {
        // Either side can go while the routine sleeps. Without the prisoner the unloading stops
        // but the payment and the callback still follow, with type 0; without the place the
        // routine ends at the next test and neither happens.
        if (!self || !prisoner) break;
        // Sold pieces go back to their rock once they land.
        (void)prisoner->StackingSystem().StackDown(pile, pile, EType::Ore, true);
        co_await engine::wait_seconds(_delay);
    }
    if (!self) co_return;
    if (self->_moneyplace) {
        const int type = prisoner ? static_cast<int>(prisoner->PrisonerType) : 0;
        self->_moneyplace->AddCurrenecy(type, 0);
    }
    // The callback comes before the zone takes the prisoner, hence the second test of the handle.
    if (callback) callback();
    if (toZone && prisoner && self->_followZone) self->_followZone->RegistPrisoner(prisoner);
    self->SaleAnimationPlay(false);
    self->_isSelling = false;
}

void OreSalePlace::visit_refs(engine::RefVisitor& v)
{
    BehaviourBase::visit_refs(v);
    v(_animator);
    v(_destination);
    v(_parent);
    v(_moneyplace);
    v(_followZone);
}

}  // namespace Zuzeze::Common
