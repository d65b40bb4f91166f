/*
 * Turns a touch into a pick-up. Entering the trigger remembers the character and starts a bubble
 * fill, leaving it cancels the fill, and a completed fill calls EnterEvent. That either clears the
 * prisoner leading an event or puts an ordinary one into the character's train. FollowInOrder then
 * does the bookkeeping of joining: room, lists, facility counts and condition.
 */
#include "game/characters/kinds/TouchPickUpPrisoner.h"

#include "game/characters/looks/PrisonerAnimations.h"

#include <string>

#include "app/LogClassPrinter.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/facilities/FacilityManager.h"
#include "game/world/character/CharacterColliderData.h"
#include "game/world/util/Tween.h"

namespace Zuzeze::Prisoner {

namespace {

using DefaultAni = PrisonerAnimations::DefaultAni;
using Kavendro::Statics::ECharacterType;

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("PrisonerPickUp", "#B4A068");
    return printer;
}

}  // namespace

// The picker matters only for a prisoner that leads an event; otherwise guard and player need the
// same time.
float TouchPickUpPrisoner::PickUpFillTime(bool isMainEventPrisoner, ECharacterType picker)
{
    if (!isMainEventPrisoner) return DEFAULT_FILL_TIME;
    return picker == ECharacterType::Guard ? GUARD_EVENT_FILL_TIME : EVENT_FILL_TIME;
}

bool TouchPickUpPrisoner::IsMainEventPrisoner() const
{
    const EPrisonerCondition c = Condition();
    return c == EPrisonerCondition::Event_1 || c == EPrisonerCondition::Event_2 || c == EPrisonerCondition::Event_3;
}

void TouchPickUpPrisoner::on_trigger_enter(engine::Collider& other)
{
    // Colliders on layers outside the mask are ignored, here and on exit.
    if (!_layerMask.has_layer(other.game_object().layer())) return;
    const engine::Handle<Zuzeze::Character::CharacterBase> character =
        Zuzeze::CharacterColliderData::GetCharacter(other);
    if (!character) return;
    _targetCollider = other.self<engine::Collider>();
    _followTarget = &character->FollowingSystem();
    _characterBase = character;
    const bool isMain = IsMainEventPrisoner();
    // A full train turns ordinary prisoners away. One that leads an event is let through, because
    // it is cleared on the spot and takes no place in the train.
    if (_followTarget->IsMaximumFollow() && !isMain) {
        _followTarget->PlayMaxCapacity();
        return;
    }
    if (IsFollowing) return;
    // Set when the fill starts, before the prisoner really follows, so another touch during the
    // fill does not start a second one.
    IsFollowing = true;
    const engine::Handle<TouchPickUpPrisoner> me = self<TouchPickUpPrisoner>();
    // The hit callback and the fill callback both hold a handle, as either may fire after the
    // prisoner is gone.
    character->AnimationOnTrigger(isMain, [me] {
        if (me) me->AnimatorController().AnimatorSetTrigger(DefaultAni::HIT);
    });
    character->EnterEventPrisoner();
    AnimatorController().AnimatorSetBool(DefaultAni::HIT_, true);
    StartBubbleCanvasFill(PickUpFillTime(isMain, character->CharacterType()), [me] {
        if (me) me->EnterEvent();
    });
}

void TouchPickUpPrisoner::on_trigger_exit(engine::Collider& other)
{
    if (!_layerMask.has_layer(other.game_object().layer())) return;
    if (_characterBase) _characterBase->AnimationOnTrigger(false, {});
    AnimatorController().AnimatorSetBool(DefaultAni::HIT_, false);
    IsFollowing = false;
    StopBubbleCanvasFill();
    _targetCollider = {};
}

void TouchPickUpPrisoner::EnterEvent()
{
    if (_followTarget == nullptr || !_characterBase) return;
    const bool isMain = IsMainEventPrisoner();
    // Tested again because the train may have filled up since the touch. Resetting IsFollowing
    // lets a later touch try again.
    if (_followTarget->IsMaximumFollow() && !isMain) {
        StopBubbleCanvasFill();
        IsFollowing = false;
        return;
    }
    if (isMain) {
        _characterBase->ClearEventPrisoner();
        SetPrisonEvent(false);
        return;
    }
    ChangeFSM(EPrisonerState::Follow, game_object_handle(), transform().position());
    // Must come before the train takes the prisoner, so that a subclass sees who picked it up
    // first.
    BeforeTrainTakes(*_characterBase);
    _followTarget->Follow(self<PrisonerBase>());
}

