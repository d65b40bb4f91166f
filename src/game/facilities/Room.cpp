/*
 * Fills a cell's beds, empties them again and keeps the sum of the money on its floor. A character
 * entering the zone starts Co_Trigger, which picks followers from the train and gives each a bed
 * through AssignPrisonerRoom; ReleaseBed is the way back. On a restore, LoadPrisoner and
 * _SpawnVipPrisoner place prisoners directly and share TakeBedOnRestore. Bed use, membership in
 * _prisoners and the mattress are separate marks that these methods keep in step. Toilet, window
 * and centre calls are passed on to those objects, with a fixed answer when the cell has none.
 */
#include "game/facilities/Room.h"

#include <algorithm>
#include <memory>

#include "engine/math/Random.h"
#include "framework/pool/PoolManager.h"
#include "framework/util/CallJournal.h"
#include "game/characters/PrisonEventManager.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/kinds/PrisonerVip.h"
#include "engine/Engine.h"
#include "game/facilities/InteractionFootHoleInfo.h"
#include "game/facilities/RoomSpot.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/Toilet.h"
#include "game/facilities/ToiletStateHelper.h"
#include "game/characters/PrisonerManager.h"
#include "game/characters/PrisonerStateHelper.h"
#include "app/LogClassPrinter.h"
#include "game/world/character/CharacterBase.h"
#include "game/world/character/CharacterColliderData.h"
#include "game/world/currency/AcquireableMoney.h"

namespace Zuzeze::Room {

namespace {
// Given to a VIP as its platform id when the cell has no getPlatformID callback.
constexpr int NO_PLATFORM_ID = 999999;

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("Room", "#C9A66B");
    return printer;
}

using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::PrisonerBase;
using Zuzeze::Prisoner::PrisonerManager;
}  // namespace

// --- the zone ------------------------------------------------------------------------

void Room::OnStart() { ComputeArea(); }

void Room::OnInit()
{
    Zuzeze::Prisoner::PrisonerStateHelper::AddRoomList(self<Room>());
    if (_toilet) {
        _toilet->Init();
        Zuzeze::Toilet::ToiletStateHelper::RegistToliet(_toilet);
    }
    // Hides mattresses of taken beds as well, so OnInit has to run before a restore fills the
    // beds; TakeBedOnRestore shows them again.
    for (const Info& info : _roomInfos) info.OpendBed(false);
}

// _moveableSize is a half extent: a centre at x 10, z 4 with size x 2, z 3 gives x 8 to 12 and z 1
// to 7. The area is computed once, so moving the cell afterwards does not shift it. Height is left
// alone.
void Room::ComputeArea()
{
    if (_areaDone) return;
    _areaDone = true;
    const engine::Vector3 c = _clampTR ? _clampTR->transform().position() : transform().position();
    _moveable_minArea.x = c.x - _moveableSize.x;
    _moveable_maxArea.x = c.x + _moveableSize.x;
    _moveable_minArea.z = c.z - _moveableSize.z;
    _moveable_maxArea.z = c.z + _moveableSize.z;
}

void Room::EnterEvent()
{
    if (_foothole) _foothole->EnterFootHole();
    // Entering again during an assignment does not start a second routine, which would hand out
    // beds from the same train side by side.
    if (!_coTrigger.running()) _coTrigger = start_routine(Co_Trigger(self<Room>(), TargetCollider));
}

// Stopping the routine drops the attempts that are left; prisoners already given a bed keep it.
void Room::ExitEvent()
{
    if (_foothole) _foothole->ExitFootHole();
    if (_coTrigger.running()) stop_routine(_coTrigger);
    _coTrigger = {};
}

