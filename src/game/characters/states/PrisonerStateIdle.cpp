/*
 * Runs a prisoner's life in its cell: Execute draws an act, the act walks, waits and plays its
 * animation, and its end calls Execute again until a need comes up. StopState then leads the
 * prisoner to its standing spot, shows the need and starts a waiting loop. Walk callbacks and
 * routines outlive the calls that start them, so they reach the state through a Guard that tells
 * whether the same stay still runs. A cell spot being walked to is kept in `_pendingSpot` and
 * `_pendingRoom`, so that leaving early gives it back.
 */
#include "game/characters/states/PrisonerStateIdle.h"

#include <string>
#include <utility>

#include "app/LogClassPrinter.h"
#include "data/ExtensionMethod.h"
#include "data/RemoteConfig.h"
#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "engine/compat/Format.h"
#include "framework/CollectionExtensions.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/kinds/PrisonerVip.h"
#include "game/characters/looks/PrisonerAnimations.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/IRoomable.h"
#include "game/facilities/Room.h"
#include "game/world/ResourceHelper.h"
#include "game/world/fx/VFXManager.h"
#include "game/world/util/CoroutineUtil.h"
#include "game/world/util/RandomResult.h"
#include "game/world/util/Tween.h"

namespace Zuzeze::Prisoner {

namespace {

using DefaultAni = PrisonerAnimations::DefaultAni;
using Zuzeze::Room::IRoomable;
using Zuzeze::Util::CoroutineUtil;
using Zuzeze::Util::RandomResult;
using Transform = engine::Handle<engine::GameObject>;
using EPrisonEvnetType = PrisonerBase::EPrisonEvnetType;

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("PrisonerStateIdle", "#8FB468");
    return printer;
}

// One flag per engine runtime, shared by the prisoners in it and written again whenever a state
// object is constructed.
bool& PoopAble()
{
    static engine::PerRuntime<bool> value;
    return value.get();
}

engine::Vector3 PositionOf(const Transform& t) { return t ? t->transform().position() : engine::Vector3{}; }

// Null when the prisoner has no cell or the cell knows no slot for its bed. The slot found may
// still be incomplete, which is what ValidInfo sorts out.
Zuzeze::Room::Room::Info* InfoOf(const PrisonerBase& p)
{
    const engine::Handle<Zuzeze::Room::Room>& room = p.PrisonRoom();
    return room ? room->FindInfo(p.RoomBed()) : nullptr;
}

/// The bed slot when it has everything the acts use; none otherwise.
Zuzeze::Room::Room::Info* ValidInfo(const PrisonerBase& p)
{
    Zuzeze::Room::Room::Info* info = InfoOf(p);
    return info != nullptr && info->IsValid() ? info : nullptr;
}

void Slide(PrisonerBase& p, engine::Vector3 to)
{
    Zuzeze::Util::Tween::Jump(p.game_object_handle(), to, 0.0f, 0.0f, PrisonerStateIdle::SLIDE_TIME,
                              Zuzeze::Util::Tween::ECurveType::Linear);
}

// The result serves as an index: Execute casts it to EAct, SitMotion's routine takes it as the
// letter number, and the POOP_RESULT draws just ask whether it is 0.
int Draw(std::span<const int> weights) { return RandomResult::GetRandomValue_Array(weights); }

}  // namespace

// --- guard ------------------------------------------------------------------------------

PrisonerStateIdle* PrisonerStateIdle::Guard::Get() const
{
    // `state` is a raw pointer, so the life token has to be tested before anyone follows it; the
    // token expires together with the state object. Whether the prisoner is still in this state is
    // not asked here.
    if (!prisoner || life.expired()) return nullptr;
    return state;
}

// The strict test for anything that continues an act. The prisoner must be active, the machine
// must be in this state, and the stay must be the one the guard was made in. The serial catches a
// prisoner that left and came back: a guard from stay 4 gives null in stay 5, although state and
// prisoner are the same.
PrisonerStateIdle* PrisonerStateIdle::Guard::Current() const
{
    PrisonerStateIdle* s = Get();
    if (s == nullptr || !prisoner->game_object().active_in_hierarchy()) return nullptr;
    const PrisonerBase::FSM* fsm = prisoner->GetFSM();
    if (fsm == nullptr || fsm->CurrentState() != s) return nullptr;
    if (s->_serial != serial || s->_isReturn) return nullptr;
    return s;
}

// Narrower than Current: it also fails once StopWaitMotion has cleared the flag, even though the
// stay itself goes on.
PrisonerStateIdle* PrisonerStateIdle::Guard::Waiting() const
{
    PrisonerStateIdle* s = Current();
    return s != nullptr && s->_isWaitLoop ? s : nullptr;
}

// The guard copies the serial as it is now, so one that is to pass Current has to be made after
// Enter has raised the serial.
PrisonerStateIdle::Guard PrisonerStateIdle::MakeGuard() { return Guard{_prisoner, _life, this, _serial}; }

// Tests lifetime only, not the stay, so ending the consumption in Exit is what keeps this from
// being called for a finished stay.
std::function<void()> PrisonerStateIdle::StopStateCallback()
{
    const Guard g = MakeGuard();
    return [g] {
        if (PrisonerStateIdle* s = g.Get()) s->StopState();
    };
}

// --- life -------------------------------------------------------------------------------

