/*
 * Walks a handcuffed prisoner to its place in line and switches its navigation agent off on
 * arrival. Enter makes the first walk and each Execute another, both through WalkThenStop. Exit
 * changes the skin, lists the prisoner under its condition and shows the room icon.
 */
#include "game/characters/states/PrisonerStateWait.h"

#include "game/characters/PrisonerBase.h"
#include "game/characters/looks/PrisonerAnimations.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/world/ResourceHelper.h"

namespace Zuzeze::Prisoner {

using DefaultAni = PrisonerAnimations::DefaultAni;

void PrisonerStateWait::WalkThenStop(PrisonerBase& entity)
{
    const engine::Handle<PrisonerBase> me = entity.self<PrisonerBase>();
    entity.Move([me] {
        // The callback holds a handle, not the entity reference, because it runs later, when the
        // prisoner may be gone.
        if (me && me->Agent()) me->Agent()->set_enabled(false);
    });
}

void PrisonerStateWait::Enter(PrisonerBase& entity)
{
    entity.SetSpeed(DefaultAni::SPEED_WALK, static_cast<float>(DefaultAni::VALUE_WALK));
    entity.AnimatorController().AnimatorSetTrigger(DefaultAni::UPPER_BODY_TYPE);
    entity.AnimatorController().SetAnimatorParam_Int(DefaultAni::UPPER_LAYER_VALUE, DefaultAni::UPPER_HANDCUFF);
    WalkThenStop(entity);
    _Enter();
}

void PrisonerStateWait::Execute(PrisonerBase& entity)
{
    // The previous arrival left the agent off, so it must be on again before the next walk.
    if (entity.Agent()) entity.Agent()->set_enabled(true);
    WalkThenStop(entity);
}

void PrisonerStateWait::Exit(PrisonerBase& entity)
{
    entity.ChangeSkinMesh(entity.SkinInfo().ChangedSkin);
    PrisonerStateHelper::AddPrisoner(entity.Condition(), entity.self<PrisonerBase>());
    entity.ShowBubbleCanvas(Zuzeze::ResourceHelper::PrisonerIcon::GetConditionSprite(EPrisonerCondition::Room));
    _Exit();
}

}  // namespace Zuzeze::Prisoner
