/*
 * Drives a visitor from its spawn through the visiting seat to the exit. Spawn places it and sends
 * the state machine to Visited. Move then walks it to the machine's destination and reports the
 * arrival through a callback. ShowInteraction passes animation values on to the current state and,
 * on a negative one, sends the visitor away. Release and ReturnPool end the visit, but the machine
 * they retire is kept until the next Init, since one of its states may still be running.
 */
#include "game/characters/visitor/Visitor.h"

#include "app/LogClassPrinter.h"
#include "data/save/UserData.h"
#include "engine/compat/Format.h"
#include "game/characters/visitor/VisitorStates.h"
#include "game/facilities/VisitaionFacility.h"
#include "game/facilities/VisitationRoomSeat.h"
#include "game/world/WorldManager.h"
#include "game/world/common/ELocation.h"
#include "game/world/util/Tween.h"

namespace Zuzeze::Visit {

namespace {

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("Visitor", "#B48C64");
    return printer;
}

// Names a state for the error log. A value outside the enum gives "?".
const char* StateName(EVisitState state)
{
    switch (state) {
    case EVisitState::Visited: return "Visited";
    case EVisitState::Prograss: return "Prograss";
    case EVisitState::Exit: return "Exit";
    }
    return "?";
}

}  // namespace

// --- the animator ----------------------------------------------------------------------------

void VisitorAnimationController::ResetAnimator()
{
    if (_animator) _animator->rebind();
}

void VisitorAnimationController::AnimatorSetBool(const std::string& hash, bool isOn)
{
    if (_animator) _animator->set_bool(hash, isOn);
}

void VisitorAnimationController::SetAnimatorParam_Int(const std::string& hash, int value)
{
    if (_animator) _animator->set_int(hash, value);
}

float VisitorAnimationController::GetAnimatorStateInfo_NomalizedTime() const
{
    return _animator ? _animator->current_state_info(0).normalized_time : 0.0f;
}

// --- the visitor -----------------------------------------------------------------------------

Visitor::Visitor(const Visitor& other)
    : BehaviourBase(other),
      _agent(other._agent),
      _skinned(other._skinned),
      _animationController(other._animationController),
      _headTR(other._headTR)
{
}

void Visitor::Init()
{
    // What the last visit retired is destroyed here, machine before states, because the machine
    // points at them. Init must therefore not be called from inside a state.
    _retiredFsm.reset();
    _retiredStates.clear();
    if (_stateDic.empty()) {
        _stateDic.emplace(EVisitState::Visited, std::make_unique<Zuzeze::State::Visit::StateVisit>(*this));
        _stateDic.emplace(EVisitState::Prograss, std::make_unique<Zuzeze::State::Visit::StatePrograss>(*this));
        _stateDic.emplace(EVisitState::Exit, std::make_unique<Zuzeze::State::Visit::StateExit>(*this));
    }
    // After Release only the machine is missing and the states are reused. After ReturnPool both
    // are built anew.
    if (!_fsm) _fsm = std::make_unique<Zuzeze::State::FiniteStateMachine<Visitor>>(*this);
}

void Visitor::Spawn(const Transform& spawnPoint, const Transform& seat, const std::shared_ptr<engine::Mesh>& mesh,
                    ReleaseAction releaseAction)
{
    Init();
    _releaseAction = std::move(releaseAction);
    if (_skinned && mesh) _skinned->shared_mesh = mesh;
    if (spawnPoint) {
        transform().set_position(spawnPoint->transform().position());
        transform().set_rotation(spawnPoint->transform().rotation());
    }
    // Release and ReturnPool leave the agent off. It is switched on only once the transform stands
    // at the spawn point.
    if (_agent) _agent->set_enabled(true);
    // Without a seat the visitor is sent to where it already stands.
    ChangeFSM(EVisitState::Visited, seat, seat ? seat->transform().position() : transform().position());
}

Zuzeze::State::IState<Visitor>* Visitor::GetState(EVisitState state) const
{
    const auto it = _stateDic.find(state);
    return it == _stateDic.end() ? nullptr : it->second.get();
}

