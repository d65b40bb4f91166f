#pragma once
// The game camera, as far as the game scene, the stage root and the upgrade
// room use it yet: its place at a stage load, its release, the tours to a
// target and back to the warden, and its pose changes. The rig, its modes and
// the tour timing come with the camera; this headless form arrives at once,
// so a tour's done callback runs inside the call. Every call is recorded. State belongs to the current runtime.

#include <functional>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Vector3.h"

namespace Zuzeze {

/// The camera's poses.
enum class ECameraMode : int { Default = 0, ZoomIn = 1, ZoomOut = 2 };

class CameraController {
public:
    using Transform = engine::Handle<engine::GameObject>;
    using Action = std::function<void()>;

    static constexpr float DafaultCameraWaitTime = 0.8f;

    static void SetPosition(const Transform& spawn);
    [[nodiscard]] static engine::Vector3 Position();
    static void Release();
    /// A tour to the target, waiting `waitTime` there.
    static void ChangeTarget(const Transform& target, float startDelay, float waitTime, const Action& doneCallback,
                             bool isChangeDelaySkip);
    /// The same with the default wait of 0.8 s.
    static void ChangeTarget(const Transform& target, float startDelay, const Action& doneCallback,
                             bool isChangeDelaySkip);
    /// A tour back to the warden.
    static void SetTargetPlayer();
    /// Changes the camera's pose.
    static void ChangedCamera(ECameraMode mode);

    CameraController() = delete;
};

}  // namespace Zuzeze
