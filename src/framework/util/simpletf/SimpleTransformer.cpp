/*
 * Carries out instant jumps and timed changes of one target's position, rotation and scale. A
 * request is checked first, then the channel's earlier change is stopped, and then either the pose
 * is copied at once or a coroutine steps the value frame by frame. World and local variants of
 * position share one channel, as do those of rotation, so they replace each other, while scale
 * runs beside them. The three handles are the shared state: a change that ends clears its own, and
 * a request that fails its checks leaves a running change alone.
 */
#include "framework/util/simpletf/SimpleTransformer.h"

#include <utility>

#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Kavendro::Util::SimpleTF {

namespace {

// An operation named "ChangePosition" gives "[SimpleTF.SimpleTransformer.ChangePosition] " with
// the trailing space, so the message can follow directly.
std::string Prefix(const char* operation) { return std::string("[SimpleTF.SimpleTransformer.") + operation + "] "; }

}  // namespace

// The arguments are taken by value because the coroutine outlives the call that created it, and
// references to the caller's locals would dangle after the first wait.
template <class T>
engine::Routine SimpleTransformer::Co_Change(T begin, T end, engine::AnimationCurve curve, float delay,
                                             float duration, std::function<T(T, T, float)> interpolate,
                                             std::function<void(T)> apply, std::function<void()> finish)
{
    // This exit does not call finish.
    if (!interpolate || !apply) {
        co_return;
    }
    // A zero or negative delay skips the wait altogether, so the first value is applied without
    // losing a frame.
    if (delay > 0.0f) {
        // The due time is absolute and kept in double, so a short delay is not rounded away when
        // the clock has run for long.
        const double due = engine::time::time_as_double() + static_cast<double>(delay);
        const engine::PredicateWait delayed = engine::wait_until([due] { return engine::time::time_as_double() >= due; });
        co_await delayed;
    }
    float timer = 0.0f;
    // A duration of zero or less skips the loop, which also keeps the division below away from
    // zero. The first pass applies the curve's value at time 0.
    while (timer < duration) {
        apply(interpolate(begin, end, curve.evaluate(timer / duration)));
        co_await engine::next_frame();
        timer += engine::time::delta_time();
    }
    // The loop stops before time 1 is applied. With a duration of 1 and frames of 0.4, it applies
    // 0, 0.4 and 0.8, then the timer reaches 1.2 and this line sets the end. It also lands on the
    // end when the curve's last value is not 1.
    apply(end);
    if (finish) {
        finish();
    }
}

// The template's body is in this source file, so the two types in use are instantiated here for
// callers that see only the declaration. Another value type needs its own line.
template engine::Routine SimpleTransformer::Co_Change<engine::Vector3>(
    engine::Vector3, engine::Vector3, engine::AnimationCurve, float, float,
    std::function<engine::Vector3(engine::Vector3, engine::Vector3, float)>, std::function<void(engine::Vector3)>,
    std::function<void()>);
template engine::Routine SimpleTransformer::Co_Change<engine::Quaternion>(
    engine::Quaternion, engine::Quaternion, engine::AnimationCurve, float, float,
    std::function<engine::Quaternion(engine::Quaternion, engine::Quaternion, float)>,
    std::function<void(engine::Quaternion)>, std::function<void()>);

void SimpleTransformer::visit_refs(engine::RefVisitor& v)
{
    v(_target);
    for (auto& info : _infos) {
        v(info);
    }
}

// Searches in list order and skips empty entries. The pointer is borrowed from the handle, and
// null means no entry has the key.
SimpleTransformInfo* SimpleTransformer::GetInfo(const std::string& key) const
{
    for (const auto& info : _infos) {
        if (info && info->Key == key) {
            return info.get();
        }
    }
    return nullptr;
}

// The result points into _curves, so it must not be kept across a change to that list. StartChange
// hands the curve to Co_Change by value for this reason.
const engine::AnimationCurve* SimpleTransformer::GetCurve(const std::string& key) const
{
    for (const CurveInfo& curve : _curves) {
        if (curve.Key == key) {
            return &curve.Curve;
        }
    }
    return nullptr;
}

// Returns a reference so that callers can replace the stored handle. Scale is the default branch,
// so a new channel would need its own case or it would share the scale handle.
engine::RoutineHandle& SimpleTransformer::HandleOf(Channel channel)
{
    switch (channel) {
    case Channel::Position:
        return _coChangePosition;
    case Channel::Rotation:
        return _coChangeRotataion;
    default:
        return _coChangeScale;
    }
}

