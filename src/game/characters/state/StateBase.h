#pragma once
// The base of every character state (prisoner, jailer, visitor). It keeps
// nothing: each state holds its owner in a field of its own. The prison
// events have an unrelated base of the same simple name (PrisonEventStateBase.h).

#include "game/characters/state/IState.h"

namespace Zuzeze::State {

template <class T>
class StateBase : public IState<T> {
public:
    explicit StateBase(T& /*entity*/) {}
};

}  // namespace Zuzeze::State
