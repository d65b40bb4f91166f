/*
 * Runs one prisoner's life on the map: dressing it, moving it, giving it needs, tying it to a
 * cell, and passing it through prison events. Spawn and the load methods start by running
 * _Initialize, which builds the state machine, the state table and the condition status that later
 * calls rely on; ReturnPool takes them down again. States decide behaviour, while Move walks the
 * prisoner to the destination held by the state machine and reports arrival through callbacks. A
 * need comes from a timed routine that waits until the condition is no longer None and then lists
 * the prisoner under it. Walks and needs run as coroutines over many frames, so they hold handles
 * and test them again after each wait.
 */
#include "game/characters/PrisonerBase.h"

#include <limits>
#include <string>

#include "app/BuildSetting.h"
#include "app/LogClassPrinter.h"
#include "data/save/SaveData_WorldInners.h"
#include "data/save/UserData.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "framework/pool/PoolManager.h"
#include "framework/util/CallJournal.h"
#include "game/characters/PrisonerHelper.h"
#include "game/characters/PrisonerManager.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/characters/looks/PrisonerAnimations.h"
#include "game/characters/looks/PrisonerHat.h"
#include "game/facilities/FacilityManager.h"
#include "game/ui/Navigator.h"
#include "game/world/ResourceHelper.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/currency/AcquireableMoney.h"
#include "game/world/fx/VFXManager.h"
#include "game/world/util/Tween.h"

namespace Zuzeze::Prisoner {

// The world's inner records count prisoners under the same numbers.
namespace {
using Status = Zuzeze::Data::SaveData_WorldInners::EPrisonerStatus;
// Both sides are cast to int because scoped enumerations of different types can't be compared
// directly.
template <EPrisonerCondition C, Status S>
constexpr bool kSame = static_cast<int>(C) == static_cast<int>(S);
}  // namespace
// Some pairs differ in name, such as Event_1 with Riot and Event_2 with Break, so the numbers
// alone tie them. Renumbering one enumeration without the other stops the build here.
static_assert(kSame<EPrisonerCondition::None, Status::None> && kSame<EPrisonerCondition::Arrest, Status::Arrest> &&
              kSame<EPrisonerCondition::Release, Status::Release> && kSame<EPrisonerCondition::Room, Status::Room> &&
              kSame<EPrisonerCondition::Hungry, Status::Hungry> && kSame<EPrisonerCondition::Mining, Status::Mining> &&
              kSame<EPrisonerCondition::Sick, Status::Sick> && kSame<EPrisonerCondition::Health, Status::Health> &&
              kSame<EPrisonerCondition::Visit, Status::Visit> &&
              kSame<EPrisonerCondition::Event_1_Sub, Status::Riot_sub> &&
              kSame<EPrisonerCondition::Event_1, Status::Riot> &&
              kSame<EPrisonerCondition::Event_2_Sub, Status::Break_sub> &&
              kSame<EPrisonerCondition::Event_2, Status::Break> &&
              kSame<EPrisonerCondition::Event_3_Sub, Status::Brawl_sub> &&
              kSame<EPrisonerCondition::Event_3, Status::Brawl>,
              "prisoner conditions 0 to 14 are the numbers the world's inner records count under");

namespace {

using Zuzeze::Common::ForFacility::FacilityManager;
using Zuzeze::UI::Navigation::ENaviType;
using Zuzeze::UI::Navigation::Navigator;
using DefaultAni = PrisonerAnimations::DefaultAni;

// The printer is built at the first call, so it doesn't depend on the order in which static
// objects are set up.
const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("PrisonerBase", "#B468B1");
    return printer;
}

// The text goes into the journal and the error messages. The switch has no default; a number
// outside the enumeration falls through to "Unknown".
const char* StateName(EPrisonerState state)
{
    switch (state) {
    case EPrisonerState::Idle: return "Idle";
    case EPrisonerState::Wating: return "Wating";
    case EPrisonerState::Follow: return "Follow";
    case EPrisonerState::Mining: return "Mining";
    case EPrisonerState::Eat: return "Eat";
    case EPrisonerState::Sick: return "Sick";
    case EPrisonerState::Health: return "Health";
    case EPrisonerState::Visit: return "Visit";
    case EPrisonerState::Release: return "Release";
    case EPrisonerState::Event_1: return "Event_1";
    case EPrisonerState::Event_1_sub: return "Event_1_sub";
    case EPrisonerState::Event_2: return "Event_2";
    case EPrisonerState::Event_2_sub: return "Event_2_sub";
    case EPrisonerState::Event_3: return "Event_3";
    case EPrisonerState::Event_3_sub: return "Event_3_sub";
    }
    return "Unknown";
}

// The test is a numeric range, so it holds only while the event conditions lie next to each other
// from Event_1_Sub to Event_3. A new condition numbered between these two would count as an event.
bool IsEventCondition(EPrisonerCondition condition)
{
    const int value = static_cast<int>(condition);
    return value >= static_cast<int>(EPrisonerCondition::Event_1_Sub) &&
           value <= static_cast<int>(EPrisonerCondition::Event_3);
}

// An empty handle gives a default vector, so callers can pass on the result of a failed cell
// lookup without a test of their own.
engine::Vector3 PositionOf(const engine::Handle<engine::GameObject>& t)
{
    return t ? t->transform().position() : engine::Vector3{};
}

}  // namespace

// --- toilet statistic -----------------------------------------------------------------

void PrisonerBase::ToiletUseData::Start(Kavendro::Util::BehaviourBase& host)
{
    // A second start while the count runs changes nothing: time and uses go on adding up instead
    // of returning to zero.
    if (_co.running()) return;
    roomTime = 0.0f;
    useToiletCount = 0;
    // The lambda captures nothing on purpose. The handle is a parameter and is therefore kept in
    // the coroutine's own frame, which outlives the lambda object.
    auto count = [](engine::Handle<PrisonerBase> self) -> engine::Routine {
        // The loop ends by itself once the prisoner is gone. Two frames of 0.02 and 0.03 seconds,
        // for example, bring roomTime to 0.05.
        while (self) {
            self->_ToiletUseData.roomTime += engine::time::delta_time();
            co_await engine::next_frame();
        }
    };
    _co = host.start_routine(count(host.self<PrisonerBase>()));
}

