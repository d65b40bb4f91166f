/*
 * Runs the canteen's kitchen and finds tables for its prisoners. A coroutine started in OnStart
 * moves items from _itemQueue to the counter pile, and each item's return event puts it back in
 * the queue, so items circulate and new ones are made only when the queue runs dry. Prisoners
 * enter through the base facility with the Eat state, and GetPrisonerSeat ties prisoner and table
 * to each other. Workers join the two halves: SearchTable tells them where food is wanted and
 * GetItem gives them a dish.
 */
#include "game/facilities/FoodFacility.h"

#include <algorithm>
#include <string>

#include "app/LogClassPrinter.h"
#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "game/characters/PrisonerBase.h"
#include "game/facilities/RestaurantSeat.h"
#include "game/facilities/WatingLine.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/stack/StackPlace.h"
#include "game/world/stack/StackableBase.h"

namespace Zuzeze::Common::ForFacility {

namespace {

using Zuzeze::Prisoner::EPrisonerState;

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("FoodFacility", "#F0A050");
    return printer;
}

}  // namespace

// A template copy starts without items or cooking.
FoodFacility::FoodFacility(const FoodFacility& other)
    : Facility(other),
      _item(other._item),
      _stackPlace(other._stackPlace),
      _spawnTime(other._spawnTime),
      _animStaff(other._animStaff),
      _animModel(other._animModel),
      _tables(other._tables),
      _wayPoint(other._wayPoint)
{
}

void FoodFacility::OnStart()
{
    _coMake = start_routine(MakingItem(self<FoodFacility>()));
    // The warden takes dishes from the counter pile; the canteen's staff
    // take theirs one by one through GetItem.
    if (_stackPlace) {
        if (const auto warden = Zuzeze::Playable::PlayableCharacter::Instance()) {
            _stackPlace->SetStacker(engine::Handle<Zuzeze::Character::CharacterBase>(warden));
        }
    }
    // IsLoaded comes first so that the save is not asked before it is there; until then the flag
    // is false.
    IsClearOnboardFacility = Zuzeze::Data::UserData::IsLoaded() && Zuzeze::Data::UserData::OnBoard::IsRestaurantOnBoard();
}

void FoodFacility::TriggerEvent(const PrisonerHandle& prisoner) { EnterFacility(prisoner, EPrisonerState::Eat); }

void FoodFacility::OnShowOnboard()
{
    StartOnboard({&Zuzeze::Data::UserData::OnBoard::IsRestaurantOnBoard,
                  &Zuzeze::Data::UserData::OnBoard::IsRestaurantOnBoard, EPrisonerCondition::Hungry, std::nullopt,
                  std::nullopt, &Zuzeze::Data::UserData::OnBoard::IsFirstReturnRoomOnBoardFood});
}

Facility::Transform FoodFacility::GetPrisonerSeat(const PrisonerHandle& prisoner)
{
    if (!prisoner) return {};
    for (const engine::Handle<RestaurantSeat>& table : _tables) {
        if (!table) continue;
        // CheckUseSeat claims the place as well as finding it, so the search must stop at the
        // first success; going on would claim further tables for the same prisoner.
        if (const Transform place = table->CheckUseSeat(prisoner)) {
            // Both sides are linked: the prisoner learns its table and the table learns whom it
            // serves.
            prisoner->GetFacilitySeat(table);
            table->SetTargetPrisoner(prisoner);
            return place;
        }
    }
    return {};
}

std::vector<Facility::PrisonerHandle> FoodFacility::GetPrisonersInPlatform() const
{
    std::vector<PrisonerHandle> list = Facility::GetPrisonersInPlatform();
    // While the canteen is closed its tables are left out and only the base's list is returned.
    if (!_isOpened) return list;
    for (const engine::Handle<RestaurantSeat>& table : _tables) {
        // A platform id of 0 or more marks a table that is saved on its own. Including it would
        // list its prisoners a second time, so only tables with a negative id are read.
        if (!table || table->PlatformID() >= 0) continue;
        for (const PrisonerHandle& p : table->GetPrisonersInPlatform()) {
            // A prisoner may already be in the base's list, so each is added only once.
            if (p && std::find(list.begin(), list.end(), p) == list.end()) list.push_back(p);
        }
    }
    return list;
}

Facility::Transform FoodFacility::SearchTable(int& index) const
{
    for (std::size_t i = 0; i < _tables.size(); ++i) {
        if (_tables[i] && _tables[i]->SearchTargetTable()) {
            index = static_cast<int>(i);
            return _tables[i]->Location();
        }
    }
    // Index 0 is also a valid table, so the caller has to test the returned transform to know
    // whether one was found.
    index = 0;
    return {};
}

