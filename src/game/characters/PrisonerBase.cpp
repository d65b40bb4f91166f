#include "game/characters/PrisonerBase.h"

#include <string>

#include "engine/compat/Format.h"
#include "framework/util/CallJournal.h"

namespace Zuzeze::Prisoner {

namespace {

using Kavendro::Util::CallJournal;

std::string NameOf(const engine::Handle<engine::GameObject>& t) { return t ? t->name() : std::string("None"); }

std::string Number(int value) { return std::to_string(value); }

}  // namespace

void PrisonerBase::ReturnPool() { CallJournal::Record("PrisonerBase.ReturnPool", name()); }

void PrisonerBase::Follow(Zuzeze::Character::FollowingSystem& /*followTarget*/, const Transform& target)
{
    CallJournal::Record("PrisonerBase.Follow", name() + ", " + NameOf(target));
    IsFollowing = true;
    _followSlot = target;
}

void PrisonerBase::UnFollow()
{
    CallJournal::Record("PrisonerBase.UnFollow", name());
    IsFollowing = false;
    _followSlot = {};
}

void PrisonerBase::MyRoom(const engine::Handle<Zuzeze::Room::Room>& room)
{
    CallJournal::Record("PrisonerBase.MyRoom", name() + ", " + (room ? room->name() : std::string("None")));
    _prisonRoom = room;
}

void PrisonerBase::SetRoomInfo(const engine::Handle<Zuzeze::Room::Bed>& bed, bool isUnderRoom)
{
    CallJournal::Record("PrisonerBase.SetRoomInfo", name() + ", " + (bed ? bed->name() : std::string("None")));
    _roomBed = bed;
    const int condition = static_cast<int>(_condition);
    const bool inEvent = condition >= static_cast<int>(EPrisonerCondition::Event_1_Sub) &&
                         condition <= static_cast<int>(EPrisonerCondition::Event_3);
    if (isUnderRoom && !inEvent) {
        transform().set_rotation(engine::Quaternion::angle_axis(180.0f, engine::Vector3::up()) * transform().rotation());
    }
}

void PrisonerBase::FollowSpeed(float speed)
{
    CallJournal::Record("PrisonerBase.FollowSpeed", name() + ", " + engine::compat::to_text(speed));
    _agentTargetSpeed = speed;
}

void PrisonerBase::ChangeCondition(EPrisonerCondition changeCondition)
{
    CallJournal::Record("PrisonerBase.ChangeCondition", name() + ", " + Number(static_cast<int>(changeCondition)));
    _condition = changeCondition;
}

void PrisonerBase::Spawn(Zuzeze::Pool::EPool type, const Transform& target, engine::Vector3 /*destination*/)
{
    CallJournal::Record("PrisonerBase.Spawn", name() + ", " + std::string(Zuzeze::Pool::EPoolName(type)) + ", " +
                                                  NameOf(target));
}

void PrisonerBase::ChangeFSM(EPrisonerState changedState, const Transform& fsmTarget, engine::Vector3 /*destination*/)
{
    CallJournal::Record("PrisonerBase.ChangeFSM",
                        name() + ", " + Number(static_cast<int>(changedState)) + ", " + NameOf(fsmTarget));
}

void PrisonerBase::ActivateItemType(EItemType type, bool isActive)
{
    CallJournal::Record("PrisonerBase.ActivateItemType",
                        name() + ", " + Number(static_cast<int>(type)) + ", " + (isActive ? "True" : "False"));
}

void PrisonerBase::ShowBubbleCanvasWithFill(const std::shared_ptr<engine::Sprite>& sprite)
{
    CallJournal::Record("PrisonerBase.ShowBubbleCanvasWithFill", name() + ", " + (sprite ? sprite->name : "None"));
}

void PrisonerBase::SetPrisonerCondition() { CallJournal::Record("PrisonerBase.SetPrisonerCondition", name()); }

void PrisonerBase::FollowPrisoner() { CallJournal::Record("PrisonerBase.FollowPrisoner", name()); }

}  // namespace Zuzeze::Prisoner