void Visitor::ChangeFSM(EVisitState state, const Transform& target, engine::Vector3 destination)
{
    Zuzeze::State::IState<Visitor>* next = GetState(state);
    // Also the case after Release, when the machine has been retired and no new Spawn has
    // followed.
    if (next == nullptr || !_fsm) {
        Printer().Error("ChangeFSM", engine::compat::format("딕셔너리에 등록된 {0} 값이 없습니다", StateName(state)));
        return;
    }
    _fsm->ChangeState(next, target, destination);
}

void Visitor::MovePrisonerVisit(const Transform& seat)
{
    if (!seat) {
        Printer().Error("MovePrisonerVisit", "NULL SEAT");
        return;
    }
    _animationController.AnimatorSetBool(VisitorAnimationController::HASH_SIT, false);
    if (_agent) _agent->set_enabled(true);
    ChangeFSM(EVisitState::Visited, seat, seat->transform().position());
    ReleaseWatingSeat();
}

void Visitor::ReleaseWatingSeat()
{
    // The info is dropped after the seat is marked empty, so a second call does nothing and cannot
    // free a seat someone else has taken since.
    if (_watingSeatInfo) _watingSeatInfo->SetEmptySeat();
    _watingSeatInfo.reset();
}

Visitor::RoomSeat* Visitor::VisitorSeatInfo() const { return _visitorSeat.get(); }

void Visitor::StopMove()
{
    if (_coMove.running()) stop_routine(_coMove);
    _coMove = {};
}

void Visitor::Move(Action callback)
{
    // One walk at a time: the earlier one is stopped and its callback is never called.
    StopMove();
    // An inactive object cannot walk, so the visitor is cleaned up for the pool and the callback
    // is dropped.
    if (!game_object().active_in_hierarchy()) {
        ReturnPool();
        return;
    }
    if (!_fsm) return;
    _coMove = start_routine(Co_Move(self<Visitor>(), std::move(callback)));
}

engine::Routine Visitor::Co_Move(engine::Handle<Visitor> self, Action callback)
{
    if (self->_agent) {
        self->_agent->set_enabled(true);
        // An agent off the navigation surface is moved to the visitors' start position. If that
        // does not help, no route is set and the loop below puts the visitor straight at its
        // destination after one frame.
        if (!self->_agent->is_on_surface()) {
            Printer().Warning("Move", "This Agent Is not OnNavMesh : " + self->game_object().name() + " ");
            const Transform start = Zuzeze::WorldManager::Instance().GetWorldLocation(Zuzeze::Common::ELocation::VisitorStartPos);
            if (start) self->_agent->warp(start->transform().position());
        }
    }
    self->_animationController.AnimatorSetBool(VisitorAnimationController::HASH_MOVE, true);
    // Copied, because the loop may need it after the machine has changed or been retired.
    const engine::Vector3 destination = self->_fsm->Destination();
    if (self->_agent && self->_agent->is_on_surface()) {
        self->_agent->set_destination(destination);
        self->_agent->set_is_stopped(false);
    }
    // At least one frame on the way: the caller finishes its set-up first.
    do {
        co_await engine::next_frame();
        // The visitor may be destroyed during the frame, so nothing of it is read before this
        // test.
        if (!self) co_return;
        if (!self->_agent || !self->_agent->is_on_surface()) {
            // Nowhere to walk: the visitor is put where it was sent.
            self->transform().set_position(destination);
            break;
        }
    } while ((self->_agent->destination() - self->transform().position()).magnitude() > ARRIVE_DISTANCE);
    self->_animationController.AnimatorSetBool(VisitorAnimationController::HASH_MOVE, false);
    // The visitor turns the way its target faces, not towards it. Without a target it keeps its
    // own heading.
    const Transform target = self->_fsm ? self->_fsm->Target() : Transform{};
    const engine::Vector3 facing = target ? target->transform().forward() : self->transform().forward();
    Zuzeze::Util::Tween::LookAt(self->game_object_handle(), facing, TURN_TIME);
    // The callback may start another Move, which puts a new handle in _coMove. Comparing with the
    // saved one avoids clearing that new walk, and testing `self` covers a callback that destroyed
    // the visitor.
    const engine::RoutineHandle mine = self->_coMove;
    if (callback) callback();
    if (self && self->_coMove == mine) self->_coMove = {};
}

