/*
 * Serves one meal as a chain of routines run on the prisoner. Enter notes the FSM target as the
 * seat and starts the walk; arrival runs Execute, which sits the prisoner down and starts one
 * watcher for the sit animation and one for the food. The food watcher calls Eat, which starts the
 * timed Co_Eat. Co_Eat settles the hunger but leaves the seat taken; only Exit frees it. The three
 * routine handles are the shared state by which a repeated Enter, Eat or Exit finds what still
 * runs.
 */
#include "game/characters/states/PrisonerStateEat.h"

#include <string>

#include "app/LogClassPrinter.h"
#include "engine/compat/Format.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/characters/looks/PrisonerAnimations.h"
#include "game/facilities/FacilitySeatBase.h"
#include "game/world/ResourceHelper.h"

namespace Zuzeze::Prisoner {

namespace {

using DefaultAni = PrisonerAnimations::DefaultAni;

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("PrisonerStateEat", "#E8A040");
    return printer;
}

}  // namespace

void PrisonerStateEat::Enter(PrisonerBase& entity)
{
    _prisoner = &entity;
    // Kept for Exit, which hands it to ReleaseSeat; without an FSM it is an empty handle.
    _seatTR = entity.GetFSM() != nullptr ? entity.GetFSM()->Target() : engine::Handle<engine::GameObject>{};
    entity.ShowEmoji(Zuzeze::FX::EParticle::Emoji_Hungry);
    entity.HideBubbleCanvas();
    const engine::Handle<PrisonerBase> me = entity.self<PrisonerBase>();
    // The prisoner may be gone by the time it arrives, so the callback holds a handle and tests it
    // first.
    entity.Move([this, me] {
        if (me) Execute(*me);
    });
}

void PrisonerStateEat::Execute(PrisonerBase& entity)
{
    auto& anim = entity.AnimatorController();
    anim.SetAnimatorLayerWeight(0.0f);
    anim.SetAnimatorParam_Float(DefaultAni::ANI_STATE_TYPE, 0.0f);
    anim.AnimatorSetTrigger(DefaultAni::SIT_TRIGGER);
    const engine::Handle<PrisonerBase> me = entity.self<PrisonerBase>();
    // A repeated Enter leads here again; stopping the old watchers keeps a second Co_GetFood from
    // polling beside the first.
    if (_coSit.running()) entity.stop_routine(_coSit);
    if (_coFood.running()) entity.stop_routine(_coFood);
    _coSit = entity.start_routine(Co_AnimationIsPlaying(me));
    _coFood = entity.start_routine(Co_GetFood(me, this));
}

engine::Routine PrisonerStateEat::Co_AnimationIsPlaying(engine::Handle<PrisonerBase> prisoner)
{
    // Waits while the time is above 0.1: a reading of 0.35 waits another frame, 0.08 ends the
    // loop.
    while (prisoner && prisoner->AnimatorController().GetAnimatorStateInfo_NomalizedTime() > SIT_DONE_TIME) {
        co_await engine::next_frame();
    }
    // With food already in hand Eat has cleared the sit idle, and setting it here would bring it
    // back over the meal.
    if (prisoner && !prisoner->StackItem) prisoner->AnimatorController().AnimatorSetBool(DefaultAni::ANIM_SIT_IDLE, true);
}

engine::Routine PrisonerStateEat::Co_GetFood(engine::Handle<PrisonerBase> prisoner, PrisonerStateEat* state)
{
    // Polls once a frame with no time limit; food, the loss of the prisoner or a stop from outside
    // ends it.
    while (prisoner && !prisoner->StackItem) {
        co_await engine::next_frame();
    }
    if (!prisoner) co_return;
    const engine::Handle<Zuzeze::Common::StackableBase> item = prisoner->StackItem;
    Zuzeze::Common::Food* food = item->game_object().get<Zuzeze::Common::Food>();
    // An item without a Food component ends this routine for good: nothing polls again until the
    // next Execute.
    if (food == nullptr) {
        Printer().Error("Co_GetFood", engine::compat::format("{0} 의 StackItem Type {1} 컴포넌트가 없습니다", item->name(),
                                                             static_cast<int>(item->Type())));
        co_return;
    }
    // `state` is a plain pointer, so this routine must not outlive the state; Exit stops it.
    state->_food = food->self<Zuzeze::Common::Food>();
    state->Eat(*prisoner);
}

void PrisonerStateEat::Eat(PrisonerBase& entity)
{
    auto& anim = entity.AnimatorController();
    if (anim.IsAnimatorBoolean(DefaultAni::ANIM_SIT_IDLE)) anim.AnimatorSetBool(DefaultAni::ANIM_SIT_IDLE, false);
    if (_food) _food->PlayVFX();
    anim.SetAnimatorLayerWeight(0.0f);
    // A second call during a meal replays the food's effect but does not restart the service time.
    if (!_coEat.running()) _coEat = entity.start_routine(Co_Eat(entity.self<PrisonerBase>(), this));
}

engine::Routine PrisonerStateEat::Co_Eat(engine::Handle<PrisonerBase> prisoner, PrisonerStateEat* state)
{
    if (!prisoner) co_return;
    // Without a seat there is no wait and the meal is settled at once. After the wait the handle
    // is tested again, since the prisoner can vanish meanwhile.
    if (const auto seat = prisoner->FacilitySeat()) {
        co_await engine::wait_seconds(seat->ActionDelay());
        if (!prisoner) co_return;
    }
    prisoner->AnimatorController().AnimatorSetBool(DefaultAni::ANIM_SIT_IDLE, true);
    if (PrisonerConditionStatus* status = prisoner->Status()) status->RecoverStatus(EPrisonerCondition::Release_Hungry);
    prisoner->SetFacilityCondition(EPrisonerCondition::Hungry);
    PrisonerStateHelper::AddPrisoner(prisoner->ReleaseCondition(), prisoner);
    prisoner->ReleaseItem();
    prisoner->ShowBubbleCanvas(Zuzeze::ResourceHelper::PrisonerIcon::GetConditionSprite(EPrisonerCondition::Room));
    prisoner->FollowPrisoner();
    // The routine is still running at this point, so it empties its own handle for IsEating and
    // the next Eat.
    state->_coEat = {};
}

void PrisonerStateEat::StopRoutines(PrisonerBase& entity)
{
    for (engine::RoutineHandle* co : {&_coEat, &_coSit, &_coFood}) {
        if (co->running()) entity.stop_routine(*co);
        *co = {};
    }
}

void PrisonerStateEat::Exit(PrisonerBase& entity)
{
    // Leaving the table ends the meal, whatever stage it was at.
    StopRoutines(entity);
    const engine::Handle<PrisonerBase> me = entity.self<PrisonerBase>();
    // The seat is looked up and released before the prisoner is given an empty one in the next
    // statement.
    if (const auto seat = entity.FacilitySeat()) seat->ReleaseSeat(_seatTR, entity.PrisonerType, me);
    entity.GetFacilitySeat({});
    // Returns an item still held, as when the meal is cut short. Left in place, it would end the
    // next Co_GetFood's wait at once.
    if (entity.StackItem) {
        entity.StackItem->Return();
        entity.StackItem = {};
    }
    _food = {};
    auto& anim = entity.AnimatorController();
    anim.SetAnimatorParam_Float(DefaultAni::MOVE_TYPE, 1.0f);
    anim.AnimatorSetBool(DefaultAni::ANIM_SIT_IDLE, false);
    anim.AnimatorSetTrigger(DefaultAni::STAND_TRIGGER);
}

}  // namespace Zuzeze::Prisoner