// Stops at the first failure, so a missing target logs one line and the key is not looked up; pose
// is then left as the caller set it.
bool SimpleTransformer::Check(const char* operation, const std::string& key, SimpleTransformInfo*& pose) const
{
    if (!_target) {
        engine::log(engine::LogType::Error, Prefix(operation) + "타겟이 지정되지 않았습니다.");
        return false;
    }
    pose = GetInfo(key);
    if (pose == nullptr) {
        engine::log(engine::LogType::Error, Prefix(operation) + "해당 키의 정보를 찾을 수 없습니다. key: " + key);
        return false;
    }
    return true;
}

// Stopping does not run the change's finish function, so the handle is emptied here. The target
// keeps the last value that was applied.
void SimpleTransformer::StopChannel(Channel channel)
{
    engine::RoutineHandle& handle = HandleOf(channel);
    if (!handle.empty()) {
        stop_routine(handle);
    }
    handle = {};
}

template <class T>
void SimpleTransformer::StartChange(Channel channel, T begin, T end, const engine::AnimationCurve& curve, float delay,
                                    float duration, std::function<T(T, T, float)> interpolate,
                                    std::function<void(T)> apply)
{
    // Comes before the new start so that two changes do not write the same channel, and so that
    // the channel is empty if the new one finishes inside the start call.
    StopChannel(channel);
    // The finish clears its own channel only, and only while that channel
    // still holds this change.
    auto started = std::make_shared<engine::RoutineHandle>();
    // The finish function holds a handle to this component instead of a raw pointer, so it does
    // nothing once the component is gone.
    engine::Handle<SimpleTransformer> self = this->self<SimpleTransformer>();
    std::function<void()> finish = [self, channel, started] {
        if (SimpleTransformer* owner = self.get()) {
            engine::RoutineHandle& handle = owner->HandleOf(channel);
            // The shared handle is still empty when the change finishes inside start_routine,
            // before its handle could be stored. Otherwise the comparison keeps an older change
            // from clearing a newer one.
            if (started->empty() || handle == *started) {
                handle = {};
            }
        }
    };
    engine::RoutineHandle handle = start_routine(
        Co_Change<T>(begin, end, curve, delay, duration, std::move(interpolate), std::move(apply), std::move(finish)));
    *started = handle;
    // A change with neither delay nor duration is over inside the call.
    HandleOf(channel) = handle.running() ? handle : engine::RoutineHandle{};
}

void SimpleTransformer::ChangePositionImmediate(const std::string& key)
{
    SimpleTransformInfo* pose = nullptr;
    if (!Check("ChangePositionImmediate", key, pose)) {
        return;
    }
    // Without this stop, a timed change still running would overwrite the jump on its next step.
    StopChannel(Channel::Position);
    _target->transform().set_position(pose->transform().position());
}

// Copies the pose's local numbers as they are, so target and pose meet in the world only if their
// parents' transforms agree.
void SimpleTransformer::ChangeLocalPositionImmediate(const std::string& key)
{
    SimpleTransformInfo* pose = nullptr;
    if (!Check("ChangeLocalPositionImmediate", key, pose)) {
        return;
    }
    // This also stops a timed world move, since both kinds use the position channel.
    StopChannel(Channel::Position);
    _target->transform().set_local_position(pose->transform().local_position());
}

void SimpleTransformer::ChangeRotationImmediate(const std::string& key)
{
    SimpleTransformInfo* pose = nullptr;
    if (!Check("ChangeRotationImmediate", key, pose)) {
        return;
    }
    StopChannel(Channel::Rotation);
    _target->transform().set_rotation(pose->transform().rotation());
}

void SimpleTransformer::ChangeLocalRotationImmediate(const std::string& key)
{
    SimpleTransformInfo* pose = nullptr;
    if (!Check("ChangeLocalRotationImmediate", key, pose)) {
        return;
    }
    StopChannel(Channel::Rotation);
    _target->transform().set_local_rotation(pose->transform().local_rotation());
}

void SimpleTransformer::ChangeLocalScaleImmediate(const std::string& key)
{
    SimpleTransformInfo* pose = nullptr;
    if (!Check("ChangeLocalScaleImmediate", key, pose)) {
        return;
    }
    StopChannel(Channel::Scale);
    _target->transform().set_local_scale(pose->transform().local_scale());
}

namespace {

/// The target's transform, or null once the target is gone.
engine::Transform* TargetTransform(const engine::Handle<engine::GameObject>& target)
{
    engine::GameObject* object = target.get();
    return object != nullptr ? &object->transform() : nullptr;
}

}  // namespace