PrisonerStateIdle::PrisonerStateIdle(PrisonerBase& prisoner)
    : StateBase(prisoner), _prisoner(prisoner.self<PrisonerBase>()), _animatorController(&prisoner.AnimatorController())
{
    PoopAble() = Kavendro::Util::CollectionExtensions::BoolValue(
        Kavendro::Statics::ExtensionMethod::RemoteConfigAsString(Kavendro::Statics::RemoteConfig::TP_IS_P_P), false);
    // A prisoner put back into its pool keeps its state table but not its
    // cell: a spot it was walking to must not stay taken.
    const std::weak_ptr<const int> life = _life;
    PrisonerStateIdle* me = this;
    // The handler holds a raw pointer to this object, so it asks the life token before touching
    // any member. It can run without an Exit before it, which is why it repeats part of Exit's
    // cleanup.
    _releaseToken = prisoner.PrisonerRelease().add([life, me](const engine::Handle<PrisonerBase>& /*p*/) {
        if (life.expired()) return;
        me->ReleasePendingSpot();
        me->StopWaitMotion();
        if (!me->_coState.empty()) CoroutineUtil::CoroutineStop(me->_coState);
        me->_coState = {};
    });
}

// The release handler checks the life token itself: the prisoner's event may
// already be gone when its state table is destroyed with it.
PrisonerStateIdle::~PrisonerStateIdle() = default;

bool PrisonerStateIdle::IsPoopAble() { return PoopAble(); }

// Prepares agent, speed and animator for the stay but starts no act itself; that is left to
// Execute.
void PrisonerStateIdle::Enter(PrisonerBase& entity)
{
    _prisoner = entity.self<PrisonerBase>();
    _animatorController = &entity.AnimatorController();
    // Avoidance is off during the stay. Exit sets it to HighQuality without looking at what it was
    // before.
    if (entity.Agent()) entity.Agent()->obstacle_avoidance = engine::ObstacleAvoidance::None;
    entity.SetSpeed(MOVE_SPEED, static_cast<float>(DefaultAni::VALUE_WALK));
    PrisonerAnimator& anim = entity.AnimatorController();
    anim.SetAnimatorLayerWeight(1.0f);
    anim.AnimatorSetTrigger(DefaultAni::UPPER_BODY_TYPE);
    anim.SetAnimatorParam_Int(DefaultAni::UPPER_LAYER_VALUE, DefaultAni::UPPER_WALK);
    // One stand release per state object: it only stops the waiting loop,
    // so adding it at every stay would only grow the prisoner's list.
    if (!_startFollowAdded) {
        _startFollowAdded = true;
        // This guard carries the serial from before the increment below. That does no harm because
        // the callback uses Get, which ignores the serial, and so it works for later stays too.
        const Guard g = MakeGuard();
        entity.SetStartFollowCallback([g] {
            if (PrisonerStateIdle* s = g.Get()) s->RealeseStandAnim();
        });
    }
    _isReturn = false;
    // From here on guards of earlier stays fail Current, even if their waits or walks end during
    // this one.
    ++_serial;
    _lastAct = EAct::None;
    _Enter();
}

// Picks the next act. Besides the machine, the acts call it themselves when they end or cannot
// start, so it has to cope with being entered while a previous act is still held in `_coState`.
void PrisonerStateIdle::Execute(PrisonerBase& entity)
{
    if (_isReturn) {
        entity.StopConsumeStatus();
        return;
    }
    PrisonerAnimator& anim = entity.AnimatorController();
    // With a need already set no new act is drawn; the prisoner just gets the idle upper body, and
    // a running act or walk is left alone.
    if (entity.Condition() != EPrisonerCondition::None) {
        anim.AnimatorSetTrigger(DefaultAni::UPPER_BODY_TYPE);
        anim.SetAnimatorParam_Int(DefaultAni::UPPER_LAYER_VALUE, DefaultAni::UPPER_IDLE);
        return;
    }
    entity.StopConsumeStatus();
    // A choice made while an earlier act still runs or walks (a zone asked)
    // replaces it, so one act at a time leads the prisoner.
    if (_coState.running()) CoroutineUtil::CoroutineStop(_coState);
    entity.StopMove();
    anim.SetAnimatorLayerWeight(1.0f);
    anim.AnimatorSetTrigger(DefaultAni::UPPER_BODY_TYPE);
    anim.SetAnimatorParam_Int(DefaultAni::UPPER_LAYER_VALUE, DefaultAni::UPPER_IDLE);

    if (ValidInfo(entity) == nullptr) {
        // Without its cell's spots the prisoner stands where it is and waits
        // for its need.
        _lastAct = EAct::None;
        entity.UpdateConsumeStatus(StopStateCallback());
        return;
    }
    // The main target skips the draw and plays the sick act each time it gets here.
    if (entity.IsMainTarget()) {
        SickMotion(entity);
        return;
    }
    const int maxCount = Kavendro::Util::CollectionExtensions::IntValue(
        Kavendro::Statics::ExtensionMethod::RemoteConfigAsString(Kavendro::Statics::RemoteConfig::MAX_QRS_CT), 0);
    // Acts are drawn only once the release count exceeds the configured number. With 5 configured,
    // a count of 5 still gives Idle and a count of 6 draws from RANDOM_ELEMENT.
    const int index = maxCount < Zuzeze::Common::ForFacility::FacilityManager::GetReleaseCount()
                          ? Draw(RANDOM_ELEMENT)
                          : static_cast<int>(EAct::Idle);
    switch (static_cast<EAct>(index)) {
    case EAct::Idle: IdleMotion(entity); break;
    case EAct::RandomMove: RandomMoveMotion(entity); break;
    case EAct::Sleep: SleepMotion(entity); break;
    case EAct::Toilet: TryMoveToilet(entity); break;
    case EAct::Sick: SickMotion(entity); break;
    case EAct::Window: TryPrayMotion(entity); break;
    case EAct::Health: TryHealthMotion(entity); break;
    case EAct::Sit: SitMotion(entity); break;
    // Reached when the draw yields an index without a case, such as that of Poop, which is entered
    // through the toilet act instead. No act starts then.
    default: Printer().Error("Execute", NO_RANDOM_RESULT); break;
    }
}

