/*
 * Declares the calls that start tweens and the small value types around them. A TweenTarget turns
 * a handle into the object to move, a Params says when, how long and with which ease, and a Token
 * names the started job so that it can be queried or stopped. The Tween calls run once and the
 * Loop calls repeat; both come in a short form with yoyo and duration and a form that takes
 * Params. The templates for free-form targets are defined here and pass through RunManual, which
 * joins the typed operations in Run.
 */
#pragma once
// The tween engine: moves a value from a start to an end over a duration,
// once or in an endless loop, forth or forth-and-back, on a chosen clock and
// through an ease. Every tween is one job of UpdateService; its first step
// (ratio 0) runs inside the call that starts it. Main thread only.

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/tween/ColorTarget.h"
#include "framework/tween/ITweenJob.h"
#include "framework/tween/TimeType.h"
#include "framework/tween/TweenValueJobs.h"
#include "framework/tween/UpdateService.h"

namespace Kavendro::Util {

/// The engine object whose transform a tween moves: an object handle, or any
/// component handle (its object is used). Empty when the handle is dead.
class TweenTarget {
public:
    TweenTarget() = default;
    // Lets a call pass nullptr. The target is then empty, and an operation that gets it throws
    // instead of starting a tween.
    TweenTarget(std::nullptr_t) {}
    // Not explicit, like the component constructor below, so a call can pass a handle straight in
    // where a TweenTarget is expected.
    TweenTarget(engine::Handle<engine::GameObject> object) : object_(std::move(object)) {}
    // The constraint keeps handles of types that are not components from converting. The object is
    // looked up once, at construction, and the component is not kept, so from then on the target
    // depends on the object alone.
    template <class T>
        requires std::derived_from<T, engine::Component>
    TweenTarget(const engine::Handle<T>& component)
    {
        // A component handle that is already dead leaves object_ empty and so leads to the same
        // refusal as a null target; without the test it would be dereferenced.
        if (component) {
            object_ = component->game_object_handle();
        }
    }

    [[nodiscard]] const engine::Handle<engine::GameObject>& Object() const { return object_; }
    // Asks the handle on each call and stores no answer, so a target made from a live handle can
    // turn out empty later.
    explicit operator bool() const { return static_cast<bool>(object_); }

private:
    engine::Handle<engine::GameObject> object_;
};

// Static entry point to the tweens. It keeps no list of them: the jobs are held by UpdateService
// and are reached through the id in a Token.
class TweenUtil {
public:
    TweenUtil() = delete;

    using Timer = double (*)();
    using DoneCallback = UpdateService::DoneCallback;
    using Ease = std::function<float(float)>;

    /// The five clocks, indexed by TimeType.
    static const std::array<Timer, 5> TIME;
    /// Throws std::out_of_range for a time type outside 0..4.
    [[nodiscard]] static Timer GetTimer(TimeType type);

    // A plain value that names one tween. Copies refer to the same job, and dropping a token does
    // not stop the tween.
    struct Token {
        // The id that UpdateService::AddJob returned; IsValid and Stop work through it alone.
        std::int32_t Value = 0;
        TimeType TypeTime = TimeType::Scale;
        // Begin in seconds on the TypeTime clock, as the parameters gave it. The present reading
        // of that clock minus this value is the time since the begin; it is not moved forward when
        // a loop starts a new pass.
        double SecBegin = 0.0;

        /// True while the tween is still running.
        [[nodiscard]] bool IsValid() const { return UpdateService::ContainsJob(Value); }
        /// Ends the tween where it stands: no end state, no done callback.
        bool Stop() const { return UpdateService::RemoveJob(Value); }
    };

