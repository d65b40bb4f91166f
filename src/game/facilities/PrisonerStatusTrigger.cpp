/*
 * Hands the matching followers of a character's train to the zone's owner. EnterEvent starts the
 * routine; each pass takes one follower through the character's FollowingSystem and raises the
 * event with it.
 */
#include "game/facilities/PrisonerStatusTrigger.h"

#include "game/characters/PrisonerBase.h"
#include "game/facilities/InteractionFootHoleInfo.h"
#include "game/world/character/CharacterBase.h"
#include "game/world/character/CharacterColliderData.h"

namespace Zuzeze::Common {

void PrisonerStatusTrigger::EnterEvent()
{
    if (_foothole) _foothole->EnterFootHole();
    // A second routine would hand over two followers per frame, so a running one is kept. The
    // collider is passed by value and stays that of the character who entered.
    if (!_coTrigger.running()) _coTrigger = start_routine(Co_Trigger(self<PrisonerStatusTrigger>(), TargetCollider));
}

void PrisonerStatusTrigger::ExitEvent()
{
    if (_foothole) _foothole->ExitFootHole();
    if (_coTrigger.running()) stop_routine(_coTrigger);
    _coTrigger = {};
}

engine::Routine PrisonerStatusTrigger::Co_Trigger(engine::Handle<PrisonerStatusTrigger> self,
                                                  engine::Handle<engine::Collider> collider)
{
    for (;;) {
        if (!self) co_return;
        const engine::Handle<Zuzeze::Character::CharacterBase> character =
            Zuzeze::CharacterColliderData::GetCharacter(collider);
        if (!character) break;
        const PrisonerHandle prisoner = character->FollowingSystem().ConditionEnterEvent(self->_condition);
        if (!prisoner) break;
        if (self->_foothole) self->_foothole->Interaction();
        self->_getItemCallback.invoke(prisoner);
        co_await engine::next_frame();
    }
    // A follower whose need comes to match after this point waits for the next EnterEvent.
    if (self) self->_coTrigger = {};
}

void PrisonerStatusTrigger::visit_refs(engine::RefVisitor& v)
{
    TriggerBase::visit_refs(v);
    v(_foothole);
}

}  // namespace Zuzeze::Common
