#pragma once
// Routine and visibility helpers on a component that hosts timed routines.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace Kavendro::Util {

class BehaviourExtensions {
public:
    BehaviourExtensions() = delete;

    using Callback = std::function<void()>;

    /// Stops the routine held in target, then holds the new one (or nothing
    /// for an empty routine). The stopped routine runs no further step.
    static void SwapCoroutine(engine::Behaviour& src, engine::RoutineHandle& target, engine::Routine routine);
    static void ReleaseCoroutine(engine::Behaviour& src, engine::RoutineHandle& target);
    static engine::RoutineHandle StopAllAndStartCoroutine(engine::Behaviour& src, engine::Routine routine);

    /// Waits one frame, then calls back (an empty callback only waits).
    static engine::RoutineHandle Invoke(engine::Behaviour& src, Callback callback);
    /// Runs the nested routine to its end, then calls back.
    static engine::RoutineHandle Invoke(engine::Behaviour& src, engine::Routine enumerator, Callback callback);
    /// Awaits an engine wait (seconds, end of frame, physics step), then calls back.
    static engine::RoutineHandle Invoke(engine::Behaviour& src, engine::TimedWait instruction, Callback callback);

    /// The named call must be registered on src (Behaviour::register_call).
    static void CancelAndInvoke(engine::Behaviour& src, const std::string& methodName, float time);
    static void CancelAllAndInvoke(engine::Behaviour& src, const std::string& methodName, float time);

    /// Any UI group with alpha, blocks_input and interactable.
    template <class Group>
    static void Show(Group& cg, bool blocksRaycasts = true, bool interactable = true)
    {
        cg.alpha = 1.0f;
        cg.blocks_input = blocksRaycasts;
        cg.interactable = interactable;
    }
    template <class Group>
    static void Hide(Group& cg, bool blocksRaycasts = false, bool interactable = false)
    {
        cg.alpha = 0.0f;
        cg.blocks_input = blocksRaycasts;
        cg.interactable = interactable;
    }

    [[nodiscard]] static engine::Routine WaitForInvoke(engine::Routine job, Callback callback);
    [[nodiscard]] static engine::Routine WaitForInvoke(engine::TimedWait job, Callback callback);
};

}  // namespace Kavendro::Util
