/*
 * Walks a prisoner to its playground seat, runs the exercise that fits the seat type and then
 * hands the prisoner on. Enter starts the walk, arrival leads to Execute, and the exercise reports
 * its end through a callback to StopHelath, which goes on to Finish; the seat then calls back into
 * PreStopHealth. `_seat` marks a running exercise: Execute fills it, the finishing paths empty it
 * before they call Finish, and Exit takes a filled one for an interruption.
 */
#include "game/characters/states/PrisonerStateHealth.h"

#include "app/LogClassPrinter.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/characters/looks/PrisonerAnimations.h"
#include "game/characters/states/StateHelathInfo.h"
#include "game/world/ResourceHelper.h"

namespace Zuzeze::Prisoner {

namespace {

using DefaultAni = PrisonerAnimations::DefaultAni;
using Zuzeze::Common::ForFacility::PlayGroundSeat;
using ESeatType = PlayGroundSeat::ESeatType;

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("PrisonerStateHealth", "#64C878");
    return printer;
}

/// `obj` lies under `root` (or is it).
bool Under(const engine::Handle<engine::GameObject>& obj, const engine::GameObject& root)
{
    // The climb starts at `obj` itself, so an object counts as lying under itself; an empty handle
    // skips the loop and gives false.
    for (const engine::GameObject* at = obj.get(); at != nullptr; at = at->parent()) {
        if (at == &root) return true;
    }
    return false;
}

}  // namespace

PrisonerStateHealth::PrisonerStateHealth(PrisonerBase& prisoner) : StateBase(prisoner), _prisoner(&prisoner)
{
    StateHelathInfo::Init();
}

// Lets a late walk callback find out whether the machine still stands in this state. A prisoner
// without a machine counts as not current.
bool PrisonerStateHealth::IsCurrent(const PrisonerBase& entity) const
{
    return entity.GetFSM() != nullptr && entity.GetFSM()->CurrentState() == this;
}

void PrisonerStateHealth::Enter(PrisonerBase& entity)
{
    _prisoner = &entity;
    entity.ShowEmoji(Zuzeze::FX::EParticle::Emoji_Health);
    // A seat still held on entry means the exercise had already begun, so the walk is skipped and
    // the finish runs at once.
    if (_seat) {
        const auto seat = _seat;
        _seat = {};
        _item = {};
        Finish(seat);
        return;
    }
    _count = DEFAULT_COUNT;
    const engine::Handle<PrisonerBase> me = entity.self<PrisonerBase>();
    entity.Move([this, me] {
        // The walk can end after the prisoner is gone or has changed state. The handle is tested
        // first because IsCurrent reads through it.
        if (me && IsCurrent(*me)) Execute(*me);
    });
}

void PrisonerStateHealth::Execute(PrisonerBase& entity)
{
    _prisoner = &entity;
    const auto held = entity.FacilitySeat();
    // A held seat of another kind casts to null and is handled like no seat: an error is logged,
    // nothing starts and `_seat` stays empty.
    auto* seat = held ? dynamic_cast<PlayGroundSeat*>(held.get()) : nullptr;
    if (seat == nullptr) {
        Printer().Error("Execute", "헬스 스테이트 상태 중 테이블이 없습니다");
        return;
    }
    entity.AnimatorController().SetAnimatorController(PrisonerAnimations::HEALTH_PATH);
    _seat = seat->self<PlayGroundSeat>();
    _item = seat->Info()._itemComponent;
    if (entity.Agent()) entity.Agent()->set_enabled(false);
    const engine::Handle<PrisonerBase> me = entity.self<PrisonerBase>();
    // The callback outlives this call, so it keeps the prisoner by handle and goes on only if this
    // object is still the one registered for Health.
    const StateHelathInfo::Action end = [this, me] {
        if (me && me->GetState(EPrisonerState::Health) == this) StopHelath();
    };
    const engine::Handle<engine::Animator> animator = entity.PrisonerAnimator();
    // The two ball exercises also take `_count`, which is 1 after a walk started by Enter.
    switch (seat->GetHealthSeatType()) {
        case ESeatType::Pullup:
            StateHelathInfo::OnPrisonerPullupDelegate()(animator, _item, _seat, end);
            break;
        case ESeatType::BasketBall:
            StateHelathInfo::OnPrisonerBasketballDelegate()(animator, _item, _seat, _count, me, end);
            break;
        case ESeatType::Barbell:
            StateHelathInfo::OnPrisonerBarbellDelegate()(animator, _item, _seat, me, end);
            break;
        case ESeatType::Soccer:
            StateHelathInfo::OnPrisonerSoccerDelegate()(animator, _item, _seat, _count, me, end);
            break;
    }
}

