/*
 * Takes a prisoner through its release in two separate walks. Enter sends it to the spot its state
 * machine already holds, and its arrival there starts nothing; the next step waits for a call to
 * Execute, which starts the delayed run to the exit. Arrival at the exit calls Exit directly, and
 * Exit gives the prisoner up.
 */
#include "game/characters/states/PrisonerStateRelease.h"

#include "game/characters/PrisonerBase.h"
#include "game/characters/looks/PrisonerAnimations.h"
#include "game/characters/PrisonerHelper.h"
#include "game/facilities/ReleaseZone.h"
#include "game/world/WorldManager.h"
#include "game/world/fx/VFXManager.h"

namespace Zuzeze::Prisoner {

using DefaultAni = PrisonerAnimations::DefaultAni;

PrisonerStateRelease::PrisonerStateRelease(PrisonerBase& prisoner)
    : StateBase(prisoner), _prisoner(&prisoner), _releaseZone(PrisonerHelper::ReleaseZone())
{
}

void PrisonerStateRelease::Enter(PrisonerBase& entity)
{
    entity.AnimatorController().SetAnimatorLayerWeight(0.0f);
    entity.HideBubbleCanvas();
    entity.Move({});
    _Enter();
}

void PrisonerStateRelease::Execute(PrisonerBase& entity)
{
    entity.AnimatorController().AnimatorSetBool(DefaultAni::IS_RELEASE, false);
    entity.ChangeSkinMesh(entity.SkinInfo().DefaultSkin);
    entity.start_routine(Co_Delay(entity.self<PrisonerBase>(), this));
}

// Walk speed and the move flag are put back before Release, so the prisoner does not keep the run
// set in Co_Delay. The _Exit hook comes last, so an override sees the prisoner after it has been
// released.
void PrisonerStateRelease::Exit(PrisonerBase& entity)
{
    entity.SetSpeed(DefaultAni::SPEED_WALK, static_cast<float>(DefaultAni::VALUE_WALK));
    entity.AnimatorController().AnimatorSetBool(DefaultAni::IS_MOVE, false);
    entity.Release();
    _Exit();
}

engine::Routine PrisonerStateRelease::Co_Delay(engine::Handle<PrisonerBase> prisoner, PrisonerStateRelease* state)
{
    co_await engine::wait_seconds(_delay);
    if (!prisoner) co_return;
    if (const engine::Handle<Zuzeze::Common::ReleaseZone> zone = PrisonerHelper::ReleaseZone()) {
        zone->UpdateLine();
    }
    const engine::Handle<engine::GameObject> exit =
        Zuzeze::WorldManager::Instance().GetWorldLocation(Zuzeze::Common::ELocation::Exit);
    // The target is set before Move, which walks to it; with no exit location the prisoner's own
    // position is used instead of reading an empty handle.
    if (auto* fsm = prisoner->GetFSM()) {
        fsm->ChangeTarget(exit, exit ? exit->transform().position() : prisoner->transform().position());
    }
    if (const auto head = prisoner->GetPrisnerParts(EPartsType::Head)) {
        Zuzeze::FX::VFXManager::Show(Zuzeze::FX::EParticle::Emoji_Happy, head->transform().position(), head);
    }
    if (const auto body = prisoner->GetPrisnerParts(EPartsType::Body)) {
        Zuzeze::FX::VFXManager::Show(Zuzeze::FX::EParticle::Out, body->transform().position(), body);
    }
    prisoner->SetSpeed(RUN_SPEED, static_cast<float>(DefaultAni::VALUE_FAST_RUN));
    auto& anim = prisoner->AnimatorController();
    anim.AnimatorSetBool(DefaultAni::IS_MOVE, true);
    anim.AnimatorSetTrigger(DefaultAni::UPPER_BODY_TYPE);
    anim.SetAnimatorParam_Int(DefaultAni::UPPER_LAYER_VALUE, DefaultAni::UPPER_RUN);
    // Enter set this weight to zero, so without this line the running upper body would not show.
    anim.SetAnimatorLayerWeight(1.0f);
    prisoner->Move([prisoner, state] {
        if (prisoner) state->Exit(*prisoner);
    });
}

}  // namespace Zuzeze::Prisoner
