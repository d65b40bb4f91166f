#pragma once
// The game camera, as far as the game scene and the stage root use it yet:
// its place at a stage load, its release, and the tours to a target and back
// to the warden. The rig, its modes and the tour timing come with the camera;
// this headless form arrives at once, so a tour's done callback runs inside
// the call. Every call is recorded. State belongs to the current runtime.

#include <functional>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Vector3.h"

namespace Zuzeze {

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
    /// Between the normal and the zoomed-out view.
    static void ZoomToggle();

    CameraController() = delete;
};

}  // namespace Zuzeze