std::string PrisonerBase::ToiletUseData::Stop(Kavendro::Util::BehaviourBase& host)
{
    // Without a running count the text is empty. The two totals are not cleared here but by the
    // next Start.
    if (!_co.running()) return {};
    host.stop_routine(_co);
    _co = {};
    return engine::compat::format("TotalRoomTime : {0}, TotalUseToiletCount : {1} ", roomTime, useToiletCount);
}

// --- set-up -----------------------------------------------------------------------------

void PrisonerBase::on_destroy()
{
    // ReturnPool clears the flag when it takes the prisoner off the compass, so a pooled prisoner
    // that is destroyed later isn't removed twice.
    if (_navigatorRegistered) UnregistNavigator();
}

// Common first step of Spawn, LoadWating and both LoadRoom forms. It replaces the state machine
// and status at each call, so those methods must set skin, condition and state after it and not
// before.
void PrisonerBase::_Initialize()
{
    _isOutOfCount = false;
    // Release and ReturnPool raise the count too, so a number noted earlier no longer matches once
    // the prisoner has been released, pooled or set up again.
    ++_lifeCount;
    _fsm.value = std::make_unique<FSM>(*this);
    SetSkinData();
    // The states are built once and kept over repeated set-ups. ReturnPool clears the table and
    // the flag together; clearing just one would leave the prisoner without states or build them
    // again for nothing.
    if (!_hasStateTable) {
        _stateDic.value.clear();
        AddState(_stateDic.value);
        _hasStateTable = true;
    }
    _status.value = PrisonerHelper::LoadScriptableObjectData();
    _item.Init();
    _prisoenrParts.Init();
    _stacking.Init({});
    if (_bubbleCanvas) _bubbleCanvas->IsActivityExpIcon(false);
    // The controller wrapper gets its animator before the calls below, which work through it.
    _animatorController._animator = _animator;
    _animatorController.SetAnimatorController(PrisonerAnimations::DEFAULT_PATH);
    _animatorController.SetAnimatorLayerWeight(1.0f);
    _animatorController.SetAnimatorParam_Float(DefaultAni::MOVE_TYPE, static_cast<float>(DefaultAni::VALUE_WALK));
    Initialize();
    // This comes after Initialize, so a speed set there through ChangeAgentSpeed is replaced by
    // the default.
    FollowSpeed(DEFAULT_MOVE_SPEED);
    RegistNavigator();
}

// Picks the skin set by stage and draws one skin from it. Stages 4 and 5 use their own sets and
// don't fall back to the general one: at stage 4 with no stage 4 set, a warning is logged and the
// looks stay, even if _skinData exists. Stage 3 uses _skinData. Without loaded user data the stage
// counts as 1.
void PrisonerBase::SetSkinData()
{
    const int stage = Zuzeze::Data::UserData::IsLoaded() ? Zuzeze::Data::UserData::Stage() : 1;
    std::shared_ptr<PrisonerMeshData> set = _skinData;
    const char* kind = _prisonerType == EPrisonerType::Vip ? "Vip" : "Common";
    if (stage == 4 || stage == 5) {
        set = stage == 4 ? _skinData_Stage_4 : _skinData_Stage_5;
        if (!set) {
            Printer().Warning("SetSkinData", engine::compat::format("{0}의 스킨데이터가 없습니다", kind));
        }
    } else if (!set) {
        Printer().Error("SetSkinData", engine::compat::format("{0}의 스킨데이터가 없습니다", kind));
    }
    // Without a set, or with a set that has no meshes, the body keeps what
    // it wears: drawing from nothing would divide by zero.
    if (!set) return;
    std::optional<PrisonerSkin> skin = set->DrawSkin();
    if (!skin) {
        Printer().Error("SetSkinData", engine::compat::format("{0}의 스킨데이터가 없습니다", kind));
        return;
    }
    // Only the materials are put on here. The meshes stay in _skinInfo until the caller picks
    // DefaultSkin or ChangedSkin through ChangeSkinMesh.
    _skinInfo = *skin;
    if (_skinned) _skinned->set_shared_materials({_skinInfo.SkinMaterial, _skinInfo.UVTexture});
}

// A new arrival wears the default skin and handcuffs but no hat, whereas the load methods put on
// the changed skin and the hat. The cuffs matter later: EnterFollowZone takes a cuffed prisoner
// for one that has no cell to give back.
void PrisonerBase::Spawn(Zuzeze::Pool::EPool type, const Transform& target, engine::Vector3 destination)
{
    Kavendro::Util::CallJournal::Record("PrisonerBase.Spawn", name());
    _Initialize();
    // _Initialize must have run, since it draws the skin this mesh comes from.
    ChangeSkinMesh(_skinInfo.DefaultSkin);
    _poolType = type;
    if (_agent) _agent->set_enabled(true);
    EnabledCollider(false);
    if (State* state = GetState(EPrisonerState::Wating)) {
        _fsm.value->ChangeState(state, target, destination);
    } else {
        // The lookup has already failed here, so this call changes no state; it serves to log the
        // error.
        DoChangeFSM(EPrisonerState::Wating, target, destination);
    }
    ShowItems(EItemType::Hat, false);
    ShowItems(EItemType::PrisonBreckUniform, false);
    ShowItems(EItemType::HandCuff, true);
}

// Restores a prisoner that was waiting: already changed and with a hat, but still cuffed and under
// the Arrest condition. The saved spot serves both as its position and as the destination of the
// waiting state.
void PrisonerBase::LoadWating(Zuzeze::Pool::EPool type, engine::Vector3 spawn, const Transform& target)
{
    _Initialize();
    ChangeSkinMesh(_skinInfo.ChangedSkin);
    ShowItems(EItemType::Hat, true);
    ShowItems(EItemType::HandCuff, true);
    transform().set_position(spawn);
    if (_agent) _agent->set_enabled(true);
    EnabledCollider(false);
    _poolType = type;
    _animatorController.SetAnimatorParam_Int(DefaultAni::UPPER_LAYER_VALUE, DefaultAni::UPPER_HANDCUFF);
    ChangeCondition(EPrisonerCondition::Arrest);
    DoChangeFSM(EPrisonerState::Wating, target, spawn);
}

