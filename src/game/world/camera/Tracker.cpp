/*
 * Moves the camera rig after its target, blends the room turn into its orbit point and runs camera
 * tours one after another. late_update calls FollowStep, which takes its point from Goal and its
 * rotation from ApplyRotation; both read _elevation, which the room-turn routine rewrites at each
 * step. ChangeTarget starts Co_ChangeTarget, which at its end runs queued actions until one starts
 * a tour, or else returns to the warden. _coChange tells whether this rig has a tour running and
 * the flag behind IsTacking is shared, so the two are reset together.
 */
#include "game/world/camera/Tracker.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "data/ExtensionMethod.h"
#include "data/RemoteConfig.h"
#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "engine/compat/Format.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "framework/CollectionExtensions.h"
#include "game/world/character/PlayableCharacter.h"

namespace Zuzeze::Common {

namespace {

using engine::Mathf;
using engine::Vector3;

struct Shared {
    bool isTacking = false;
};

Shared& shared()
{
    static engine::PerRuntime<Shared> current;
    return current.get();
}

bool RemoteFlag(std::string_view key)
{
    return Kavendro::Util::CollectionExtensions::BoolValue(
        Kavendro::Statics::ExtensionMethod::RemoteConfigAsString(key), false);
}

void Log(const std::string& text) { engine::log(engine::LogType::Log, text); }

std::string NameOf(const Tracker::Transform& t) { return t ? t->name() : std::string("None"); }

Tracker::Transform Warden()
{
    const engine::Handle<Zuzeze::Playable::PlayableCharacter> warden = Zuzeze::Playable::PlayableCharacter::Current();
    return warden ? warden->game_object_handle() : Tracker::Transform{};
}

}  // namespace

bool Tracker::IsTacking() { return shared().isTacking; }

// --- start ---------------------------------------------------------------------------

void Tracker::on_create()
{
    using Kavendro::Statics::RemoteConfig;
    _useCamRotate = RemoteFlag(RemoteConfig::ON_CAM_ROT);
    isNewTraking = RemoteFlag(RemoteConfig::ON_NEW_CAM);
    if (_useCamRotate) {
        _roomTurn = start_routine(Co_LateLerpZoomAndRotate());
    }
    // Entry 0 holds the plain orbit and entry 1 the rotating one. If the entry is absent, the
    // template's values stay.
    const std::size_t entry = (_useCamRotate || isNewTraking) ? 1 : 0;
    if (entry < _trackerSettingData.size()) {
        const TrackerSettingData& data = _trackerSettingData[entry];
        // With the room turn on this value is short-lived: LateLerpZoomAndRotate writes its own
        // angle to _elevation at each step.
        _elevation = data.Elevation;
        _radius = data.Radius;
        _beginOffset = data.BeginOffset;
        _finishOffset = data.FinishOffset;
    }
    ApplyRotation();
}

// --- following -------------------------------------------------------------------------

void Tracker::late_update()
{
    if (_updateType == UpdateType::LateUpdate && _target) {
        FollowStep(_immediately);
    }
    if (_useCamRotate && !_roomTurn.running()) {
        _roomTurn = start_routine(Co_LateLerpZoomAndRotate());
    }
}

Vector3 Tracker::Goal() const
{
    // With no target the orbit is laid around the world origin, so a point is still returned.
    Vector3 targetPos{};
    if (_target) {
        targetPos = _target->transform().position();
    } else {
        Log(NO_TARGET);
    }
    const Vector3 centre = targetPos + _beginOffset;
    if (UsesRotatingLayout()) {
        // Here _elevation is a turn about the vertical axis and adds no height; that comes from
        // _beginOffset. At radius 15 an angle of 0 gives (15, 0, 0) and 20 gives about (14.1, 0,
        // 5.1).
        const float e = _elevation * Mathf::kDeg2Rad;
        return centre + Vector3{_radius * std::cos(e), 0.0f, _radius * std::sin(e)};
    }
    // Here _elevation is measured from straight up. With elevation 60, azimuth 0 and radius 15,
    // theta is 30 and phi -90 degrees, which gives about (0, 7.5, -13); ApplyRotation pitches by
    // the same 30 degrees.
    const float theta = (90.0f - _elevation) * Mathf::kDeg2Rad;
    const float phi = (_azimuth - 90.0f) * Mathf::kDeg2Rad;
    return centre + Vector3{std::cos(phi) * _radius * std::cos(theta), _radius * std::sin(theta),
                            std::sin(phi) * _radius * std::cos(theta)};
}

void Tracker::ApplyRotation()
{
    if (UsesRotatingLayout()) {
        transform().set_local_rotation(engine::Quaternion::from_euler(0.0f, -_elevation, _azimuth));
    } else {
        transform().set_local_rotation(engine::Quaternion::from_euler(90.0f - _elevation, -_azimuth, 0.0f));
    }
}

void Tracker::FollowStep(bool immediately)
{
    const bool rotating = UsesRotatingLayout();
    if (!rotating) {
        ApplyRotation();
    }
    const Vector3 goal = Goal();
    const Vector3 extra = rotating ? _leftResult : _zoomOffset;
    // The offsets are taken off so that the step runs on the bare orbit point, then added back.
    // Unless it snaps, the rig moves at most _moveSpeed times the frame time even when the room
    // offset has just changed: 0.07 units for 3.5 and 0.02 s.
    Vector3 point = transform().position() - _finishOffset - extra;
    point = immediately ? goal : Vector3::move_towards(point, goal, _moveSpeed * engine::time::delta_time());
    transform().set_position(point + _finishOffset + extra);
    if (rotating) {
        ApplyRotation();
    }
}

void Tracker::SetTarget(const Transform& target, bool immediately)
{
    if (!target || target == _target) {
        return;
    }
    Log(engine::compat::format("test:::{0} , {1}", target->name(), immediately));
    _target = target;
    _immediately = immediately;
}

// --- room turn ---------------------------------------------------------------------------

void Tracker::SetRoom(RoomDirection direction)
{
    if (!_useCamRotate) {
        return;
    }
    if (direction == RoomDirection::none) {
        _isUpToElapsed = false;
        return;
    }
    // On the way out _elapsed keeps falling below zero. Without the clamp, a warden who had been
    // outside for 10 s would wait about as long before the next turn began to show.
    _elapsed = Mathf::clamp(_elapsed, 0.0f, _changeRotateDuration);
    _isUpToElapsed = true;
    _beginOffset = ROOM_BEGIN_OFFSET;
    const float z = RoomZoomOffset;
    const float a = Mathf::clamp(RoomRotateOffset, -ROOM_ANGLE_LIMIT, ROOM_ANGLE_LIMIT);
    switch (direction) {
    case RoomDirection::front:
        _zoomOffset = {z * 0.5f, z, 0.0f};
        _targetAngle = a;
        break;
    case RoomDirection::back:
        _zoomOffset = {-z, z * 0.5f, 0.0f};
        _targetAngle = -a;
        break;
    case RoomDirection::left:
        _zoomOffset = {RoomZoomOffsetX, RoomZoomOffsetY, RoomZoomOffsetZ};
        _targetAngle = a;
        break;
    case RoomDirection::right:
        _zoomOffset = {RoomZoomOffsetX, RoomZoomOffsetY, -RoomZoomOffsetZ};
        _targetAngle = -a;
        break;
    case RoomDirection::none:
        break;
    }
}

float Tracker::Evaluate(const std::shared_ptr<const Zuzeze::Util::AnimationCurveData>& curve, float t)
{
    return curve ? curve->AnimationCurve().evaluate(t) : t;
}

// Counts _elapsed up inside a cell and down outside it, and derives offset and angle from it, so a
// turn reversed halfway goes on from where it is. With no curve, a duration of 0.75 and _elapsed
// at 0.3, going in gives 0.3 / 0.75 = 0.4 of the turn, and going out 1 - 0.45 / 0.75 = 0.4 as
// well.
void Tracker::LateLerpZoomAndRotate()
{
    const float duration = _changeRotateDuration;
    const float dt = engine::time::delta_time();
    float angle = 0.0f;
    if (_isUpToElapsed && _elapsed < duration) {
        _elapsed += dt;
        const float a = Evaluate(_changeRotateCurve, Mathf::clamp01(_elapsed / duration));
        _leftResult = _zoomOffset * a;
        angle = _targetAngle * a;
    } else if (_isUpToElapsed) {
        _leftResult = _zoomOffset;
        angle = _targetAngle;
    } else if (duration > 0.0f) {
        _elapsed -= dt;
        const float a = Evaluate(_changeRotateCurve, Mathf::clamp01((duration - _elapsed) / duration));
        _leftResult = _zoomOffset * (1.0f - a);
        angle = _targetAngle * (1.0f - a);
    } else {
        _leftResult = {};
    }
    _elevation = angle;
}

engine::Routine Tracker::Co_LateLerpZoomAndRotate()
{
    while (true) {
        LateLerpZoomAndRotate();
        co_await engine::next_frame();
    }
}

// --- tours -------------------------------------------------------------------------------

float Tracker::TourDuration(Vector3 startOffset, bool toWarden) const
{
    // At the default settings 10 units take 10 / 2 * 0.1 = 0.5 s, 20 take 1 s, and 40 are held to
    // 1.5 s. The warden's factor comes after the clamp, so that tour can last 0.35 s, less than
    // _changeTime_Min.
    const float length = startOffset.magnitude();
    float duration = Mathf::clamp(length / _changeUnitDist * _changeTimePerUnit, _changeTime_Min, _changeTime_Max);
    if (toWarden) {
        duration *= WARDEN_TOUR_FACTOR;
    }
    return duration;
}

bool Tracker::TryAddEventQueue(Action action, const Transform& target)
{
    // Nothing starts here; Co_ChangeTarget runs the stored action when a tour ends. The parent's
    // handle is tested before each comparison, so a target without a parent cannot match an empty
    // entry.
    engine::GameObject* parent = target ? target->parent() : nullptr;
    const Transform parentHandle = parent != nullptr ? parent->handle() : Transform{};
    for (const Transform& queued : _nextTargetQueue) {
        if (queued == target || (parentHandle && queued == parentHandle)) {
            return false;
        }
    }
    if (_target && (_target == target || (parentHandle && _target == parentHandle))) {
        return false;
    }
    // This list serves the duplicate check and is not shortened as actions run, so an object
    // already visited is refused until the queue has run dry or Release is called.
    _nextTargetQueue.push_back(target);
    _nextEventQueue.push(std::move(action));
    return true;
}

void Tracker::ChangeTarget(const Transform& target, float startDelay, float waitTime, Action doneCallback,
                           bool isChangeDelaySkip)
{
    if (!target) {
        // Nobody may wait forever for a tour that never starts.
        if (doneCallback) {
            doneCallback();
        }
        return;
    }
    if (target == _target) {
        if (doneCallback) {
            doneCallback();
        }
        return;
    }
    if (_coChange.running()) {
        return;
    }
    if (!_useChangeLerp || !_childRoot) {
        if (doneCallback) {
            doneCallback();
        }
        return;
    }
    shared().isTacking = true;
    if (target != Warden()) {
        // On a tour away from the warden the room turn runs back, and the wrapped callback
        // restores it before the caller's own runs. The rig is held by handle because it may be
        // gone by then.
        const bool wasUp = _isUpToElapsed;
        const engine::Handle<Tracker> me = self<Tracker>();
        doneCallback = [done = std::move(doneCallback), me, wasUp] {
            if (me) {
                me->_isUpToElapsed = wasUp;
            }
            if (done) {
                done();
            }
        };
        _isUpToElapsed = false;
    }
    Log("test:::" + target->name());
    _coChange = start_routine(Co_ChangeTarget(target, startDelay, waitTime, std::move(doneCallback), isChangeDelaySkip));
}

engine::Routine Tracker::Co_ChangeTarget(Transform target, float startDelay, float waitTime, Action doneCallback,
                                         bool isChangeDelaySkip)
{
    if (waitTime <= SHORT_WAIT) {
        co_await engine::wait_seconds(startDelay);
    }
    // FollowStep moves the rig to its new point and the child root with it. Putting the child back
    // at its remembered world position turns the distance into a local offset, which the loop
    // shrinks to zero: at a = 0.25, three quarters of it remain.
    const Vector3 remembered = _childRoot ? _childRoot->transform().position() : Vector3{};
    _target = target;
    FollowStep(true);
    Vector3 startOffset{};
    if (_childRoot) {
        _childRoot->transform().set_position(remembered);
        startOffset = _childRoot->transform().local_position();
    }
    const bool toWarden = target && target == Warden();
    const float duration = TourDuration(startOffset, toWarden);
    if (toWarden) {
        Log(engine::compat::format("atest:::{0}, {1}", NameOf(target), duration / WARDEN_TOUR_FACTOR));
        Log(engine::compat::format("btest:::{0}", duration));
    }
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += engine::time::delta_time();
        const float a = Evaluate(_changeCurve, Mathf::clamp01(elapsed / duration));
        if (_childRoot) {
            _childRoot->transform().set_local_position(startOffset * (1.0f - a));
        }
        co_await engine::next_frame();
    }
    if (_childRoot) {
        _childRoot->transform().set_local_position({});
    }
    co_await engine::wait_seconds(waitTime <= SHORT_WAIT ? _callbackDelay : waitTime);
    // An exception let through here would skip the rest, leaving the queue unserved and the shared
    // flag set.
    try {
        if (doneCallback) {
            doneCallback();
        }
    } catch (const std::exception& e) {
        engine::log(engine::LogType::Warning,
                    std::string(DONE_FAILED) + e.what() + "\n" + "at Zuzeze.Common.Tracker.Co_ChangeTarget");
    }
    if (!isChangeDelaySkip) {
        co_await engine::wait_seconds(_callbackDelay);
    }
    _tempTarget = target;
    // A queued tour whose target has gone, or is already followed, ends at
    // once without a routine of its own: go on with the queue, and back to
    // the warden when it is empty, so the camera is never left standing.
    while (!_nextEventQueue.empty()) {
        // Cleared first, since ChangeTarget does not start a tour while _coChange runs, and until
        // now it names this very routine.
        _coChange = {};
        shared().isTacking = false;
        Action next = std::move(_nextEventQueue.front());
        _nextEventQueue.pop();
        if (next) {
            next();
        }
        if (_coChange.running()) {
            co_return;
        }
    }
    shared().isTacking = false;
    _nextTargetQueue.clear();
    SetTarget(Warden(), false);
    _coChange = {};
}

void Tracker::Release()
{
    // Queued actions are dropped without being called. _isUpToElapsed is cleared so that the room
    // turn, which is not stopped here, goes back to rest.
    shared().isTacking = false;
    _isUpToElapsed = false;
    stop_routine(_coChange);
    _coChange = {};
    _nextTargetQueue.clear();
    _nextEventQueue = {};
}

void Tracker::visit_refs(engine::RefVisitor& v)
{
    v(_target);
    v(_childRoot);
    v(_tempTarget);
    v(_lookCenterTransform);
    for (auto& t : _nextTargetQueue) {
        v(t);
    }
}

}  // namespace Zuzeze::Common
