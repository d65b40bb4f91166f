/*
 * Runs a countdown routine beside a main target watch. If the countdown reaches zero first, it
 * stops the watch, sends the prisoners out in list order and leaves a room bubble whose callback
 * is FixedRoom. Leaving by exit or abandon goes through EndSteps instead. The routines hold the
 * event weakly and lock it again after each wait, so a dropped event ends them quietly.
 */
#include "game/characters/event/PrisonEvent_Break.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "game/characters/PrisonerBase.h"
#include "game/world/WorldManager.h"
#include "game/world/util/CoroutineUtil.h"

namespace Zuzeze::PrisonEvent {

namespace {

using Zuzeze::Util::CoroutineUtil;

// The cast is unchecked. It holds because the weak pointers passed in all start from
// weak_from_this() in OnEnter. An event that is gone gives null.
std::shared_ptr<PrisonEvent_Break> Lock(const std::weak_ptr<PrisonEventBase>& weak)
{
    return std::static_pointer_cast<PrisonEvent_Break>(weak.lock());
}

}  // namespace

PrisonEvent_Break::PrisonEvent_Break(const Kavendro::Statics::PrisonEventData& data, bool isLoad)
    : PrisonEventBase(data), _waitCount(isLoad ? 0 : data.duration)
{
}

void PrisonEvent_Break::OnEnter()
{
    Zuzeze::WorldManager::Instance().SetEventRoom(_roomID, true, 0);
    OnSubEvent(EPrisonEvnetType::Event_2_sub);
    // A countdown left from an earlier enter is stopped first, so two of them never lower
    // _waitCount together.
    CoroutineUtil::CoroutineStop(_coWaitPrisonbreak);
    engine::Routine countdown = Co_WaitPrisonbreak(weak_from_this());
    _coWaitPrisonbreak = CoroutineUtil::CoroutineStart(std::move(countdown));
    if (_waitCount <= 0) {
        // Nobody can stop it any more: no watch, and it no longer counts as running.
        _isRun = false;
        return;
    }
    OnExecute();
}

void PrisonEvent_Break::OnExecute() { _coExecute = StartMainTargetWatch(0.0f); }

void PrisonEvent_Break::OnExit() { EndSteps(); }

void PrisonEvent_Break::OnAbandon() { EndSteps(); }

void PrisonEvent_Break::EndSteps()
{
    CoroutineUtil::CoroutineStop(_coWaitPrisonbreak);
    CoroutineUtil::CoroutineStop(_coExecute);
    OffSubEvent(EPrisonEvnetType::Event_2_sub);
    Zuzeze::WorldManager::Instance().SetEventRoom(_roomID, false, -1);
}

// With a duration of 3 the loop waits three ticks, shows 2, 1 and 0, and then breaks out. With 0
// it skips the waiting, which is why the room is set to 0 once more after the loop.
engine::Routine PrisonEvent_Break::Co_WaitPrisonbreak(std::weak_ptr<PrisonEventBase> weak)
{
    float tick = 1.0f;
    if (const auto self = Lock(weak)) tick = self->_loopUpdateTime;
    // Counts while time is left: a negative duration ends at once.
    while (true) {
        {
            // This lock ends with its block, before the wait, so the sleeping routine does not
            // keep the event alive.
            const auto self = Lock(weak);
            if (!self) co_return;
            if (self->_waitCount <= 0) break;
        }
        co_await engine::wait_seconds(tick);
        const auto self = Lock(weak);
        if (!self) co_return;
        --self->_waitCount;
        Zuzeze::WorldManager::Instance().SetEventRoom(self->_roomID, true, std::max(self->_waitCount, 0));
    }
    if (const auto self = Lock(weak)) {
        Zuzeze::WorldManager::Instance().SetEventRoom(self->_roomID, true, 0);
        for (const auto& prisoner : self->Prisoners()) {
            if (prisoner) prisoner->SetPrisonerBreaking(true);
        }
    }
    engine::Routine escape = Co_Escape(weak);
    co_await std::move(escape);
}

engine::Routine PrisonEvent_Break::Co_Escape(std::weak_ptr<PrisonEventBase> weak)
{
    EventableList prisoners;
    float each = 0.8f;
    float all = 3.0f;
    {
        const auto self = Lock(weak);
        if (!self) co_return;
        // From now on a clearing no longer ends the event.
        CoroutineUtil::CoroutineStop(self->_coExecute);
        self->_coExecute = {};
        prisoners = self->Prisoners();
        each = self->_prisonerEscapeWaitTime;
        all = self->_allPrisonerWaitTime;
    }
    // Empty entries still cost their wait: four entries at 0.8 s plus the final 3 s put the bubble
    // up after 6.2 s.
    for (const auto& prisoner : prisoners) {
        co_await engine::wait_seconds(each);
        if (!Lock(weak)) co_return;
        if (prisoner) prisoner->OffPrisonEvent(EPrisonEvnetType::Event_2_sub, {}, false);
    }
    co_await engine::wait_seconds(all);
    const auto self = Lock(weak);
    if (!self) co_return;
    const std::weak_ptr<PrisonEventBase> repair = weak;
    Zuzeze::WorldManager::Instance().SetEventBubbleCanvas(self->_roomID, [repair] {
        if (const auto event = Lock(repair)) event->FixedRoom();
    });
    self->_coWaitPrisonbreak = {};
    self->_isRun = false;
}

void PrisonEvent_Break::FixedRoom()
{
    if (_isFixed) return;
    // Set before any release, so a call that comes back in here returns at once.
    _isFixed = true;
    // The done callback may drop the last outside owner; this reference keeps the event alive
    // until the method returns.
    const std::shared_ptr<PrisonEventBase> keep = shared_from_this();
    // A prisoner that is no longer active ignores its release and would stay
    // listed: each entry is taken out once released.
    if (_eventablePrisoners) {
        // The loop walks a copy because entries are erased from the live list on the way; erasing
        // one already gone does nothing.
        const EventableList entries = *_eventablePrisoners;
        for (const auto& prisoner : entries) {
            if (prisoner) prisoner->Release();
            auto& list = *_eventablePrisoners;
            list.erase(std::remove(list.begin(), list.end(), prisoner), list.end());
        }
    }
    Zuzeze::WorldManager::Instance().SetEventRoom(_roomID, false, -1);
    InvokeDoneCallback();
}

}  // namespace Zuzeze::PrisonEvent