// Restores a prisoner in a known cell and bed. It goes through MyRoom like a prisoner that arrives
// on foot, so registration, idle state and the walk to the stand are the same for both.
void PrisonerBase::LoadRoom(Zuzeze::Pool::EPool type, const engine::Handle<Zuzeze::Room::Room>& room,
                            const engine::Handle<Zuzeze::Room::Bed>& info)
{
    _Initialize();
    _status.value->SetActionCount();
    ChangeSkinMesh(_skinInfo.ChangedSkin);
    ShowItems(EItemType::Hat, true);
    // The bed has to be set before MyRoom, which looks up the cell's info by it. Without the bed
    // that lookup would have nothing to go by and the stand would be unknown.
    _roomBed = info;
    _isAssinged = true;
    if (_agent) _agent->set_enabled(true);
    EnabledCollider(false);
    _poolType = type;
    MyRoom(room);
    _LoadRoom();
}

// Restores a prisoner without a cell: no bed is set, the assigned flag isn't raised, and it goes
// into the Follow state at the target. MyRoom isn't called, so the room time count doesn't start
// either.
void PrisonerBase::LoadRoom(const Transform& tr_target)
{
    _Initialize();
    _status.value->SetActionCount();
    ChangeSkinMesh(_skinInfo.ChangedSkin);
    ShowItems(EItemType::Hat, true);
    // Without a target the prisoner stays where it is, and that spot becomes the destination
    // below.
    if (tr_target) {
        transform().set_position(tr_target->transform().position());
        transform().set_rotation(engine::Quaternion::identity());
    }
    if (_agent) _agent->set_enabled(true);
    EnabledCollider(false);
    PrisonerStateHelper::RegistPrisoner(self<PrisonerBase>());
    HideBubbleCanvas();
    const engine::Vector3 here = transform().position();
    DoChangeFSM(EPrisonerState::Follow, tr_target, here);
    if (_fsm.value) _fsm.value->ChangeTarget(tr_target, here);
    SetColliderSize(ROOM_COLLIDER_SIZE);
    if (_agent) _agent->obstacle_avoidance = engine::ObstacleAvoidance::None;
}

void PrisonerBase::EnterFollowZone(const engine::Handle<Zuzeze::Common::FollowZone>& registFollowZone,
                                   const Transform& changeTarget, engine::Vector3 changeestination)
{
    _followZone = registFollowZone;
    if (_agent) _agent->set_enabled(true);
    DoChangeFSM(EPrisonerState::Follow, changeTarget, changeestination);
    SetColliderSize(ZONE_COLLIDER_SIZE);
    // Handcuffs tell the two kinds of follower apart. Spawn puts them on and CheckAssigned takes
    // them off, so a prisoner without them may come from a cell and gives its bed back; a cuffed
    // one skips this.
    if (!IsActivityItem(EItemType::HandCuff)) {
        ReleaseRoom();
    }
}

// The answer tells whether the prisoner already had a bed, not whether the call worked. The first
// call stores the bed and answers false; a later one answers true, changes nothing and drops its
// callback. ReleaseRoom, Release and ReturnPool make the prisoner assignable again.
bool PrisonerBase::CheckAssigned(const engine::Handle<Zuzeze::Room::Bed>& info, Action doneCallback)
{
    if (_isAssinged) return true;
    _roomBed = info;
    IsFollowing = false;
    _isAssinged = true;
    // Kept for the walk to the cell: Co_Move runs it once on arrival, before the callback of the
    // move itself.
    _enterRoomEvent = std::move(doneCallback);
    ShowItems(EItemType::HandCuff, false);
    ShowItems(EItemType::Bedding, false);
    HideBubbleCanvas();
    if (const Transform head = _prisoenrParts.TF_Head) {
        Zuzeze::FX::VFXManager::Show(Zuzeze::FX::EParticle::Emoji_Sad, head->transform().position(), head);
    }
    return false;
}

// Settles the prisoner in its cell. The bed must already be known, through CheckAssigned,
// SetRoomInfo or LoadRoom, because the stand is found by room and bed together.
void PrisonerBase::MyRoom(const engine::Handle<Zuzeze::Room::Room>& room)
{
    Kavendro::Util::CallJournal::Record("PrisonerBase.MyRoom", name());
    // EnsureStatus makes the status if there is none, which is why the lines below may use
    // _status.value without a test.
    if (!EnsureStatus().IsRegistActionCount()) _status.value->SetActionCount();
    _prisonRoom = room;
    _ToiletUseData.Start(*this);
    PrisonerStateHelper::RegistPrisoner(self<PrisonerBase>());
    HideBubbleCanvas();
    // The need routine draws only while the condition is None, so a condition left over from
    // before would keep the prisoner from getting a new one.
    _status.value->Condition(EPrisonerCondition::None);
    _status.value->ReleaseCondition(EPrisonerCondition::None);
    const Zuzeze::Room::Room::Info* info = RoomInfo();
    const Transform stand = info != nullptr ? info->_standTr : Transform{};
    DoChangeFSM(EPrisonerState::Idle, stand, PositionOf(stand));
    // Move takes the destination and the final facing from the state machine, so the stand has to
    // be in place before it starts.
    if (_fsm.value) _fsm.value->ChangeTarget(stand, PositionOf(stand));
    SetColliderSize(ROOM_COLLIDER_SIZE);
    if (_agent) _agent->obstacle_avoidance = engine::ObstacleAvoidance::None;
    const engine::Handle<PrisonerBase> me = self<PrisonerBase>();
    // The callback runs frames later, on arrival. It holds a handle and tests each step because
    // the prisoner may have been destroyed or stripped of its state by then.
    Move([me] {
        if (me && me->_fsm.value && me->_fsm.value->CurrentState()) me->_fsm.value->CurrentState()->Execute(*me);
    });
}

// Ends a stay: hands back item, bed, list entries and finally the object itself. An inactive
// prisoner is left untouched, and its listeners aren't told.
void PrisonerBase::Release()
{
    if (!game_object().active_in_hierarchy()) return;
    ++_lifeCount;
    const engine::Handle<PrisonerBase> me = self<PrisonerBase>();
    ReturnItem();
    // The entry is found by the release condition, so this must come before that condition is
    // reset to None two lines on.
    PrisonerStateHelper::RemovePrisoner(ReleaseCondition(), me);
    EnsureStatus().Condition(EPrisonerCondition::None);
    _status.value->ReleaseCondition(EPrisonerCondition::None);
    _initCondition = EPrisonerCondition::None;
    ReleaseRoom();
    StackItem = {};
    _isAssinged = false;
    if (_agent) _agent->set_enabled(false);
    FacilityManager::RemoveFacilityPrisoner(FacilityCondition);
    Printer().Log("Release", "Release");
    // ReleaseRoom unregisters too, but returns early when there is no cell. This call covers
    // prisoners released without one.
    PrisonerStateHelper::UnregistPrisoner(me);
    // Whoever releases a VIP, it is no longer saved.
    if (isVipPrionser()) PrisonerManager::UnregistVipPrisoner(me);
    Zuzeze::Pool::PoolManager::ReturnObject(_poolType, game_object_handle());
    // Listeners are told last, when bed, item and conditions are already cleared and the object
    // has been handed to the pool. They should not expect to read the old cell from the prisoner.
    _prisonerRelease.invoke(me);
}

