#pragma once
// A small state machine over a key type: it holds the caller's map of states
// (the very map, not a copy), enters one state at a time, forwards Update to
// it and lets a state ask for a change. The caller builds the states and the
// map and enters the first state with ChangeState; Release drops the current
// state without finishing it, releases every state and empties the map.
// Every misuse is an error line that leaves the machine as it was.
//
// IsInited and the stored routine owner are for derived machines: Init sets
// neither, Release clears both. Main thread only.

#include <any>
#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/compat/OrderedMap.h"
#include "framework/EnumUtil.h"
#include "framework/util/fsm/SimpleState.h"

namespace Kavendro::Util::SimpleFSM {

namespace detail {
/// A key's text in error lines: an enumeration's name (when it has a name
/// table) or number, a number's invariant text, a text as it stands, or the
/// key type's own ToString found by argument-dependent lookup.
template <class TKey>
std::string KeyText(const TKey& key)
{
    if constexpr (NamedEnum<TKey>) {
        return enum_names(key).to_string(key);
    } else if constexpr (std::is_enum_v<TKey>) {
        return engine::compat::to_text(engine::compat::Arg(static_cast<std::underlying_type_t<TKey>>(key)));
    } else if constexpr (std::constructible_from<engine::compat::Arg, const TKey&>) {
        return engine::compat::to_text(engine::compat::Arg(key));
    } else {
        return ToString(key);
    }
}
}  // namespace detail

template <class TKey>
class SimpleStateMachine {
public:
    using State = SimpleState<TKey>;
    /// Iterates in insertion order, the order states are initialised and released in.
    using StateSet = engine::compat::OrderedMap<TKey, std::shared_ptr<State>>;

    SimpleStateMachine() : _self(std::make_shared<SimpleStateMachine*>(this)) {}
    SimpleStateMachine(const SimpleStateMachine&) = delete;
    SimpleStateMachine& operator=(const SimpleStateMachine&) = delete;
    virtual ~SimpleStateMachine()
    {
        // States may outlive the machine: their change requests go nowhere from now on.
        *_self = nullptr;
    }

    [[nodiscard]] virtual std::shared_ptr<State> CurrentState() const { return _currentState; }
    /// The current state's key, or the key type's default with none.
    [[nodiscard]] virtual TKey CurrentStateKey() const { return _currentState ? _currentState->StateKey() : TKey{}; }
    [[nodiscard]] bool IsInited() const { return _isInited; }

    /// Releases first, then takes `stateSet` and initialises each state in it.
    /// No state is entered.
    virtual void Init(std::shared_ptr<StateSet> stateSet, engine::Handle<engine::Behaviour> coroutineOwner,
                      std::any initParam = {})
    {
        Release();
        if (!stateSet) {
            engine::log(engine::LogType::Error, "[SimpleFSM.SimpleStateMachine.Init] 사용할 상태가 하나도 없습니다.");
            return;
        }
        if (!coroutineOwner) {
            engine::log(engine::LogType::Error,
                        "[SimpleFSM.SimpleStateMachine.Init] coroutineOwner 가 없습니다. 상태 내부에서 코루틴을 "
                        "사용하지 못할 수 있습니다.");
            return;
        }
        _stateSet = std::move(stateSet);
        std::weak_ptr<SimpleStateMachine*> machine = _self;
        typename State::ChangeStateAction onChange = [machine](TKey key, std::any param) {
            if (auto alive = machine.lock(); alive && *alive != nullptr) {
                (*alive)->ChangeState(std::move(key), std::move(param));
            }
        };
        for (auto& [key, state] : *_stateSet) {
            if (state) {
                state->Init(coroutineOwner, onChange, initParam);
            }
        }
    }

    virtual void Update()
    {
        if (_currentState) {
            // Held: the state may change, and the map drop it, during its own update.
            std::shared_ptr<State> current = _currentState;
            current->Update();
        }
    }

    virtual void Release()
    {
        _isInited = false;
        _currentState.reset();
        _coroutineOwner = {};
        if (_stateSet) {
            std::shared_ptr<StateSet> states = std::move(_stateSet);
            for (auto& [key, state] : *states) {
                if (state) {
                    state->Release();
                }
            }
            states->clear();
        }
    }

    /// Finishes the current state with the new key, then starts the new one
    /// with the previous key. Changing to the current state restarts it.
    virtual void ChangeState(TKey key, std::any param = {})
    {
        if (!_stateSet) {
            engine::log(engine::LogType::Error,
                        "[SimpleFSM.SimpleStateMachine.ChangeState] 사용할 상태가 하나도 없습니다.");
            return;
        }
        auto it = _stateSet->find(key);
        if (it == _stateSet->end()) {
            engine::log(engine::LogType::Error,
                        "[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태를 찾을 수 없습니다. 변경할 상태: " +
                            detail::KeyText(key));
            return;
        }
        std::shared_ptr<State> next = it->second;
        if (!next) {
            engine::log(engine::LogType::Error,
                        "[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태가 정상이 아닙니다. 변경할 상태: " +
                            detail::KeyText(key));
            return;
        }
        TKey previous{};
        if (std::shared_ptr<State> current = _currentState) {
            previous = current->StateKey();
            current->Finish(next->StateKey());
        }
        _currentState = next;
        next->Start(std::move(previous), std::move(param));
    }

protected:
    bool _isInited = false;
    engine::Handle<engine::Behaviour> _coroutineOwner;
    std::shared_ptr<StateSet> _stateSet;
    std::shared_ptr<State> _currentState;

private:
    std::shared_ptr<SimpleStateMachine*> _self;
};

}  // namespace Kavendro::Util::SimpleFSM