// Joins the given train. The order matters: the old room, lists and facility are left while their
// values still stand, and only then is the condition changed.
void TouchPickUpPrisoner::FollowInOrder(Zuzeze::Character::FollowingSystem& followTarget, const Transform& target,
                                        bool isVip)
{
    if (isVip) RestartDrops();
    PrisonerBase::Follow(followTarget, target);
    _followTarget = &followTarget;
    IsFollowing = true;
    ClearFollowZone();
    if (!isVip) StopMove();
    // The room is tested and the currency dropped before ReleaseRoom gives the room up.
    if (RoomInfo() != nullptr) DropCurrency();
    ReleaseRoom();
    // Slightly slower than the train's followers: a follower speed of 4 gives 3.8.
    FollowSpeed(0.95f * followTarget.FollowerMoveSpeed());
    // Without a target transform the prisoner's own position is used, so it has nowhere to walk.
    if (auto* fsm = GetFSM()) fsm->ChangeTarget(target, target ? target->transform().position() : transform().position());
    ExecuteFSM();
    const engine::Handle<PrisonerBase> me = self<PrisonerBase>();
    // Taken off the lists under both conditions now; after the change to Room below, Condition()
    // would name the wrong list.
    PrisonerStateHelper::RemovePrisoner(Condition(), me);
    PrisonerStateHelper::RemovePrisoner(ReleaseCondition(), me);
    AnimatorController().AnimatorSetBool(DefaultAni::IS_ROOM_IDLE, false);
    // Only a prisoner with no condition yet, or one just arrested, becomes a room prisoner here.
    // Any other keeps its condition and facility.
    if (Condition() == EPrisonerCondition::None || Condition() == EPrisonerCondition::Arrest) {
        Zuzeze::Common::ForFacility::FacilityManager::RemoveFacilityPrisoner(FacilityCondition);
        Zuzeze::Common::ForFacility::FacilityManager::RemoveFacilityReleaseCount(FacilityCondition);
        Printer().Log("Follow", "Release : " + std::to_string(static_cast<int>(ReleaseCondition())) +
                                    ", Facility : " + std::to_string(static_cast<int>(FacilityCondition)));
        ChangeCondition(EPrisonerCondition::Room);
        if (Status() != nullptr) Status()->ReleaseCondition(EPrisonerCondition::None);
        // Reset last, since both removals and the log line still need the old value.
        FacilityCondition = EPrisonerCondition::None;
        OnTakenIntoRoom();
    }
}

// Turns and jumps to the state machine's target, or to the cell when there is none. Both tweens
// take SIT_JUMP_TIME, so they end together; value is passed to the jump twice.
void TouchPickUpPrisoner::Sit_Jump(float value)
{
    if (Agent()) Agent()->set_enabled(false);
    Transform target = GetFSM() != nullptr ? GetFSM()->Target() : Transform{};
    if (!target) {
        Printer().Warning("Sit_Jump", NO_FSM_TARGET);
        // The cell's toilet spot comes with the toilets; the cell stands in.
        target = GetRoomTransform();
        if (!target) return;
    }
    Zuzeze::Util::Tween::Rotation(game_object_handle(), target, SIT_JUMP_TIME);
    Zuzeze::Util::Tween::Jump(game_object_handle(), target->transform().position(), value, value, SIT_JUMP_TIME,
                              Zuzeze::Util::Tween::ECurveType::Linear);
}

void TouchPickUpPrisoner::UnFollow()
{
    PrisonerBase::UnFollow();
    // Cleared after the base has finished; from here EnterEvent returns early until a new touch or
    // follow sets it.
    _followTarget = nullptr;
}

void TouchPickUpPrisoner::EnabledCollider(bool isEnable)
{
    // Switching the collider off also ends the character's trigger animation and forgets the
    // character, so a fill that completes later does nothing.
    if (!isEnable && _characterBase) {
        _characterBase->AnimationOnTrigger(false, {});
        _characterBase = {};
    }
    PrisonerBase::EnabledCollider(isEnable);
}

// Reports the two handles held here after those of the base. _followTarget is a plain pointer
// obtained from the character and is not reported.
void TouchPickUpPrisoner::visit_refs(engine::RefVisitor& v)
{
    PrisonerBase::visit_refs(v);
    v(_targetCollider);
    v(_characterBase);
}

}  // namespace Zuzeze::Prisoner