engine::Routine Room::Co_Trigger(engine::Handle<Room> self, engine::Handle<engine::Collider> collider)
{
    // The bed count is read once and bounds the loop. With 4 beds there are at most 4 attempts,
    // and one that finds no prisoner or no bed is used up too, without waiting a frame.
    const std::size_t attempts = self ? self->_roomInfos.size() : 0;
    for (std::size_t attempt = 0; attempt < attempts; ++attempt) {
        if (!self) co_return;
        // Looked up afresh on each attempt, because the character may have gone during the frame
        // wait; `train` is a reference into it and must not outlive that wait.
        const engine::Handle<Zuzeze::Character::CharacterBase> character =
            Zuzeze::CharacterColliderData::GetCharacter(collider);
        if (!character) break;
        Zuzeze::Character::FollowingSystem& train = character->FollowingSystem();
        const engine::Handle<Zuzeze::Prisoner::PrisonerBase> prisoner = train.FindPrisonerForImprisonment();
        Info* bed = self->AssignPrisonerRoom(prisoner);
        if (bed == nullptr) continue;
        train.EnterPrison(self, prisoner, bed);
        if (self->_foothole) self->_foothole->Interaction();
        co_await engine::next_frame();
    }
    // Reached when the attempts run out or the character is gone. The empty handle lets the next
    // EnterEvent start over.
    if (self) self->_coTrigger = {};
}

// --- beds and prisoners --------------------------------------------------------------

Room::Info* Room::AssignPrisonerRoom(const engine::Handle<Zuzeze::Prisoner::PrisonerBase>& prisoner)
{
    if (!prisoner) return nullptr;
    for (Info& info : _roomInfos) {
        if (info.IsUseBed) continue;
        const engine::Handle<Bed> bed = info.BedObject;
        // The mattress shows when the prisoner reaches the bed.
        const engine::Handle<Room> me = self<Room>();
        // The callback runs later, so it holds handles and finds the slot again through FindInfo
        // instead of keeping a pointer to `info`.
        const bool refused = prisoner->CheckAssigned(bed, [me, bed] {
            if (!me) return;
            if (const Info* slot = me->FindInfo(bed)) slot->OpendBed(true);
        });
        // A prisoner that holds a bed already refuses every bed.
        if (refused) return nullptr;
        // Marked only after the prisoner has accepted, so a refusal leaves the bed free. The
        // returned pointer leads into _roomInfos and is good only while that vector is not
        // resized.
        info.IsUseBed = true;
        // A prisoner already on the list is not added or registered for events a second time.
        if (std::find(_prisoners.begin(), _prisoners.end(), prisoner) == _prisoners.end()) SetPrisoners(prisoner);
        return &info;
    }
    return nullptr;
}

void Room::SetPrisoners(const engine::Handle<Zuzeze::Prisoner::PrisonerBase>& prisoner)
{
    if (!prisoner) return;
    AddPrisoner(prisoner);
    if (auto* vip = dynamic_cast<Zuzeze::Prisoner::PrisonerVip*>(prisoner.get())) {
        vip->_platformId = getPlatformID ? getPlatformID() : NO_PLATFORM_ID;
    }
    Zuzeze::PrisonEvent::PrisonEventManager::RegistEventer(RoomID(), prisoner);
}

// Undoes the membership and event registration of SetPrisoners. The bed is not touched; ReleaseBed
// frees it and calls this.
void Room::UnloadPrisoner(const engine::Handle<Zuzeze::Prisoner::PrisonerBase>& prisoner)
{
    RemovePrisoner(prisoner);
    Zuzeze::PrisonEvent::PrisonEventManager::UnregistEventer(RoomID(), prisoner);
}

// --- money ---------------------------------------------------------------------------

void Room::SetData(Zuzeze::Data::Building::BuildingDataBase* data)
{
    // The record is held as a plain pointer and not owned. With null the earlier id, level and
    // index stay, and money is counted in the cell alone.
    _data = data;
    if (_data == nullptr) return;
    _roomID = _data->ID();
    _roomLevel = _data->Level();
    _roomIndex = _data->IndexOfLevel();
}

void Room::SetFootHole(const engine::Handle<engine::SpriteRenderer>& sr, const Transform& tr)
{
    if (_foothole) _foothole->SetFootHole(sr, tr);
}

// The floor of 1 keeps the pile value usable as a divisor in SetCurrencyRoomMoney: 0 or -5 becomes
// 1.
void Room::SetPrisonerDropMoney(int value) { _acquireableMoneyAmount = std::max(value, 1); }

void Room::AddCurrency()
{
    _currenctSaveMoney += AcquireableMoneyAmount();
    if (_data != nullptr) _data->SaveMoney(_currenctSaveMoney);
}