    // The timing and shape of a tween. The fields may be changed freely up to the call that starts
    // it; after that the running TweenJob works on its own copy.
    struct Params {
        // Folds the ratio so that the value goes there and back within one duration: 0.25 becomes
        // 0.5, 0.5 becomes 1 and 0.75 becomes 0.5 again.
        bool isYoyo = false;
        // Used for the begin and for each later step. Changing it alone leaves secBegin on the old
        // clock: a begin of 10 in game time against a real clock at 300 counts as 290 seconds
        // gone, so call SetBeginNow afterwards.
        TimeType timeType = TimeType::Scale;
        double secBegin = 0.0;
        // Length of one pass in seconds, with the way back included for yoyo. Zero ends a one-shot
        // tween in its first step; a loop needs more than zero, because its ratio is a remainder
        // divided by this value.
        double secDuration = 0.0;
        // Gets the ratio after the yoyo fold. The closing write of a one-shot tween goes through
        // SetEnd or SetStart and bypasses it, so without yoyo an ease whose last value is not 1
        // shows a jump at the end.
        Ease timeModular;  ///< empty: linear

        /// Begins now on the clock.
        explicit Params(TimeType type);
        // Serves tweens that have to run in step although they are started at different moments:
        // give each the same type and begin.
        Params(TimeType type, double begin);
        /// The token's clock, beginning now (the token's own begin is not read).
        explicit Params(const Token& token);
        // Counts the offset from the present reading of the token's clock, not from the token's
        // begin: with SecBegin 4, the clock at 10 and an offset of 1, the tween begins at 11 and
        // not at 5.
        Params(const Token& token, float secOffset);

        // Follows the present timeType on each call. TweenJob asks once, in its first step, and
        // keeps the function for the later ones.
        [[nodiscard]] Timer GetTimer() const { return TweenUtil::GetTimer(timeType); }
        // Returns the object itself, so it can be chained with SetCurve.
        Params& SetBeginNow();
        /// Eases through the curve at the ratio; the duration becomes the
        /// curve's time span (first to last key). Throws for no curve.
        Params& SetCurve(std::shared_ptr<const engine::AnimationCurve> curve);
    };

    // The errors every failing call raises; one value each.
    [[nodiscard]] static const std::invalid_argument& Except_JobNull();
    [[nodiscard]] static const std::invalid_argument& Except_ToNull();
    // Concerns the second object of a call, the one whose position is the goal or the point to
    // face; an empty moving object raises Except_ToNull.
    [[nodiscard]] static const std::invalid_argument& Except_FromNull();
    [[nodiscard]] static const std::invalid_argument& Except_InterpolateNull();

    // Any value job.
    static Token TweenManual(std::shared_ptr<ITweenJob> job, const Params& args, DoneCallback doneCallback = {});
    // The duration is a float here and a double in the typed operations; it is widened when it
    // reaches ShortParams.
    static Token TweenManual(std::shared_ptr<ITweenJob> job, bool isYoyo, float secDuration,
                             DoneCallback doneCallback = {});
    // The value job is shared and not copied, so a job given to two running tweens is written
    // through by both, each with its own ratio.
    static Token LoopManual(std::shared_ptr<ITweenJob> job, const Params& args, DoneCallback doneCallback = {});
    static Token LoopManual(std::shared_ptr<ITweenJob> job, bool isYoyo, float secDuration,
                            DoneCallback doneCallback = {});