void PrisonerStateIdle::Exit(PrisonerBase& entity)
{
    if (entity.Agent()) entity.Agent()->obstacle_avoidance = engine::ObstacleAvoidance::HighQuality;
    entity.StopConsumeStatus();
    // Set before the cleanup below, so that a callback set off by it already fails Current and
    // cannot start another act.
    _isReturn = true;
    PrisonerAnimator& anim = entity.AnimatorController();
    anim.AnimatorSetBool(DefaultAni::IS_ACTION_IDLE, false);
    anim.AnimatorSetBool(DefaultAni::IS_STAND_IDLE, false);
    StopWaitMotion();
    ReleasePendingSpot();
    // Concerns only the routines started through StartHeld. The spot acts run outside `_coState`
    // and are not stopped here, because they still have to give their spot back.
    if (!_coState.empty()) {
        CoroutineUtil::CoroutineStop(_coState);
        _coState = {};
        anim.AnimatorSetTrigger(DefaultAni::STAND_TRIGGER);
        const Zuzeze::Room::Room::Info* info = InfoOf(entity);
        if (info != nullptr && info->_standTr) {
            // The routine was cut short before it could bring the prisoner to its feet, so turning
            // and sliding to the standing spot happen here, both over SLIDE_TIME.
            Zuzeze::Util::Tween::Rotation(entity.game_object_handle(), info->_standTr, SLIDE_TIME);
            Slide(entity, PositionOf(info->_standTr));
        }
    }
    _Exit();
}

// Ends the waiting loop but not the stay: the serial and `_isReturn` remain as they are.
void PrisonerStateIdle::RealeseStandAnim() { StopWaitMotion(); }

void PrisonerStateIdle::StopWaitMotion()
{
    // Stopping the routine is not enough, since the loop also goes on through walk callbacks.
    // Those look at this flag and end there.
    _isWaitLoop = false;
    if (_coWaitMotion.running()) CoroutineUtil::CoroutineStop(_coWaitMotion);
    _coWaitMotion = {};
}

// Gives back a spot the prisoner was still walking to. Once it has arrived, the fields are empty
// and the act's own routine owes the release.
void PrisonerStateIdle::ReleasePendingSpot()
{
    const ESpot spot = _pendingSpot;
    // Both fields are emptied before the room is called, so a spot is returned once. If Exit has
    // released the toilet and the pool release follows, the second call finds no room and returns.
    const engine::Handle<Zuzeze::Room::Room> room = std::move(_pendingRoom);
    _pendingSpot = ESpot::None;
    _pendingRoom = {};
    if (!room) return;
    IRoomable& roomable = *room;
    switch (spot) {
    case ESpot::Toilet: roomable.ExitToilet(); break;
    case ESpot::Window: roomable.ExitWindow(); break;
    case ESpot::Center: roomable.ExitRoomcenter(); break;
    case ESpot::None: break;
    }
}

// Keeps at most one routine in `_coState`: the one held before is stopped before its handle is
// overwritten, as it could not be reached afterwards.
void PrisonerStateIdle::StartHeld(engine::Routine routine)
{
    if (_coState.running()) CoroutineUtil::CoroutineStop(_coState);
    _coState = CoroutineUtil::CoroutineStart(std::move(routine));
}

// Shared walk of the acts: it sets the machine's target, optionally puts the upper body into its
// walk, and calls `arrived` only if the same stay still runs on arrival. Being cut off is not
// reported to `arrived`, so anything claimed for the walk must be kept where Exit can find it.
void PrisonerStateIdle::WalkTo(PrisonerBase& entity, const Transform& spot, bool upperWalk,
                               std::function<void(PrisonerStateIdle&, PrisonerBase&)> arrived)
{
    if (PrisonerBase::FSM* fsm = entity.GetFSM()) {
        // A spot the cell lacks: the act happens where the prisoner stands.
        fsm->ChangeTarget(spot, spot ? PositionOf(spot) : entity.transform().position());
    }
    if (upperWalk) {
        entity.AnimatorController().AnimatorSetTrigger(DefaultAni::UPPER_BODY_TYPE);
        entity.AnimatorController().SetAnimatorParam_Int(DefaultAni::UPPER_LAYER_VALUE, DefaultAni::UPPER_WALK);
    }
    const Guard g = MakeGuard();
    entity.Move([g, arrived = std::move(arrived)] {
        if (PrisonerStateIdle* s = g.Current()) arrived(*s, *g.prisoner);
    });
}