void PrisonerStateHealth::StopHelath()
{
    if (_prisoner == nullptr) return;
    _prisoner->AnimatorController().SetAnimatorController(PrisonerAnimations::DEFAULT_PATH);
    if (_prisoner->Agent()) _prisoner->Agent()->set_enabled(true);
    // The exercise is over before the finish hands the prisoner on, so that
    // the state it leaves for finds nothing to cut short.
    const auto seat = _seat;
    _seat = {};
    _item = {};
    Finish(seat);
}

void PrisonerStateHealth::MoveWatingLine()
{
    const auto seat = _seat;
    _seat = {};
    _item = {};
    Finish(seat);
}

void PrisonerStateHealth::Finish(const engine::Handle<PlayGroundSeat>& seat)
{
    if (_prisoner == nullptr) return;
    const engine::Handle<PrisonerBase> me = _prisoner->self<PrisonerBase>();
    // Paying and leaving need both the seat assigned to the prisoner and the one passed in. If
    // either is gone, both steps are skipped and just the bubble below appears.
    if (_prisoner->FacilitySeat() && seat) {
        seat->Pay(_prisoner->PrisonerType);
        seat->MoveWatingLine(me, [this, me] {
            if (me) PreStopHealth();
        });
    }
    if (me) me->ShowBubbleCanvas(Zuzeze::ResourceHelper::PrisonerIcon::GetConditionSprite(EPrisonerCondition::Room));
}

void PrisonerStateHealth::PreStopHealth()
{
    if (_prisoner == nullptr) return;
    // A prisoner without a status skips the recovery but is still listed.
    if (PrisonerConditionStatus* status = _prisoner->Status()) status->RecoverStatus(EPrisonerCondition::Release_Health);
    _prisoner->SetFacilityCondition(EPrisonerCondition::Health);
    PrisonerStateHelper::AddPrisoner(_prisoner->ReleaseCondition(), _prisoner->self<PrisonerBase>());
}

void PrisonerStateHealth::Exit(PrisonerBase& entity)
{
    _prisoner = &entity;
    if (_seat) {
        // Taken away mid-exercise: the exercise stops and the prop stays at
        // the playground.
        if (const auto animator = entity.PrisonerAnimator()) animator->stop_all_routines();
        if (_item) {
            _item->Release();
            // The prop is detached only while it hangs under this prisoner; elsewhere it keeps its
            // parent.
            if (Under(_item->Item(), entity.game_object())) _item->Parent({});
        }
        entity.AnimatorController().SetAnimatorController(PrisonerAnimations::DEFAULT_PATH);
        if (entity.Agent()) entity.Agent()->set_enabled(true);
        _seat = {};
        _item = {};
    }
    const engine::Handle<PrisonerBase> me = entity.self<PrisonerBase>();
    // Runs for finished and interrupted stays alike, since the assigned seat is tracked apart from
    // `_seat`.
    if (const auto seat = entity.FacilitySeat()) {
        seat->ReleaseSeat({}, entity.PrisonerType, me);
        entity.GetFacilitySeat({});
    }
    if (entity.StackItem) {
        entity.StackItem->Return();
        entity.StackItem = {};
    }
    entity.AnimatorController().SetAnimatorParam_Float(DefaultAni::MOVE_TYPE, 1.0f);
}

}  // namespace Zuzeze::Prisoner
