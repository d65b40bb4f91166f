/*
 * Runs the shared life of a prison event: Init hands it the cell's prisoner list and a done
 * callback, Enter marks it running, and a watch routine polls the main prisoner. When that
 * prisoner leaves the event state, the watch calls Exit, which starts the reward and marks the
 * event cleared; when there is no live main prisoner, it ends the event without either. Both ways
 * finish in InvokeDoneCallback. The event must be owned by a shared pointer before it is ended,
 * since both paths take a shared hold on it.
 */
#include "game/characters/event/PrisonEventBase.h"

#include <utility>

#include "data/save/ICoinHUD.h"
#include "data/save/UserStageData.h"
#include "engine/Routine.h"
#include "game/characters/PrisonerBase.h"
#include "game/world/WorldManager.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/fx/VFXManager.h"
#include "game/world/platform/BuildingPlatform.h"
#include "game/world/util/CoroutineUtil.h"

namespace Zuzeze::PrisonEvent {

namespace {

using Kavendro::Statics::PrisonEventData;
using Zuzeze::Prisoner::PrisonerBase;

void EmojiAbove(Zuzeze::FX::EParticle particle, const engine::Handle<engine::GameObject>& over)
{
    if (!over) return;
    const engine::Vector3 at = over->transform().position() + engine::Vector3{0.0f, PrisonEventBase::EMOJI_HEIGHT, 0.0f};
    Zuzeze::FX::VFXManager::Show(particle, at, over);
}

}  // namespace

// A reward type other than Money leaves the payout at 0, whatever amount the row holds.
PrisonEventBase::PrisonEventBase(const PrisonEventData& data)
    : StateBase(data),
      _data(data),
      _prisonEvnetType(static_cast<EPrisonEvnetType>(data.event_type)),
      _reward_money(data.reward_type == static_cast<int>(PrisonEventData::ERewardType::Money) ? data.reward_amount : 0)
{
}

void PrisonEventBase::Init(std::shared_ptr<EventableList> eventablePrisoners, int roomId, DoneCallback eventDone)
{
    // A null list becomes an empty one. Otherwise the list is shared, not copied, so later changes
    // to the cell's prisoners show up in Prisoners().
    _eventablePrisoners = eventablePrisoners ? std::move(eventablePrisoners) : std::make_shared<EventableList>();
    _roomID = roomId;
    // Callbacks accumulate: a second Init before the event ends adds its callback to the first.
    if (eventDone) _eventDone.push_back(std::move(eventDone));
}

void PrisonEventBase::Enter()
{
    _isRun = true;
    OnEnter();
}

void PrisonEventBase::Execute() { OnExecute(); }

void PrisonEventBase::Exit()
{
    // The done callbacks may drop the manager's hold on this event.
    const std::shared_ptr<PrisonEventBase> keep = shared_from_this();
    OnExit();
    // The prisoners are gathered after OnExit, so the reward's emoji goes to those still listed
    // once the kind's own steps have ended.
    engine::Routine reward = Co_Reward(Prisoners(), _reward_money);
    Zuzeze::Util::CoroutineUtil::CoroutineStart(std::move(reward));
    // Both flags are set before the callbacks run, so a callback already sees a stopped, cleared
    // event, and a watch still waiting stops at its next look.
    _isRun = false;
    _isCleared = true;
    InvokeDoneCallback();
}

void PrisonEventBase::InvokeDoneCallback()
{
    // Moving the list out first means a callback that ends the event again finds nothing left to
    // call, and one that changes the list does not disturb this loop.
    std::vector<DoneCallback> done = std::move(_eventDone);
    _eventDone.clear();
    for (const DoneCallback& callback : done) {
        if (callback) callback(*this);
    }
}

PrisonEventBase::EventableList PrisonEventBase::Prisoners() const
{
    EventableList live;
    if (!_eventablePrisoners) return live;
    for (const auto& prisoner : *_eventablePrisoners) {
        if (prisoner) live.push_back(prisoner);
    }
    return live;
}

void PrisonEventBase::OnSubEvent(EPrisonEvnetType subType) const
{
    for (const auto& prisoner : Prisoners()) {
        if (prisoner) prisoner->OnPrisonEvent(subType, {});
    }
}

void PrisonEventBase::OffSubEvent(EPrisonEvnetType subType) const
{
    for (const auto& prisoner : Prisoners()) {
        if (prisoner) prisoner->OffPrisonEvent(subType, {}, false);
    }
}

engine::RoutineHandle PrisonEventBase::StartMainTargetWatch(float interval)
{
    engine::Routine watch = Co_MainTargetWatch(weak_from_this(), interval);
    return Zuzeze::Util::CoroutineUtil::CoroutineStart(std::move(watch));
}

// The cleared flag stays false here, which lets a done callback tell this ending from Exit.
void PrisonEventBase::EndWithoutMainTarget()
{
    const std::shared_ptr<PrisonEventBase> keep = shared_from_this();
    OnAbandon();
    _isRun = false;
    InvokeDoneCallback();
}

engine::Routine PrisonEventBase::Co_MainTargetWatch(std::weak_ptr<PrisonEventBase> weak, float interval)
{
    engine::Handle<PrisonerBase> target;
    if (const std::shared_ptr<PrisonEventBase> self = weak.lock()) {
        for (const auto& prisoner : self->Prisoners()) {
            // There is no break, so with several main prisoners the last one in the list is
            // watched. The choice is made once and not revisited.
            if (prisoner && prisoner->IsMainTarget()) target = prisoner;
        }
    }
    while (true) {
        {
            // The strong hold lives only inside this block. Kept across the wait below, it would
            // hold the event alive for as long as the routine sleeps.
            const std::shared_ptr<PrisonEventBase> self = weak.lock();
            if (!self || !self->_isRun) co_return;
            // True when no main prisoner was found at the start and also when the watched one has
            // since gone from the world.
            if (!target) {
                self->EndWithoutMainTarget();
                co_return;
            }
            if (!target->GetPrisonEvent()) {
                self->Exit();
                co_return;
            }
        }
        if (interval > 0.0f) {
            co_await engine::wait_seconds(interval);
        } else {
            co_await engine::next_frame();
        }
    }
}

// Static and with its arguments by value, so the payout goes on after the event itself is
// destroyed. The sad emoji shows first, the money follows after 1.5 seconds and the warden's happy
// emoji after 3 seconds in total.
engine::Routine PrisonEventBase::Co_Reward(EventableList prisoners, int money)
{
    for (const auto& prisoner : prisoners) {
        if (prisoner) EmojiAbove(Zuzeze::FX::EParticle::Emoji_Sad, prisoner->game_object_handle());
    }
    co_await engine::wait_seconds(REWARD_WAIT_TIME);
    // Runs for a reward of 0 as well, then with no change to the amount.
    Zuzeze::Data::UserStageData::ChangeMoney(money);
    if (Zuzeze::Data::ICoinHUD* hud = Zuzeze::Data::ICoinHUD::Registered()) hud->SetUseAbsorbFX(false);
    co_await engine::wait_seconds(REWARD_WAIT_TIME);
    if (const auto warden = Zuzeze::Playable::PlayableCharacter::Instance()) {
        EmojiAbove(Zuzeze::FX::EParticle::Emoji_Happy, warden->game_object_handle());
    }
}

// The first live prisoner supplies the cell's centre. An empty cell falls back to the platform
// with the room's id, and to an empty handle if there is none.
PrisonEventBase::Transform PrisonEventBase::_GetTransform() const
{
    const EventableList prisoners = Prisoners();
    if (!prisoners.empty()) return prisoners.front()->GetRoomTransform();
    const auto* platform = Zuzeze::WorldManager::Instance().GetPlatform(_roomID);
    return platform != nullptr ? platform->game_object_handle() : Transform{};
}

PrisonEventBase::Transform PrisonEventBase::_GetTransformEnterance() const
{
    const EventableList prisoners = Prisoners();
    // Same fallback as for the centre, so with no live prisoner both calls return the platform's
    // own object.
    if (!prisoners.empty()) return prisoners.front()->GetRoomEnteranceTransform();
    const auto* platform = Zuzeze::WorldManager::Instance().GetPlatform(_roomID);
    return platform != nullptr ? platform->game_object_handle() : Transform{};
}

}  // namespace Zuzeze::PrisonEvent
