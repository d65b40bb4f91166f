/*
 * Builds tweens and hands them to UpdateService. A typed operation has one of the Make functions
 * check its target and build a value job, then passes that job to Run, which wraps it with the
 * parameters in a TweenJob and returns a Token. A start value that the caller leaves out is read
 * from the target while the value job is made, so it is fixed before the first step. The short
 * forms take their parameters from ShortParams, which reads the scaled clock at that moment; the
 * other forms bring their own Params.
 */
#include "framework/tween/TweenUtil.h"

#include <string>

#include "engine/Runtime.h"
#include "framework/tween/TweenJob.h"

namespace Kavendro::Util {

using engine::Quaternion;
using engine::Vector3;
using TweenJobs::Space;

namespace {

// The frame and fixed-step clocks are plain fields of the engine clock, so tweens begun in the
// same frame on the scaled clock share one begin time.
double ScaledNow() { return engine::clock().time; }
double UnscaledNow() { return engine::clock().unscaled_time; }
double FixedScaledNow() { return engine::clock().fixed_time; }
double FixedUnscaledNow() { return engine::clock().fixed_unscaled_time; }
// Real time is a call and not a stored field, so two tweens started one after the other in the
// same frame can get different begin times.
double RealNow() { return engine::clock().realtime_since_startup(); }

// Gate for every Make function that takes a TweenTarget. It has to run before TransformOf, which
// dereferences the handle without a test of its own.
void CheckTo(const TweenTarget& to)
{
    if (!to) {
        // What is thrown is a copy of the shared error object, so callers catch it by type and not
        // by address.
        throw TweenUtil::Except_ToNull();
    }
}

// Needs a live target. The reference serves only to read values inside a Make function and is not
// kept; the value jobs get the object handle instead.
engine::Transform& TransformOf(const TweenTarget& target) { return target.Object()->transform(); }

}  // namespace

// The place in this table is the numeric value of TimeType, so the order has to follow that enum:
// Real is 4 and RealNow sits at index 4. Swapped entries would still compile and would put tweens
// on another clock.
const std::array<TweenUtil::Timer, 5> TweenUtil::TIME = {&ScaledNow, &UnscaledNow, &FixedScaledNow,
                                                         &FixedUnscaledNow, &RealNow};

TweenUtil::Timer TweenUtil::GetTimer(TimeType type)
{
    const int index = static_cast<int>(type);
    // An enum class with an int base can hold any int through a cast, so both ends are tested
    // before the value is used as an index: -1 and 5 throw, 0 and 4 pass.
    if (index < 0 || index >= static_cast<int>(TIME.size())) {
        throw std::out_of_range("TweenUtil : time type " + std::to_string(index) + " is outside the clock table");
    }
    return TIME[static_cast<std::size_t>(index)];
}

// GetTimer returns a function and the second pair of parentheses calls it, so the begin is the
// clock's reading at construction. An unknown type throws here and no Params comes into being.
TweenUtil::Params::Params(TimeType type) : timeType(type), secBegin(TweenUtil::GetTimer(type)()) {}

// The begin is taken as given and may lie before or after the present reading. The clock is looked
// up only so that a bad type throws here and not later, in the first step of the tween.
TweenUtil::Params::Params(TimeType type, double begin) : timeType(type), secBegin(begin)
{
    (void)TweenUtil::GetTimer(type);
}

// Only the clock is taken over from the token; yoyo, duration and ease start at their defaults and
// have to be set by the caller.
TweenUtil::Params::Params(const Token& token) : Params(token.TypeTime) {}

TweenUtil::Params::Params(const Token& token, float secOffset) : Params(token.TypeTime)
{
    // A negative offset starts the tween part of the way in: with the clock at 10, an offset of
    // -0.5 gives a begin of 9.5, and with a duration of 2 a step at 10.1 works with ratio 0.3. A
    // positive offset puts the begin ahead of the clock, and steps after the first one see a
    // negative ratio until the clock gets there.
    secBegin += static_cast<double>(secOffset);
}

// Reads the clock that timeType names now, so call it after changing that field. Parameters that
// are kept and used again need it too, because with an old begin the second step jumps ahead.
TweenUtil::Params& TweenUtil::Params::SetBeginNow()
{
    secBegin = GetTimer()();
    return *this;
}

// Sets duration and ease together and leaves begin, clock and yoyo alone. A secDuration assigned
// before this call is overwritten; one assigned after it wins.
TweenUtil::Params& TweenUtil::Params::SetCurve(std::shared_ptr<const engine::AnimationCurve> curve)
{
    if (!curve) {
        throw std::invalid_argument("TweenUtil : curve is null");
    }
    const auto keys = curve->keys();
    // Relies on the keys being in time order. Keys at 0.5 and 2.0 give 1.5 seconds; a single key
    // or none gives 0, and a one-shot tween of duration 0 is finished in its first step.
    secDuration = keys.empty() ? 0.0 : static_cast<double>(keys.back().time - keys.front().time);
    // The lambda holds its own shared pointer, so the curve lives as long as this Params or a copy
    // of it, such as the one inside a running TweenJob, keeps the ease.
    timeModular = [curve](float ratio) { return curve->evaluate(ratio); };
    return *this;
}

// The error is a function-local static, built on first use and then shared, so raising it does not
// depend on the order in which other static objects are set up.
const std::invalid_argument& TweenUtil::Except_JobNull()
{
    static const std::invalid_argument error("TweenUtil : job is null");
    return error;
}

const std::invalid_argument& TweenUtil::Except_ToNull()
{
    static const std::invalid_argument error("TweenUtil : to is null");
    return error;
}

// Raised when the second object of MakePosition or MakeLookAt is empty; the Vector3 overloads have
// no such object to test.
const std::invalid_argument& TweenUtil::Except_FromNull()
{
    static const std::invalid_argument error("TweenUtil : form is null");
    return error;
}

// Raised from the RunManual template in the header, so code that includes the header needs this
// definition to link.
const std::invalid_argument& TweenUtil::Except_InterpolateNull()
{
    static const std::invalid_argument error("TweenUtil : interpolate is null");
    return error;
}

// Parameters for the short forms: scaled game time, beginning now, no ease. A caller that wants
// another clock, a shifted begin or an ease has to use a Params form.
TweenUtil::Params TweenUtil::ShortParams(bool isYoyo, double secDuration)
{
    Params args(TimeType::Scale);
    args.isYoyo = isYoyo;
    args.secDuration = secDuration;
    return args;
}

// The one place where a tween is started; typed, manual and free-form calls all end here. The null
// test protects TweenJob, which calls the value job in each step without testing it.
TweenUtil::Token TweenUtil::Run(bool isLoop, std::shared_ptr<ITweenJob> job, const Params& args,
                                DoneCallback doneCallback)
{
    if (!job) {
        throw Except_JobNull();
    }
    // TweenJob takes its own copy of the parameters, so the caller's Params may change or go away
    // while the tween runs.
    auto routine = std::make_shared<TweenJob>(isLoop, std::move(job), args);
    const std::int32_t id = UpdateService::AddJob(std::move(routine), std::move(doneCallback));
    // The token repeats the begin from the parameters, not the time of this call: a begin of 9.5
    // stays 9.5 even if the clock already reads 10.
    return Token{id, args.timeType, args.secBegin};
}

TweenUtil::Token TweenUtil::TweenManual(std::shared_ptr<ITweenJob> job, const Params& args, DoneCallback doneCallback)
{
    return Run(false, std::move(job), args, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenManual(std::shared_ptr<ITweenJob> job, bool isYoyo, float secDuration,
                                        DoneCallback doneCallback)
{
    // Tested here as well as in Run, so a null job is refused before ShortParams reads the clock.
    if (!job) {
        throw Except_JobNull();
    }
    return Run(false, std::move(job), ShortParams(isYoyo, secDuration), std::move(doneCallback));
}

// A loop has no end time: its routine finishes by itself only when the value job reports an
// invalid target, and otherwise goes on until the job is removed. TweenJob divides by the
// duration, so a loop needs one above 0.
TweenUtil::Token TweenUtil::LoopManual(std::shared_ptr<ITweenJob> job, const Params& args, DoneCallback doneCallback)
{
    return Run(true, std::move(job), args, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopManual(std::shared_ptr<ITweenJob> job, bool isYoyo, float secDuration,
                                       DoneCallback doneCallback)
{
    if (!job) {
        throw Except_JobNull();
    }
    return Run(true, std::move(job), ShortParams(isYoyo, secDuration), std::move(doneCallback));
}

// Despite its name, from is the destination: the job leads from the present position of to up to
// the position of from. Both are read once here, so later movement of from does not shift the end.
std::shared_ptr<ITweenJob> TweenUtil::MakePosition(const TweenTarget& to, const TweenTarget& from)
{
    CheckTo(to);
    if (!from) {
        throw Except_FromNull();
    }
    return MakePosition(to, TransformOf(to).position(), TransformOf(from).position());
}

std::shared_ptr<ITweenJob> TweenUtil::MakePosition(const TweenTarget& to, Vector3 end)
{
    CheckTo(to);
    return MakePosition(to, TransformOf(to).position(), end);
}

std::shared_ptr<ITweenJob> TweenUtil::MakePosition(const TweenTarget& to, Vector3 start, Vector3 end)
{
    CheckTo(to);
    return std::make_shared<TweenJobs::PositionJob>(Space::World, to.Object(), start, end);
}

// The start has to come from local_position because the job is made for Space::Local; a world
// position would make an object with a moved parent jump on the first step.
std::shared_ptr<ITweenJob> TweenUtil::MakeLocalPosition(const TweenTarget& to, Vector3 end)
{
    CheckTo(to);
    return MakeLocalPosition(to, TransformOf(to).local_position(), end);
}

std::shared_ptr<ITweenJob> TweenUtil::MakeLocalPosition(const TweenTarget& to, Vector3 start, Vector3 end)
{
    CheckTo(to);
    return std::make_shared<TweenJobs::PositionJob>(Space::Local, to.Object(), start, end);
}

// Resolves from to a point once and goes on with the point overload, so the object turns to where
// from was at the call and does not track it.
std::shared_ptr<ITweenJob> TweenUtil::MakeLookAt(const TweenTarget& to, const TweenTarget& from)
{
    CheckTo(to);
    if (!from) {
        throw Except_FromNull();
    }
    return MakeLookAt(to, TransformOf(from).position());
}

// Subtracting the object's position from the point gives the direction to face: an object at (1,
// 0, 0) and a point at (1, 0, 5) give (0, 0, 5).
std::shared_ptr<ITweenJob> TweenUtil::MakeLookAt(const TweenTarget& to, Vector3 from)
{
    CheckTo(to);
    const engine::Transform& t = TransformOf(to);
    const Quaternion end = Quaternion::look_rotation(from - t.position(), Vector3::up());
    // The end rotation is settled before the tween runs, so moving the object in the meantime does
    // not correct its aim.
    return std::make_shared<TweenJobs::RotationJob>(Space::World, to.Object(), t.rotation(), end);
}

// Works wholly in the parent's space: the point is compared with local_position, and up is the up
// axis of that space. A world point has to be converted by the caller first.
std::shared_ptr<ITweenJob> TweenUtil::MakeLocalLookAt(const TweenTarget& to, Vector3 from)
{
    CheckTo(to);
    const engine::Transform& t = TransformOf(to);
    const Quaternion end = Quaternion::look_rotation(from - t.local_position(), Vector3::up());
    return std::make_shared<TweenJobs::RotationJob>(Space::Local, to.Object(), t.local_rotation(), end);
}

// The start angles are read in the same space that the job is given, so the first step does not
// jump. Both ends go to RotationJob as Euler vectors, without a conversion here.
std::shared_ptr<ITweenJob> TweenUtil::MakeRotation(Space space, const TweenTarget& to, Vector3 end)
{
    CheckTo(to);
    const engine::Transform& t = TransformOf(to);
    const Vector3 start = space == Space::World ? t.euler_angles() : t.local_euler_angles();
    return std::make_shared<TweenJobs::RotationJob>(space, to.Object(), start, end);
}

std::shared_ptr<ITweenJob> TweenUtil::MakeRotation(Space space, const TweenTarget& to, Vector3 start, Vector3 end)
{
    CheckTo(to);
    return std::make_shared<TweenJobs::RotationJob>(space, to.Object(), start, end);
}

// Chooses the space as the Euler version does, but reads the start as a quaternion so that both
// ends have the same type.
std::shared_ptr<ITweenJob> TweenUtil::MakeRotation(Space space, const TweenTarget& to, Quaternion end)
{
    CheckTo(to);
    const engine::Transform& t = TransformOf(to);
    const Quaternion start = space == Space::World ? t.rotation() : t.local_rotation();
    return std::make_shared<TweenJobs::RotationJob>(space, to.Object(), start, end);
}

std::shared_ptr<ITweenJob> TweenUtil::MakeRotation(Space space, const TweenTarget& to, Quaternion start,
                                                   Quaternion end)
{
    CheckTo(to);
    return std::make_shared<TweenJobs::RotationJob>(space, to.Object(), start, end);
}

// There is no space to choose for scale: the start comes from local_scale, and ScaleJob is given
// none.
std::shared_ptr<ITweenJob> TweenUtil::MakeScale(const TweenTarget& to, Vector3 end)
{
    CheckTo(to);
    return MakeScale(to, TransformOf(to).local_scale(), end);
}

std::shared_ptr<ITweenJob> TweenUtil::MakeScale(const TweenTarget& to, Vector3 start, Vector3 end)
{
    CheckTo(to);
    return std::make_shared<TweenJobs::ScaleJob>(to.Object(), start, end);
}

// ColorTarget has its own test for life, so CheckTo is not used. Alive is asked before Read,
// because the present colour can only be fetched as a start from a target that still exists.
std::shared_ptr<ITweenJob> TweenUtil::MakeColor(const ColorTarget& to, engine::Color end)
{
    if (!to.Alive()) {
        throw Except_ToNull();
    }
    return MakeColor(to, to.Read(), end);
}

std::shared_ptr<ITweenJob> TweenUtil::MakeColor(const ColorTarget& to, engine::Color start, engine::Color end)
{
    if (!to.Alive()) {
        throw Except_ToNull();
    }
    return std::make_shared<TweenJobs::ColorJob>(to, start, end);
}

// The typed operations: check, make the value job, run it.

TweenUtil::Token TweenUtil::TweenPosition(TweenTarget to, TweenTarget from, bool isYoyo, double secDuration, DoneCallback doneCallback)
{
    // The value job and the parameters are made as arguments, so an empty target throws before Run
    // is entered and no job is added.
    return Run(false, MakePosition(to, from), ShortParams(isYoyo, secDuration), std::move(doneCallback));
}

// With the caller's own Params the begin can be older than the call: a begin of 9, a duration of 2
// and a later step at 10 give ratio 0.5.
TweenUtil::Token TweenUtil::TweenPosition(TweenTarget to, TweenTarget from, const Params& args, DoneCallback doneCallback)
{
    return Run(false, MakePosition(to, from), args, std::move(doneCallback));
}

// Typed loops take no done callback, so Run gets an empty one; LoopManual is the form that accepts
// a callback for a loop.
TweenUtil::Token TweenUtil::LoopPosition(TweenTarget to, TweenTarget from, bool isYoyo, double secDuration)
{
    return Run(true, MakePosition(to, from), ShortParams(isYoyo, secDuration), {});
}

TweenUtil::Token TweenUtil::LoopPosition(TweenTarget to, TweenTarget from, const Params& args)
{
    return Run(true, MakePosition(to, from), args, {});
}

// Nothing here looks for an earlier tween on the same object. If one is still running, both write
// the position, so stop its token first when only the new one should count.
TweenUtil::Token TweenUtil::TweenPosition(TweenTarget to, engine::Vector3 end, bool isYoyo, double secDuration, DoneCallback doneCallback)
{
    return Run(false, MakePosition(to, end), ShortParams(isYoyo, secDuration), std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenPosition(TweenTarget to, engine::Vector3 end, const Params& args, DoneCallback doneCallback)
{
    return Run(false, MakePosition(to, end), args, std::move(doneCallback));
}

// Without yoyo a loop jumps back at the seam: with a duration of 2, 3.9 seconds after the begin
// give ratio 0.95 and 4.1 seconds give 0.05. With yoyo both fold to 0.1, so the motion has no
// jump.
TweenUtil::Token TweenUtil::LoopPosition(TweenTarget to, engine::Vector3 end, bool isYoyo, double secDuration)
{
    return Run(true, MakePosition(to, end), ShortParams(isYoyo, secDuration), {});
}

TweenUtil::Token TweenUtil::LoopPosition(TweenTarget to, engine::Vector3 end, const Params& args)
{
    return Run(true, MakePosition(to, end), args, {});
}

// With a duration above 0 the first step writes the start, so the object is placed there before
// this call returns, wherever it stood.
TweenUtil::Token TweenUtil::TweenPosition(TweenTarget to, engine::Vector3 start, engine::Vector3 end, bool isYoyo, double secDuration, DoneCallback doneCallback)
{
    return Run(false, MakePosition(to, start, end), ShortParams(isYoyo, secDuration), std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenPosition(TweenTarget to, engine::Vector3 start, engine::Vector3 end, const Params& args, DoneCallback doneCallback)
{
    return Run(false, MakePosition(to, start, end), args, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopPosition(TweenTarget to, engine::Vector3 start, engine::Vector3 end, bool isYoyo, double secDuration)
{
    return Run(true, MakePosition(to, start, end), ShortParams(isYoyo, secDuration), {});
}

TweenUtil::Token TweenUtil::LoopPosition(TweenTarget to, engine::Vector3 start, engine::Vector3 end, const Params& args)
{
    return Run(true, MakePosition(to, start, end), args, {});
}

// The end is relative to the parent, so the object goes on following a parent that moves while the
// tween runs.
TweenUtil::Token TweenUtil::TweenLocalPosition(TweenTarget to, engine::Vector3 end, bool isYoyo, double secDuration, DoneCallback doneCallback)
{
    return Run(false, MakeLocalPosition(to, end), ShortParams(isYoyo, secDuration), std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenLocalPosition(TweenTarget to, engine::Vector3 end, const Params& args, DoneCallback doneCallback)
{
    return Run(false, MakeLocalPosition(to, end), args, std::move(doneCallback));
}

// Each pass begins again from the local position read in this call, not from where the previous
// pass left the object.
TweenUtil::Token TweenUtil::LoopLocalPosition(TweenTarget to, engine::Vector3 end, bool isYoyo, double secDuration)
{
    return Run(true, MakeLocalPosition(to, end), ShortParams(isYoyo, secDuration), {});
}

TweenUtil::Token TweenUtil::LoopLocalPosition(TweenTarget to, engine::Vector3 end, const Params& args)
{
    return Run(true, MakeLocalPosition(to, end), args, {});
}

TweenUtil::Token TweenUtil::TweenLocalPosition(TweenTarget to, engine::Vector3 start, engine::Vector3 end, bool isYoyo, double secDuration, DoneCallback doneCallback)
{
    return Run(false, MakeLocalPosition(to, start, end), ShortParams(isYoyo, secDuration), std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenLocalPosition(TweenTarget to, engine::Vector3 start, engine::Vector3 end, const Params& args, DoneCallback doneCallback)
{
    return Run(false, MakeLocalPosition(to, start, end), args, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopLocalPosition(TweenTarget to, engine::Vector3 start, engine::Vector3 end, bool isYoyo, double secDuration)
{
    return Run(true, MakeLocalPosition(to, start, end), ShortParams(isYoyo, secDuration), {});
}

TweenUtil::Token TweenUtil::LoopLocalPosition(TweenTarget to, engine::Vector3 start, engine::Vector3 end, const Params& args)
{
    return Run(true, MakeLocalPosition(to, start, end), args, {});
}

// With yoyo and 3 seconds, the object faces from after 1.5 seconds and is back at its first
// rotation after 3.
TweenUtil::Token TweenUtil::TweenLookAt(TweenTarget to, TweenTarget from, bool isYoyo, double secDuration, DoneCallback doneCallback)
{
    return Run(false, MakeLookAt(to, from), ShortParams(isYoyo, secDuration), std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenLookAt(TweenTarget to, TweenTarget from, const Params& args, DoneCallback doneCallback)
{
    return Run(false, MakeLookAt(to, from), args, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopLookAt(TweenTarget to, TweenTarget from, bool isYoyo, double secDuration)
{
    return Run(true, MakeLookAt(to, from), ShortParams(isYoyo, secDuration), {});
}

TweenUtil::Token TweenUtil::LoopLookAt(TweenTarget to, TweenTarget from, const Params& args)
{
    return Run(true, MakeLookAt(to, from), args, {});
}

// The vector is a point in world space. A ready-made direction passed here would be taken for a
// point near the world origin; add the object's position to it first.
TweenUtil::Token TweenUtil::TweenLookAt(TweenTarget to, engine::Vector3 from, bool isYoyo, double secDuration, DoneCallback doneCallback)
{
    return Run(false, MakeLookAt(to, from), ShortParams(isYoyo, secDuration), std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenLookAt(TweenTarget to, engine::Vector3 from, const Params& args, DoneCallback doneCallback)
{
    return Run(false, MakeLookAt(to, from), args, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopLookAt(TweenTarget to, engine::Vector3 from, bool isYoyo, double secDuration)
{
    return Run(true, MakeLookAt(to, from), ShortParams(isYoyo, secDuration), {});
}

TweenUtil::Token TweenUtil::LoopLookAt(TweenTarget to, engine::Vector3 from, const Params& args)
{
    return Run(true, MakeLookAt(to, from), args, {});
}

// Only a point is accepted here, in the parent's space; the world position of another object would
// not fit the subtraction in MakeLocalLookAt.
TweenUtil::Token TweenUtil::TweenLocalLookAt(TweenTarget to, engine::Vector3 from, bool isYoyo, double secDuration, DoneCallback doneCallback)
{
    return Run(false, MakeLocalLookAt(to, from), ShortParams(isYoyo, secDuration), std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenLocalLookAt(TweenTarget to, engine::Vector3 from, const Params& args, DoneCallback doneCallback)
{
    return Run(false, MakeLocalLookAt(to, from), args, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopLocalLookAt(TweenTarget to, engine::Vector3 from, bool isYoyo, double secDuration)
{
    return Run(true, MakeLocalLookAt(to, from), ShortParams(isYoyo, secDuration), {});
}

TweenUtil::Token TweenUtil::LoopLocalLookAt(TweenTarget to, engine::Vector3 from, const Params& args)
{
    return Run(true, MakeLocalLookAt(to, from), args, {});
}

// The type of the end picks the MakeRotation overload: a Vector3 makes it read the start as Euler
// angles, a Quaternion makes it read a quaternion.
TweenUtil::Token TweenUtil::TweenRotation(TweenTarget to, engine::Vector3 end, bool isYoyo, double secDuration, DoneCallback doneCallback)
{
    return Run(false, MakeRotation(TweenJobs::Space::World, to, end), ShortParams(isYoyo, secDuration), std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenRotation(TweenTarget to, engine::Vector3 end, const Params& args, DoneCallback doneCallback)
{
    return Run(false, MakeRotation(TweenJobs::Space::World, to, end), args, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopRotation(TweenTarget to, engine::Vector3 end, bool isYoyo, double secDuration)
{
    return Run(true, MakeRotation(TweenJobs::Space::World, to, end), ShortParams(isYoyo, secDuration), {});
}

TweenUtil::Token TweenUtil::LoopRotation(TweenTarget to, engine::Vector3 end, const Params& args)
{
    return Run(true, MakeRotation(TweenJobs::Space::World, to, end), args, {});
}

TweenUtil::Token TweenUtil::TweenRotation(TweenTarget to, engine::Vector3 start, engine::Vector3 end, bool isYoyo, double secDuration, DoneCallback doneCallback)
{
    return Run(false, MakeRotation(TweenJobs::Space::World, to, start, end), ShortParams(isYoyo, secDuration), std::move(doneCallback));
}

// The parameters are only read here, so one Params can start several tweens in step: they get the
// same clock and the same begin.
TweenUtil::Token TweenUtil::TweenRotation(TweenTarget to, engine::Vector3 start, engine::Vector3 end, const Params& args, DoneCallback doneCallback)
{
    return Run(false, MakeRotation(TweenJobs::Space::World, to, start, end), args, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopRotation(TweenTarget to, engine::Vector3 start, engine::Vector3 end, bool isYoyo, double secDuration)
{
    return Run(true, MakeRotation(TweenJobs::Space::World, to, start, end), ShortParams(isYoyo, secDuration), {});
}

TweenUtil::Token TweenUtil::LoopRotation(TweenTarget to, engine::Vector3 start, engine::Vector3 end, const Params& args)
{
    return Run(true, MakeRotation(TweenJobs::Space::World, to, start, end), args, {});
}

TweenUtil::Token TweenUtil::TweenRotation(TweenTarget to, engine::Quaternion end, bool isYoyo, double secDuration, DoneCallback doneCallback)
{
    return Run(false, MakeRotation(TweenJobs::Space::World, to, end), ShortParams(isYoyo, secDuration), std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenRotation(TweenTarget to, engine::Quaternion end, const Params& args, DoneCallback doneCallback)
{
    return Run(false, MakeRotation(TweenJobs::Space::World, to, end), args, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopRotation(TweenTarget to, engine::Quaternion end, bool isYoyo, double secDuration)
{
    return Run(true, MakeRotation(TweenJobs::Space::World, to, end), ShortParams(isYoyo, secDuration), {});
}

TweenUtil::Token TweenUtil::LoopRotation(TweenTarget to, engine::Quaternion end, const Params& args)
{
    return Run(true, MakeRotation(TweenJobs::Space::World, to, end), args, {});
}

TweenUtil::Token TweenUtil::TweenRotation(TweenTarget to, engine::Quaternion start, engine::Quaternion end, bool isYoyo, double secDuration, DoneCallback doneCallback)
{
    return Run(false, MakeRotation(TweenJobs::Space::World, to, start, end), ShortParams(isYoyo, secDuration), std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenRotation(TweenTarget to, engine::Quaternion start, engine::Quaternion end, const Params& args, DoneCallback doneCallback)
{
    return Run(false, MakeRotation(TweenJobs::Space::World, to, start, end), args, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopRotation(TweenTarget to, engine::Quaternion start, engine::Quaternion end, bool isYoyo, double secDuration)
{
    return Run(true, MakeRotation(TweenJobs::Space::World, to, start, end), ShortParams(isYoyo, secDuration), {});
}

TweenUtil::Token TweenUtil::LoopRotation(TweenTarget to, engine::Quaternion start, engine::Quaternion end, const Params& args)
{
    return Run(true, MakeRotation(TweenJobs::Space::World, to, start, end), args, {});
}

// The local family shares the MakeRotation functions with the world family; Space::Local decides
// both which start is read and which space RotationJob is given.
TweenUtil::Token TweenUtil::TweenLocalRotation(TweenTarget to, engine::Vector3 end, bool isYoyo, double secDuration, DoneCallback doneCallback)
{
    return Run(false, MakeRotation(TweenJobs::Space::Local, to, end), ShortParams(isYoyo, secDuration), std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenLocalRotation(TweenTarget to, engine::Vector3 end, const Params& args, DoneCallback doneCallback)
{
    return Run(false, MakeRotation(TweenJobs::Space::Local, to, end), args, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopLocalRotation(TweenTarget to, engine::Vector3 end, bool isYoyo, double secDuration)
{
    return Run(true, MakeRotation(TweenJobs::Space::Local, to, end), ShortParams(isYoyo, secDuration), {});
}

TweenUtil::Token TweenUtil::LoopLocalRotation(TweenTarget to, engine::Vector3 end, const Params& args)
{
    return Run(true, MakeRotation(TweenJobs::Space::Local, to, end), args, {});
}

TweenUtil::Token TweenUtil::TweenLocalRotation(TweenTarget to, engine::Vector3 start, engine::Vector3 end, bool isYoyo, double secDuration, DoneCallback doneCallback)
{
    return Run(false, MakeRotation(TweenJobs::Space::Local, to, start, end), ShortParams(isYoyo, secDuration), std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenLocalRotation(TweenTarget to, engine::Vector3 start, engine::Vector3 end, const Params& args, DoneCallback doneCallback)
{
    return Run(false, MakeRotation(TweenJobs::Space::Local, to, start, end), args, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopLocalRotation(TweenTarget to, engine::Vector3 start, engine::Vector3 end, bool isYoyo, double secDuration)
{
    return Run(true, MakeRotation(TweenJobs::Space::Local, to, start, end), ShortParams(isYoyo, secDuration), {});
}

TweenUtil::Token TweenUtil::LoopLocalRotation(TweenTarget to, engine::Vector3 start, engine::Vector3 end, const Params& args)
{
    return Run(true, MakeRotation(TweenJobs::Space::Local, to, start, end), args, {});
}

TweenUtil::Token TweenUtil::TweenLocalRotation(TweenTarget to, engine::Quaternion end, bool isYoyo, double secDuration, DoneCallback doneCallback)
{
    return Run(false, MakeRotation(TweenJobs::Space::Local, to, end), ShortParams(isYoyo, secDuration), std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenLocalRotation(TweenTarget to, engine::Quaternion end, const Params& args, DoneCallback doneCallback)
{
    return Run(false, MakeRotation(TweenJobs::Space::Local, to, end), args, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopLocalRotation(TweenTarget to, engine::Quaternion end, bool isYoyo, double secDuration)
{
    return Run(true, MakeRotation(TweenJobs::Space::Local, to, end), ShortParams(isYoyo, secDuration), {});
}

TweenUtil::Token TweenUtil::LoopLocalRotation(TweenTarget to, engine::Quaternion end, const Params& args)
{
    return Run(true, MakeRotation(TweenJobs::Space::Local, to, end), args, {});
}

TweenUtil::Token TweenUtil::TweenLocalRotation(TweenTarget to, engine::Quaternion start, engine::Quaternion end, bool isYoyo, double secDuration, DoneCallback doneCallback)
{
    return Run(false, MakeRotation(TweenJobs::Space::Local, to, start, end), ShortParams(isYoyo, secDuration), std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenLocalRotation(TweenTarget to, engine::Quaternion start, engine::Quaternion end, const Params& args, DoneCallback doneCallback)
{
    return Run(false, MakeRotation(TweenJobs::Space::Local, to, start, end), args, std::move(doneCallback));
}

// In a yoyo loop the duration covers the way there and back: with 4 seconds the end rotation is
// reached 2, 6 and 10 seconds after the begin.
TweenUtil::Token TweenUtil::LoopLocalRotation(TweenTarget to, engine::Quaternion start, engine::Quaternion end, bool isYoyo, double secDuration)
{
    return Run(true, MakeRotation(TweenJobs::Space::Local, to, start, end), ShortParams(isYoyo, secDuration), {});
}

TweenUtil::Token TweenUtil::LoopLocalRotation(TweenTarget to, engine::Quaternion start, engine::Quaternion end, const Params& args)
{
    return Run(true, MakeRotation(TweenJobs::Space::Local, to, start, end), args, {});
}

// A duration of 0 turns this into an immediate set: the first step finds the begin already at the
// done time and calls SetEnd, or SetStart with yoyo.
TweenUtil::Token TweenUtil::TweenScale(TweenTarget to, engine::Vector3 end, bool isYoyo, double secDuration, DoneCallback doneCallback)
{
    return Run(false, MakeScale(to, end), ShortParams(isYoyo, secDuration), std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenScale(TweenTarget to, engine::Vector3 end, const Params& args, DoneCallback doneCallback)
{
    return Run(false, MakeScale(to, end), args, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopScale(TweenTarget to, engine::Vector3 end, bool isYoyo, double secDuration)
{
    return Run(true, MakeScale(to, end), ShortParams(isYoyo, secDuration), {});
}

TweenUtil::Token TweenUtil::LoopScale(TweenTarget to, engine::Vector3 end, const Params& args)
{
    return Run(true, MakeScale(to, end), args, {});
}

// With yoyo the last write is the start and not the end, so the object finishes at the start scale
// given here.
TweenUtil::Token TweenUtil::TweenScale(TweenTarget to, engine::Vector3 start, engine::Vector3 end, bool isYoyo, double secDuration, DoneCallback doneCallback)
{
    return Run(false, MakeScale(to, start, end), ShortParams(isYoyo, secDuration), std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenScale(TweenTarget to, engine::Vector3 start, engine::Vector3 end, const Params& args, DoneCallback doneCallback)
{
    return Run(false, MakeScale(to, start, end), args, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopScale(TweenTarget to, engine::Vector3 start, engine::Vector3 end, bool isYoyo, double secDuration)
{
    return Run(true, MakeScale(to, start, end), ShortParams(isYoyo, secDuration), {});
}

// A freshly built Params has a duration of 0, so set secDuration or a curve before passing it to a
// loop.
TweenUtil::Token TweenUtil::LoopScale(TweenTarget to, engine::Vector3 start, engine::Vector3 end, const Params& args)
{
    return Run(true, MakeScale(to, start, end), args, {});
}

// A dead colour target is refused inside MakeColor with the same error as an empty transform
// target.
TweenUtil::Token TweenUtil::TweenColor(const ColorTarget& to, engine::Color end, bool isYoyo, double secDuration, DoneCallback doneCallback)
{
    return Run(false, MakeColor(to, end), ShortParams(isYoyo, secDuration), std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenColor(const ColorTarget& to, engine::Color end, const Params& args, DoneCallback doneCallback)
{
    return Run(false, MakeColor(to, end), args, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopColor(const ColorTarget& to, engine::Color end, bool isYoyo, double secDuration)
{
    return Run(true, MakeColor(to, end), ShortParams(isYoyo, secDuration), {});
}

TweenUtil::Token TweenUtil::LoopColor(const ColorTarget& to, engine::Color end, const Params& args)
{
    return Run(true, MakeColor(to, end), args, {});
}

// With the start given, MakeColor does not call Read, so the present colour plays no part; the
// target still has to be alive.
TweenUtil::Token TweenUtil::TweenColor(const ColorTarget& to, engine::Color start, engine::Color end, bool isYoyo, double secDuration, DoneCallback doneCallback)
{
    return Run(false, MakeColor(to, start, end), ShortParams(isYoyo, secDuration), std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenColor(const ColorTarget& to, engine::Color start, engine::Color end, const Params& args, DoneCallback doneCallback)
{
    return Run(false, MakeColor(to, start, end), args, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopColor(const ColorTarget& to, engine::Color start, engine::Color end, bool isYoyo, double secDuration)
{
    return Run(true, MakeColor(to, start, end), ShortParams(isYoyo, secDuration), {});
}

// An ease in args works on the ratio after the yoyo fold, so the way back mirrors the way there:
// at 0.25 and 0.75 of a pass the ease gets 0.5 both times.
TweenUtil::Token TweenUtil::LoopColor(const ColorTarget& to, engine::Color start, engine::Color end, const Params& args)
{
    return Run(true, MakeColor(to, start, end), args, {});
}
}  // namespace Kavendro::Util
