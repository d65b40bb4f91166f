#pragma once
// The camera rig: after every frame's updates it moves toward its point on
// an orbit around the followed object, and on request it tours to another
// object and back. Two layouts exist, read once from remote configuration
// when the rig first becomes active: the plain orbit, and the rotating one
// ("ON_NEW_CAM" or "ON_CAM_ROT"), in which the rig also turns and zooms
// while the warden is in a cell ("ON_CAM_ROT").
//
// A tour moves the rig to the new object at once and lets the child root
// (and the camera under it) glide there from where it was, for a time that
// grows with the distance. Tours asked for while one runs wait in a queue,
// each object once. A tour that cannot start completes at once, so whoever
// waits for its end is never left waiting.

#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/math/Vector3.h"
#include "framework/util/BehaviourBase.h"
#include "game/world/camera/TrackerSettingData.h"
#include "game/world/util/AnimationCurveData.h"

namespace Zuzeze::Common {

class Tracker final : public Kavendro::Util::BehaviourBase {
public:
    using Transform = engine::Handle<engine::GameObject>;
    using Action = std::function<void()>;

    enum class UpdateType : int { Manual = 0, LateUpdate = 1 };
    enum class RoomDirection : int { none = 0, front = 1, back = 2, left = 3, right = 4 };

    static constexpr float ROOM_ANGLE_LIMIT = 25.0f;
    static constexpr float WARDEN_TOUR_FACTOR = 0.7f;
    static constexpr float SHORT_WAIT = 0.05f;
    static constexpr engine::Vector3 ROOM_BEGIN_OFFSET{0.0f, 12.9f, 0.0f};
    static constexpr const char* NO_TARGET = "_target is null, check your code";
    static constexpr const char* DONE_FAILED = "Tracking method, doneCallback: ";

    /// A tour is running.
    [[nodiscard]] static bool IsTacking();

    [[nodiscard]] const Transform& Target() const { return _target; }
    /// Follows `target`, snapping when `immediately`; none or the current
    /// target changes nothing.
    void SetTarget(const Transform& target, bool immediately);
    /// A tour to `target`: waits `waitTime` there (1 s when at most 0.05 s,
    /// which first waits `startDelay`), then calls `doneCallback`, then
    /// waits 1 s more unless `isChangeDelaySkip`.
    void ChangeTarget(const Transform& target, float startDelay, float waitTime, Action doneCallback,
                      bool isChangeDelaySkip);
    /// Queues a tour to start when the running one ends; refused (false)
    /// when the target, or its parent, is queued or followed already.
    bool TryAddEventQueue(Action action, const Transform& target);
    /// The warden entered a cell facing `direction`, or left it (none).
    /// Only the rotating layout with the room turn reacts.
    void SetRoom(RoomDirection direction);
    /// Stops the tour and empties the queue.
    void Release();
    void SetCamAngle(float angle) { RoomRotateOffset = angle; }
    void SetCamSpeed(float speed) { _moveSpeed = speed; }
    void SetCamZoom(float zoom) { RoomZoomOffset = zoom; }
    [[nodiscard]] float TargetAngle() const { return _targetAngle; }
    [[nodiscard]] const Transform& GetLookCenterTransform() const { return _lookCenterTransform; }

    /// One step of the follow; `immediately` snaps onto the goal.
    void FollowStep(bool immediately);
    /// The orbit point the follow moves toward.
    [[nodiscard]] engine::Vector3 Goal() const;
    [[nodiscard]] bool UsesRotatingLayout() const { return isNewTraking || _useCamRotate; }
    /// Tour duration to a point at that start offset.
    [[nodiscard]] float TourDuration(engine::Vector3 startOffset, bool toWarden) const;
    [[nodiscard]] std::size_t QueuedCount() const { return _nextTargetQueue.size(); }
    [[nodiscard]] bool IsRoomTurnRunning() const { return _roomTurn.running(); }

    void on_create() override;
    void late_update() override;
    void visit_refs(engine::RefVisitor& v) override;

    // --- set on the template (the defaults where it sets nothing) ---------------------
    UpdateType _updateType = UpdateType::LateUpdate;
    Transform _target;
    float _azimuth = 0.0f;
    float _elevation = 60.0f;
    float _radius = 15.0f;
    engine::Vector3 _beginOffset{};
    engine::Vector3 _finishOffset{};
    float _moveSpeed = 3.5f;
    bool _immediately = false;
    bool _useChangeLerp = true;
    float _changeUnitDist = 2.0f;
    float _changeTimePerUnit = 0.1f;
    float _changeTime_Min = 0.5f;
    float _changeTime_Max = 1.5f;
    std::shared_ptr<const Zuzeze::Util::AnimationCurveData> _changeCurve;
    Transform _childRoot;
    std::vector<TrackerSettingData> _trackerSettingData;
    float _callbackDelay = 1.0f;
    Transform _tempTarget;
    bool isNewTraking = false;
    engine::Vector3 _zoomOffset{};
    float _elapsed = 2.0f;
    bool _isUpToElapsed = false;
    engine::Vector3 _leftResult{};
    float RoomZoomOffset = -2.0f;
    float RoomZoomOffsetX = -2.0f;
    float RoomZoomOffsetY = -2.0f;
    float RoomZoomOffsetZ = -2.0f;
    float RoomRotateOffset = 20.0f;
    bool _useCamRotate = true;
    std::shared_ptr<const Zuzeze::Util::AnimationCurveData> _changeRotateCurve;
    float _changeRotateDuration = 0.75f;
    float _targetAngle = 0.0f;
    Transform _lookCenterTransform;

private:
    engine::Routine Co_ChangeTarget(Transform target, float startDelay, float waitTime, Action doneCallback,
                                    bool isChangeDelaySkip);
    engine::Routine Co_LateLerpZoomAndRotate();
    void LateLerpZoomAndRotate();
    /// Writes the rig's rotation for its layout.
    void ApplyRotation();
    [[nodiscard]] static float Evaluate(const std::shared_ptr<const Zuzeze::Util::AnimationCurveData>& curve,
                                        float t);

    engine::RoutineHandle _coChange;
    engine::RoutineHandle _roomTurn;
    std::queue<Action> _nextEventQueue;
    std::vector<Transform> _nextTargetQueue;
};

}  // namespace Zuzeze::Common
