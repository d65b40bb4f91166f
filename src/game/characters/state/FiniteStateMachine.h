#pragma once
// A character's state machine over its owner type: the running state, the
// transform the character heads for and the point it walks to. Only
// ChangeState runs Exit and Enter; the state objects belong to the owner's
// table, so a state entered again keeps its fields.
//
// The machine holds its states by pointer: the owner's table outlives every
// machine it makes (a new machine comes with each set-up of the owner).

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Vector3.h"
#include "game/characters/state/IState.h"

namespace Zuzeze::State {

template <class T>
class FiniteStateMachine {
public:
    using Transform = engine::Handle<engine::GameObject>;

    explicit FiniteStateMachine(T& entity) : _entity(&entity) {}

    /// The old state's Exit (it still sees the old target), then the new
    /// state, target (also none), destination, and the new state's Enter.
    /// The owners never pass a null state.
    void ChangeState(IState<T>* state, const Transform& target, engine::Vector3 destination)
    {
        if (_currentState != nullptr) {
            _currentState->Exit(*_entity);
        }
        _currentState = state;
        _target = target;
        _destination = destination;
        if (_currentState != nullptr) {
            _currentState->Enter(*_entity);
        }
    }

    /// No Exit, no Enter: a restore after loading, or none to leave the
    /// character without a state.
    void SetCurrentState(IState<T>* state) { _currentState = state; }
    void SetCurrentState(IState<T>* state, const Transform& target, engine::Vector3 destination)
    {
        _currentState = state;
        _target = target;
        _destination = destination;
    }

    /// Keeps the old target when the new one is none or destroyed; always
    /// moves the destination.
    void ChangeTarget(const Transform& changeTarget, engine::Vector3 Changedestination)
    {
        if (changeTarget) {
            _target = changeTarget;
        }
        _destination = Changedestination;
    }

    [[nodiscard]] const Transform& Target() const { return _target; }
    [[nodiscard]] engine::Vector3 Destination() const { return _destination; }
    [[nodiscard]] IState<T>* CurrentState() const { return _currentState; }
    [[nodiscard]] T& Entity() const { return *_entity; }

    void visit_refs(engine::RefVisitor& v) { v(_target); }

private:
    T* _entity;
    Transform _target;
    engine::Vector3 _destination{};
    IState<T>* _currentState = nullptr;
};

}  // namespace Zuzeze::State