void Visitor::ShowInteraction(int value)
{
    // A negative value means leaving: the visitor stands up and heads for the exit. An inactive
    // visitor does not change state, but still gets the animator values and the Execute below.
    if (value < 0 && game_object().active_in_hierarchy()) {
        _animationController.AnimatorSetBool(VisitorAnimationController::HASH_SIT, false);
        const Transform exit = ExitPoint();
        ChangeFSM(EVisitState::Exit, exit, exit ? exit->transform().position() : transform().position());
    }
    _animationController.SetAnimatorParam_Int(VisitorAnimationController::HASH_INTERACTION_VALUE, value);
    _animationController.AnimatorSetBool(VisitorAnimationController::HASH_ISINTERACTION, true);
    // After a negative value on an active visitor the change is already made, so Execute reaches
    // the exit state and not the one just left.
    if (_fsm && _fsm->CurrentState()) _fsm->CurrentState()->Execute(*this);
}

void Visitor::Release()
{
    StopMove();
    if (_agent) _agent->set_enabled(false);
    // The next spawn starts with a fresh state machine (this runs inside
    // the exit state's arrival step: the old one is only retired).
    _retiredFsm = std::move(_fsm);
    _visitorSeat = {};
    if (_releaseAction) {
        // Called through a copy: the callback may spawn this visitor again, which would replace
        // _releaseAction while it is running.
        const ReleaseAction release = _releaseAction;
        release(game_object_handle());
    }
}

void Visitor::DropStates()
{
    // Stopped now, destroyed at the next Init: a state may be running this.
    for (auto& [key, state] : _stateDic) {
        if (auto* visit = dynamic_cast<Zuzeze::State::Visit::StateVisit*>(state.get())) visit->Stop();
    }
    // Release may have retired the machine already. Without the test, an empty pointer would
    // overwrite it and destroy it too early.
    if (_fsm) _retiredFsm = std::move(_fsm);
    for (auto& [key, state] : _stateDic) _retiredStates[key] = std::move(state);
    _stateDic.clear();
}

// Cleans up without calling the release action. Routines stop first, so none of them runs on into
// states that are being retired.
void Visitor::ReturnPool()
{
    StopMove();
    stop_all_routines();
    _animationController.ResetAnimator();
    DropStates();
    _visitorSeat = {};
    ReleaseWatingSeat();
    if (_agent) _agent->set_enabled(false);
}

Visitor::Transform Visitor::ExitPoint()
{
    // IsLoaded comes first, so the stage is asked for only when there is data. On an Ex stage
    // visitors leave by the place they came in, otherwise, or with nothing loaded, by the Exit
    // location.
    const Zuzeze::Common::ELocation location = Zuzeze::Data::UserData::IsLoaded() && Zuzeze::Data::UserData::IsExStage()
                                                   ? Zuzeze::Common::ELocation::VisitorStartPos
                                                   : Zuzeze::Common::ELocation::Exit;
    return Zuzeze::WorldManager::Instance().GetWorldLocation(location);
}

void Visitor::on_destroy()
{
    DropStates();
    // Unlike ReturnPool, this only drops the info and does not mark the waiting seat empty.
    _watingSeatInfo.reset();
}

Visitor::~Visitor()
{
    // The machine first: it points into the tables.
    _fsm.reset();
    _retiredFsm.reset();
}

void Visitor::visit_refs(engine::RefVisitor& v)
{
    BehaviourBase::visit_refs(v);
    v(_agent);
    v(_skinned);
    v(_animationController._animator);
    v(_headTR);
    v(_visitorSeat);
    // The machine holds a target handle of its own, so it is visited as well, when there is one.
    if (_fsm) _fsm->visit_refs(v);
}

}  // namespace Zuzeze::Visit
