#pragma once
// The game's own tweens: moves, rotations, jumps, scales and fills as timed
// routines on the stage host (CoroutineUtil), so a stage release ends them.
//
// Every tween runs its first step inside the call: a duration of 0 sets the
// end value and calls back before the call returns. Each step at an elapsed
// time below the duration applies the ratio elapsed / duration, adds the
// frame time and waits a frame; the first step at or past the duration sets
// the end value exactly and calls back.
//
// A tween whose moved object (or, for the two-object forms, whose target) is
// gone ends silently, without its callback. Scale is the exception: it skips
// the writes while its object is gone and calls back at its end either way.
// The rotations lerp from the current rotation each step, so each step covers
// that fraction of what remains.
//
// This is not the framework's job-based TweenUtil.

#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/world/util/AnimationCurveData.h"

namespace engine {
class Image;
class UiRect;
}  // namespace engine

namespace Zuzeze::Util {

class Tween {
public:
    enum class ECurveType { Linear = 0, EaseIn = 1, EaseOut = 2 };

    using Transform = engine::Handle<engine::GameObject>;
    using Action = std::function<void()>;

    /// The end of a fill.
    static constexpr float END_TIME = 1.0f;
    static constexpr std::string_view CURVE_ROOT = "CurveData/";

    /// What a running tween keeps.
    struct DefaultValue {
        float time = 0.0f;  ///< seconds run so far
        engine::Vector3 start{};
        engine::Vector3 end{};
    };

    /// Loads "CurveData/Linear", "CurveData/EaseIn" and "CurveData/EaseOut";
    /// the game scene calls it once, before any curved tween. A missing asset
    /// is left out (CurveType then reports it).
    static void Init();
    /// The curve of a kind; none, with an error line, when it was not loaded.
    /// A curved tween without its curve runs on the plain ratio.
    [[nodiscard]] static std::shared_ptr<const AnimationCurveData> CurveType(ECurveType type);
    [[nodiscard]] static std::string_view CurveName(ECurveType type);

    /// Toward the target's current position, read at every step.
    static void Move(Transform start, Transform end, float duration, Action callback = {});
    static void Move(Transform start, engine::Vector3 end, float duration, Action callback = {});
    /// The rect's anchored position.
    static void Move(engine::Handle<engine::UiRect> start, engine::Vector2 end, float duration,
                     Action callback = {});
    static void LocalMove(Transform start, engine::Vector3 end, float duration, Action callback = {});

    /// Toward the target's rotation as it is at the call.
    static void Rotation(Transform start, Transform end, float duration, Action callback = {});
    static void Rotation(Transform start, engine::Quaternion end, float duration, Action callback = {});
    /// `end` is a facing direction, not a point.
    static void LookAt(Transform start, engine::Vector3 end, float duration, Action callback = {});

    static void Scale(Transform start, engine::Vector3 end, float duration, ECurveType curveType,
                      Action callback = {});

    /// An arc of `jump` × `height` at its top (c × height − c² × height with
    /// c the curved ratio). With a target object its current position is read
    /// at every step.
    static void Jump(Transform start, Transform end, float jump, float height, float duration,
                     ECurveType curveType, Action callback = {});
    static void Jump(Transform start, engine::Vector3 end, float jump, float height, float duration,
                     ECurveType curveType, Action callback = {});
    /// As Jump, with the arc below the line.
    static void DownJump(Transform start, engine::Vector3 end, float jump, float height, float duration,
                         ECurveType curveType, Action callback = {});

    /// The fill from 0 to END_TIME, growing by frame time / duration each
    /// frame. Returned unstarted: the caller runs or awaits it.
    [[nodiscard]] static engine::Routine FillAmount(engine::Handle<engine::Image> fill, float duration,
                                                    Action callback = {});

    Tween() = delete;
};

}  // namespace Zuzeze::Util
