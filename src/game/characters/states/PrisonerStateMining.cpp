/*
 * Runs a prisoner's stint at the mine as a chain of steps, each starting the next. Enter takes the
 * seat and walks there, the arrival changes the outfit and calls Execute, and each swing calls
 * Execute again until the rock's count is reached. Sale then hands the load over and Callback
 * files the prisoner under its next condition. The seat handle kept by Enter serves all these
 * steps until Exit gives the seat back.
 */
#include "game/characters/states/PrisonerStateMining.h"

#include "game/characters/PrisonerBase.h"
#include "game/characters/PrisonerHelper.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/characters/looks/PrisonerAnimations.h"
#include "game/facilities/Ore.h"
#include "game/facilities/OreSalePlace.h"
#include "game/world/ResourceHelper.h"

namespace Zuzeze::Prisoner {

namespace {

using DefaultAni = PrisonerAnimations::DefaultAni;
using Zuzeze::Common::ForFacility::MineSeat;

}  // namespace

void PrisonerStateMining::Initialize(PrisonerBase& prisoner)
{
    _prisoner = &prisoner;
    _orePlace = PrisonerHelper::OreSalePlace();
}

void PrisonerStateMining::Enter(PrisonerBase& entity)
{
    if (_prisoner == nullptr) Initialize(entity);
    const engine::Handle<PrisonerBase> me = entity.self<PrisonerBase>();
    entity.ShowEmoji(Zuzeze::FX::EParticle::Emoji_Tired);
    const auto seat = entity.FacilitySeat();
    MineSeat* mine = seat ? dynamic_cast<MineSeat*>(seat.get()) : nullptr;
    if (mine == nullptr) {
        // Nothing to hit: the prisoner is done at once.
        _seat = {};
        _hasSeatInfo = false;
        Callback();
        return;
    }
    _seat = mine->self<MineSeat>();
    _hasSeatInfo = true;
    entity.Move([this, me] {
        if (me) ChangedUnifome();
    });
}

void PrisonerStateMining::ChangedUnifome()
{
    if (_prisoner == nullptr) return;
    _prisoner->ActivateItemType(EItemType::MiningUnifome, true);
    // The miner controller must be in place before Execute, because the trigger set in Hit is one
    // of the miner's animations.
    _prisoner->AnimatorController().SetAnimatorController(PrisonerAnimations::MINER_PATH);
    // Navigation stays off while the prisoner swings; Sale turns it on again.
    if (_prisoner->Agent()) _prisoner->Agent()->set_enabled(false);
    Execute(*_prisoner);
}

void PrisonerStateMining::Execute(PrisonerBase& entity)
{
    if (_prisoner == nullptr) Initialize(entity);
    // From the second swing on this runs inside the previous routine, which ends right after, so
    // the handle names the newest swing and Exit stops that one.
    _coHit = entity.start_routine(Hit(entity.self<PrisonerBase>(), this));
}

engine::Routine PrisonerStateMining::Hit(engine::Handle<PrisonerBase> prisoner, PrisonerStateMining* state)
{
    co_await engine::wait_seconds(_hitDelay);
    if (!prisoner) co_return;
    prisoner->AnimatorController().AnimatorSetTrigger(PrisonerAnimations::MineAni::MINE_ORE);
    // The trigger takes effect in the animator's next pass: until then the
    // time read is the previous swing's, already past the landing.
    co_await engine::next_frame();
    // Polled once a frame: at 0.65 it keeps waiting, at 0.7 the blow counts as landed. The handle
    // is tested first each time, as the prisoner may vanish between frames.
    while (prisoner && prisoner->AnimatorController().GetAnimatorStateInfo_NomalizedTime() < KEY_ANIM_FRAME) {
        co_await engine::next_frame();
    }
    if (!prisoner) co_return;
    // Null without a seat or a rock, which skips the repeat and leads to Sale with nothing picked
    // up.
    Zuzeze::Common::ForFacility::Ore* ore = state->_seat ? state->_seat->Info().Ore() : nullptr;
    if (ore != nullptr && !ore->IsEndHitCount()) {
        state->Execute(*prisoner);
        co_return;
    }
    co_await engine::wait_seconds(_endDelay);
    if (!prisoner) co_return;
    if (ore == nullptr) {
        state->Sale();
        co_return;
    }
    ore->PickUp(prisoner->StackingSystem(), [state, prisoner] {
        if (prisoner) state->Sale();
    });
}

void PrisonerStateMining::Sale()
{
    if (_prisoner == nullptr) return;
    _orePlace = PrisonerHelper::OreSalePlace();
    if (_prisoner->Agent()) {
        _prisoner->Agent()->set_enabled(true);
        // Avoidance is off only until Callback, which sets it to LowQuality.
        _prisoner->Agent()->obstacle_avoidance = engine::ObstacleAvoidance::None;
    }
    auto& anim = _prisoner->AnimatorController();
    anim.SetAnimatorController(PrisonerAnimations::DEFAULT_PATH);
    anim.AnimatorSetBool(DefaultAni::IS_ROOM_IDLE, true);
    const engine::Handle<PrisonerBase> me = _prisoner->self<PrisonerBase>();
    if (_seat) {
        _seat->Sale(me, _orePlace, [this, me] {
            if (me) Callback();
        });
    } else {
        Callback();
    }
}

// Ends the stint, whether reached through Sale or straight from Enter when there is no mine seat.
// The recovery comes before ReleaseCondition is read, so the prisoner is filed under its condition
// as it stands after the mining.
void PrisonerStateMining::Callback()
{
    if (_prisoner == nullptr) return;
    if (_prisoner->Agent()) _prisoner->Agent()->obstacle_avoidance = engine::ObstacleAvoidance::LowQuality;
    if (PrisonerConditionStatus* status = _prisoner->Status()) status->RecoverStatus(EPrisonerCondition::Release_Mining);
    _prisoner->SetFacilityCondition(EPrisonerCondition::Mining);
    const engine::Handle<PrisonerBase> me = _prisoner->self<PrisonerBase>();
    PrisonerStateHelper::AddPrisoner(_prisoner->ReleaseCondition(), me);
    _prisoner->ShowBubbleCanvas(Zuzeze::ResourceHelper::PrisonerIcon::GetConditionSprite(EPrisonerCondition::Room));
    _prisoner->ActivateItemType(EItemType::Hat, true);
    _prisoner->ActivateItemType(EItemType::MiningUnifome, false);
}

// The swing is stopped first, so it cannot call Execute once the seat is given up. The rock's
// reset and ReleaseSeat both go through _seat, which is why that handle is cleared last.
void PrisonerStateMining::Exit(PrisonerBase& entity)
{
    if (_prisoner == nullptr) Initialize(entity);
    if (_coHit.running()) entity.stop_routine(_coHit);
    _coHit = {};
    if (_hasSeatInfo && _seat) {
        if (Zuzeze::Common::ForFacility::Ore* ore = _seat->Info().Ore()) ore->ResetOre();
    }
    if (_seat) _seat->ReleaseSeat(_seat->Info().TR_Seat(), entity.PrisonerType, entity.self<PrisonerBase>());
    _hasSeatInfo = false;
    entity.AnimatorController().SetAnimatorParam_Float(DefaultAni::MOVE_TYPE, 1.0f);
    entity.GetFacilitySeat({});
    _seat = {};
}

}  // namespace Zuzeze::Prisoner
