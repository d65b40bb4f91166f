#pragma once
// The game camera: the main camera on the orbit rig (Tracker), made from
// "Objects/CameraController" on first use and kept across scene loads. It
// follows the warden and tours to what the player must see. While the
// camera is away the warden cannot move: the camera-change event says false
// when a tour is asked for and true when the camera is back.
//
// Every operation is static and works on the one camera of the runtime,
// making it when needed; without its template nothing moves and every tour
// completes at once.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/compat/Event.h"
#include "engine/math/Vector3.h"
#include "engine/world/Camera.h"
#include "game/world/camera/Tracker.h"

namespace Zuzeze {

class CameraController final : public engine::Behaviour {
public:
    using Transform = engine::Handle<engine::GameObject>;
    using Action = std::function<void()>;
    using ChangeAction = std::function<void(bool)>;

    enum class ECameraMode : int { Default = 0, ZoomIn = 1, ZoomOut = 2 };

    static constexpr const char* PATH = "Objects/CameraController";
    static constexpr const char* NAME = "CameraController";
    static constexpr float DafaultCameraWaitTime = 0.8f;
    /// The pose is reached after POSE_TIME; the change ends after POSE_END.
    static constexpr float POSE_TIME = 0.25f;
    static constexpr float POSE_END = 1.0f;
    static constexpr engine::Vector3 ZOOM_OUT_OFFSET{15.0f, 15.0f, 0.0f};

    static engine::Handle<CameraController> Instance();
    [[nodiscard]] static engine::Handle<engine::Camera> MainCam();
    [[nodiscard]] static engine::Vector3 CameraForward();
    [[nodiscard]] static engine::Vector3 CameraRight();
    /// The camera's place at game start and after a stage switch: at the
    /// spawn, in its default pose, snapped onto the warden.
    static void SetPosition(const Transform& spawn);
    [[nodiscard]] static engine::Vector3 Position();
    /// The rig follows `target`, snapping.
    static void SetTarkcer(const Transform& target);
    /// Adds a listener of the camera-change event; when no tour runs, the
    /// rig turns to the warden and the event says true at once.
    static engine::compat::EventToken RegistCameraChangeEvent(ChangeAction listener);
    static void UnregistCameraChangeEvent(engine::compat::EventToken token);
    /// A tour to `target`, waiting `waitTime` there.
    static void ChangeTarget(const Transform& target, float startDelay, float waitTime, const Action& doneCallback,
                             bool isChangeDelaySkip);
    /// The same with the default wait of 0.8 s (the start delay then has no effect).
    static void ChangeTarget(const Transform& target, float startDelay, const Action& doneCallback,
                             bool isChangeDelaySkip);
    /// A tour back to the warden.
    static void SetTargetPlayer();
    /// The camera's pose: reached after 0.25 s; ZoomOut keeps where it is.
    static void ChangedCamera(ECameraMode mode);
    static void ZoomOut();
    static void ZoomReset();
    /// Zoom-out, then reset, and so on.
    static void ZoomToggle();
    /// At a stage switch: the tours stop and the event says true.
    static void Release();
    static void SetCamAngle(float angle);
    static void SetCamSpeed(float speed);
    static void SetCamZoom(float zoom);
    [[nodiscard]] static Transform GetLookCenterTransform();
    [[nodiscard]] static engine::Handle<Zuzeze::Common::Tracker> GetTracker();

    void on_destroy() override;
    void visit_refs(engine::RefVisitor& v) override
    {
        v(_tracker);
        v(_mainCam);
    }

    // Set on the template.
    engine::Handle<Zuzeze::Common::Tracker> _tracker;
    engine::Handle<engine::Camera> _mainCam;
    bool isZoom = false;

private:
    engine::Routine Co_ChangePose(engine::Vector3 position, engine::Vector3 euler);
    void Raise(bool isBack);

    engine::RoutineHandle _poseChange;
    engine::compat::Event<bool> _cameraChangeEvent;
};

}  // namespace Zuzeze
