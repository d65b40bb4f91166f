/*
 * Runs the staff characters: start-up, state changes, walking, prison events and the restoring of
 * a saved prisoner train. on_start waits in a routine and then calls Init, which builds the state
 * machine, lets the kind fill its state table through AddState and enters the first state; boost
 * jailers go through InitHelper and ReleaseHelper instead. ChangeFSM picks a state from the table,
 * and Move walks to the destination held by the machine, so a target has to be set there first.
 * Routines and callbacks hold the jailer by handle and check it after waiting.
 */
#include "game/characters/JailerBase.h"

#include "game/characters/PrisonEventManager.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/world/ParticleEmitter.h"
#include "framework/pool/EPool.h"
#include "framework/pool/PoolManager.h"
#include "framework/util/CallJournal.h"
#include "game/boosts/BuffManager.h"
#include "game/characters/EItemType.h"
#include "game/characters/EPrisonerState.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/PrisonerManager.h"
#include "game/characters/states/JailerSearchEventPrisoner.h"
#include "game/characters/states/JailerSearchPoops.h"
#include "game/characters/states/JailerStates.h"
#include "game/progression/CharacterUpgradeManager.h"
#include "game/world/WorldManager.h"
#include "game/world/sound/SoundManager.h"
#include "game/world/util/CoroutineUtil.h"
#include "game/world/util/Tween.h"