// Strips everything that belongs to one life so that the next user of the pooled object starts
// clean. It repeats parts of Release; ReleaseRoom and ReturnItem do nothing the second time
// because each clears the handle it tests.
void PrisonerBase::ReturnPool()
{
    Kavendro::Util::CallJournal::Record("PrisonerBase.ReturnPool", name());
    ++_lifeCount;
    if (_coEffect.running()) stop_routine(_coEffect);
    _coEffect = {};
    UnregistNavigator();
    // Stopping all routines leaves the stored handles behind, so they are emptied right after.
    // Callbacks still waiting in those routines are not run.
    stop_all_routines();
    _coMove = {};
    _coStatus = {};
    ReleaseRoom();
    ReturnItem();
    if (_status.value) {
        _status.value->Condition(EPrisonerCondition::None);
        _status.value->ReleaseCondition(EPrisonerCondition::None);
    }
    _item.AllInActiveItem();
    // Hats that carry a PrisonerHat return themselves through their own ReturnPool; empty slots
    // and other objects are passed over.
    for (const auto& hat : _item.OBJ_HAT) {
        if (auto* pooled = hat ? hat->get<PrisonerHat>() : nullptr) pooled->ReturnPool();
    }
    _animatorController._animator = _animator;
    _animatorController.ResetAnimator();
    _stacking.Release();
    _isBreaking = false;
    _isMainTarget = false;
    _isPrisonEvent = false;
    StackItem = {};
    _isAssinged = false;
    _status.value.reset();
    _followZone = {};
    _facilitySeat = {};
    // The state machine works with plain pointers into the state table, so it goes first and the
    // table after it. The other way round it would hold pointers to deleted states for a moment.
    _fsm.value.reset();
    _stateDic.value.clear();
    _hasStateTable = false;
    IsFollowing = false;
    _initCondition = EPrisonerCondition::None;
    // A callback kept here would otherwise run at the first arrival of the object's next life.
    _enterRoomEvent = {};
    if (_agent) _agent->set_enabled(false);
}

// --- trains -----------------------------------------------------------------------------

void PrisonerBase::Follow(Zuzeze::Character::FollowingSystem& /*followTarget*/, const Transform& target)
{
    // Only the slot is kept, not the leader. While the flag is set, GetNaviWeight gives the
    // prisoner the largest weight.
    IsFollowing = true;
    _followSlot = target;
}

void PrisonerBase::UnFollow()
{
    IsFollowing = false;
    _followSlot = {};
}

// --- state machine ----------------------------------------------------------------------

PrisonerBase::State* PrisonerBase::GetState(EPrisonerState key) const
{
    // An unknown key gives null. The table keeps ownership, so the pointer is good only until the
    // table is cleared, as ReturnPool does.
    const auto it = _stateDic.value.find(key);
    return it == _stateDic.value.end() ? nullptr : it->second.get();
}

// The entry for outside callers: it writes to the call journal and then does the same as
// DoChangeFSM. Changes made inside this class call DoChangeFSM directly and leave no such record.
void PrisonerBase::ChangeFSM(EPrisonerState changedState, const Transform& fsmTarget, engine::Vector3 fsmDestination)
{
    Kavendro::Util::CallJournal::Record("PrisonerBase.ChangeFSM", name() + ", " + StateName(changedState));
    DoChangeFSM(changedState, fsmTarget, fsmDestination);
}

// Changes state if both the state and the machine exist; otherwise it logs an error and the
// current state stays. After ReturnPool both are gone, so a late change ends in the error.
void PrisonerBase::DoChangeFSM(EPrisonerState changedState, const Transform& fsmTarget, engine::Vector3 fsmDestination)
{
    State* state = GetState(changedState);
    if (state == nullptr || !_fsm.value) {
        Printer().Error("ChangeFSM", engine::compat::format("딕셔너리에 등록된 {0} 값이 없습니다", StateName(changedState)));
        return;
    }
    _fsm.value->ChangeState(state, fsmTarget, fsmDestination);
}

void PrisonerBase::SetCurrentState(EPrisonerState changedState)
{
    State* state = GetState(changedState);
    if (state == nullptr || !_fsm.value) {
        Printer().Error("SetCurrentState",
                        engine::compat::format("딕셔너리에 등록된 {0} 값이 없습니다", StateName(changedState)));
        return;
    }
    _fsm.value->SetCurrentState(state);
}

// Same lookup and same failure as the form above, but it also hands the target and destination to
// the state machine.
void PrisonerBase::SetCurrentState(EPrisonerState changedState, const Transform& fsmTarget,
                                   engine::Vector3 fsmDestination)
{
    State* state = GetState(changedState);
    if (state == nullptr || !_fsm.value) {
        Printer().Error("SetCurrentState",
                        engine::compat::format("딕셔너리에 등록된 {0} 값이 없습니다", StateName(changedState)));
        return;
    }
    _fsm.value->SetCurrentState(state, fsmTarget, fsmDestination);
}

void PrisonerBase::ExecuteFSM()
{
    // There may be a machine without a current state, for example after OffPrisonEvent has set it
    // to null; then nothing runs.
    if (_fsm.value && _fsm.value->CurrentState()) _fsm.value->CurrentState()->Execute(*this);
}

// --- movement ---------------------------------------------------------------------------

void PrisonerBase::Move(Action callback)
{
    // An inactive prisoner is refused before the old walk is touched. Callers get no answer: a
    // refused move never runs its callback.
    if (!game_object().active_in_hierarchy()) return;
    // One walk at a time. The older one is dropped with its callback, even if the test on the next
    // line then keeps the new one from starting.
    StopMove();
    if (!_fsm.value || !_agent || !_animatorController._animator) return;
    _coMove = start_routine(Co_Move(self<PrisonerBase>(), std::move(callback)));
}

void PrisonerBase::StopMove()
{
    if (_coMove.running()) stop_routine(_coMove);
    _coMove = {};
}

