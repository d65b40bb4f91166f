/*
 * Tracks who sits at which place of a canteen table and runs the routine that serves them.
 * CheckUseSeat claims a place and SetTargetPrisoner names its prisoner; NeedsFood then decides
 * from the place's flags and the prisoner's release condition whether Co_Trigger serves it.
 * EnterEvent starts that routine, ExitEvent stops it, and ReleaseSeat resets a place for its next
 * prisoner. Claims, releases and the routine share _info, so the routine looks its place up again
 * after a wait. _LoadSeatPrisoner rebuilds the same state for a restored prisoner.
 */
#include "game/facilities/RestaurantSeat.h"

#include "app/LogClassPrinter.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/characters/looks/PrisonerAnimations.h"
#include "game/world/ResourceHelper.h"
#include "game/world/character/CharacterBase.h"
#include "game/world/character/CharacterColliderData.h"

namespace Zuzeze::Common::ForFacility {

namespace {

using Zuzeze::Prisoner::EPrisonerCondition;

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("RestaurantSeat", "#C88C50");
    return printer;
}

}  // namespace

// A template copy starts with empty places and no serving.
RestaurantSeat::RestaurantSeat(const RestaurantSeat& other) : FacilitySeatBase(other), _itemType(other._itemType)
{
    for (const TableInfo& place : other._info) _info.emplace_back(place.TR_Seat, place.TR_Plate);
}

// The place is marked at once, so a second caller in the same frame gets the next one. Target
// stays empty here; SetTargetPrisoner fills it. An empty handle still claims a place but adds no
// prisoner.
FacilitySeatBase::Transform RestaurantSeat::CheckUseSeat(const PrisonerHandle& prisoner)
{
    if (!_isOpendTable) return {};
    for (TableInfo& place : _info) {
        if (place.IsUseSeat) continue;
        place.IsUseSeat = true;
        if (prisoner) AddPrisoner(prisoner);
        return place.TR_Seat;
    }
    return {};
}

void RestaurantSeat::SetTargetPrisoner(const PrisonerHandle& prisoner)
{
    // The search goes by Target, not by IsUseSeat, so a prisoner lands on the place it claimed
    // only while places are claimed and targeted in the same order.
    for (TableInfo& place : _info) {
        if (place.Target) continue;
        place.Target = prisoner;
        return;
    }
}

void RestaurantSeat::ReleaseSeat(const Transform& seat, Zuzeze::Prisoner::EPrisonerType /*type*/,
                                 const PrisonerHandle& prisoner)
{
    for (TableInfo& place : _info) {
        // Either the seat or the prisoner is enough to match. The extra test of `seat` keeps an
        // empty handle from matching a place that has no seat transform.
        if (!(place.TR_Seat == seat && seat) && !(prisoner && place.Target == prisoner)) continue;
        place.Target = {};
        place.IsUseSeat = false;
        place.IsUsePlate = false;
        break;
    }
    RemovePrisoner(prisoner);
}

bool RestaurantSeat::NeedsFood(const TableInfo& place)
{
    if (!place.IsUseSeat || place.IsUsePlate) return false;
    // A claimed place whose Target is not set yet counts as waiting too.
    return !(place.Target && place.Target->ReleaseCondition() == EPrisonerCondition::Release_Hungry);
}

bool RestaurantSeat::SearchTargetTable() const
{
    for (const TableInfo& place : _info) {
        if (NeedsFood(place)) return true;
    }
    return false;
}

std::vector<FacilitySeatBase::PrisonerHandle> RestaurantSeat::GetPrisonersInPlatform() const
{
    if (_prisoners.empty()) return {};
    return _prisoners;
}

void RestaurantSeat::EnterEvent()
{
    // A second enter while serving keeps the running routine and the carrier it started with.
    if (!_coTrigger.running()) _coTrigger = start_routine(Co_Trigger(self<RestaurantSeat>(), TargetCollider));
}

void RestaurantSeat::ExitEvent()
{
    if (_coTrigger.running()) stop_routine(_coTrigger);
    _coTrigger = {};
}