void Room::RemoveCurrency()
{
    _currenctSaveMoney -= AcquireableMoneyAmount();
    if (_data != nullptr) _data->SaveMoney(_currenctSaveMoney);
}

void Room::SetCurrencyRoomMoney(int money)
{
    // The whole sum is set up front, so the piles below must not go through AddCurrency, which
    // would count them twice.
    _currenctSaveMoney = money;
    if (_data != nullptr) _data->SaveMoney(money);
    const int value = AcquireableMoneyAmount();
    // The pile value is 0 until SetPrisonerDropMoney has run; without this exit the division below
    // would be by zero.
    if (value <= 0) return;
    // Whole piles only: 25 at a value of 10 lays out 2 piles, while the recorded sum stays 25.
    const int piles = money / value;
    const engine::Handle<Room> me = self<Room>();
    for (int i = 0; i < piles; ++i) {
        const engine::Vector3 r = engine::random().on_unit_sphere();
        // Dropping the height of a point on the unit sphere leaves piles anywhere up to MONEY_RING
        // from the centre. A draw of (0.6, 0.8, 0) lands 0.72 away.
        const engine::Vector3 at = transform().position() + engine::Vector3{r.x * MONEY_RING, 0.0f, r.z * MONEY_RING};
        const engine::Handle<Zuzeze::Currency::AcquireableMoney> pile =
            Zuzeze::Pool::PoolManager::SpawnObject<Zuzeze::Currency::AcquireableMoney>(
                Zuzeze::Pool::EPool::AcquireableMoney, at);
        if (!pile) {
            engine::log(engine::LogType::Warning, "[Room.SetCurrencyRoomMoney] no money pile in the pool for " + name());
            return;
        }
        // Collecting the pile takes its value off the recorded sum. The handle makes the callback
        // do nothing once the cell is gone.
        pile->LoadMoney(at, value, [me] {
            if (me) me->RemoveCurrency();
        });
    }
}

// --- spots ---------------------------------------------------------------------------

engine::Handle<engine::GameObject> Room::TR_Toilet() const
{
    return _toilet ? _toilet->GetToiletTr() : engine::Handle<engine::GameObject>{};
}

bool Room::IsToilet() { return _toilet ? _toilet->IsUseToilet() : true; }

// Without a toilet this is false, the counts below read 0 and their setters do nothing.
bool Room::IsLeftToiletCount() const { return _toilet && _toilet->IsLeftToiletCount(); }

void Room::Toilet_VFX()
{
    if (_toilet) _toilet->PlayVFX(Zuzeze::Toilet::Toilet::VfxType::Dust);
}

void Room::ExitToilet()
{
    if (_toilet) _toilet->ToiletExit();
}

bool Room::TryToiletPoop(const engine::Handle<engine::GameObject>& /*tr*/) { return _toilet && _toilet->TrySpawnPoop(); }

Zuzeze::Toilet::IToliet* Room::GetToliet() const { return _toilet.get(); }

int Room::LeftToiletCount() const { return _toilet ? _toilet->GetUsingCount() : 0; }

void Room::LeftToiletCount(int count)
{
    if (_toilet) _toilet->SetUsingCount(count);
}

int Room::MaxToiletCount() const { return _toilet ? _toilet->GetToiletMaxCount() : 0; }

void Room::MaxToiletCount(int count)
{
    if (_toilet) _toilet->SetToiletMaxCount(count);
}

int Room::RefillToiletAomount() const { return _toilet ? _toilet->GetRefillToiletAomount() : 0; }

void Room::RefillToiletAomount(int count)
{
    if (_toilet) _toilet->SetRefillToiletAomount(count);
}

int Room::ToiletPoopCount() const { return _toilet ? _toilet->GetPoopCount() : 0; }

void Room::ToiletPoopCount(int count)
{
    if (_toilet) _toilet->SetPoop(count);
}

bool Room::IsWindow() { return _window ? _window->TryTake() : true; }
bool Room::IsRoomcenter() { return _roomCenter ? _roomCenter->TryTake() : true; }

void Room::ExitWindow()
{
    if (_window) _window->Exit();
}

void Room::ExitRoomcenter()
{
    if (_roomCenter) _roomCenter->Exit();
}

engine::Handle<engine::GameObject> Room::TR_Window() const
{
    return _window ? _window->Spot() : engine::Handle<engine::GameObject>{};
}