engine::Handle<Zuzeze::Common::StackableBase> FoodFacility::GetItem()
{
    return _stackPlace ? _stackPlace->StaffGetItem() : engine::Handle<Zuzeze::Common::StackableBase>{};
}

void FoodFacility::GenerateItem(int count)
{
    // Without an item template nothing is made, and the kitchen keeps running with an empty queue.
    if (!_item) return;
    for (int k = 0; k < count; ++k) {
        const Transform made = engine::instantiate(_item->game_object_handle(), game_object_handle());
        if (!made) return;
        made->set_name("food_" + std::to_string(k));
        made->set_active(false);
        auto* item = made->get<Zuzeze::Common::StackableBase>();
        if (item == nullptr) return;
        const engine::Handle<FoodFacility> me = self<FoodFacility>();
        // An item can come back after the canteen is gone; the handle is then empty and the return
        // does nothing.
        item->ReturnEvent().add([me](const engine::Handle<Zuzeze::Common::StackableBase>& returned) {
            if (me) me->ReturnItem(returned);
        });
        _itemQueue.push_back(item->self<Zuzeze::Common::StackableBase>());
    }
}

void FoodFacility::ReturnItem(const engine::Handle<Zuzeze::Common::StackableBase>& item)
{
    if (!item) return;
    // A second entry for the same item would let the kitchen put it on the pile twice.
    if (std::find(_itemQueue.begin(), _itemQueue.end(), item) != _itemQueue.end()) {
        Printer().Warning("ReturnItem", "ReturnItem Enqueue " + item->name());
        return;
    }
    item->game_object().set_parent(game_object_handle());
    _itemQueue.push_back(item);
}

engine::Routine FoodFacility::MakingItem(engine::Handle<FoodFacility> self)
{
    if (!self) co_return;
    self->GenerateItem(FIRST_ITEMS);
    for (;;) {
        // The wait comes first, so the first dish appears one `_spawnTime` after the start, not at
        // once.
        co_await engine::wait_seconds(self ? self->_spawnTime : 0.0);
        // The canteen may have been destroyed during the wait, so the handle is tested again on
        // each pass.
        if (!self) co_return;
        const int count = self->_stackPlace ? self->_stackPlace->CurrentCount() : 0;
        const int max = self->_stackPlace ? self->_stackPlace->MaxCount() : 0;
        // Without a pile both numbers are 0 and 0 < 0 is false, so the pass ends at the `continue`
        // below and never reaches the pile call.
        const bool room = count < max;
        // Uses the count from before this pass adds its item: a pile going from 7 to 8 of 8 still
        // animates, and the cook stops on the next pass.
        if (self->_animStaff) self->_animStaff->set_bool(ANIM_IS_ON, room);
        if (self->_animModel) self->_animModel->set_bool(ANIM_IS_ON, room);
        if (!room) continue;
        // When all 10 first items are out, 5 more are made; one goes to the pile now and 4 stay
        // ready.
        if (self->_itemQueue.empty()) self->GenerateItem(MORE_ITEMS);
        // Still empty when no item could be made; the next pass tries again.
        if (self->_itemQueue.empty()) continue;
        const engine::Handle<Zuzeze::Common::StackableBase> item = self->_itemQueue.front();
        // Taken out before it is handed over, so a return during that call is not turned away as a
        // duplicate.
        self->_itemQueue.pop_front();
        // An item destroyed while queued is simply dropped, and this pass adds nothing.
        if (item) self->_stackPlace->GetItem(item);
    }
}

void FoodFacility::_LoadPrisoner(const PrisonerHandle& prisoner, EPrisonerCondition /*need*/)
{
    // Served or not, a saved canteen prisoner was waiting for a seat.
    if (std::find(_prisoners.begin(), _prisoners.end(), prisoner) == _prisoners.end()) _prisoners.push_back(prisoner);
    if (_waitingLine) {
        prisoner->ChangeFSM(EPrisonerState::Follow, _waitingLine->game_object_handle(), _waitingLine->SetWatingFollowLine());
    }
    // Called last, when the prisoner is already in the list and, if there is a line, on its way to
    // it.
    WatingSeat(EPrisonerState::Eat);
}

void FoodFacility::visit_refs(engine::RefVisitor& v)
{
    Facility::visit_refs(v);
    v(_item);
    v(_stackPlace);
    v(_animStaff);
    v(_animModel);
    // The item queue is not visited here; like the cooking routine, it is running state that the
    // copy constructor leaves out too.
    for (auto& table : _tables) v(table);
    v(_wayPoint);
}

}  // namespace Zuzeze::Common::ForFacility