    // A free-form target: the function gets the stored target and the ratio.
    // Only an empty reference (null pointer, unset handle) ends such a tween early.
    template <class T>
    static Token TweenManual(T to, bool isYoyo, float secDuration, std::function<void(T&, float)> interpolate,
                             DoneCallback doneCallback = {})
    {
        return RunManual<T>(false, std::move(to), ShortParams(isYoyo, secDuration), std::move(interpolate),
                            std::move(doneCallback));
    }
    // In these templates T has to be deduced from both to and interpolate. A bare lambda is not a
    // std::function, so deduction fails on it: name T at the call or pass a ready std::function.
    template <class T>
    static Token TweenManual(T to, const Params& args, std::function<void(T&, float)> interpolate,
                             DoneCallback doneCallback = {})
    {
        return RunManual<T>(false, std::move(to), args, std::move(interpolate), std::move(doneCallback));
    }
    // The target is taken by value and the function gets a reference to the stored one. To change
    // an object that lives elsewhere, let T be a pointer or a handle; a plain struct would change
    // only inside the job.
    template <class T>
    static Token LoopManual(T to, bool isYoyo, float secDuration, std::function<void(T&, float)> interpolate,
                            DoneCallback doneCallback = {})
    {
        return RunManual<T>(true, std::move(to), ShortParams(isYoyo, secDuration), std::move(interpolate),
                            std::move(doneCallback));
    }
    template <class T>
    static Token LoopManual(T to, const Params& args, std::function<void(T&, float)> interpolate,
                            DoneCallback doneCallback = {})
    {
        return RunManual<T>(true, std::move(to), args, std::move(interpolate), std::move(doneCallback));
    }

    // Position
    static Token TweenPosition(TweenTarget to, TweenTarget from, bool isYoyo, double secDuration, DoneCallback doneCallback = {});
    static Token TweenPosition(TweenTarget to, TweenTarget from, const Params& args, DoneCallback doneCallback = {});
    // A loop does not finish while its target lives, so keep the returned token if it has to be
    // stopped earlier.
    static Token LoopPosition(TweenTarget to, TweenTarget from, bool isYoyo, double secDuration);
    static Token LoopPosition(TweenTarget to, TweenTarget from, const Params& args);
    static Token TweenPosition(TweenTarget to, engine::Vector3 end, bool isYoyo, double secDuration, DoneCallback doneCallback = {});
    static Token TweenPosition(TweenTarget to, engine::Vector3 end, const Params& args, DoneCallback doneCallback = {});
    static Token LoopPosition(TweenTarget to, engine::Vector3 end, bool isYoyo, double secDuration);
    static Token LoopPosition(TweenTarget to, engine::Vector3 end, const Params& args);
    // The vector in second place changes its meaning with the overload: with two vectors it is the
    // start, with one it is the end.
    static Token TweenPosition(TweenTarget to, engine::Vector3 start, engine::Vector3 end, bool isYoyo, double secDuration, DoneCallback doneCallback = {});
    static Token TweenPosition(TweenTarget to, engine::Vector3 start, engine::Vector3 end, const Params& args, DoneCallback doneCallback = {});
    static Token LoopPosition(TweenTarget to, engine::Vector3 start, engine::Vector3 end, bool isYoyo, double secDuration);
    static Token LoopPosition(TweenTarget to, engine::Vector3 start, engine::Vector3 end, const Params& args);

    // LocalPosition
    static Token TweenLocalPosition(TweenTarget to, engine::Vector3 end, bool isYoyo, double secDuration, DoneCallback doneCallback = {});
    static Token TweenLocalPosition(TweenTarget to, engine::Vector3 end, const Params& args, DoneCallback doneCallback = {});
    static Token LoopLocalPosition(TweenTarget to, engine::Vector3 end, bool isYoyo, double secDuration);
    static Token LoopLocalPosition(TweenTarget to, engine::Vector3 end, const Params& args);
    static Token TweenLocalPosition(TweenTarget to, engine::Vector3 start, engine::Vector3 end, bool isYoyo, double secDuration, DoneCallback doneCallback = {});
    static Token TweenLocalPosition(TweenTarget to, engine::Vector3 start, engine::Vector3 end, const Params& args, DoneCallback doneCallback = {});
    static Token LoopLocalPosition(TweenTarget to, engine::Vector3 start, engine::Vector3 end, bool isYoyo, double secDuration);
    static Token LoopLocalPosition(TweenTarget to, engine::Vector3 start, engine::Vector3 end, const Params& args);