namespace Zuzeze::Jailer {

namespace {

using Kavendro::Statics::ECharacterType;
using Kavendro::Util::CallJournal;
using Zuzeze::Prisoner::EPrisonerState;
using Zuzeze::UI::Upgrade::CharacterUpgradeManager;
using Zuzeze::UI::Upgrade::EUpgradeType;

void LogError(const std::string& text) { engine::log(engine::LogType::Error, text); }

}  // namespace

// There is no default case, so a compiler can warn when a new state has no name here; a value
// outside the enum gives "Unknown".
const char* EJailerStateName(EJailerState state)
{
    switch (state) {
    case EJailerState::Search: return "Search";
    case EJailerState::FindPrisner: return "FindPrisner";
    case EJailerState::Following: return "Following";
    case EJailerState::Take: return "Take";
    case EJailerState::FindEmptyRoom: return "FindEmptyRoom";
    case EJailerState::Support: return "Support";
    case EJailerState::Release: return "Release";
    case EJailerState::Event_Afraid: return "Event_Afraid";
    case EJailerState::RV_Guard: return "RV_Guard";
    }
    return "Unknown";
}

JailerBase::~JailerBase() = default;

// --- life -------------------------------------------------------------------------------

void JailerBase::on_start() { start_routine(Co_StartUp(self<JailerBase>())); }

// Waits for the world to be baked, then for the spawn animation, and only then calls Init. The
// handle is tested before each use because the jailer may be gone after any frame.
engine::Routine JailerBase::Co_StartUp(engine::Handle<JailerBase> self)
{
    while (self && !Zuzeze::WorldManager::Instance().IsBaked()) {
        co_await engine::next_frame();
    }
    if (!self) co_return;
    // Guards, and jailers given a place by SetJailerPosition, do not wait for the spawn animation.
    if (self->CharacterType() == ECharacterType::Guard || self->_loadInvoke.value) {
        self->Init();
        co_return;
    }
    // A jailer without an animator has no spawn animation to wait for.
    while (self && self->_animator && self->_animator->current_state_info(0).normalized_time < SPAWN_DONE_TIME) {
        co_await engine::next_frame();
    }
    if (self) self->Init();
}

// The capacity is cut to a whole number, so 3.9 makes room for 3. LoadPrisoner calls this as well,
// so that a saved train can be filled without waiting for Init.
void JailerBase::InitTrain()
{
    const int capacity = static_cast<int>(
        CharacterUpgradeManager::SetCharacterAbility(CharacterType(), EUpgradeType::Capacity));
    _following.Init(MoveSpeed(), capacity);
}

void JailerBase::Init()
{
    // Without an agent no machine or table is made either, so later calls of ChangeFSM and Move
    // just log an error.
    if (!_agent) {
        // A post's figure without an agent stands where it is.
        engine::log(engine::LogType::Warning, name() + " has no navigation agent; it stays at its post");
        return;
    }
    // 1. Anchors, upgrades, boosts and the prison events.
    _jailerParts.Init();
    CharacterUpgradeManager::AddCharacter(self<Zuzeze::Character::CharacterBase>());
    // Guards and cleaners get upgrades but are not entered for the boosts.
    if (CharacterType() != ECharacterType::Guard && CharacterType() != ECharacterType::Cleaner) {
        Zuzeze::Buff::BuffManager::AddCharacter(self<Zuzeze::Character::CharacterBase>());
    }
    RegistInEventManager();
    // 2. The train; 3. the speed.
    InitTrain();
    SetSpeed(CharacterUpgradeManager::SetCharacterAbility(CharacterType(), EUpgradeType::Speed));
    // 4. On the ground at home.
    ColliderEnabled(true);
    _agent->set_enabled(true);
    _spawnVector = transform().position();
    _agent->speed = MoveSpeed();
    // 5. A new machine and table.
    _fsm.value = std::make_unique<FSM>(*this);
    // The old machine has just been replaced, so nothing in it can still point at the states
    // destroyed here.
    _stateDic.value.clear();
    AddState(_stateDic.value);
    // 6. The first state.
    if (_loadInvoke.value) {
        // A copy is called because the function from SetJailerPosition empties _loadInvoke while
        // it runs, which would destroy the very function being executed.
        const Action invoke = _loadInvoke.value;
        invoke();
    } else {
        ChangeFSM(EJailerState::Search, {}, {});
    }
}

// Start-up for a jailer that is switched on and off repeatedly. Unlike Init it does not register
// with the upgrade, boost or event managers, and it keeps the machine and table between
// activations. A second call does nothing until ReleaseHelper has cleared the flag.
void JailerBase::InitHelper()
{
    CallJournal::Record("JailerBase.InitHelper", name());
    if (_isInitHelper) {
        return;
    }
    // 1. Anchors; a boost jailer carries nobody.
    _jailerParts.Init();
    IsFinish = false;
    _following.Init(MoveSpeed(), 0);
    // 2. On the ground at home.
    ColliderEnabled(true);
    if (_agent) {
        _agent->set_enabled(true);
        _agent->speed = MoveSpeed();
    }
    _spawnVector = transform().position();
    // 3. The machine and table once; the animator from the start.
    if (!_fsm.value) {
        _fsm.value = std::make_unique<FSM>(*this);
    }
    if (_animator) {
        // Playing the current state again at time 0 restarts its animation from the first frame.
        _animator->play(_animator->current_state_info(0).name, 0, 0.0f);
    }
    // 4. Entered afresh: the state left running by the last activation is
    // dropped without its exit step, which would hide the jailer again.
    AddState(_stateDic.value);
    _fsm.value->SetCurrentState(nullptr);
    ChangeFSM(EJailerState::RV_Guard, {}, {});
    _isInitHelper = true;
}

// Ends the walk and lets InitHelper run again. The current state stays in the machine and is
// dropped by the next InitHelper.
void JailerBase::ReleaseHelper()
{
    CallJournal::Record("JailerBase.ReleaseHelper", name());
    Stop();
    _isInitHelper = false;
}

// --- states -----------------------------------------------------------------------------

JailerBase::State* JailerBase::GetState(EJailerState key) const
{
    const auto it = _stateDic.value.find(key);
    return it == _stateDic.value.end() ? nullptr : it->second.get();
}

// A state the kind does not have is logged and replaced by Search, with the same target and
// destination. A FacilityJailer asked for Release therefore starts searching. A GuardJailer has no
// Search either, so its state stays unchanged.
void JailerBase::ChangeFSM(EJailerState state, const Transform& target, engine::Vector3 destination)
{
    if (!_fsm.value) {
        LogError(name() + " has no state machine yet; " + EJailerStateName(state) + " is not entered");
        return;
    }
    State* next = GetState(state);
    if (next == nullptr) {
        LogError(engine::compat::format("딕셔너리에 {0} 등록이 안되어있습니다.", EJailerStateName(state)));
        next = GetState(EJailerState::Search);
        if (next == nullptr) {
            // Without a search either there is nothing to fall back to.
            LogError(name() + " has no Search state either; its state stays as it is");
            return;
        }
    }
    _fsm.value->ChangeState(next, target, destination);
}

// Changes where the current state is heading without leaving it; before the machine exists the
// call is ignored.
void JailerBase::ChangeFsmTarget(const Transform& target, engine::Vector3 destination)
{
    if (_fsm.value) _fsm.value->ChangeTarget(target, destination);
}

// --- movement ---------------------------------------------------------------------------

float JailerBase::MoveSpeed() const
{
    // The limits apply to whatever upgrades and boosts have made of the speed, and the agent and
    // the train both get the limited value.
    return std::clamp(CharacterBase::MoveSpeed(), MIN_MOVE_SPEED, MAX_MOVE_SPEED);
}

void JailerBase::_ApplySpeed()
{
    if (!_agent) return;
    _agent->speed = MoveSpeed();
    if (_animator) {
        _animator->speed = BASE_ANIMATION_SPEED - _moveSpeed / MoveSpeed();
    }
}

// Walks to the machine's destination; one walk runs at a time. If the agent or the machine is
// missing, doneCallback is not called.
void JailerBase::Move(float minimumDistance, bool isLookAt, Action doneCallback)
{
    Stop();
    if (!_agent || !_fsm.value) {
        LogError(name() + " cannot walk without an agent and a state machine");
        return;
    }
    _coMove.value = start_routine(Co_Move(self<JailerBase>(), minimumDistance, isLookAt, std::move(doneCallback)));
}

engine::Routine JailerBase::Co_Move(engine::Handle<JailerBase> self, float minimumDistance, bool isLookAt,
                                    Action doneCallback)
{
    self->AnimationSetBool(JailerAnimations::ANIM_MOVE, true);
    self->_agent->set_destination(self->_fsm.value->Destination());
    self->_agent->set_is_stopped(false);
    // The distance is compared squared, which spares a root; minimumDistance and BASE_DISTANCE are
    // therefore in squared units too. The agent is tested each frame because it can vanish during
    // the walk.
    while (self && self->_agent &&
           (self->_agent->destination() - self->transform().position()).sqr_magnitude() >
               minimumDistance + BASE_DISTANCE) {
        co_await engine::next_frame();
    }
    if (!self || !self->_agent) co_return;
    self->_agent->set_is_stopped(true);
    self->AnimationSetBool(JailerAnimations::ANIM_MOVE, false);
    if (isLookAt) {
        const Transform target = self->_fsm.value ? self->_fsm.value->Target() : Transform{};
        // The jailer takes on the direction the target faces; it does not turn towards the target.
        // Without a target it keeps its own direction.
        const engine::Vector3 facing = target ? target->transform().forward() : self->transform().forward();
        Zuzeze::Util::Tween::LookAt(self->game_object_handle(), facing, LOOK_TIME, [self, doneCallback] {
            if (!self) return;
            // Cleared before the callback, since the callback may start a new walk whose handle
            // would otherwise be wiped.
            self->_coMove.value = {};
            if (doneCallback) doneCallback();
        });
        co_return;
    }
    self->_coMove.value = {};
    if (doneCallback) doneCallback();
}

// A walk stopped on its way does not run its done callback. Calling this with no walk under way is
// harmless.
void JailerBase::Stop()
{
    if (_coMove.value.running()) stop_routine(_coMove.value);
    _coMove.value = {};
    AnimationSetBool(JailerAnimations::ANIM_MOVE, false);
}

// Expects a direction, not a point in the world.
void JailerBase::LookTarget(engine::Vector3 direction, Action doneCallback)
{
    Zuzeze::Util::Tween::LookAt(game_object_handle(), direction, LOOK_TIME, std::move(doneCallback));
}

// --- prison events ----------------------------------------------------------------------

void JailerBase::SetEvent(Zuzeze::Prisoner::PrisonerBase& prisoner)
{
    const engine::Handle<JailerBase> me = self<JailerBase>();
    // Registered before the walk begins, so the end of the event can send the jailer back to
    // Search even while it is still on its way.
    prisoner.AddEventDoneCallback([me] {
        if (me) me->IsEventDone();
    });
    _targetPrisoner = {};
    _currentJobCondition = EPrisonerCondition::Event_1;
    const Transform centre = prisoner.GetRoomTransform();
    // A prisoner without a room leaves the jailer's own position as the goal, so the walk ends
    // almost at once.
    const engine::Vector3 at = centre ? centre->transform().position() : transform().position();
    // Must come before Move, which reads its destination from the machine.
    ChangeFsmTarget(centre, at);
    Move(0.1f, true, [me, at] {
        if (me) me->ChangeFSM(EJailerState::Event_Afraid, {}, at);
    });
}

// Enters the event state directly, without the walk that SetEvent makes first.
void JailerBase::ChangeEventState(engine::Vector3 position) { ChangeFSM(EJailerState::Event_Afraid, {}, position); }

void JailerBase::RegistInEventManager()
{
    CallJournal::Record("JailerBase.RegistInEventManager", name());
    Zuzeze::PrisonEvent::PrisonEventManager::RegistEventerbleJailer(self<JailerBase>());
}

// Places a loaded jailer and leaves a function for Init, which then enters the event state in
// place of Search. It has to be called before Init to have that effect.
void JailerBase::SetJailerPosition(engine::Vector3 position)
{
    const engine::Handle<JailerBase> me = self<JailerBase>();
    _loadInvoke.value = [me] {
        if (!me) return;
        // The position is read when Init runs this, so it is the place where the jailer then
        // stands.
        me->ChangeFSM(EJailerState::Event_Afraid, me->game_object_handle(), me->transform().position());
        me->_loadInvoke.value = {};
    };
    // An agent on the surface is moved by warp so that it and the transform agree; otherwise the
    // transform is set directly.
    if (_agent && _agent->is_on_surface()) {
        _agent->warp(position);
    } else {
        transform().set_position(position);
    }
}

// Despite its name this asks nothing: it is the event's done callback and sends the jailer back to
// Search.
void JailerBase::IsEventDone() { ChangeFSM(EJailerState::Search, {}, {}); }

// --- save -------------------------------------------------------------------------------

void JailerBase::LoadPrisoner(EPrisonerCondition condition, int amount)
{
    // The train needs its speed and capacity before the first prisoner can join it.
    InitTrain();
    const engine::Handle<JailerBase> me = self<JailerBase>();
    for (int i = 0; i < amount; ++i) {
        const engine::Vector3 at = transform().position();
        PrisonerHandle prisoner =
            Zuzeze::Pool::PoolManager::SpawnObject<Zuzeze::Prisoner::PrisonerBase>(Zuzeze::Pool::EPool::Common_Prisoner, at);
        // An empty pool ends the loading; prisoners already added stay in the train.
        if (!prisoner) {
            LogError(name() + " could not take a prisoner of its saved train from the pool");
            return;
        }
        prisoner->Spawn(Zuzeze::Pool::EPool::Common_Prisoner, game_object_handle(), at);
        Zuzeze::Prisoner::PrisonerManager::ChangedCurrentPrisonerCount(1);
        prisoner->ChangeCondition(condition);
        prisoner->ChangeFSM(EPrisonerState::Follow, game_object_handle(), at);
        prisoner->SetConditionHelpers();
        prisoner->ActivateItemType(Zuzeze::Prisoner::EItemType::Hat, true);
        prisoner->ActivateItemType(Zuzeze::Prisoner::EItemType::HandCuff, false);
        prisoner->ActivateItemType(Zuzeze::Prisoner::EItemType::Bedding, false);
        // Layer 1 exists only from two layers up, so an animator with a single layer is left
        // alone.
        if (const engine::Handle<engine::Animator> animator = prisoner->PrisonerAnimator();
            animator && animator->layer_count() > 1) {
            animator->set_layer_weight(1, 0.0f);
        }
        prisoner->SetPrisonerCondition();
        prisoner->FollowPrisoner();
        _following.Follow(prisoner);
        // The calls above may have destroyed the jailer, so the loop must not touch its members
        // again unchecked.
        if (!me) return;
    }
}

// nullptr means the train is not set up yet, an empty list that nobody follows. The pointer leads
// into this jailer and must not be kept beyond its life.
const std::vector<JailerBase::PrisonerHandle>* JailerBase::GetPrisonerBases() const
{
    return _following.Initialized() ? &_following.GetPrisoners() : nullptr;
}

// --- accessors --------------------------------------------------------------------------

void JailerBase::ReverseSearchCondition() { std::reverse(_searchCondition.begin(), _searchCondition.end()); }

// Without an end point the jailer's own position is returned, so a caller walking there stays
// where it is.
engine::Vector3 JailerBase::FinishVector() const
{
    if (!_endPos) {
        LogError(name() + " 캐릭터 도착 지점이 지정되어있지 않습니다.");
        return transform().position();
    }
    return _endPos->transform().position();
}

void JailerBase::ColliderEnabled(bool enabled)
{
    if (_collider) _collider->set_enabled(enabled);
}

void JailerBase::AnimationSetBool(int id, bool value)
{
    if (_animator) _animator->set_bool(id, value);
}

void JailerBase::AnimatorSetParam_Float(int id, float value)
{
    if (_animator) _animator->set_float(id, value);
}

// The machine is visited only once it exists, as this can be called before Init.
void JailerBase::visit_refs(engine::RefVisitor& v)
{
    CharacterBase::visit_refs(v);
    _jailerParts.visit_refs(v);
    v(_agent);
    v(_animator);
    v(_collider);
    v(_skin);
    v(_endPos);
    v(_targetPrisoner);
    if (_fsm.value) _fsm.value->visit_refs(v);
}

// --- kinds ------------------------------------------------------------------------------

void InOutJailer::AddState(StateTable& table)
{
    // This kind can release prisoners but has no Support state.
    table[EJailerState::Search] = std::make_unique<JailerSearchPrisoner>(*this);
    table[EJailerState::FindPrisner] = std::make_unique<JailerPrisonerFinder>(*this);
    table[EJailerState::Following] = std::make_unique<JailerFollowPrisoner>(*this);
    table[EJailerState::Take] = std::make_unique<JailerTransportPrisoner>(*this);
    table[EJailerState::FindEmptyRoom] = std::make_unique<JailerRoomFinder>(*this);
    table[EJailerState::Release] = std::make_unique<JailerReleasePrisoner>(*this);
    table[EJailerState::Event_Afraid] = std::make_unique<JailerPrisonerEvent>(*this);
}

void FacilityJailer::AddState(StateTable& table)
{
    // This kind has Support but no Release state.
    table[EJailerState::Search] = std::make_unique<JailerSearchPrisoner>(*this);
    table[EJailerState::FindPrisner] = std::make_unique<JailerPrisonerFinder>(*this);
    table[EJailerState::Following] = std::make_unique<JailerFollowPrisoner>(*this);
    table[EJailerState::Take] = std::make_unique<JailerTransportPrisoner>(*this);
    table[EJailerState::Support] = std::make_unique<JailerSupportPrisonerState>(*this);
    table[EJailerState::FindEmptyRoom] = std::make_unique<JailerRoomFinder>(*this);
    table[EJailerState::Event_Afraid] = std::make_unique<JailerPrisonerEvent>(*this);
}

void GuardJailer::AddState(StateTable& table)
{
    // InitHelper calls this on every activation while the machine may still point at the old
    // state. Replacing that state would destroy it under the machine, so an existing one is kept.
    if (!table.contains(EJailerState::RV_Guard)) {
        table[EJailerState::RV_Guard] = std::make_unique<JailerSearchEventPrisoner>(*this);
    }
}

// Raises or lowers the weapon along with the attack animation and stores what OnHitParticle calls
// on a hit. Passing an empty callback clears the stored one.
void GuardJailer::AnimationOnTrigger(bool isOn, Action hitCallback)
{
    if (_weapon) {
        _weapon->transform().set_local_euler_angles(isOn ? _weaponShotAngle : _weaponOriginAngle);
    }
    AnimationSetBool(IS_ATTACK, isOn);
    _hitCallback = std::move(hitCallback);
}

void GuardJailer::OnHitParticle()
{
    if (_gunShot) _gunShot->play();
    Zuzeze::Sound::SoundManager::Play_SFX(Zuzeze::Sound::ESFX::HitPrisoner);
    if (_hitCallback) _hitCallback();
}

void GuardJailer::visit_refs(engine::RefVisitor& v)
{
    JailerBase::visit_refs(v);
    v(_weapon);
    v(_gunShot);
}

void CleanerJailer::AddState(StateTable& table)
{
    // The cleaner's search sits under the same key as the guard's, so InitHelper can start both
    // kinds with RV_Guard. An existing state is kept here too.
    if (!table.contains(EJailerState::RV_Guard)) {
        table[EJailerState::RV_Guard] = std::make_unique<Zuzeze::Jailer::State::JailerSearchPoops>(*this);
    }
}

void CleanerJailer::AnimationOnTrigger(bool isOn, Action hitCallback)
{
    AnimationSetBool(IS_ATTACK, isOn);
    engine::log(engine::LogType::Log, engine::compat::format("[CleanerJailer] IS_ATTACK, {0}", isOn ? "True" : "False"));
    _hitCallback = std::move(hitCallback);
}

void CleanerJailer::OnHitParticle()
{
    Zuzeze::Sound::SoundManager::Play_SFX(Zuzeze::Sound::ESFX::HitPrisoner);
    if (_hitCallback) _hitCallback();
}

void CleanerJailer::ClearEventPrisoner()
{
    IsDone(true);
    AnimationSetBool(IS_ATTACK, false);
    engine::log(engine::LogType::Log, "[CleanerJailer] IS_ATTACK, false");
}

// Leaves the table empty, so ChangeFSM finds neither the wanted state nor Search and enters
// nothing.
void Superintend::AddState(StateTable& /*table*/) { LogError("해당 클래스를 사용하는 직원이 있을경우 제거"); }

}  // namespace Zuzeze::Jailer