// --- the acts ---------------------------------------------------------------------------

void PrisonerStateIdle::IdleMotion(PrisonerBase& entity)
{
    _lastAct = EAct::Idle;
    // Consumption runs during Idle, RandomMove and the stay without a usable cell slot. The other
    // acts keep it stopped, so a need does not interrupt them.
    entity.UpdateConsumeStatus(StopStateCallback());
    StartHeld(Co_Idle(MakeGuard()));
}

// Takes the guard by value, so the coroutine frame owns a copy; a reference could dangle after the
// first wait.
engine::Routine PrisonerStateIdle::Co_Idle(Guard g)
{
    co_await engine::wait_seconds(_idleTime);
    // Execute comes last because it may stop the very routine that is calling it.
    if (PrisonerStateIdle* s = g.Current()) s->Execute(*g.prisoner);
}

void PrisonerStateIdle::RandomMoveMotion(PrisonerBase& entity) { StartRandomMove(entity, _idleTime); }

// Common body of the ordinary and the VIP stroll, which differ only in the pause before the walk.
void PrisonerStateIdle::StartRandomMove(PrisonerBase& entity, float delay)
{
    _lastAct = EAct::RandomMove;
    entity.UpdateConsumeStatus(StopStateCallback());
    StartHeld(Co_RandomMove(MakeGuard(), delay));
}

engine::Routine PrisonerStateIdle::Co_RandomMove(Guard g, float delay)
{
    co_await engine::wait_seconds(delay);
    // The stay may have ended during the pause. Beyond this check the prisoner handle can be used
    // without another test, as Current has covered it.
    if (g.Current() == nullptr) co_return;
    PrisonerAnimator& anim = g.prisoner->AnimatorController();
    anim.AnimatorSetTrigger(DefaultAni::UPPER_BODY_TYPE);
    anim.SetAnimatorParam_Int(DefaultAni::UPPER_LAYER_VALUE, DefaultAni::UPPER_WALK);
    // The stroll has no point of its own: it walks to where the machine heads.
    g.prisoner->Move([g] {
        if (PrisonerStateIdle* s = g.Current()) s->Execute(*g.prisoner);
    });
}

void PrisonerStateIdle::SleepMotion(PrisonerBase& entity)
{
    _lastAct = EAct::Sleep;
    const Zuzeze::Room::Room::Info* info = ValidInfo(entity);
    // The routine is held from the arrival on, not during the walk. The lambda makes a fresh
    // guard, which fits because WalkTo has just confirmed the stay.
    WalkTo(entity, info != nullptr ? info->_standTr : Transform{}, false,
           [](PrisonerStateIdle& s, PrisonerBase& /*p*/) { s.StartHeld(Co_Sleep(s.MakeGuard())); });
}

// Reached by the draw and, for the main target, straight from Execute.
void PrisonerStateIdle::SickMotion(PrisonerBase& entity)
{
    _lastAct = EAct::Sick;
    Printer().Warning("SickMotion", entity.name() + MOTION_SICK);
    const Zuzeze::Room::Room::Info* info = ValidInfo(entity);
    WalkTo(entity, info != nullptr ? info->_standTr : Transform{}, false,
           [](PrisonerStateIdle& s, PrisonerBase& /*p*/) { s.StartHeld(Co_Sick(s.MakeGuard())); });
}

engine::Routine PrisonerStateIdle::Co_Sleep(Guard g) { return Co_Lie(std::move(g), false); }

engine::Routine PrisonerStateIdle::Co_Sick(Guard g) { return Co_Lie(std::move(g), true); }

// Sleeping and being sick share one course. Sick uses animation type 4, the hurt emoji and
// `_sickTime`; sleep uses type 1, the sleep emoji and `_sleepTime`.
engine::Routine PrisonerStateIdle::Co_Lie(Guard g, bool isSick)
{
    if (g.Current() == nullptr) co_return;
    {
        PrisonerBase& p = *g.prisoner;
        PrisonerAnimator& anim = p.AnimatorController();
        anim.AnimatorSetBool(DefaultAni::IS_MOVE, false);
        p.StopConsumeStatus();
        anim.SetAnimatorLayerWeight(0.0f);
    }
    // Remembered before the lying starts, as it is the place the prisoner slides back to when it
    // gets up.
    const engine::Vector3 back = g.prisoner->transform().position();
    {
        PrisonerBase& p = *g.prisoner;
        // The lying is the animation: the machine heads for the bed, nobody walks.
        const Zuzeze::Room::Room::Info* info = ValidInfo(p);
        if (info != nullptr && p.GetFSM() != nullptr) p.GetFSM()->ChangeTarget(info->_lieTr, PositionOf(info->_lieTr));
        if (p.Agent()) p.Agent()->set_enabled(false);
        PrisonerAnimator& anim = p.AnimatorController();
        anim.SetAnimatorParam_Float(DefaultAni::ANI_STATE_TYPE, isSick ? 4.0f : 1.0f);
        anim.AnimatorSetTrigger(DefaultAni::SIT_TRIGGER);
        p.ShowEmoji(isSick ? Zuzeze::FX::EParticle::Emoji_Hurt : Zuzeze::FX::EParticle::Sleep);
    }
    co_await engine::wait_seconds(isSick ? _sickTime : _sleepTime);
    // If the stay ended during the wait, nothing is undone here: Exit finds the held routine and
    // does the standing up and the slide itself.
    PrisonerStateIdle* s = g.Current();
    if (s == nullptr) co_return;
    g.prisoner->AnimatorController().AnimatorSetTrigger(DefaultAni::STAND_TRIGGER);
    Slide(*g.prisoner, back);
    s->Execute(*g.prisoner);
}