// The walk itself: wait for the surface, go to the destination, turn to the target, run the cell
// callback, then the move's own callback and _moveDone. The handle is tested after each wait and
// after the callbacks, since either may end with the prisoner destroyed.
engine::Routine PrisonerBase::Co_Move(engine::Handle<PrisonerBase> self, Action callback)
{
    self->_agent->set_enabled(true);
    self->_animatorController.AnimatorSetBool(DefaultAni::IS_MOVE, true);
    // A destination is given only once the agent stands on the surface. If there is no agent the
    // loop goes on waiting until one appears or the walk is stopped.
    while (self && !(self->_agent && self->_agent->is_on_surface())) {
        co_await engine::next_frame();
    }
    if (!self) co_return;
    // Read after the wait, so a target changed in the meantime is the one walked to.
    self->_agent->set_destination(self->_fsm.value->Destination());
    self->_agent->set_is_stopped(false);
    // _minimumDistance is compared with a squared length: a value of 0.25 would mean arrival
    // within 0.5 units. The agent's own destination is read each frame, so a new one given on the
    // way is followed.
    while (self && self->_agent &&
           (self->_agent->destination() - self->transform().position()).sqr_magnitude() > self->_minimumDistance) {
        co_await engine::next_frame();
    }
    if (!self) co_return;
    self->_animatorController.AnimatorSetBool(DefaultAni::IS_MOVE, false);
    if (const Transform target = self->_fsm.value ? self->_fsm.value->Target() : Transform{}) {
        Zuzeze::Util::Tween::LookAt(self->game_object_handle(), target->transform().forward(), TURN_TIME,
                                    [self, target] {
                                        // The turn looks along the target's forward direction; its
                                        // end sets the target's full rotation. Both handles are
                                        // tested because the turn outlasts this point of the
                                        // routine.
                                        if (self && target) self->transform().set_rotation(target->transform().rotation());
                                    });
    }
    if (self->_enterRoomEvent) {
        // Taken out of the field before the call, so the field is empty while the callback runs
        // and the same callback can't run twice.
        const Action room = std::move(self->_enterRoomEvent);
        self->_enterRoomEvent = {};
        room();
        if (!self) co_return;
    }
    // Without a callback the walk ends at once and skips the MOVE_DELAY pause.
    if (!callback) {
        self->_enterRoomEvent = {};
        self->_coMove = {};
        if (self->_moveDone) self->_moveDone();
        co_return;
    }
    co_await engine::wait_seconds(MOVE_DELAY);
    if (!self) co_return;
    // A callback that walks on starts the next move: its handle must stay.
    const engine::RoutineHandle mine = self->_coMove;
    callback();
    if (!self) co_return;
    self->_prisoenrParts.ApplyOnboardRotation();
    self->_enterRoomEvent = {};
    // The handles differ when the callback has started another walk. Emptying the field then would
    // leave StopMove with nothing to stop.
    if (self->_coMove == mine) self->_coMove = {};
    if (self->_moveDone) self->_moveDone();
}

void PrisonerBase::FollowSpeed(float speed)
{
    // Kept without an agent too: a follower's agent may come later, and it
    // then takes the train's speed.
    ChangeAgentSpeed(speed);
}

// Unlike FollowSpeed, this does nothing at all without an agent: neither the remembered speed nor
// the walk animation changes.
void PrisonerBase::SetSpeed(float speed, float param)
{
    if (!_agent) return;
    ChangeAgentSpeed(speed);
    _animatorController.SetAnimatorParam_Float(DefaultAni::MOVE_TYPE, param);
}

// The speed is remembered even when there is no agent to take it, which FollowSpeed relies on.
void PrisonerBase::ChangeAgentSpeed(float speed)
{
    _agentTargetSpeed = speed;
    if (_agent) _agent->speed = speed;
}

// --- need -------------------------------------------------------------------------------

PrisonerConditionStatus& PrisonerBase::EnsureStatus()
{
    // Makes the status on demand for code that writes to it. The readers below answer None instead
    // and create nothing.
    if (!_status.value) _status.value = PrisonerHelper::LoadScriptableObjectData();
    return *_status.value;
}

EPrisonerCondition PrisonerBase::Condition() const
{
    return _status.value ? _status.value->Condition() : EPrisonerCondition::None;
}

EPrisonerCondition PrisonerBase::ReleaseCondition() const
{
    return _status.value ? _status.value->ReleaseCondition() : EPrisonerCondition::None;
}

void PrisonerBase::ChangeCondition(EPrisonerCondition changeCondition) { EnsureStatus().Condition(changeCondition); }

void PrisonerBase::SetConditionHelpers() { FacilityManager::AddFacilityPrisoner(Condition()); }

// Restarts the wait for a need. A wait already running is stopped and its callback is dropped, so
// the prisoner has at most one.
void PrisonerBase::UpdateConsumeStatus(Action donecallback)
{
    StopConsumeStatus();
    _coStatus = start_routine(ConsumeCondition(std::move(donecallback)));
}

void PrisonerBase::StopConsumeStatus()
{
    if (_coStatus.running()) stop_routine(_coStatus);
    _coStatus = {};
}

engine::Routine PrisonerBase::ConsumeCondition(Action done) { return Co_ConsumeCondition(self<PrisonerBase>(), std::move(done)); }

// Waits in steps of CONSUMER_DELAY until the prisoner has a condition, then announces it. If it
// already has one on entry, the loop is skipped and the announcement follows at once.
engine::Routine PrisonerBase::Co_ConsumeCondition(engine::Handle<PrisonerBase> self, Action done)
{
    while (self && self->Condition() == EPrisonerCondition::None) {
        co_await engine::wait_seconds(CONSUMER_DELAY);
        if (!self) co_return;
        PrisonerConditionStatus& status = self->EnsureStatus();
        // A preset condition goes before the draw. With _initCondition at Hungry, the first step
        // sets Hungry and the loop ends; with None, DiminishCodntion decides, and a result of None
        // means another round.
        if (self->_initCondition != EPrisonerCondition::None) {
            status.Condition(self->_initCondition);
            FacilityManager::AddFacilityPrisoner(self->_initCondition);
        } else {
            status.DiminishCodntion(FacilityManager::GetFacilityCondition(), false);
            FacilityManager::AddFacilityPrisoner(status.Condition(), true);
        }
    }
    if (!self) co_return;
    const EPrisonerCondition condition = self->Condition();
    self->_animatorController.SetAnimatorParam_Float(
        DefaultAni::MOVE_TYPE, static_cast<float>(PrisonerAnimations::TryGetWalkingType(condition)));
    // Listed under the condition reached here. OnPrisonEvent later removes the prisoner by reading
    // the same condition, so it must do that before changing it.
    PrisonerStateHelper::AddPrisoner(condition, self);
    // Called outside the development test because it also ends the per-frame count; only the log
    // depends on the build.
    const std::string toilet = self->_ToiletUseData.Stop(*self);
    if constexpr (Kavendro::BuildTools::BuildSetting::IS_DEV()) {
        Printer().Log("ConsumeCondition", "ToiletLog_" + self->name() + " : " + toilet);
    }
    if (condition == EPrisonerCondition::Release && self->_bubbleCanvas) {
        self->_bubbleCanvas->IsActivityExpIcon(true);
    }
    if (done) done();
    if (!self) co_return;
    self->_coStatus = {};
    // Used up, so the next need is drawn and not taken from the preset again.
    self->_initCondition = EPrisonerCondition::None;
}