    // LookAt
    static Token TweenLookAt(TweenTarget to, TweenTarget from, bool isYoyo, double secDuration, DoneCallback doneCallback = {});
    static Token TweenLookAt(TweenTarget to, TweenTarget from, const Params& args, DoneCallback doneCallback = {});
    static Token LoopLookAt(TweenTarget to, TweenTarget from, bool isYoyo, double secDuration);
    static Token LoopLookAt(TweenTarget to, TweenTarget from, const Params& args);
    static Token TweenLookAt(TweenTarget to, engine::Vector3 from, bool isYoyo, double secDuration, DoneCallback doneCallback = {});
    static Token TweenLookAt(TweenTarget to, engine::Vector3 from, const Params& args, DoneCallback doneCallback = {});
    // Here from is the point to face. Only the rotation is driven; the object's position is read
    // once and not written.
    static Token LoopLookAt(TweenTarget to, engine::Vector3 from, bool isYoyo, double secDuration);
    static Token LoopLookAt(TweenTarget to, engine::Vector3 from, const Params& args);

    // LocalLookAt
    static Token TweenLocalLookAt(TweenTarget to, engine::Vector3 from, bool isYoyo, double secDuration, DoneCallback doneCallback = {});
    static Token TweenLocalLookAt(TweenTarget to, engine::Vector3 from, const Params& args, DoneCallback doneCallback = {});
    static Token LoopLocalLookAt(TweenTarget to, engine::Vector3 from, bool isYoyo, double secDuration);
    static Token LoopLocalLookAt(TweenTarget to, engine::Vector3 from, const Params& args);

    // Rotation
    static Token TweenRotation(TweenTarget to, engine::Vector3 end, bool isYoyo, double secDuration, DoneCallback doneCallback = {});
    static Token TweenRotation(TweenTarget to, engine::Vector3 end, const Params& args, DoneCallback doneCallback = {});
    static Token LoopRotation(TweenTarget to, engine::Vector3 end, bool isYoyo, double secDuration);
    static Token LoopRotation(TweenTarget to, engine::Vector3 end, const Params& args);
    static Token TweenRotation(TweenTarget to, engine::Vector3 start, engine::Vector3 end, bool isYoyo, double secDuration, DoneCallback doneCallback = {});
    static Token TweenRotation(TweenTarget to, engine::Vector3 start, engine::Vector3 end, const Params& args, DoneCallback doneCallback = {});
    static Token LoopRotation(TweenTarget to, engine::Vector3 start, engine::Vector3 end, bool isYoyo, double secDuration);
    static Token LoopRotation(TweenTarget to, engine::Vector3 start, engine::Vector3 end, const Params& args);
    static Token TweenRotation(TweenTarget to, engine::Quaternion end, bool isYoyo, double secDuration, DoneCallback doneCallback = {});
    static Token TweenRotation(TweenTarget to, engine::Quaternion end, const Params& args, DoneCallback doneCallback = {});
    static Token LoopRotation(TweenTarget to, engine::Quaternion end, bool isYoyo, double secDuration);
    static Token LoopRotation(TweenTarget to, engine::Quaternion end, const Params& args);
    static Token TweenRotation(TweenTarget to, engine::Quaternion start, engine::Quaternion end, bool isYoyo, double secDuration, DoneCallback doneCallback = {});
    static Token TweenRotation(TweenTarget to, engine::Quaternion start, engine::Quaternion end, const Params& args, DoneCallback doneCallback = {});
    static Token LoopRotation(TweenTarget to, engine::Quaternion start, engine::Quaternion end, bool isYoyo, double secDuration);
    static Token LoopRotation(TweenTarget to, engine::Quaternion start, engine::Quaternion end, const Params& args);