void RestaurantSeat::on_destroy()
{
    // The routine indexes _info, so it stops before the places go.
    if (_coTrigger.running()) stop_routine(_coTrigger);
    _info.clear();
    FacilitySeatBase::on_destroy();
}

engine::Routine RestaurantSeat::Co_Trigger(engine::Handle<RestaurantSeat> self, engine::Handle<engine::Collider> collider)
{
    const engine::Handle<Zuzeze::Character::CharacterBase> carrier = Zuzeze::CharacterColliderData::GetCharacter(collider);
    if (!carrier) {
        Printer().Error("Co_Trigger", "충돌된 콜라이더를 받아오지 못했습니다");
        if (self) self->_coTrigger = {};
        co_return;
    }
    for (;;) {
        for (std::size_t i = 0;; ++i) {
            if (!self || !carrier) co_return;
            if (i >= self->_info.size()) break;
            if (!NeedsFood(self->_info[i])) continue;
            // A moving carrier holds the pass at this place. The wait spans frames in which the
            // table, the carrier or the place may change, hence the repeated checks before
            // anything is put down.
            while (carrier->CurrentState() == Zuzeze::Character::CharacterBase::EState::MOVE) {
                co_await engine::next_frame();
                if (!self || !carrier) co_return;
            }
            if (i >= self->_info.size() || !NeedsFood(self->_info[i])) continue;
            TableInfo& place = self->_info[i];
            const engine::Handle<StackableBase> item =
                carrier->StackingSystem().StackDown(place.TR_Plate, self->game_object_handle(), self->_itemType, false);
            // The plate is marked only once the food is handed over, so a carrier with nothing to
            // give is tried again next frame.
            if (place.Target && item) {
                place.Target->GetItem(item);
                place.IsUsePlate = true;
            }
        }
        co_await engine::next_frame();
    }
}

void RestaurantSeat::_LoadSeatPrisoner(const PrisonerHandle& prisoner, EPrisonerCondition need, const Transform& place)
{
    using Zuzeze::Prisoner::EPrisonerState;
    using DefaultAni = Zuzeze::Prisoner::PrisonerAnimations::DefaultAni;
    if (!place) return;
    // Target has to be set first: the loop for served prisoners below finds the place by it.
    SetTargetPrisoner(prisoner);
    // A prisoner that still has a need enters the Eat state in the normal way, and its plate stays
    // free for Co_Trigger to fill.
    if (need != EPrisonerCondition::None) {
        prisoner->ChangeFSM(EPrisonerState::Eat, place, place->transform().position());
        return;
    }
    // Served before the save: seated with its reward paid, waiting to be taken back.
    for (TableInfo& info : _info) {
        if (info.Target == prisoner) info.IsUsePlate = true;
    }
    prisoner->transform().set_position(place->transform().position());
    prisoner->AnimatorController().AnimatorSetTrigger(DefaultAni::SIT_TRIGGER);
    prisoner->AnimatorController().AnimatorSetBool(DefaultAni::ANIM_SIT_IDLE, true);
    prisoner->SetFacilityCondition(EPrisonerCondition::Hungry);
    prisoner->ChangeCondition(EPrisonerCondition::Hungry);
    if (prisoner->Status() != nullptr) prisoner->Status()->RecoverStatus(EPrisonerCondition::Release_Hungry);
    Zuzeze::Prisoner::PrisonerStateHelper::AddPrisoner(prisoner->ReleaseCondition(), prisoner);
    prisoner->ShowBubbleCanvas(Zuzeze::ResourceHelper::PrisonerIcon::GetConditionSprite(EPrisonerCondition::Room));
    prisoner->FollowPrisoner();
    prisoner->SetCurrentState(EPrisonerState::Eat, place, place->transform().position());
}

void RestaurantSeat::visit_refs(engine::RefVisitor& v)
{
    FacilitySeatBase::visit_refs(v);
    for (TableInfo& place : _info) {
        v(place.Target);
        v(place.TR_Seat);
        v(place.TR_Plate);
    }
}

}  // namespace Zuzeze::Common::ForFacility