// Tries in order: without a cell another act is drawn; with no toilet uses left and the flag on it
// goes to TryPoop; an occupied toilet draws again. With no uses left but the flag off, the
// occupied test still decides.
void PrisonerStateIdle::TryMoveToilet(PrisonerBase& entity)
{
    _lastAct = EAct::Toilet;
    const engine::Handle<Zuzeze::Room::Room> room = entity.PrisonRoom();
    if (!room) {
        Execute(entity);
        return;
    }
    IRoomable& roomable = *room;
    if (!roomable.IsLeftToiletCount() && IsPoopAble()) {
        Printer().Log("TryMoveToilet", LEFT_COUNT_EMPTY);
        TryPoop(entity);
        return;
    }
    if (roomable.IsToilet()) {
        Execute(entity);
        return;
    }
    entity.StopConsumeStatus();
    // Recorded before the walk starts, so that leaving on the way gives the toilet back.
    _pendingSpot = ESpot::Toilet;
    _pendingRoom = room;
    WalkTo(entity, roomable.TR_Toilet(), true, [](PrisonerStateIdle& s, PrisonerBase& /*p*/) {
        const engine::Handle<Zuzeze::Room::Room> owner = s._pendingRoom;
        // Responsibility for the spot moves from the pending fields to the routine's `owner`. Were
        // the fields left filled, Exit would free the toilet while the routine still uses it, and
        // the routine would free it again.
        s._pendingSpot = ESpot::None;
        s._pendingRoom = {};
        // Started without StartHeld on purpose of the release: Exit and StopState stop what
        // `_coState` holds, and a stopped routine would never reach its ExitToilet.
        CoroutineUtil::CoroutineStart(Co_Toilet(s.MakeGuard(), ESpotAct::Toilet, owner));
    });
}

// Same course as the toilet act but with the window as the spot; without a cell, or with the
// window occupied, another act is drawn.
void PrisonerStateIdle::TryPrayMotion(PrisonerBase& entity)
{
    _lastAct = EAct::Window;
    const engine::Handle<Zuzeze::Room::Room> room = entity.PrisonRoom();
    if (!room || static_cast<IRoomable&>(*room).IsWindow()) {
        Execute(entity);
        return;
    }
    entity.StopConsumeStatus();
    _pendingSpot = ESpot::Window;
    _pendingRoom = room;
    WalkTo(entity, static_cast<IRoomable&>(*room).TR_Window(), true, [](PrisonerStateIdle& s, PrisonerBase& /*p*/) {
        const engine::Handle<Zuzeze::Room::Room> owner = s._pendingRoom;
        s._pendingSpot = ESpot::None;
        s._pendingRoom = {};
        CoroutineUtil::CoroutineStart(Co_Toilet(s.MakeGuard(), ESpotAct::Window, owner));
    });
}

// Claims the middle of the cell, following the same pending and hand-over steps as the window and
// the toilet.
void PrisonerStateIdle::TryHealthMotion(PrisonerBase& entity)
{
    _lastAct = EAct::Health;
    const engine::Handle<Zuzeze::Room::Room> room = entity.PrisonRoom();
    if (!room || static_cast<IRoomable&>(*room).IsRoomcenter()) {
        Execute(entity);
        return;
    }
    entity.StopConsumeStatus();
    _pendingSpot = ESpot::Center;
    _pendingRoom = room;
    WalkTo(entity, static_cast<IRoomable&>(*room).TR_Roomcenter(), true,
           [](PrisonerStateIdle& s, PrisonerBase& /*p*/) {
               const engine::Handle<Zuzeze::Room::Room> owner = s._pendingRoom;
               s._pendingSpot = ESpot::None;
               s._pendingRoom = {};
               CoroutineUtil::CoroutineStart(Co_Toilet(s.MakeGuard(), ESpotAct::Health, owner));
           });
}

// The seat belongs to the prisoner's own bed slot, so there is no shared spot to record as pending
// or to give back.
void PrisonerStateIdle::SitMotion(PrisonerBase& entity)
{
    _lastAct = EAct::Sit;
    entity.StopConsumeStatus();
    const Zuzeze::Room::Room::Info* info = ValidInfo(entity);
    WalkTo(entity, info != nullptr ? info->_sitTr : Transform{}, true, [](PrisonerStateIdle& s, PrisonerBase& p) {
        CoroutineUtil::CoroutineStart(Co_Toilet(s.MakeGuard(), ESpotAct::Sit, p.PrisonRoom()));
    });
}

