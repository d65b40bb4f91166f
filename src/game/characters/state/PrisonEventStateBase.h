#pragma once
// The base of a running prison event, over its sheet row type. Unrelated to
// the character states' StateBase despite the name; it keeps nothing.

namespace Zuzeze::PrisonEvent {

template <class T>
class StateBase {
public:
    virtual ~StateBase() = default;
    explicit StateBase(const T& /*entity*/) {}
};

}  // namespace Zuzeze::PrisonEvent