engine::Handle<engine::GameObject> Room::TR_Roomcenter() const
{
    return _roomCenter ? _roomCenter->Spot() : engine::Handle<engine::GameObject>{};
}

Room::Info* Room::RoomInfo(int i)
{
    return i >= 0 && i < static_cast<int>(_roomInfos.size()) ? &_roomInfos[static_cast<std::size_t>(i)] : nullptr;
}

// Only the mark changes, and an index outside the beds is ignored. ReleaseBed is the call that
// also removes the prisoner and hides the mattress.
void Room::OpenBed(int i)
{
    if (Info* info = RoomInfo(i)) {
        info->IsUseBed = false;
    }
}

void Room::UseBed(int i)
{
    if (Info* info = RoomInfo(i)) {
        info->IsUseBed = true;
    }
}

void Room::Info::OpendBed(bool isOpen) const
{
    if (_mattressGo) _mattressGo->set_active(isOpen);
}

engine::Handle<engine::GameObject> Room::Info::GetTransformCenter() const
{
    if (_center) return _center;
    if (!_standTr) return {};
    engine::Transform* parent = _standTr->transform().parent();
    engine::Transform* grand = parent != nullptr ? parent->parent() : nullptr;
    return grand != nullptr ? grand->game_object().handle() : engine::Handle<engine::GameObject>{};
}

engine::Vector3 Room::Info::GetSitBedDir() const
{
    if (!_mattressGo || !_standTr) return {};
    const engine::Vector3 d = _standTr->transform().position() - _mattressGo->transform().position();
    // Tested before normalising, since a vector this short has no usable direction. A mattress at
    // (1, 0, 1) and a stand at (1, 0, 3) give (0, 0, 1).
    if (d.magnitude() < 0.00001f) return {};
    return d.normalized();
}

engine::Vector3 Room::Info::AcquireablbCenterPos() const
{
    if (!_acquireablbCenter) return {};
    const engine::Vector3 c = _acquireablbCenter->transform().position();
    const engine::Vector3 r = engine::random().on_unit_sphere();
    return {c.x + r.x * 0.5f, 0.0f, c.z + r.z * 0.5f};
}

bool Room::Info::IsValid() const { return _standTr && _lieTr && _mattressGo && _acquireablbCenter; }

Room::Info* Room::FindInfo(const engine::Handle<Zuzeze::Room::Bed>& bed)
{
    // An empty handle must not match a slot whose BedObject was never set.
    if (!bed) return nullptr;
    for (Info& info : _roomInfos) {
        if (info.BedObject == bed) return &info;
    }
    return nullptr;
}

// Reserves nothing: callers asking one after another get the same answer until AssignPrisonerRoom
// marks the bed.
engine::Handle<engine::GameObject> Room::GetEmptyBed() const
{
    for (const Info& info : _roomInfos) {
        if (!info.IsUseBed) return _location ? _location : game_object_handle();
    }
    return {};
}

void Room::ReleaseBed(const engine::Handle<Bed>& info, const engine::Handle<Zuzeze::Prisoner::PrisonerBase>& prisoner)
{
    Info* slot = FindInfo(info);
    if (slot != nullptr) slot->IsUseBed = false;
    // Runs even when the bed is not one of this cell's, as membership is separate from the slot. A
    // prisoner that has already left is not unregistered twice.
    if (std::find(_prisoners.begin(), _prisoners.end(), prisoner) != _prisoners.end()) UnloadPrisoner(prisoner);
    if (slot != nullptr) slot->OpendBed(false);
}

void Room::ExitFootHole()
{
    if (_foothole) _foothole->ExitFootHole();
}

void Room::Release()
{
    Kavendro::Util::CallJournal::Record("Room.Release", name());
    _prisoners.clear();
    if (_toilet) {
        // The toilet leaves the shared list before it is released, so the list does not hold a
        // toilet that is being cleared.
        Zuzeze::Toilet::ToiletStateHelper::UnRegistToliet(_toilet);
        _toilet->Release();
    }
}

// --- restore ---------------------------------------------------------------------------