// When only the curve is missing, pose has already been filled in although the result is false, so
// callers must go by the result.
bool SimpleTransformer::CheckTimed(const char* operation, const std::string& key, const std::string& curveKey,
                                   SimpleTransformInfo*& pose, const engine::AnimationCurve*& curve) const
{
    if (!Check(operation, key, pose)) {
        return false;
    }
    curve = GetCurve(curveKey);
    if (curve == nullptr) {
        engine::log(engine::LogType::Error, Prefix(operation) + "해당 키의 커브를 찾을 수 없습니다. key: " + curveKey);
        return false;
    }
    return true;
}

void SimpleTransformer::ChangePosition(const std::string& key, const std::string& curveKey, float delay,
                                       float duration)
{
    SimpleTransformInfo* pose = nullptr;
    const engine::AnimationCurve* curve = nullptr;
    if (!CheckTimed("ChangePosition", key, curveKey, pose, curve)) {
        return;
    }
    // The change keeps its own copy of the handle, so assigning _target later does not redirect a
    // change under way.
    const engine::Handle<engine::GameObject> target = _target;
    // The begin value is read now, before the delay. If something else moves the target during the
    // delay, it returns to this point when the change starts.
    StartChange<engine::Vector3>(
        Channel::Position, target->transform().position(), pose->transform().position(), *curve, delay, duration,
        &engine::Vector3::lerp, [target](engine::Vector3 v) {
            // The target may be destroyed between frames. The step is then skipped, and the
            // routine still runs to its end and clears the channel.
            if (engine::Transform* tf = TargetTransform(target)) {
                tf->set_position(v);
            }
        });
}

void SimpleTransformer::ChangeLocalPosition(const std::string& key, const std::string& curveKey, float delay,
                                            float duration)
{
    SimpleTransformInfo* pose = nullptr;
    const engine::AnimationCurve* curve = nullptr;
    if (!CheckTimed("ChangeLocalPosition", key, curveKey, pose, curve)) {
        return;
    }
    // Begin and end are both local values, so a parent that moves during the change carries the
    // target along.
    const engine::Handle<engine::GameObject> target = _target;
    StartChange<engine::Vector3>(
        Channel::Position, target->transform().local_position(), pose->transform().local_position(), *curve, delay,
        duration, &engine::Vector3::lerp, [target](engine::Vector3 v) {
            if (engine::Transform* tf = TargetTransform(target)) {
                tf->set_local_position(v);
            }
        });
}

void SimpleTransformer::ChangeRotation(const std::string& key, const std::string& curveKey, float delay,
                                       float duration)
{
    SimpleTransformInfo* pose = nullptr;
    const engine::AnimationCurve* curve = nullptr;
    if (!CheckTimed("ChangeRotation", key, curveKey, pose, curve)) {
        return;
    }
    const engine::Handle<engine::GameObject> target = _target;
    // Blends the quaternions directly instead of Euler angles, so no angle has to be unwrapped at
    // 360 degrees.
    StartChange<engine::Quaternion>(
        Channel::Rotation, target->transform().rotation(), pose->transform().rotation(), *curve, delay, duration,
        &engine::Quaternion::lerp, [target](engine::Quaternion q) {
            if (engine::Transform* tf = TargetTransform(target)) {
                tf->set_rotation(q);
            }
        });
}

void SimpleTransformer::ChangeLocalRotation(const std::string& key, const std::string& curveKey, float delay,
                                            float duration)
{
    SimpleTransformInfo* pose = nullptr;
    const engine::AnimationCurve* curve = nullptr;
    if (!CheckTimed("ChangeLocalRotation", key, curveKey, pose, curve)) {
        return;
    }
    const engine::Handle<engine::GameObject> target = _target;
    StartChange<engine::Quaternion>(
        Channel::Rotation, target->transform().local_rotation(), pose->transform().local_rotation(), *curve, delay,
        duration, &engine::Quaternion::lerp, [target](engine::Quaternion q) {
            if (engine::Transform* tf = TargetTransform(target)) {
                tf->set_local_rotation(q);
            }
        });
}

void SimpleTransformer::ChangeLocalScale(const std::string& key, const std::string& curveKey, float delay,
                                         float duration)
{
    SimpleTransformInfo* pose = nullptr;
    const engine::AnimationCurve* curve = nullptr;
    if (!CheckTimed("ChangeLocalScale", key, curveKey, pose, curve)) {
        return;
    }
    const engine::Handle<engine::GameObject> target = _target;
    // Scale has its own channel, so this can run together with a move and a turn of the same
    // target.
    StartChange<engine::Vector3>(
        Channel::Scale, target->transform().local_scale(), pose->transform().local_scale(), *curve, delay, duration,
        &engine::Vector3::lerp, [target](engine::Vector3 v) {
            if (engine::Transform* tf = TargetTransform(target)) {
                tf->set_local_scale(v);
            }
        });
}

}  // namespace Kavendro::Util::SimpleTF
