/*
 * Keeps a stack place supplied with rolls. Init starts an endless routine that moves one roll at a
 * time from the ready queue to the place, and a roll's return event puts it back into that queue.
 * The pool lists the rolls made since the last release, wherever they are, while the queue holds
 * those ready to go out. Release walks the pool, so rolls lying out in the stage are taken back
 * too.
 */
#include "game/facilities/ToiletPaperMaker.h"

#include <algorithm>
#include <string>

#include "app/LogClassPrinter.h"
#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "framework/util/CallJournal.h"
#include "game/progression/ToiletPaperOnboard.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/fx/VFXManager.h"
#include "game/world/stack/StackPlace.h"

namespace Zuzeze::Toilet {

namespace {

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("ToiletPaperMaker", "#F0E0A0");
    return printer;
}

}  // namespace

void ToiletPaperMaker::Init()
{
    Kavendro::Util::CallJournal::Record("ToiletPaperMaker.Init");
    game_object().set_active(true);
    _isInited = true;
    // A second Init while the routine runs must not start another one, or two routines would feed
    // the same place from one queue.
    if (!_coMake.running()) _coMake = start_routine(Co_Make(self<ToiletPaperMaker>()));
    if (_stackPlace) {
        if (const auto warden = Zuzeze::Playable::PlayableCharacter::Instance()) {
            _stackPlace->SetStacker(engine::Handle<Zuzeze::Character::CharacterBase>(warden));
        }
    }
    if (_toiletPaperOnboard) {
        // The preference stores the done mark as false (0).
        if (Zuzeze::Data::UserData::IsLoaded()) Zuzeze::Data::UserData::PrisonStage::FirstOpenedToiletPaperMaker(false);
        _toiletPaperOnboard->Play({});
        if (_stackPlace) {
            Zuzeze::FX::VFXManager::Show(Zuzeze::FX::EParticle::FX_Sparkle_Open, _stackPlace->transform().position());
        }
    }
}

void ToiletPaperMaker::Release()
{
    Kavendro::Util::CallJournal::Record("ToiletPaperMaker.Release");
    if (_coMake.running()) stop_routine(_coMake);
    _coMake = {};
    for (const Item& item : _itemPool) {
        if (!item) continue;
        // The listeners go first: otherwise Return would call ReturnItem, which warns about a roll
        // still in the queue and queues the others again.
        item->ReturnEvent().remove_all();
        item->Return();
    }
    _itemPool.clear();
    _itemQueue.clear();
    _isInited = false;
}

void ToiletPaperMaker::GenerateItem(int count)
{
    if (!_item) {
        Printer().Error("GenerateItem", "no roll template");
        return;
    }
    for (int k = 0; k < count; ++k) {
        const engine::Handle<engine::GameObject> made = engine::instantiate(_item->game_object_handle(), game_object_handle());
        auto* roll = made ? made->get<Zuzeze::Common::StackableBase>() : nullptr;
        if (roll == nullptr) return;
        made->set_name("food_" + std::to_string(k));
        made->set_active(false);
        // The callback holds a handle, not this, so a roll that comes back after the maker is gone
        // finds it empty and does nothing.
        const engine::Handle<ToiletPaperMaker> me = self<ToiletPaperMaker>();
        roll->ReturnEvent().add([me](const Item& returned) {
            if (me) me->ReturnItem(returned);
        });
        const Item item = roll->self<Zuzeze::Common::StackableBase>();
        _itemQueue.push_back(item);
        _itemPool.push_back(item);
    }
}

void ToiletPaperMaker::ReturnItem(const Item& item)
{
    if (!item) return;
    // A roll queued twice would later be put out twice, so the second return is dropped.
    if (std::find(_itemQueue.begin(), _itemQueue.end(), item) != _itemQueue.end()) {
        Printer().Warning("ReturnItem", ALREADY_QUEUED + item->name());
        return;
    }
    item->game_object().set_parent(game_object_handle());
    _itemQueue.push_back(item);
}

engine::Routine ToiletPaperMaker::Co_Make(engine::Handle<ToiletPaperMaker> self)
{
    self->GenerateItem(FIRST_ITEMS);
    // The maker keeps going for the whole stage: a full stack place only
    // pauses it until the warden takes a roll.
    for (;;) {
        // The maker may be destroyed during the wait, so self is tested again before its members
        // are read.
        co_await engine::wait_seconds(self ? self->_coolTime : 0.0f);
        if (!self) co_return;
        const engine::Handle<Zuzeze::Common::StackPlace> place = self->_stackPlace;
        if (!place || place->CurrentCount() >= place->MaxCount()) continue;
        if (self->_itemQueue.empty()) self->GenerateItem(MORE_ITEMS);
        // Still empty means that no roll could be made, for example without a template; the next
        // turn tries again after the wait.
        if (self->_itemQueue.empty()) continue;
        const Item item = self->_itemQueue.front();
        self->_itemQueue.pop_front();
        if (item) place->GetItem(item);
    }
}

void ToiletPaperMaker::visit_refs(engine::RefVisitor& v)
{
    BehaviourBase::visit_refs(v);
    v(_item);
    v(_stackPlace);
    v(_toiletPaperOnboard);
    for (Item& item : _itemPool) v(item);
    for (Item& item : _itemQueue) v(item);
}

}  // namespace Zuzeze::Toilet