void PrisonerBase::FollowPrisoner()
{
    Kavendro::Util::CallJournal::Record("PrisonerBase.FollowPrisoner", name());
    EnabledCollider(true);
}

void PrisonerBase::EnabledCollider(bool isEnable)
{
    if (_conditionCol) _conditionCol->set_enabled(isEnable);
}

void PrisonerBase::SetColliderSize(engine::Vector3 size)
{
    if (_conditionCol) _conditionCol->set_size(size);
}

// --- cell, seat and item ----------------------------------------------------------------

Zuzeze::Room::Room::Info* PrisonerBase::RoomInfo() const
{
    // Null without a cell, or when the lookup by bed finds nothing. Callers have to test the
    // result before using it.
    return _prisonRoom ? _prisonRoom->FindInfo(_roomBed) : nullptr;
}

void PrisonerBase::SetRoomInfo(const engine::Handle<Zuzeze::Room::Bed>& bed, bool isUnderRoom)
{
    _roomBed = bed;
    // A half turn about the vertical axis, left out during events. It is relative to the present
    // facing: 90 degrees becomes 270, and a second call turns it back to 90.
    if (isUnderRoom && !IsEventCondition(Condition())) {
        transform().set_rotation(engine::Quaternion::angle_axis(180.0f, engine::Vector3::up()) * transform().rotation());
    }
}

void PrisonerBase::ReleaseRoom()
{
    if (!_prisonRoom) return;
    // The cell needs the bed handle, so both handles are cleared only after this. With no cell the
    // method has already returned, which makes repeated calls harmless to the lists.
    _prisonRoom->ReleaseBed(_roomBed, self<PrisonerBase>());
    PrisonerStateHelper::UnregistPrisoner(self<PrisonerBase>());
    _prisonRoom = {};
    _roomBed = {};
    _isAssinged = false;
}

void PrisonerBase::ReturnItem()
{
    if (!StackItem) return;
    // The seat is paid only if the prisoner holds an item. Clearing StackItem at the end keeps a
    // second call, as in Release followed by ReturnPool, from paying or returning it again.
    if (_facilitySeat) _facilitySeat->Pay(PrisonerType);
    StackItem->StopVFX();
    StackItem->Return();
    StackItem = {};
}

void PrisonerBase::DropCurrency()
{
    const Zuzeze::Room::Room::Info* info = RoomInfo();
    if (!_prisonRoom || info == nullptr) return;
    // The cell's currency is added before the drop and taken off again in the callback at the end,
    // so the two calls belong together.
    _prisonRoom->AddCurrency();
    // The callback keeps its own handle to the cell: by the time it runs, the prisoner may have
    // left and _prisonRoom may be empty.
    const engine::Handle<Zuzeze::Room::Room> room = _prisonRoom;
    Zuzeze::Currency::AcquireableMoney::DropCurrency(_prisonRoom->RoomIndex(), transform().position() + engine::Vector3::up(),
                                                     info->AcquireablbCenterPos(), _prisonRoom->RoomLevel(),
                                                     _prisonRoom->AcquireableMoneyAmount(), [room] {
                                                         if (room) room->RemoveCurrency();
                                                     });
}

// --- looks and bubble -------------------------------------------------------------------

void PrisonerBase::ActivateItemType(EItemType type, bool isActive)
{
    // This outer form writes to the journal; the class itself uses ShowItems, which switches every
    // object of the type without a record.
    Kavendro::Util::CallJournal::Record("PrisonerBase.ActivateItemType",
                                        name() + ", " + std::to_string(static_cast<int>(type)) + ", " +
                                            (isActive ? "True" : "False"));
    ShowItems(type, isActive);
}

void PrisonerBase::ShowItems(EItemType type, bool isActive)
{
    if (const PrisonerItem::Objects* items = _item.Items(type)) {
        for (const auto& item : *items) {
            if (item) item->set_active(isActive);
        }
    }
}

void PrisonerBase::ActivateItemType(EItemType type, bool isActive, int activeIndex)
{
    const PrisonerItem::Objects* items = _item.Items(type);
    // An index outside the list is ignored. With three objects, 0 to 2 work, while -1 and 3 do
    // nothing.
    if (items == nullptr || activeIndex < 0 || activeIndex >= static_cast<int>(items->size())) return;
    if (const auto& item = (*items)[static_cast<std::size_t>(activeIndex)]) item->set_active(isActive);
}

// The first object speaks for the whole type. A type with no objects, or with an empty first slot,
// counts as not worn, even if later objects are active.
bool PrisonerBase::IsActivityItem(EItemType type) const
{
    const PrisonerItem::Objects* items = _item.Items(type);
    return items != nullptr && !items->empty() && items->front() && items->front()->active_self();
}

void PrisonerBase::ChangeSkinMesh(const std::shared_ptr<engine::Mesh>& mesh)
{
    // Without a mesh the prisoner keeps the one it wears, and no change effect is shown.
    if (!_skinned || !mesh) return;
    _skinned->shared_mesh = nullptr;
    _skinned->shared_mesh = mesh;
    if (const Transform head = _prisoenrParts.TF_Head) {
        Zuzeze::FX::VFXManager::Show(Zuzeze::FX::EParticle::ChangeSkin, head->transform().position(), game_object_handle());
    }
}

void PrisonerBase::ShowBubbleCanvas(const std::shared_ptr<engine::Sprite>& sprite)
{
    if (_bubbleCanvas) _bubbleCanvas->Show(sprite);
}

void PrisonerBase::HideBubbleCanvas()
{
    if (_bubbleCanvas) _bubbleCanvas->Hide();
}