// Plays the four acts done at a spot: set the pose, wait, undo the pose, wait for the stand, free
// the spot, draw the next act. It owns the release of `room`'s spot, so each way out after the
// toilet, window or centre was claimed has to pass through an Exit call.
engine::Routine PrisonerStateIdle::Co_Toilet(Guard g, ESpotAct act, engine::Handle<Zuzeze::Room::Room> room)
{
    if (g.Current() == nullptr) {
        // The stay ended before the act began: the spot goes back at once.
        if (room) {
            IRoomable& roomable = *room;
            if (act == ESpotAct::Toilet) roomable.ExitToilet();
            if (act == ESpotAct::Window) roomable.ExitWindow();
            if (act == ESpotAct::Health) roomable.ExitRoomcenter();
        }
        co_return;
    }
    const engine::Vector3 back = g.prisoner->transform().position();
    // Kept across the wait so that the letter put away is the same one that was taken out.
    int letter = 0;
    {
        PrisonerBase& p = *g.prisoner;
        PrisonerAnimator& anim = p.AnimatorController();
        if (p.Agent()) p.Agent()->set_enabled(false);
        switch (act) {
        case ESpotAct::Toilet:
            anim.SetAnimatorLayerWeight(0.0f);
            anim.AnimatorSetTrigger(DefaultAni::SIT_TRIGGER);
            anim.SetAnimatorParam_Float(DefaultAni::ANI_STATE_TYPE, 3.0f);
            if (room) static_cast<IRoomable&>(*room).Toilet_VFX();
            break;
        case ESpotAct::Window:
            anim.SetAnimatorLayerWeight(0.0f);
            anim.AnimatorSetBool(DefaultAni::IS_STAND_IDLE, true);
            anim.SetAnimatorParam_Float(DefaultAni::ANI_STATE_TYPE, 5.0f);
            break;
        case ESpotAct::Health:
            anim.SetAnimatorLayerWeight(0.0f);
            anim.AnimatorSetBool(DefaultAni::IS_STAND_IDLE, true);
            // Picks one of two exercise animations at even odds: a random value of 0.3 gives type
            // 6, and 0.5 already gives type 7.
            anim.SetAnimatorParam_Float(DefaultAni::ANI_STATE_TYPE,
                                        engine::runtime().random().value() < 0.5f ? 6.0f : 7.0f);
            break;
        case ESpotAct::Sit:
            letter = Draw(LETTER_RESULT);
            p.ActivateItemType(EItemType::PrisonLetters, true, letter);
            anim.SetAnimatorLayerWeight(0.0f);
            anim.AnimatorSetTrigger(DefaultAni::SIT_TRIGGER);
            anim.SetAnimatorParam_Float(DefaultAni::ANI_STATE_TYPE, 8.0f);
            break;
        }
    }
    // Sitting lasts as long as being sick; the three other acts share `_useToiltTime`.
    co_await engine::wait_seconds(act == ESpotAct::Sit ? _sickTime : _useToiltTime);
    // Asks only whether the prisoner exists, not whether the stay goes on, so the letter and the
    // standing flag are also cleared after it has left the state.
    if (g.prisoner) {
        PrisonerBase& p = *g.prisoner;
        PrisonerAnimator& anim = p.AnimatorController();
        switch (act) {
        case ESpotAct::Toilet:
            Slide(p, back);
            anim.SetAnimatorLayerWeight(1.0f);
            anim.AnimatorSetTrigger(DefaultAni::STAND_TRIGGER);
            break;
        case ESpotAct::Window: anim.AnimatorSetBool(DefaultAni::IS_STAND_IDLE, false); break;
        case ESpotAct::Health:
            Slide(p, back);
            anim.SetAnimatorLayerWeight(1.0f);
            anim.AnimatorSetBool(DefaultAni::IS_STAND_IDLE, false);
            break;
        case ESpotAct::Sit:
            p.ActivateItemType(EItemType::PrisonLetters, false, letter);
            Slide(p, back);
            anim.SetAnimatorLayerWeight(1.0f);
            anim.AnimatorSetTrigger(DefaultAni::STAND_TRIGGER);
            break;
        }
    }
    {
        // Awaited before the release below, so the spot stays occupied until the prisoner is up or
        // the wait gives up.
        engine::Routine stand = Co_WaitStand(g);
        co_await stand;
    }
    // Freeing the spot depends on the room alone; neither the stay nor the prisoner has to exist
    // any more. If the room is gone there is nothing to free, and the warning names the prisoner's
    // id, or 0 without a prisoner.
    if (act != ESpotAct::Sit) {
        if (!room) {
            const std::string id = g.prisoner ? std::to_string(g.prisoner->game_object().instance_id()) : std::string("0");
            Printer().Warning("Co_Toilet", engine::compat::format(NO_ROOM, id));
        } else {
            IRoomable& roomable = *room;
            switch (act) {
            case ESpotAct::Toilet:
                roomable.ExitToilet();
                if (g.prisoner) g.prisoner->EixtToilet();
                break;
            case ESpotAct::Window: roomable.ExitWindow(); break;
            case ESpotAct::Health: roomable.ExitRoomcenter(); break;
            case ESpotAct::Sit: break;
            }
        }
    }
    // Last step, and only for the same stay: an act left behind by an earlier stay must not draw
    // one for the new stay.
    if (PrisonerStateIdle* s = g.Current()) s->Execute(*g.prisoner);
}

