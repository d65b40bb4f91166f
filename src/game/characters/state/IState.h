#pragma once
// One state of a character's state machine. Nothing ticks a state: its work
// runs in Enter, in callbacks and in its own timed routines, and Execute runs
// only when the owner or a zone asks for it.

namespace Zuzeze::State {

template <class T>
class IState {
public:
    virtual ~IState() = default;
    virtual void Enter(T& entity) = 0;
    virtual void Execute(T& entity) = 0;
    virtual void Exit(T& entity) = 0;
};

}  // namespace Zuzeze::State