    // LocalRotation
    static Token TweenLocalRotation(TweenTarget to, engine::Vector3 end, bool isYoyo, double secDuration, DoneCallback doneCallback = {});
    static Token TweenLocalRotation(TweenTarget to, engine::Vector3 end, const Params& args, DoneCallback doneCallback = {});
    static Token LoopLocalRotation(TweenTarget to, engine::Vector3 end, bool isYoyo, double secDuration);
    static Token LoopLocalRotation(TweenTarget to, engine::Vector3 end, const Params& args);
    static Token TweenLocalRotation(TweenTarget to, engine::Vector3 start, engine::Vector3 end, bool isYoyo, double secDuration, DoneCallback doneCallback = {});
    static Token TweenLocalRotation(TweenTarget to, engine::Vector3 start, engine::Vector3 end, const Params& args, DoneCallback doneCallback = {});
    static Token LoopLocalRotation(TweenTarget to, engine::Vector3 start, engine::Vector3 end, bool isYoyo, double secDuration);
    static Token LoopLocalRotation(TweenTarget to, engine::Vector3 start, engine::Vector3 end, const Params& args);
    static Token TweenLocalRotation(TweenTarget to, engine::Quaternion end, bool isYoyo, double secDuration, DoneCallback doneCallback = {});
    static Token TweenLocalRotation(TweenTarget to, engine::Quaternion end, const Params& args, DoneCallback doneCallback = {});
    static Token LoopLocalRotation(TweenTarget to, engine::Quaternion end, bool isYoyo, double secDuration);
    static Token LoopLocalRotation(TweenTarget to, engine::Quaternion end, const Params& args);
    static Token TweenLocalRotation(TweenTarget to, engine::Quaternion start, engine::Quaternion end, bool isYoyo, double secDuration, DoneCallback doneCallback = {});
    static Token TweenLocalRotation(TweenTarget to, engine::Quaternion start, engine::Quaternion end, const Params& args, DoneCallback doneCallback = {});
    static Token LoopLocalRotation(TweenTarget to, engine::Quaternion start, engine::Quaternion end, bool isYoyo, double secDuration);
    static Token LoopLocalRotation(TweenTarget to, engine::Quaternion start, engine::Quaternion end, const Params& args);

    // Scale
    static Token TweenScale(TweenTarget to, engine::Vector3 end, bool isYoyo, double secDuration, DoneCallback doneCallback = {});
    static Token TweenScale(TweenTarget to, engine::Vector3 end, const Params& args, DoneCallback doneCallback = {});
    static Token LoopScale(TweenTarget to, engine::Vector3 end, bool isYoyo, double secDuration);
    // As with the other Params forms, the duration comes from args alone, so it has to be set
    // there beforehand.
    static Token LoopScale(TweenTarget to, engine::Vector3 end, const Params& args);
    static Token TweenScale(TweenTarget to, engine::Vector3 start, engine::Vector3 end, bool isYoyo, double secDuration, DoneCallback doneCallback = {});
    static Token TweenScale(TweenTarget to, engine::Vector3 start, engine::Vector3 end, const Params& args, DoneCallback doneCallback = {});
    static Token LoopScale(TweenTarget to, engine::Vector3 start, engine::Vector3 end, bool isYoyo, double secDuration);
    static Token LoopScale(TweenTarget to, engine::Vector3 start, engine::Vector3 end, const Params& args);

    // Color
    static Token TweenColor(const ColorTarget& to, engine::Color end, bool isYoyo, double secDuration, DoneCallback doneCallback = {});
    static Token TweenColor(const ColorTarget& to, engine::Color end, const Params& args, DoneCallback doneCallback = {});
    static Token LoopColor(const ColorTarget& to, engine::Color end, bool isYoyo, double secDuration);
    static Token LoopColor(const ColorTarget& to, engine::Color end, const Params& args);
    static Token TweenColor(const ColorTarget& to, engine::Color start, engine::Color end, bool isYoyo, double secDuration, DoneCallback doneCallback = {});
    static Token TweenColor(const ColorTarget& to, engine::Color start, engine::Color end, const Params& args, DoneCallback doneCallback = {});
    static Token LoopColor(const ColorTarget& to, engine::Color start, engine::Color end, bool isYoyo, double secDuration);
    static Token LoopColor(const ColorTarget& to, engine::Color start, engine::Color end, const Params& args);

private:
    // Private, but also called by the inline free-form templates above, so the short forms of both
    // kinds share the same defaults.
    [[nodiscard]] static Params ShortParams(bool isYoyo, double secDuration);
    // Takes over the job pointer and the callback, and copies args into the routine. A null job
    // throws Except_JobNull.
    static Token Run(bool isLoop, std::shared_ptr<ITweenJob> job, const Params& args, DoneCallback doneCallback);