engine::Routine PrisonerStateIdle::Co_WaitStand(Guard g)
{
    // The standing animation may never start again (a prisoner that left
    // the state already stood up; an animator that does not run): waiting
    // for it then would keep the spot taken for good.
    float waited = 0.0f;
    for (;;) {
        // Tested at the start of each frame. `waited` adds up frame times, so the wait can exceed
        // STAND_WAIT_LIMIT by part of a frame.
        if (g.Current() == nullptr || waited >= STAND_WAIT_LIMIT) co_return;
        const engine::Handle<engine::Animator>& animator = g.prisoner->AnimatorController().Animator();
        if (!animator || !animator->is_active_and_enabled()) co_return;
        // A low normalised time is read as the next animation having just begun; a higher one
        // still belongs to the pose that is ending.
        if (g.prisoner->AnimatorController().GetAnimatorStateInfo_NomalizedTime() <= STAND_NORMALIZED_TIME) co_return;
        co_await engine::next_frame();
        waited += engine::time::delta_time();
    }
}

// Replaces the toilet act when no uses are left. A draw of 0 gives it up and chooses another act;
// any other result walks to the middle of the slot.
void PrisonerStateIdle::TryPoop(PrisonerBase& entity)
{
    _lastAct = EAct::Poop;
    entity.StopConsumeStatus();
    if (Draw(POOP_RESULT) == 0) {
        Execute(entity);
        return;
    }
    const Zuzeze::Room::Room::Info* info = ValidInfo(entity);
    // Without a centre the machine keeps its former target, and the Move below heads there.
    if (info != nullptr && info->GetTransformCenter() && entity.GetFSM() != nullptr) {
        entity.GetFSM()->ChangeTarget(info->GetTransformCenter(), PositionOf(info->GetTransformCenter()));
    }
    const Guard g = MakeGuard();
    const engine::Handle<Zuzeze::Room::Room> room = entity.PrisonRoom();
    entity.Move([g, room] {
        if (g.Current() != nullptr) CoroutineUtil::CoroutineStart(Co_Poop(g, false, room));
    });
}

// Serves two callers. With `isWaiting` false it belongs to an act and ends in Execute; with true
// it is one round of the waiting loop, ends at the standing spot and needs the loop to be still
// on. It lasts twice POOP_TIME, with the deed in the middle.
engine::Routine PrisonerStateIdle::Co_Poop(Guard g, bool isWaiting, engine::Handle<Zuzeze::Room::Room> room)
{
    if ((isWaiting ? g.Waiting() : g.Current()) == nullptr) co_return;
    co_await engine::wait_seconds(POOP_TIME);
    if (room && g.prisoner) {
        IRoomable& roomable = *room;
        // The dust appears only if the cell accepts the poop. A prisoner without a body part shows
        // it at its own position.
        if (roomable.TryToiletPoop(g.prisoner->game_object_handle())) {
            const Transform body = g.prisoner->GetPrisnerParts(EPartsType::Body);
            Zuzeze::FX::VFXManager::Show(Zuzeze::FX::EParticle::Fx_poop_dust, PositionOf(body ? body : g.prisoner->game_object_handle()),
                                         body);
        }
    }
    co_await engine::wait_seconds(POOP_TIME);
    if (!isWaiting) {
        if (PrisonerStateIdle* s = g.Current()) s->Execute(*g.prisoner);
        co_return;
    }
    PrisonerStateIdle* s = g.Waiting();
    if (s == nullptr) co_return;
    const Zuzeze::Room::Room::Info* info = ValidInfo(*g.prisoner);
    if (info == nullptr) co_return;
    s->WalkTo(*g.prisoner, info->_standTr, false, [](PrisonerStateIdle& st, PrisonerBase& /*p*/) {
        // WalkTo has checked the stay but not the loop, which may have been ended during the walk,
        // so the flag is asked again.
        if (st._isWaitLoop) st.WaitMotion();
    });
}

// --- need set and the waiting loop ------------------------------------------------------

void PrisonerStateIdle::StopState()
{
    // Called when consumption reports a need. The held act is dropped first, so that it cannot
    // draw another act while the prisoner walks to its standing spot.
    if (!_coState.empty()) CoroutineUtil::CoroutineStop(_coState);
    _coState = {};
    if (!_prisoner) {
        Printer().Warning("StopState", NULL_PRISONER);
        return;
    }
    PrisonerBase& p = *_prisoner;
    p.StopConsumeStatus();
    if (const Zuzeze::Room::Room::Info* info = ValidInfo(p)) {
        WalkTo(p, info->_standTr, false, [](PrisonerStateIdle& s, PrisonerBase& at) { s.OnStandSpot(at); });
    } else {
        // Without a usable slot the need is shown on the spot and the loop is left out, as its
        // rounds lead back to a standing place.
        ShowNeed(p, false);
    }
}

void PrisonerStateIdle::OnStandSpot(PrisonerBase& entity)
{
    // The events take precedence over the need: Event_3 is tried only if Event_2 did not start,
    // and if either starts, no bubble or loop follows from here.
    if (entity.StartPrisonerEvent(EPrisonEvnetType::Event_2)) return;
    if (entity.StartPrisonerEvent(EPrisonEvnetType::Event_3)) return;
    ShowNeed(entity, true);
}

