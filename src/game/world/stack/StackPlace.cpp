/*
 * Keeps a pile of items that a character standing at it picks up one by one. GetItem adds to the
 * top and moves the spawn marker up, and TakeOff undoes both for staff, direct removal and the
 * pickup routine alike. EnterEvent starts that routine and ExitEvent stops it, with the pause
 * between items shared by the piles of a runtime.
 */
#include "game/world/stack/StackPlace.h"

#include <algorithm>

#include "data/ExtensionMethod.h"
#include "data/RemoteConfig.h"
#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "framework/CollectionExtensions.h"
#include "game/world/character/CharacterBase.h"

namespace Zuzeze::Common {

namespace {

struct Shared {
    double stackDelay = StackPlace::DEFAULT_STACK_DELAY;
};

Shared& shared()
{
    static engine::PerRuntime<Shared> current;
    return current.get();
}

void Raise(const engine::Handle<engine::GameObject>& marker, float height)
{
    if (marker) {
        engine::Transform& t = marker->transform();
        t.set_position(t.position() + engine::Vector3{0.0f, height, 0.0f});
    }
}

}  // namespace

double StackPlace::StackDelay() { return shared().stackDelay; }

void StackPlace::OnStart()
{
    const int milliseconds = Kavendro::Util::CollectionExtensions::IntValue(
        Kavendro::Statics::ExtensionMethod::RemoteConfigAsString(Kavendro::Statics::RemoteConfig::TP_ST_DR), 0);
    // Milliseconds become seconds here: 150 gives a delay of 0.15.
    shared().stackDelay = static_cast<double>(milliseconds) * 0.001;
}

void StackPlace::GetItem(const engine::Handle<StackableBase>& item)
{
    if (!item) {
        return;
    }
    // One item may be on the pile only once; a second entry would raise the marker twice for it.
    if (std::find(_itemList.begin(), _itemList.end(), item) != _itemList.end()) {
        engine::log(engine::LogType::Warning, ALREADY_ON_PILE + item->name());
        return;
    }
    _itemList.push_back(item);
    item->game_object().set_parent(game_object_handle());
    if (_spawnTr) {
        item->Spawn(_spawnTr->transform().position(), _spawnTr->transform().rotation());
    } else {
        item->Spawn(transform().position(), transform().rotation());
    }
    // Raised only after the spawn, so the marker points at the next free place. With the marker at
    // height 1.0 and items 0.3 high, the first lands at 1.0 and the second at 1.3.
    Raise(_spawnTr, item->Axis_Y());
}

void StackPlace::TakeOff(const engine::Handle<StackableBase>& item)
{
    const auto it = std::find(_itemList.begin(), _itemList.end(), item);
    if (it == _itemList.end()) {
        return;
    }
    _itemList.erase(it);
    if (item) {
        Raise(_spawnTr, -item->Axis_Y());
    }
}

engine::Handle<StackableBase> StackPlace::StaffGetItem()
{
    if (_itemList.empty()) {
        return {};
    }
    // Copied, not referenced: TakeOff erases the list element and still uses its argument
    // afterwards.
    const engine::Handle<StackableBase> top = _itemList.back();
    TakeOff(top);
    return top;
}

void StackPlace::RemoveItem(const engine::Handle<StackableBase>& item) { TakeOff(item); }

engine::compat::EventToken StackPlace::RegistPlayableStackInvoke(std::function<void()> action)
{
    return _playableStackInvoke.add(std::move(action));
}

void StackPlace::UnRegistPlayableStackInvoke(engine::compat::EventToken token) { _playableStackInvoke.remove(token); }

void StackPlace::SetStacker(const engine::Handle<Zuzeze::Character::CharacterBase>& stacker) { _stacker = stacker; }

void StackPlace::EnterEvent()
{
    // A routine still running is kept, so repeated enter events don't pick up at double speed.
    if (_coTrigger.running()) {
        return;
    }
    _coTrigger = start_routine(Co_PickUp());
}

void StackPlace::ExitEvent()
{
    stop_routine(_coTrigger);
    _coTrigger = {};
}

engine::Routine StackPlace::Co_PickUp()
{
    while (true) {
        // An empty pile doesn't end the routine; it keeps waiting, so items added while the
        // character stands here are picked up too. A missing stacker or a full column does end it,
        // and a new EnterEvent is needed to resume.
        if (!_itemList.empty()) {
            if (!_stacker) {
                co_return;
            }
            StackingSystem& stack = _stacker->StackingSystem();
            if (stack.IsMaximumStack()) {
                co_return;
            }
            const engine::Handle<StackableBase> top = _itemList.back();
            // The item leaves the pile before it joins the column, and listeners are told once
            // both are up to date.
            TakeOff(top);
            stack.StackUp(top);
            _playableStackInvoke.invoke();
        }
        co_await engine::wait_seconds(shared().stackDelay);
    }
}

void StackPlace::visit_refs(engine::RefVisitor& v)
{
    TriggerBase::visit_refs(v);
    v(_spawnTr);
    v(_stacker);
    for (auto& item : _itemList) {
        v(item);
    }
}

}  // namespace Zuzeze::Common
