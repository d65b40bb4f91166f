#pragma once
// One state of a SimpleStateMachine. A concrete state answers StateKey and
// overrides the hooks it needs; it may run timed routines on the engine
// component the machine hands it, and ask the machine for a change of state.
// The machine does not stop a state's routines: a state stops its own in
// _Finish or _Release. Main thread only.

#include <any>
#include <functional>
#include <utility>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"

namespace Kavendro::Util::SimpleFSM {

template <class TKey>
class SimpleState {
public:
    using ChangeStateAction = std::function<void(TKey, std::any)>;

    SimpleState() = default;
    SimpleState(const SimpleState&) = delete;
    SimpleState& operator=(const SimpleState&) = delete;
    virtual ~SimpleState() = default;

    /// The state's own key.
    [[nodiscard]] virtual TKey StateKey() const = 0;

    // --- called by the machine ----------------------------------------------------
    /// Releases first, so _Release runs before every _Init, the first included.
    void Init(engine::Handle<engine::Behaviour> coroutineOwner, ChangeStateAction onChangeState, std::any initParam)
    {
        Release();
        _coroutineOwner = std::move(coroutineOwner);
        _onChangeState = std::move(onChangeState);
        _Init(std::move(initParam));
    }
    void Release()
    {
        _coroutineOwner = {};
        _onChangeState = nullptr;
        _Release();
    }
    void Start(TKey preStateKey, std::any startParam) { _Start(std::move(preStateKey), std::move(startParam)); }
    void Finish(TKey nextStateKey) { _Finish(std::move(nextStateKey)); }
    void Update() { _Update(); }

protected:
    virtual void _Init(std::any initParam) {}
    virtual void _Release() {}
    virtual void _Start(TKey preStateKey, std::any startParam) {}
    virtual void _Finish(TKey nextStateKey) {}
    virtual void _Update() {}

    /// Starts `routine` on the routine owner; an empty handle (after an error
    /// line) when the state has no live owner.
    engine::RoutineHandle StartCoroutine(engine::Routine routine)
    {
        if (!_coroutineOwner) {
            engine::log(engine::LogType::Error,
                        "[SimpleFSM.SimpleState.StartCoroutine] 코루틴을 사용할 수 있는 상태가 아닙니다.");
            return {};
        }
        return engine::start(*_coroutineOwner, std::move(routine));
    }

    /// Stops the routine in `handle` and puts the new one's handle there (an
    /// empty one when `routine` is empty). Without a live owner only the
    /// error line: `handle` stays as it was.
    void SwapCoroutine(engine::RoutineHandle& handle, engine::Routine routine)
    {
        if (!_coroutineOwner) {
            engine::log(engine::LogType::Error,
                        "[SimpleFSM.SimpleState.SwapCoroutine] 코루틴을 사용할 수 있는 상태가 아닙니다.");
            return;
        }
        if (!handle.empty()) {
            engine::stop(handle);
        }
        handle = routine.valid() ? engine::start(*_coroutineOwner, std::move(routine)) : engine::RoutineHandle{};
    }

    void StopCoroutine(const engine::RoutineHandle& handle)
    {
        if (!handle.empty() && _coroutineOwner) {
            engine::stop(handle);
        }
    }

    void ReleaseCoroutine(engine::RoutineHandle& handle)
    {
        StopCoroutine(handle);
        handle = {};
    }

    /// Asks the machine for a change; it runs at once, inside this call.
    void ChangeState(TKey key, std::any param = {})
    {
        if (_onChangeState) {
            // A copy: the change may release this state, which drops the stored action.
            ChangeStateAction action = _onChangeState;
            action(std::move(key), std::move(param));
        }
    }

    [[nodiscard]] const engine::Handle<engine::Behaviour>& CoroutineOwner() const { return _coroutineOwner; }

private:
    engine::Handle<engine::Behaviour> _coroutineOwner;
    ChangeStateAction _onChangeState;
};

}  // namespace Kavendro::Util::SimpleFSM