void PrisonerStateIdle::ShowNeed(PrisonerBase& entity, bool withWaitLoop)
{
    PrisonerAnimator& anim = entity.AnimatorController();
    anim.AnimatorSetBool(DefaultAni::IS_ROOM_IDLE, true);
    anim.SetAnimatorParam_Float(DefaultAni::IDLE_TYPE, static_cast<float>(Draw(IDLE_MOTION_RESULT)));
    anim.SetAnimatorLayerWeight(0.0f);
    if (withWaitLoop) {
        // Set before WaitMotion, since the walks and routines it starts give up when they find the
        // flag off.
        _isWaitLoop = true;
        WaitMotion();
    }
    entity.FollowPrisoner();
    entity.ShowBubbleCanvas(Zuzeze::ResourceHelper::PrisonerIcon::GetConditionSprite(entity.Condition()));
}

// Starts one round of the loop; the end of a round calls it again after the walk back. It also
// clears the room idle flag that ShowNeed has just set, which therefore lasts only where no loop
// is started.
void PrisonerStateIdle::WaitMotion()
{
    if (!_prisoner) return;
    PrisonerBase& p = *_prisoner;
    p.AnimatorController().AnimatorSetBool(DefaultAni::IS_ROOM_IDLE, false);
    const int poop = Draw(POOP_RESULT);
    const engine::Handle<Zuzeze::Room::Room>& room = p.PrisonRoom();
    // Here a draw of 0 opens the way to the poop, while TryWaitPoop draws again and turns back on
    // 0. So both a 0 and then another result are needed, besides an exhausted toilet and the flag.
    if (poop == 0 && room && !static_cast<IRoomable&>(*room).IsLeftToiletCount() && IsPoopAble()) {
        TryWaitPoop();
        return;
    }
    // One routine per loop: the former round is stopped before its handle is replaced, so two
    // rounds never alternate the idle animations.
    if (_coWaitMotion.running()) CoroutineUtil::CoroutineStop(_coWaitMotion);
    _coWaitMotion = CoroutineUtil::CoroutineStart(Co_WaitMotion(MakeGuard()));
}

// One round: a pause, an action idle of equal length, then the walk to the standing spot, whose
// arrival starts the next round.
engine::Routine PrisonerStateIdle::Co_WaitMotion(Guard g)
{
    co_await engine::wait_seconds(WAIT_MOTION_TIME);
    if (g.Waiting() == nullptr) co_return;
    {
        PrisonerAnimator& anim = g.prisoner->AnimatorController();
        anim.AnimatorSetBool(DefaultAni::IS_ACTION_IDLE, true);
        anim.SetAnimatorParam_Float(DefaultAni::IDLE_TYPE, static_cast<float>(Draw(IDLE_MOTION_RESULT)));
        anim.SetAnimatorLayerWeight(0.0f);
    }
    co_await engine::wait_seconds(WAIT_MOTION_TIME);
    PrisonerStateIdle* s = g.Waiting();
    if (s == nullptr) co_return;
    g.prisoner->AnimatorController().AnimatorSetBool(DefaultAni::IS_ACTION_IDLE, false);
    const Zuzeze::Room::Room::Info* info = ValidInfo(*g.prisoner);
    // If the slot is no longer usable, the empty target keeps the prisoner in place and the loop
    // goes on there.
    s->WalkTo(*g.prisoner, info != nullptr ? info->_standTr : Transform{}, false,
              [](PrisonerStateIdle& st, PrisonerBase& /*p*/) {
                  if (st._isWaitLoop) st.WaitMotion();
              });
}

// The waiting loop's counterpart of TryPoop: turning back leads to WaitMotion instead of Execute,
// so the shown need stays in charge.
void PrisonerStateIdle::TryWaitPoop()
{
    if (!_prisoner) return;
    PrisonerBase& p = *_prisoner;
    if (Draw(POOP_RESULT) == 0) {
        WaitMotion();
        return;
    }
    const Zuzeze::Room::Room::Info* info = ValidInfo(p);
    if (info != nullptr && info->GetTransformCenter() && p.GetFSM() != nullptr) {
        p.GetFSM()->ChangeTarget(info->GetTransformCenter(), PositionOf(info->GetTransformCenter()));
    }
    const Guard g = MakeGuard();
    const engine::Handle<Zuzeze::Room::Room> room = p.PrisonRoom();
    p.Move([g, room] {
        PrisonerStateIdle* s = g.Waiting();
        if (s == nullptr) return;
        if (s->_coWaitMotion.running()) CoroutineUtil::CoroutineStop(s->_coWaitMotion);
        // Held in `_coWaitMotion`, unlike the poop of an act, so ending the loop stops it as well.
        s->_coWaitMotion = CoroutineUtil::CoroutineStart(Co_Poop(g, true, room));
    });
}

// --- VIP --------------------------------------------------------------------------------

VipStateIdle::VipStateIdle(PrisonerVip& vip) : PrisonerStateIdle(vip), _vipPrisoner(&vip) {}

// The base calls this at the end of Enter, when the new serial is set and guards made by the VIP
// already count for this stay.
void VipStateIdle::_Enter() { _vipPrisoner->OnEnter(); }

// Runs as the last step of Exit, after routines are stopped and a pending spot is returned.
void VipStateIdle::_Exit() { _vipPrisoner->OnExit(); }

// Only the pause differs from the ordinary stroll; consumption, walk and the next draw come from
// the base.
void VipStateIdle::RandomMoveMotion(PrisonerBase& entity) { StartRandomMove(entity, PrisonerVip::VipConsumerDelay); }

}  // namespace Zuzeze::Prisoner