void Room::TakeBedOnRestore(Info& info, const engine::Handle<PrisonerBase>& prisoner)
{
    SetPrisoners(prisoner);
    const engine::Handle<Room> me = self<Room>();
    // Once per placement: a pooled prisoner is placed again by others later.
    auto token = std::make_shared<engine::compat::EventToken>();
    *token = prisoner->PrisonerRelease().add([me, token](engine::Handle<PrisonerBase> released) {
        if (released) released->PrisonerRelease().remove(*token);
        if (me) me->UnloadPrisoner(released);
    });
    info.OpendBed(true);
    info.IsUseBed = true;
    PrisonerManager::ChangedCurrentPrisonerCount(1);
}

void Room::LoadPrisoner(int prisonerCondition, int prisonerAmount, int jailerType)
{
    const auto condition = static_cast<EPrisonerCondition>(prisonerCondition);
    std::vector<engine::Handle<PrisonerBase>> placed;
    for (Info& info : _roomInfos) {
        // Tested per bed, so a zero or negative amount places nobody. With 3 beds, 1 of them
        // taken, and an amount of 5, two prisoners are placed.
        if (prisonerAmount <= 0) break;
        if (info.IsUseBed) continue;
        const engine::Handle<PrisonerBase> prisoner = Zuzeze::Pool::PoolManager::SpawnObject<PrisonerBase>(
            Zuzeze::Pool::EPool::Common_Prisoner, transform().position());
        if (!prisoner) {
            Printer().Error("LoadPrisoner", "no common prisoner in the pool for " + name());
            break;
        }
        prisoner->LoadRoom(Zuzeze::Pool::EPool::Common_Prisoner, self<Room>(), info.BedObject);
        TakeBedOnRestore(info, prisoner);
        prisoner->SetInitCondition(condition);
        Zuzeze::Common::ForFacility::FacilityManager::FacilityConditioning(condition);
        --prisonerAmount;
        placed.push_back(prisoner);
    }
    // Events start only after the last prisoner is placed, so each LoadEvent finds the cell with
    // its full set.
    for (const engine::Handle<PrisonerBase>& prisoner : placed) {
        if (prisoner) prisoner->LoadEvent(jailerType);
    }
}

void Room::_SpawnVipPrisoner(const engine::Handle<PrisonerBase>& vipPrisoner)
{
    if (!vipPrisoner) return;
    if (!_prisoners.empty()) {
        // Balances the +1 in TakeBedOnRestore: a VIP that takes the place of the first prisoner
        // leaves the total unchanged.
        PrisonerManager::ChangedCurrentPrisonerCount(-1);
        // A copy of the handle, not a reference into _prisoners, because a release can take the
        // prisoner off that list.
        const engine::Handle<PrisonerBase> first = _prisoners.front();
        if (first) first->Release();
    }
    // The set-up below starts a fresh status: read the saved condition first.
    const EPrisonerCondition saved = vipPrisoner->Condition();
    for (Info& info : _roomInfos) {
        if (info.IsUseBed) continue;
        // The agent is warped to the cell before LoadRoom, since this prisoner was handed in and
        // not spawned at the cell's position.
        if (vipPrisoner->Agent()) {
            vipPrisoner->Agent()->warp(_location ? _location->transform().position() : transform().position());
        }
        vipPrisoner->LoadRoom(Zuzeze::Pool::EPool::RV_VIP, self<Room>(), info.BedObject);
        TakeBedOnRestore(info, vipPrisoner);
        Zuzeze::Common::ForFacility::FacilityManager::FacilityConditioning(saved);
        return;
    }
}

void Room::visit_refs(engine::RefVisitor& v)
{
    BuildingBase::visit_refs(v);
    v(_location);
    v(_window);
    v(_roomCenter);
    v(_toilet);
    v(_clampTR);
    v(_foothole);
    v(_toilet);
    // The slots are held by value, so their handles reach the visitor only through this loop; a
    // handle added to Info needs its line here.
    for (Info& info : _roomInfos) {
        v(info.BedObject);
        v(info._standTr);
        v(info._roomEnterance);
        v(info._center);
        v(info._lieTr);
        v(info._mattressGo);
        v(info._acquireablbCenter);
        v(info._eventRiotPos);
        v(info._sitTr);
        v(info._animMattress);
    }
}

}  // namespace Zuzeze::Room