void PrisonerBase::StartBubbleCanvasFill(float time, Action callback)
{
    // Without a bubble there is no fill, and the callback is dropped, not run at once.
    if (_bubbleCanvas) _bubbleCanvas->StartFillGague(time, std::move(callback));
}

void PrisonerBase::StopBubbleCanvasFill()
{
    if (_bubbleCanvas) _bubbleCanvas->StopFillGauge();
}

void PrisonerBase::ShowBubbleCanvasWithFill(const std::shared_ptr<engine::Sprite>& sprite)
{
    Kavendro::Util::CallJournal::Record("PrisonerBase.ShowBubbleCanvasWithFill", name());
    if (_bubbleCanvas) _bubbleCanvas->ShowWithFullGauge(sprite);
}

void PrisonerBase::SetPrisonerCondition()
{
    Kavendro::Util::CallJournal::Record("PrisonerBase.SetPrisonerCondition", name());
    if (!_bubbleCanvas) return;
    // The extra icon is for the Release condition alone, so it is switched off again for the
    // others.
    _bubbleCanvas->IsActivityExpIcon(Condition() == EPrisonerCondition::Release);
    _bubbleCanvas->Show(Zuzeze::ResourceHelper::PrisonerIcon::GetConditionSprite(Condition()));
}

void PrisonerBase::PlayStandIdleAnim()
{
    _animatorController.SetAnimatorController(PrisonerAnimations::DEFAULT_PATH);
    _animatorController.AnimatorSetBool(DefaultAni::IS_ROOM_IDLE, true);
}

void PrisonerBase::ShowEmojiSleep()
{
    if (const Transform head = _prisoenrParts.TF_Head) {
        Zuzeze::FX::VFXManager::Show(Zuzeze::FX::EParticle::FX_Sleep_Bubble,
                                     head->transform().position() + STAND_SLEPP_VFX_OFFSET, head);
    }
}

void PrisonerBase::ShowInteraction(int value)
{
    // The value is written before the flag, so it is already in place when the interaction is
    // switched on; the current state then runs once.
    _animatorController.SetAnimatorParam_Int(PrisonerAnimations::VisitAni::HASH_INTERACTION_VALUE, value);
    _animatorController.AnimatorSetBool(PrisonerAnimations::VisitAni::HASH_IS_INTERACTION, true);
    ExecuteFSM();
}

// --- compass ----------------------------------------------------------------------------

void PrisonerBase::RegistNavigator()
{
    // The compass receives a plain pointer, so the prisoner must be taken off again before it is
    // destroyed. The flag lets on_destroy know whether that is still to be done.
    Navigator::RegistNavigator(ENaviType::Prisoner, this);
    _navigatorRegistered = true;
}

void PrisonerBase::UnregistNavigator()
{
    Navigator::UnregistNavigator(ENaviType::Prisoner, this);
    _navigatorRegistered = false;
}

// The weight is the squared distance to the warden: 3 units on one axis and 4 on another give 25.
// Prisoners without a need, ready for release or already following get the largest float, as do
// all of them while there is no warden.
float PrisonerBase::GetNaviWeight(Zuzeze::UI::Navigation::EWeightType /*eWeightType*/) const
{
    const EPrisonerCondition condition = Condition();
    if (condition == EPrisonerCondition::None || condition == EPrisonerCondition::Release || IsFollowing) {
        return std::numeric_limits<float>::max();
    }
    const engine::Handle<Zuzeze::Playable::PlayableCharacter> warden = Zuzeze::Playable::PlayableCharacter::Instance();
    if (!warden) return std::numeric_limits<float>::max();
    return (warden->transform().position() - transform().position()).sqr_magnitude();
}

// --- prison events ----------------------------------------------------------------------

int PrisonerBase::GetRoomID() const { return _prisonRoom ? _prisonRoom->RoomID() : 0; }

PrisonerBase::Transform PrisonerBase::GetRoomTransform() const
{
    // Without a cell or a matching bed the handle is empty, so callers have to test it.
    const Zuzeze::Room::Room::Info* info = RoomInfo();
    return info != nullptr ? info->GetTransformCenter() : Transform{};
}

PrisonerBase::Transform PrisonerBase::GetRoomEnteranceTransform() const
{
    const Zuzeze::Room::Room::Info* info = RoomInfo();
    return info != nullptr ? info->_roomEnterance : Transform{};
}

void PrisonerBase::ShowEmoji(Zuzeze::FX::EParticle particle)
{
    if (const Transform head = _prisoenrParts.TF_Head) {
        Zuzeze::FX::VFXManager::Show(particle, head->transform().position(), head);
    }
}

void PrisonerBase::EscapeDigHit()
{
    if (const Transform foot = _prisoenrParts.TF_Foot) {
        Zuzeze::FX::VFXManager::Show(Zuzeze::FX::EParticle::FX_Escape_hit, foot->transform().position(), foot);
    }
}

// Puts the prisoner into an event, either as its lead (Event_1 to Event_3) or as a participant
// (the _sub types). Condition, state and role come from one entry, so a new type needs its case in
// the switch.
void PrisonerBase::OnPrisonEvent(EPrisonEvnetType ePrisonEvnetType, Action done)
{
    // A lead takes no second event, in either role, and the new callback is dropped. The flag
    // falls when ResetIdleState has brought the prisoner back, or in ReturnPool.
    if (_isMainTarget) return;
    HideBubbleCanvas();
    const engine::Handle<PrisonerBase> me = self<PrisonerBase>();
    // Both lists are left while the old conditions can still be read; after ChangeCondition below
    // the first call would look under the event's condition.
    PrisonerStateHelper::RemovePrisoner(Condition(), me);
    PrisonerStateHelper::RemovePrisoner(ReleaseCondition(), me);
    struct Entry {
        EPrisonerCondition condition;
        EPrisonerState state;
        bool main;
    };
    Entry entry{};
    switch (ePrisonEvnetType) {
    case EPrisonEvnetType::Event_1: entry = {EPrisonerCondition::Event_1, EPrisonerState::Event_1, true}; break;
    case EPrisonEvnetType::Event_2: entry = {EPrisonerCondition::Event_2, EPrisonerState::Event_2, true}; break;
    case EPrisonEvnetType::Event_3: entry = {EPrisonerCondition::Event_3, EPrisonerState::Event_3, true}; break;
    case EPrisonEvnetType::Event_1_sub:
        entry = {EPrisonerCondition::Event_1_Sub, EPrisonerState::Event_1_sub, false};
        break;
    case EPrisonEvnetType::Event_2_sub:
        entry = {EPrisonerCondition::Event_2_Sub, EPrisonerState::Event_2_sub, false};
        break;
    case EPrisonEvnetType::Event_3_sub:
        entry = {EPrisonerCondition::Event_3_Sub, EPrisonerState::Event_3_sub, false};
        break;
    default: return;
    }
    if (entry.main) SetColliderSize(ZONE_COLLIDER_SIZE);
    ChangeCondition(entry.condition);
    // The prisoner's own object and position serve as target and destination, so the state begins
    // where it stands.
    DoChangeFSM(entry.state, game_object_handle(), transform().position());
    if (_bubbleCanvas) _bubbleCanvas->IsActivityExpIcon(false);
    if (entry.main) {
        _isMainTarget = true;
        // Only a lead keeps its callback, and EventDone runs it later. One passed for a
        // participant isn't kept.
        if (done) _eventDone.push_back(std::move(done));
    }
}