    // Turns a free-form target and its function into a value job, then starts it like any other.
    // If both arguments are empty, the error for the target is the one raised.
    template <class T>
    static Token RunManual(bool isLoop, T to, const Params& args, std::function<void(T&, float)> interpolate,
                           DoneCallback doneCallback)
    {
        // Has to come before the std::move below, since a moved-from pointer can be empty whatever
        // the caller passed.
        if (TweenJobs::EmptyReference<T>::Test(to)) {
            throw Except_ToNull();
        }
        // Calling an empty std::function throws std::bad_function_call; refusing it here reports
        // the cause before a job is made.
        if (!interpolate) {
            throw Except_InterpolateNull();
        }
        return Run(isLoop, std::make_shared<TweenJobs::ManualJob<T>>(std::move(to), std::move(interpolate)), args,
                   std::move(doneCallback));
    }

    // The Make functions only build the value job and write nothing to the target; the first write
    // comes when Run starts the tween. Overloads without a start read it from the target.
    static std::shared_ptr<ITweenJob> MakePosition(const TweenTarget& to, const TweenTarget& from);
    static std::shared_ptr<ITweenJob> MakePosition(const TweenTarget& to, engine::Vector3 end);
    static std::shared_ptr<ITweenJob> MakePosition(const TweenTarget& to, engine::Vector3 start, engine::Vector3 end);
    static std::shared_ptr<ITweenJob> MakeLocalPosition(const TweenTarget& to, engine::Vector3 end);
    static std::shared_ptr<ITweenJob> MakeLocalPosition(const TweenTarget& to, engine::Vector3 start,
                                                        engine::Vector3 end);
    static std::shared_ptr<ITweenJob> MakeLookAt(const TweenTarget& to, const TweenTarget& from);
    static std::shared_ptr<ITweenJob> MakeLookAt(const TweenTarget& to, engine::Vector3 from);
    static std::shared_ptr<ITweenJob> MakeLocalLookAt(const TweenTarget& to, engine::Vector3 from);
    // The space comes first because world and local rotations share these overloads; position has
    // a function for each space instead.
    static std::shared_ptr<ITweenJob> MakeRotation(TweenJobs::Space space, const TweenTarget& to, engine::Vector3 end);
    static std::shared_ptr<ITweenJob> MakeRotation(TweenJobs::Space space, const TweenTarget& to,
                                                   engine::Vector3 start, engine::Vector3 end);
    static std::shared_ptr<ITweenJob> MakeRotation(TweenJobs::Space space, const TweenTarget& to,
                                                   engine::Quaternion end);
    static std::shared_ptr<ITweenJob> MakeRotation(TweenJobs::Space space, const TweenTarget& to,
                                                   engine::Quaternion start, engine::Quaternion end);
    static std::shared_ptr<ITweenJob> MakeScale(const TweenTarget& to, engine::Vector3 end);
    static std::shared_ptr<ITweenJob> MakeScale(const TweenTarget& to, engine::Vector3 start, engine::Vector3 end);
    // Reads the present colour as the start and forwards to the overload below, which tests the
    // target again because it is also called directly.
    static std::shared_ptr<ITweenJob> MakeColor(const ColorTarget& to, engine::Color end);
    static std::shared_ptr<ITweenJob> MakeColor(const ColorTarget& to, engine::Color start, engine::Color end);
};

}  // namespace Kavendro::Util
