/*
 * Runs a prisoner's stay at a visiting-room seat, from the walk there to the pick-up. Enter starts
 * the walk, and its arrival callback calls Sit, which binds the seat and asks it for the talk.
 * Execute then starts Co_Interaction, which waits, pays and makes the prisoner ready to follow.
 * Exit may come at any point of this, so it stops the talk and frees whichever seat the prisoner
 * holds. The bound seat and the routine handle are the state shared between these steps.
 */
#include "game/characters/states/PrisonerStateVisit.h"

#include "app/LogClassPrinter.h"
#include "engine/Runtime.h"
#include "engine/math/Random.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/characters/looks/PrisonerAnimations.h"
#include "game/world/ResourceHelper.h"

namespace Zuzeze::Prisoner {

namespace {

using DefaultAni = PrisonerAnimations::DefaultAni;
using VisitAni = PrisonerAnimations::VisitAni;
using Zuzeze::Common::ForFacility::VisitationRoomSeat;

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("PrisonerStateVisit", "#A08CDC");
    return printer;
}

}  // namespace

void PrisonerStateVisit::Initialize(PrisonerBase& prisoner) { _prisoner = &prisoner; }

bool PrisonerStateVisit::IsCurrent(const PrisonerBase& entity) const
{
    return entity.GetFSM() != nullptr && entity.GetFSM()->CurrentState() == this;
}

void PrisonerStateVisit::Enter(PrisonerBase& entity)
{
    if (_prisoner == nullptr) Initialize(entity);
    entity.HideBubbleCanvas();
    const engine::Handle<PrisonerBase> me = entity.self<PrisonerBase>();
    // The walk can end after the prisoner has gone or changed state, so the callback tests the
    // handle first and only then asks this state whether it is still the current one.
    entity.Move([this, me] {
        if (me && IsCurrent(*me)) Sit(*me);
    });
}

void PrisonerStateVisit::Sit(PrisonerBase& entity)
{
    entity.AnimatorController().SetAnimatorController(PrisonerAnimations::VISIT_PATH);
    entity.AnimatorController().AnimatorSetBool(VisitAni::HASH_IS_SIT, true);
    const auto held = entity.FacilitySeat();
    auto* seat = held ? dynamic_cast<VisitationRoomSeat*>(held.get()) : nullptr;
    // Without a visiting-room seat, _seat stays empty and no talk is asked for. A talk started
    // anyway skips the service time and the payment.
    if (seat == nullptr) {
        Printer().Error("Enter", "면회상태 중 참조 할 시트가 없습니다");
        return;
    }
    _seat = seat->self<VisitationRoomSeat>();
    seat->Info().Communication();
}

void PrisonerStateVisit::Execute(PrisonerBase& entity)
{
    if (_prisoner == nullptr) Initialize(entity);
    // A repeated Execute during a talk is ignored, otherwise the prisoner would be listed and the
    // seat paid twice.
    if (_coInteraction.running()) return;
    _coInteraction = entity.start_routine(Co_Interaction(entity.self<PrisonerBase>(), this));
}

engine::Routine PrisonerStateVisit::Co_Interaction(engine::Handle<PrisonerBase> prisoner, PrisonerStateVisit* state)
{
    // The + 1 is there because the upper bound is exclusive: the draw gives 0, 1 or 2. With a
    // pause of 2 and a service time of 5, the emoji shows at 2 s and the seat pays at 7 s.
    const int pause = engine::random().range_int(0, MAX_PAUSE_SECONDS + 1);
    co_await engine::wait_seconds(static_cast<double>(pause));
    // The prisoner may be destroyed during a wait, so the handle is tested after each one, before
    // the prisoner or the state is touched.
    if (!prisoner) co_return;
    prisoner->ShowEmoji(Zuzeze::FX::EParticle::Emoji_Sad);
    if (state->_seat) {
        co_await engine::wait_seconds(state->_seat->ActionDelay());
        if (!prisoner) co_return;
    }
    prisoner->AnimatorController().AnimatorSetBool(VisitAni::HASH_IS_INTERACTION, false);
    if (PrisonerConditionStatus* status = prisoner->Status()) status->RecoverStatus(EPrisonerCondition::Release_Visit);
    prisoner->SetFacilityCondition(EPrisonerCondition::Visit);
    PrisonerStateHelper::AddPrisoner(prisoner->ReleaseCondition(), prisoner);
    if (state->_seat) state->_seat->Pay(prisoner->PrisonerType);
    prisoner->SetColliderSize(SERVED_COLLIDER_SIZE);
    prisoner->ShowBubbleCanvas(Zuzeze::ResourceHelper::PrisonerIcon::GetConditionSprite(EPrisonerCondition::Room));
    prisoner->FollowPrisoner();
    state->_coInteraction = {};
}

void PrisonerStateVisit::Exit(PrisonerBase& entity)
{
    if (_prisoner == nullptr) Initialize(entity);
    // Stopped before _seat is cleared below, as the routine reads it through the state pointer.
    if (_coInteraction.running()) entity.stop_routine(_coInteraction);
    _coInteraction = {};
    entity.AnimatorController().SetAnimatorController(PrisonerAnimations::DEFAULT_PATH);
    entity.AnimatorController().SetAnimatorParam_Float(DefaultAni::MOVE_TYPE, 1.0f);
    const engine::Handle<PrisonerBase> me = entity.self<PrisonerBase>();
    if (_seat) {
        const engine::Handle<engine::GameObject> target =
            entity.GetFSM() != nullptr ? entity.GetFSM()->Target() : engine::Handle<engine::GameObject>{};
        _seat->ReleaseSeat(target, entity.PrisonerType, me);
        // When the state is left before Sit has bound a seat, the one held by the prisoner is
        // released instead, without a target.
        _seat = {};
    } else if (const auto seat = entity.FacilitySeat()) {
        seat->ReleaseSeat({}, entity.PrisonerType, me);
    }
    // The seat is free again: the prisoner no longer holds it.
    entity.GetFacilitySeat({});
}

}  // namespace Zuzeze::Prisoner