// Ends the prisoner's part in an event. The arguments are not used: what runs is the callbacks
// stored by OnPrisonEvent, and a callback passed here is not called.
void PrisonerBase::OffPrisonEvent(EPrisonEvnetType /*ePrisonEvnetType*/, Action /*done*/, bool /*isSuccece*/)
{
    // Off until ResetIdleState finishes its walk, so StartPrisonerEvent and the bubble fill can't
    // open a new event in between.
    _isPrisonEvent = false;
    EnabledCollider(false);
    EventDone();
    if (_fsm.value) {
        if (State* current = _fsm.value->CurrentState()) current->Exit(*this);
        // The old state has had its Exit, and with none in place ExecuteFSM does nothing during
        // the walk back.
        _fsm.value->SetCurrentState(nullptr);
    }
    // A prisoner that is breaking out is taken off the prisoner count and doesn't walk back to its
    // cell; the others go on to ResetIdleState.
    if (_isBreaking) {
        PrisonerManager::ChangedCurrentPrisonerCount(-1);
        return;
    }
    ResetIdleState();
}

// Walks the prisoner back to its stand and makes it an ordinary one on arrival. The flags change
// in the callback, so if another Move replaces this walk they keep their event values.
void PrisonerBase::ResetIdleState()
{
    const Zuzeze::Room::Room::Info* info = RoomInfo();
    const Transform stand = info != nullptr ? info->_standTr : Transform{};
    if (_fsm.value) _fsm.value->ChangeTarget(stand, PositionOf(stand));
    const engine::Handle<PrisonerBase> me = self<PrisonerBase>();
    Move([me, stand] {
        if (!me) return;
        me->_isPrisonEvent = true;
        me->IsFollowing = false;
        me->ChangeCondition(EPrisonerCondition::None);
        me->DoChangeFSM(EPrisonerState::Idle, stand, PositionOf(stand));
        me->ExecuteFSM();
        // Cleared last: should the idle state's run above lead to OnPrisonEvent, the prisoner is
        // still a lead and the call is turned away.
        me->_isMainTarget = false;
    });
}

bool PrisonerBase::StartPrisonerEvent(EPrisonEvnetType evnetType)
{
    // The tests run from left to right, so the gate is not even asked for a VIP or for a prisoner
    // whose events are switched off.
    return _isPrisonEvent && !IsVipForEvents() &&
           Zuzeze::PrisonEvent::PrisonEventManager::OnPrisonEvent(*this, evnetType, nullptr);
}

bool PrisonerBase::StartBubbleCanvasFill(float time, Action callback, bool /*isEvent*/, Zuzeze::Jailer::JailerBase* jailer)
{
    // The list is copied first because an action may add or remove entries while the loop runs.
    const std::vector<Action> startFollow = _startFollow;
    for (const Action& action : startFollow) {
        if (action) action();
    }
    // True means a riot started in place of the fill: the bubble doesn't fill and the callback is
    // dropped. On false the fill starts as usual and the callback goes with it.
    if (_isPrisonEvent && !IsVipForEvents() &&
        Zuzeze::PrisonEvent::PrisonEventManager::OnPrisonEvent(*this, EPrisonEvnetType::Event_1, jailer)) {
        return true;
    }
    StartBubbleCanvasFill(time, std::move(callback));
    return false;
}

void PrisonerBase::EventDone()
{
    // The list is emptied before the calls, so each callback runs once, and one that stores a new
    // callback doesn't disturb the loop.
    std::vector<Action> done = std::move(_eventDone);
    _eventDone.clear();
    for (const Action& action : done) {
        if (action) action();
    }
}

// Restarts a saved event from _initCondition. Only the three lead conditions do so, and the
// argument reaches the manager only for Event_1; the other two pass 0.
void PrisonerBase::LoadEvent(int evnetType)
{
    using Zuzeze::PrisonEvent::PrisonEventManager;
    switch (_initCondition) {
    case EPrisonerCondition::Event_3: PrisonEventManager::LoadEvent(*this, EPrisonEvnetType::Event_3, 0); break;
    case EPrisonerCondition::Event_2: PrisonEventManager::LoadEvent(*this, EPrisonEvnetType::Event_2, 0); break;
    case EPrisonerCondition::Event_1: PrisonEventManager::LoadEvent(*this, EPrisonEvnetType::Event_1, evnetType); break;
    default: break;
    }
    // Participants' conditions are cleared too, though they restart nothing. Left in place,
    // Event_2_Sub for instance would be set by the need routine as if it were a need. An ordinary
    // one such as Hungry stays and is used there.
    if (IsEventCondition(_initCondition)) _initCondition = EPrisonerCondition::None;
}

// Reports the handles the prisoner holds, base class first, so a new handle field needs its line
// here as well.
void PrisonerBase::visit_refs(engine::RefVisitor& v)
{
    CharacterBase::visit_refs(v);
    _prisoenrParts.visit_refs(v);
    _item.visit_refs(v);
    v(_animator);
    v(_agent);
    v(_skinned);
    v(_bubbleCanvas);
    v(_conditionCol);
    v(StackItem);
    v(_prisonRoom);
    v(_roomBed);
    v(_followZone);
    v(_facilitySeat);
    v(_followSlot);
    // The state machine exists only between _Initialize and ReturnPool, hence the test.
    if (_fsm.value) _fsm.value->visit_refs(v);
}

}  // namespace Zuzeze::Prisoner
