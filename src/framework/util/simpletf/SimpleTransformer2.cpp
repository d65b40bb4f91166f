/*
 * Moves targets given by the caller to keyed poses: at once, along a timed curve, along a
 * quadratic Bezier path, or in a shake around the starting point. Poses and curves are looked up
 * in two maps that are built from the editor lists on first use. The timed entry points check
 * their input, then start a coroutine that owns copies of what it needs and checks its handles
 * again after each wait. Running changes are not recorded here, so two changes on one target do
 * not stop each other; the callers of Change and the Bezier methods get a handle for that. Failed
 * requests to those methods still answer the done callback, so a waiting caller is released.
 */
#include "framework/util/simpletf/SimpleTransformer2.h"

#include <utility>

#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/compat/Format.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"

namespace Kavendro::Util::SimpleTF {

namespace {

// The options are used as bit flags. These int copies let them be combined, tested with a mask and
// used as case labels.
constexpr int kPosition = static_cast<int>(SimpleTransformer2::EOption::Position);
constexpr int kRotation = static_cast<int>(SimpleTransformer2::EOption::Rotation);
constexpr int kScale = static_cast<int>(SimpleTransformer2::EOption::Scale);

void Error(const std::string& text) { engine::log(engine::LogType::Error, text); }

// The callback is optional, so every exit that reports completion goes through this test.
void Answer(const SimpleTransformer2::DoneCallback& doneCallback)
{
    if (doneCallback) {
        doneCallback();
    }
}

/// Shifts each axis by a draw from -spread/2 to +spread/2, x first; the draws
/// are made even for a zero spread, so the generator moves the same either way.
engine::Vector3 Spread(engine::Vector3 point, engine::Vector3 spread)
{
    engine::Random& random = engine::random();
    // The spread is the full width, not a radius: 4 on x moves the point by at most 2 to either
    // side.
    point.x += random.range_float(-spread.x / 2.0f, spread.x / 2.0f);
    point.y += random.range_float(-spread.y / 2.0f, spread.y / 2.0f);
    point.z += random.range_float(-spread.z / 2.0f, spread.z / 2.0f);
    return point;
}

}  // namespace

// One shared wait object serves every flight that steps with the fixed update.
const engine::TimedWait SimpleTransformer2::WFFU = engine::wait_fixed();

void SimpleTransformer2::on_start()
{
    // A lookup made before this component starts has already built the maps, and they are not
    // built twice.
    if (!_initedSet) {
        InitSet();
    }
}

void SimpleTransformer2::visit_refs(engine::RefVisitor& v)
{
    for (auto& info : _infos) {
        v(info);
    }
    // The map holds handles of its own besides those in the list, so both sets are shown to the
    // visitor.
    for (auto& [key, info] : _infoSet) {
        v(info);
    }
}

// Builds both maps anew from the lists. Changes made to the lists afterwards are not seen by
// lookups until this runs again, and a rebuild invalidates curve pointers handed out earlier.
void SimpleTransformer2::InitSet()
{
    _initedSet = true;
    _infoSet.clear();
    _curveSet.clear();
    for (const auto& info : _infos) {
        if (info) {
            // A later entry replaces an earlier one with the same key, so the last duplicate wins.
            // SimpleTransformer::GetInfo picks the first instead.
            _infoSet.insert_or_assign(info->Key, info);
        }
    }
    for (const CurveInfo& curve : _curves) {
        _curveSet.insert_or_assign(curve.Key, curve);
    }
}

// Builds the maps on demand, so it works before on_start. An empty key finds nothing, even if a
// pose with an empty key is in the list.
SimpleTransformInfo* SimpleTransformer2::FindInfo(const std::string& key)
{
    if (!_initedSet) {
        InitSet();
    }
    if (key.empty()) {
        return nullptr;
    }
    const auto it = _infoSet.find(key);
    // Null covers two cases: the key is unknown, or the pose has been destroyed since the map was
    // built.
    return it != _infoSet.end() ? it->second.get() : nullptr;
}

// The result points into the map and stays valid until InitSet clears it. Coroutines therefore
// receive the curve by value.
const CurveInfo* SimpleTransformer2::FindCurve(const std::string& key)
{
    if (!_initedSet) {
        InitSet();
    }
    if (key.empty()) {
        return nullptr;
    }
    const auto it = _curveSet.find(key);
    return it != _curveSet.end() ? &it->second : nullptr;
}

engine::Transform* SimpleTransformer2::GetTransform(const std::string& key)
{
    SimpleTransformInfo* info = FindInfo(key);
    return info != nullptr ? &info->transform() : nullptr;
}

// Zero is returned for an unknown key, which looks the same as a pose at the origin. GetTransform
// tells the two apart by returning null.
engine::Vector3 SimpleTransformer2::GetPosition(const std::string& key)
{
    SimpleTransformInfo* info = FindInfo(key);
    return info != nullptr ? info->transform().position() : engine::Vector3::zero();
}

engine::Vector3 SimpleTransformer2::GetRotation(const std::string& key)
{
    SimpleTransformInfo* info = FindInfo(key);
    // These are world Euler angles, whereas the changes themselves work on the quaternion.
    return info != nullptr ? info->transform().euler_angles() : engine::Vector3::zero();
}

engine::Vector3 SimpleTransformer2::GetScale(const std::string& key)
{
    SimpleTransformInfo* info = FindInfo(key);
    // An unknown key gives a scale of zero, not one, so applying the result unchecked would shrink
    // an object to nothing.
    return info != nullptr ? info->transform().local_scale() : engine::Vector3::zero();
}

const engine::AnimationCurve* SimpleTransformer2::GetCurve(const std::string& key)
{
    const CurveInfo* curve = FindCurve(key);
    return curve != nullptr ? &curve->Curve : nullptr;
}

// Copies the chosen parts in one call and starts no routine. It does not stop a timed change on
// the same target, which would write its own value again on its next step.
void SimpleTransformer2::ChangeImmediate(Target target, EOption option, const std::string& endKey)
{
    if (!target) {
        Error("[SimpleTransformer2.ChangeImmediate] 타겟을 찾을 수 없습니다.");
        return;
    }
    if (endKey.empty()) {
        Error("[SimpleTransformer2.ChangeImmediate] 변경할 정보의 키가 없습니다.");
        return;
    }
    SimpleTransformInfo* end = FindInfo(endKey);
    if (end == nullptr) {
        Error("[SimpleTransformer2.ChangeImmediate] 해당 키의 정보를 찾을 수 없습니다. key: " + endKey);
        return;
    }
    const int flags = static_cast<int>(option);
    engine::Transform& tf = target->transform();
    const engine::Transform& pose = end->transform();
    // Each flag is tested on its own, so combinations need no cases. An option with none of the
    // three bits passes the checks and changes nothing.
    if ((flags & kPosition) != 0) {
        tf.set_position(pose.position());
    }
    if ((flags & kRotation) != 0) {
        tf.set_rotation(pose.rotation());
    }
    if ((flags & kScale) != 0) {
        tf.set_local_scale(pose.local_scale());
    }
}

engine::RoutineHandle SimpleTransformer2::Change(Target target, EOption option, float duration,
                                                 const std::string& endKey, const std::string& curveKey,
                                                 DoneCallback doneCallback, bool isClamped)
{
    // The null begin key means that the change starts from the target's own current pose.
    return StartChange(std::move(target), option, duration, nullptr, endKey, curveKey, std::move(doneCallback),
                       isClamped);
}

engine::RoutineHandle SimpleTransformer2::Change(Target target, EOption option, float duration,
                                                 const std::string& beginKey, const std::string& endKey,
                                                 const std::string& curveKey, DoneCallback doneCallback,
                                                 bool isClamped)
{
    // The address of beginKey is used only during this call, so pointing at the caller's string is
    // enough.
    return StartChange(std::move(target), option, duration, &beginKey, endKey, curveKey, std::move(doneCallback),
                       isClamped);
}

// Serves both overloads of Change. The order of the checks decides which error is logged, since
// the first failure ends the call.
engine::RoutineHandle SimpleTransformer2::StartChange(Target target, EOption option, float duration,
                                                      const std::string* beginKey, const std::string& endKey,
                                                      const std::string& curveKey, DoneCallback doneCallback,
                                                      bool isClamped)
{
    // Logs, answers the callback inside this call and returns an empty handle. The callback is
    // captured by reference, so fail must not be used once doneCallback has been moved into a
    // routine.
    const auto fail = [&doneCallback](const std::string& text) {
        Error(text);
        Answer(doneCallback);
        return engine::RoutineHandle{};
    };
    if (!target) {
        return fail("[SimpleTransformer2.Change] 타겟을 찾을 수 없습니다.");
    }
    // A null pointer and an empty key differ: null asks for the target's own pose, while an empty
    // key is an error.
    if (beginKey != nullptr && beginKey->empty()) {
        return fail("[SimpleTransformer2.Change] 시작 정보의 키가 없습니다.");
    }
    if (endKey.empty()) {
        return fail("[SimpleTransformer2.Change] 끝 정보의 키가 없습니다.");
    }
    if (curveKey.empty()) {
        return fail("[SimpleTransformer2.Change] 커브 정보의 키가 없습니다.");
    }
    SimpleTransformInfo* begin = beginKey != nullptr ? FindInfo(*beginKey) : nullptr;
    if (beginKey != nullptr && begin == nullptr) {
        return fail("[SimpleTransformer2.Change] 시작 정보를 찾을 수 없습니다. key: " + *beginKey);
    }
    SimpleTransformInfo* end = FindInfo(endKey);
    if (end == nullptr) {
        return fail("[SimpleTransformer2.Change] 끝 정보를 찾을 수 없습니다. key: " + endKey);
    }
    const CurveInfo* curve = FindCurve(curveKey);
    if (curve == nullptr) {
        return fail("[SimpleTransformer2.Change] 커브 정보를 찾을 수 없습니다. key: " + curveKey);
    }
    // Bits outside the three known ones are dropped, so they neither fail the request nor spoil
    // the match in the switch.
    const int flags = static_cast<int>(option) & (kPosition | kRotation | kScale);
    if (flags == 0) {
        return fail(engine::compat::format("[SimpleTransformer2.Change] 해당 옵션을 실행할 수 없습니다. option: {0}",
                                           static_cast<int>(option)));
    }
    // Without a begin pose the target serves as its own beginning. The coroutine copies the begin
    // values before it writes, so the two roles do not disturb each other.
    Target from = begin != nullptr ? begin->game_object_handle() : target;
    engine::Handle<SimpleTransformInfo> to = end->self<SimpleTransformInfo>();
    engine::Routine routine;
    // After the mask and the zero test, seven values are possible. Six have a case, which leaves
    // scale alone for the default.
    switch (flags) {
    case kPosition | kRotation | kScale:
        routine = Co_ChangeAll(target, from, to, duration, curve->Curve, std::move(doneCallback), isClamped);
        break;
    case kPosition | kRotation:
        routine = Co_ChangePositionAndRotation(target, from, to, duration, curve->Curve, std::move(doneCallback),
                                               isClamped);
        break;
    case kPosition | kScale:
        routine = Co_ChangePositionAndScale(target, from, to, duration, curve->Curve, std::move(doneCallback),
                                            isClamped);
        break;
    case kRotation | kScale:
        routine = Co_ChangeRotationAndScale(target, from, to, duration, curve->Curve, std::move(doneCallback),
                                            isClamped);
        break;
    case kPosition:
        routine = Co_ChangePosition(target, from, to, duration, curve->Curve, std::move(doneCallback), isClamped);
        break;
    case kRotation:
        routine = Co_ChangeRotation(target, from, to, duration, curve->Curve, std::move(doneCallback), isClamped);
        break;
    default:
        routine = Co_ChangeScale(target, from, to, duration, curve->Curve, std::move(doneCallback), isClamped);
        break;
    }
    // The handle goes back to the caller and is not stored here, so stopping or replacing a change
    // is up to the caller.
    return start_routine(std::move(routine));
}

engine::RoutineHandle SimpleTransformer2::ChangePositionBezier(Target target, EUpdateOption updateOption,
                                                               float duration, const std::string& middleKey,
                                                               const std::string& endKey, const std::string& curveKey,
                                                               DoneCallback doneCallback)
{
    // A range of zero on both points makes this the exact-path form of the ranged version.
    return StartBezier(std::move(target), updateOption, duration, middleKey, engine::Vector3::zero(), endKey,
                       engine::Vector3::zero(), curveKey, std::move(doneCallback));
}

engine::RoutineHandle SimpleTransformer2::ChangeRangePositionBezier(Target target, EUpdateOption updateOption,
                                                                    float duration, const std::string& middleKey,
                                                                    engine::Vector3 middleRange,
                                                                    const std::string& endKey,
                                                                    engine::Vector3 endRange,
                                                                    const std::string& curveKey,
                                                                    DoneCallback doneCallback)
{
    return StartBezier(std::move(target), updateOption, duration, middleKey, middleRange, endKey, endRange, curveKey,
                       std::move(doneCallback));
}

// Checks the target, then the three keys, then the entries behind them, before anything moves. As
// in StartChange, a failure logs one line, answers the callback and returns an empty handle.
engine::RoutineHandle SimpleTransformer2::StartBezier(Target target, EUpdateOption updateOption, float duration,
                                                      const std::string& middleKey, engine::Vector3 middleRange,
                                                      const std::string& endKey, engine::Vector3 endRange,
                                                      const std::string& curveKey, DoneCallback doneCallback)
{
    const auto fail = [&doneCallback](const std::string& text) {
        Error(text);
        Answer(doneCallback);
        return engine::RoutineHandle{};
    };
    if (!target) {
        return fail("[SimpleTransformer2.ChangeBezier] 타겟을 찾을 수 없습니다.");
    }
    if (middleKey.empty()) {
        return fail("[SimpleTransformer2.ChangeBezier] 중간 정보의 키가 없습니다.");
    }
    if (endKey.empty()) {
        return fail("[SimpleTransformer2.ChangeBezier] 끝 정보의 키가 없습니다.");
    }
    if (curveKey.empty()) {
        return fail("[SimpleTransformer2.ChangeBezier] 커브 정보의 키가 없습니다.");
    }
    SimpleTransformInfo* middle = FindInfo(middleKey);
    if (middle == nullptr) {
        return fail("[SimpleTransformer2.ChangeBezier] 중간 정보를 찾을 수 없습니다. key: " + middleKey);
    }
    SimpleTransformInfo* end = FindInfo(endKey);
    if (end == nullptr) {
        return fail("[SimpleTransformer2.ChangeBezier] 끝 정보를 찾을 수 없습니다. key: " + endKey);
    }
    const CurveInfo* curve = FindCurve(curveKey);
    if (curve == nullptr) {
        return fail("[SimpleTransformer2.ChangeBezier] 커브 정보를 찾을 수 없습니다. key: " + curveKey);
    }
    // The poses travel as handles and not as raw pointers, because either may be destroyed before
    // the coroutine reads it.
    return start_routine(Co_ChangePositionBezier(std::move(target), updateOption, duration,
                                                 middle->self<SimpleTransformInfo>(), middleRange,
                                                 end->self<SimpleTransformInfo>(), endRange, curve->Curve,
                                                 std::move(doneCallback)));
}

// Returns no handle and takes no callback, so the caller can neither stop the shake through this
// class nor learn when it ends.
void SimpleTransformer2::Shake(Target target, float duration, int shakingCount, float maxRange, float rangeRatio,
                               bool toSmall)
{
    if (!_initedSet) {
        InitSet();
    }
    // Zero shakes and a missing target are quiet no-ops. This test comes first, so a negative
    // count is reported only when there is a target.
    if (shakingCount == 0 || !target) {
        return;
    }
    if (shakingCount < 0) {
        engine::log(engine::LogType::Warning,
                    engine::compat::format("[SimpleTransformer2.Shake] shakingCount {0} is negative; no shake.",
                                           shakingCount));
        return;
    }
    start_routine(Co_Shake(std::move(target), duration, shakingCount, maxRange, rangeRatio, toSmall));
}

float SimpleTransformer2::CalcShakeToLargeRange(float range, float ratio, int count)
{
    for (int i = 0; i < count; ++i) {
        range *= ratio;
    }
    return range;
}

// The weights add up to 1: a delta of 0.5 gives 0.25, 0.5 and 0.25. The path therefore starts at
// start and ends at end, and is drawn toward middle without generally passing through it. Delta is
// not clamped, so a curve that overshoots carries the point past the ends.
engine::Vector3 SimpleTransformer2::LerpBezier(engine::Vector3 start, engine::Vector3 middle, engine::Vector3 end,
                                               float delta)
{
    const float rest = 1.0f - delta;
    return start * (rest * rest) + middle * (2.0f * rest * delta) + end * (delta * delta);
}

// The common body of all the Co_Change variants except the Bezier one. Each of its own exits
// answers the callback once, after the last write, so the callback sees the final pose.
engine::Routine SimpleTransformer2::Co_ChangeChannels(int channels, Target target, Target begin,
                                                      engine::Handle<SimpleTransformInfo> end, float duration,
                                                      engine::AnimationCurve curve, DoneCallback doneCallback,
                                                      bool isClamped)
{
    float timer = 0.0f;
    if (!target || !begin || !end) {
        engine::log(engine::LogType::Warning, "[SimpleTransformer2.Change] the target or a pose is gone; no change.");
        Answer(doneCallback);
        co_return;
    }
    // The begin values are copied once. When begin is the target itself, reading them again each
    // frame would start every blend from the point already reached and distort the curve.
    const engine::Vector3 beginPosition = begin->transform().position();
    const engine::Quaternion beginRotation = begin->transform().rotation();
    const engine::Vector3 beginScale = begin->transform().local_scale();
    const bool position = (channels & kPosition) != 0;
    const bool rotation = (channels & kRotation) != 0;
    const bool scale = (channels & kScale) != 0;
    while (true) {
        // The end pose is read at every step, so the target follows a pose that moves.
        if (!target || !end) {
            engine::log(engine::LogType::Warning,
                        "[SimpleTransformer2.Change] the target or the end pose was destroyed; the change ends.");
            Answer(doneCallback);
            co_return;
        }
        engine::Transform& tf = target->transform();
        const engine::Transform& pose = end->transform();
        // Written as a negation so that a NaN duration also ends here instead of looping forever.
        // A duration of zero or less jumps to the end pose on the first pass, before the division
        // below.
        if (!(timer < duration)) {
            if (position) {
                // The final values come straight from the pose and not from the curve, so the
                // target arrives exactly even if the curve does not end at 1.
                tf.set_position(pose.position());
            }
            if (rotation) {
                tf.set_rotation(pose.rotation());
            }
            if (scale) {
                tf.set_local_scale(pose.local_scale());
            }
            Answer(doneCallback);
            co_return;
        }
        // A timer of 0.5 in a duration of 2 samples the curve at 0.25.
        const float v = curve.evaluate(timer / duration);
        // With a curve value of 1.2 between 0 and 10, the clamped form gives 10 and the unclamped
        // form overshoots to 12.
        const float clamped = isClamped ? engine::Mathf::clamp01(v) : v;
        if (position) {
            tf.set_position(engine::Vector3::lerp_unclamped(beginPosition, pose.position(), clamped));
        }
        if (rotation) {
            // Rotation gets the raw curve value and chooses between two blend functions, because
            // the clamping is left to lerp itself.
            tf.set_rotation(isClamped ? engine::Quaternion::lerp(beginRotation, pose.rotation(), v)
                                      : engine::Quaternion::lerp_unclamped(beginRotation, pose.rotation(), v));
        }
        if (scale) {
            tf.set_local_scale(engine::Vector3::lerp_unclamped(beginScale, pose.local_scale(), clamped));
        }
        // The wait comes before the timer is advanced, so the first pass shows the curve's value
        // at time 0 and each later one adds the time of the frame it runs in. Control then returns
        // to the handle test, since objects may have been destroyed during the wait.
        co_await engine::next_frame();
        timer += engine::time::delta_time();
    }
}

// This and the six variants below are ordinary functions, not coroutines: they fix the channel
// mask and return the routine made by Co_ChangeChannels. Moving the arguments is fine, as nothing
// here uses them afterwards.
engine::Routine SimpleTransformer2::Co_ChangeAll(Target target, Target begin, engine::Handle<SimpleTransformInfo> end,
                                                 float duration, engine::AnimationCurve curve,
                                                 DoneCallback doneCallback, bool isClamped)
{
    return Co_ChangeChannels(kPosition | kRotation | kScale, std::move(target), std::move(begin), std::move(end),
                             duration, std::move(curve), std::move(doneCallback), isClamped);
}

engine::Routine SimpleTransformer2::Co_ChangePositionAndRotation(Target target, Target begin,
                                                                 engine::Handle<SimpleTransformInfo> end,
                                                                 float duration, engine::AnimationCurve curve,
                                                                 DoneCallback doneCallback, bool isClamped)
{
    return Co_ChangeChannels(kPosition | kRotation, std::move(target), std::move(begin), std::move(end), duration,
                             std::move(curve), std::move(doneCallback), isClamped);
}

engine::Routine SimpleTransformer2::Co_ChangePositionAndScale(Target target, Target begin,
                                                              engine::Handle<SimpleTransformInfo> end, float duration,
                                                              engine::AnimationCurve curve, DoneCallback doneCallback,
                                                              bool isClamped)
{
    return Co_ChangeChannels(kPosition | kScale, std::move(target), std::move(begin), std::move(end), duration,
                             std::move(curve), std::move(doneCallback), isClamped);
}

engine::Routine SimpleTransformer2::Co_ChangeRotationAndScale(Target target, Target begin,
                                                              engine::Handle<SimpleTransformInfo> end, float duration,
                                                              engine::AnimationCurve curve, DoneCallback doneCallback,
                                                              bool isClamped)
{
    return Co_ChangeChannels(kRotation | kScale, std::move(target), std::move(begin), std::move(end), duration,
                             std::move(curve), std::move(doneCallback), isClamped);
}

// With a single bit in the mask, the target's rotation and scale are not written, so another
// change may drive them at the same time.
engine::Routine SimpleTransformer2::Co_ChangePosition(Target target, Target begin,
                                                      engine::Handle<SimpleTransformInfo> end, float duration,
                                                      engine::AnimationCurve curve, DoneCallback doneCallback,
                                                      bool isClamped)
{
    return Co_ChangeChannels(kPosition, std::move(target), std::move(begin), std::move(end), duration,
                             std::move(curve), std::move(doneCallback), isClamped);
}

engine::Routine SimpleTransformer2::Co_ChangeRotation(Target target, Target begin,
                                                      engine::Handle<SimpleTransformInfo> end, float duration,
                                                      engine::AnimationCurve curve, DoneCallback doneCallback,
                                                      bool isClamped)
{
    return Co_ChangeChannels(kRotation, std::move(target), std::move(begin), std::move(end), duration,
                             std::move(curve), std::move(doneCallback), isClamped);
}

engine::Routine SimpleTransformer2::Co_ChangeScale(Target target, Target begin,
                                                   engine::Handle<SimpleTransformInfo> end, float duration,
                                                   engine::AnimationCurve curve, DoneCallback doneCallback,
                                                   bool isClamped)
{
    return Co_ChangeChannels(kScale, std::move(target), std::move(begin), std::move(end), duration, std::move(curve),
                             std::move(doneCallback), isClamped);
}

// Flies the target from where it is, bending toward the middle point, to the end point. It writes
// position alone and leaves rotation and scale as they are.
engine::Routine SimpleTransformer2::Co_ChangePositionBezier(Target target, EUpdateOption updateOption, float duration,
                                                            engine::Handle<SimpleTransformInfo> middle,
                                                            engine::Vector3 middleRange,
                                                            engine::Handle<SimpleTransformInfo> end,
                                                            engine::Vector3 endRange, engine::AnimationCurve curve,
                                                            DoneCallback doneCallback)
{
    float timer = 0.0f;
    // The middle and end poses are needed just for this first read. Once the points are fixed, the
    // poses may be destroyed without ending the flight.
    if (!target || !middle || !end) {
        engine::log(engine::LogType::Warning, "[SimpleTransformer2.ChangeBezier] the target or a pose is gone; no flight.");
        Answer(doneCallback);
        co_return;
    }
    // Fixed at the start: later moves of the poses are not followed.
    const engine::Vector3 start = Spread(target->transform().position(), engine::Vector3::zero());
    // The random offsets are drawn once per flight. Drawing them inside the loop would make the
    // path jump from frame to frame.
    const engine::Vector3 middlePoint = Spread(middle->transform().position(), middleRange);
    const engine::Vector3 endPoint = Spread(end->transform().position(), endRange);
    while (true) {
        // Checked on every pass, because the target may have been destroyed during the wait. The
        // callback is answered here too, so it does not by itself prove that the end was reached.
        if (!target) {
            engine::log(engine::LogType::Warning,
                        "[SimpleTransformer2.ChangeBezier] the target was destroyed; the flight ends.");
            Answer(doneCallback);
            co_return;
        }
        // A duration of zero or less goes straight to the end point, offset included, without
        // dividing by it.
        if (!(timer < duration)) {
            target->transform().set_position(endPoint);
            Answer(doneCallback);
            co_return;
        }
        target->transform().set_position(LerpBezier(start, middlePoint, endPoint, curve.evaluate(timer / duration)));
        // The wait and the time step must belong together: a fixed wait adds the fixed step, a
        // frame wait adds the frame's time. Mixing them would make the flight run too fast or too
        // slow.
        if (updateOption == EUpdateOption::FixedUpdate) {
            co_await WFFU;
            timer += engine::time::fixed_delta_time();
        } else {
            co_await engine::next_frame();
            timer += engine::time::delta_time();
        }
    }
}

// Moves the target through a series of straight legs to random points around its starting
// position, then back to it. Positions are absolute, so movement by other code during the shake is
// overwritten.
engine::Routine SimpleTransformer2::Co_Shake(Target target, float duration, int shakingCount, float maxRange,
                                             float rangeRatio, bool toSmall)
{
    // Checked again here because the routine may be called without Shake. It also keeps the
    // division below from using a count of zero.
    if (!target || shakingCount <= 0) {
        co_return;
    }
    // A duration of 1 with 4 shakes gives legs of 0.25 seconds. The loop below runs one leg more
    // than shakingCount, and that extra leg takes the same time.
    const float interval = duration / static_cast<float>(shakingCount);
    // With a maxRange of 8, a ratio of 0.5 and 3 shakes, a shrinking shake uses 8, 4 and 2, while
    // a growing one starts at 1 and uses 1, 2 and 4.
    float range = toSmall ? maxRange : CalcShakeToLargeRange(maxRange, rangeRatio, shakingCount);
    const engine::Vector3 origin = target->transform().position();
    // The bound is inclusive on purpose of the return: the leg numbered shakingCount keeps origin
    // as its goal.
    for (int leg = 0; leg <= shakingCount; ++leg) {
        float timer = 0.0f;
        // Each leg starts from where the target really is. The leg before may have ended just
        // short of its goal, and starting from that goal would show as a jump.
        const engine::Vector3 from = target->transform().position();
        engine::Vector3 to = origin;
        if (leg < shakingCount) {
            // Every leg aims at the circle of the current range around the origin.
            const float angle = engine::random().range_float(0.0f, 360.0f);
            // Turning the right vector about the up axis keeps the offset in the horizontal plane,
            // so the shake does not change the target's height.
            const engine::Vector3 direction = engine::Quaternion::angle_axis(angle, engine::Vector3::up()) *
                                              engine::Vector3::right();
            to = origin + direction * range;
        }
        // An interval of zero or less skips the steps, and the division with them. Time left over
        // at the end of a leg is dropped, as the timer restarts at 0.
        while (timer < interval) {
            target->transform().set_position(from + (to - from) * engine::Mathf::clamp01(timer / interval));
            co_await engine::next_frame();
            timer += engine::time::delta_time();
            // The target is tested right after the wait, before the loop or the next leg uses it
            // again. If it is gone, the shake ends without a message.
            if (!target) {
                co_return;
            }
        }
        range = toSmall ? range * rangeRatio : range / rangeRatio;
    }
    // The last step of the return leg usually stops short of its goal, so the starting position is
    // set exactly. Otherwise repeated shakes could let the target drift.
    target->transform().set_position(origin);
}

}  // namespace Kavendro::Util::SimpleTF
