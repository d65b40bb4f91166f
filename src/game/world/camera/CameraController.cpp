/*
 * Forwards static calls to one camera per runtime and ties the camera-change event to the tours
 * its Tracker runs. ChangeTarget starts a tour at once when none is running and otherwise queues
 * it; the done action calls the caller's callback and then raises true. Poses take a separate
 * path: ChangedCamera runs a routine that moves the main camera in local space, while following
 * and touring are left to the tracker. Most operations go through Instance(), which makes the
 * camera on demand; Position, UnregistCameraChangeEvent and on_destroy read the stored handle and
 * so never create one.
 */
#include "game/world/camera/CameraController.h"

#include <exception>

#include "app/LogClassPrinter.h"
#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "engine/compat/Format.h"
#include "engine/math/Quaternion.h"
#include "game/world/GenerateManager.h"
#include "game/world/character/PlayableCharacter.h"

namespace Zuzeze {

namespace {

using Zuzeze::Common::Tracker;

Kavendro::Util::LogClassPrinter& Printer()
{
    static Kavendro::Util::LogClassPrinter printer("CameraController", "#80f0f0");
    return printer;
}

struct State {
    engine::Handle<CameraController> instance;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

CameraController::Transform Warden()
{
    const engine::Handle<Zuzeze::Playable::PlayableCharacter> warden = Zuzeze::Playable::PlayableCharacter::Instance();
    return warden ? warden->game_object_handle() : CameraController::Transform{};
}

/// The tour's name: the target's parent's, else its own.
std::string TourName(const CameraController::Transform& target)
{
    if (!target) {
        return "None";
    }
    const engine::GameObject* parent = target->parent();
    return parent != nullptr ? parent->name() : target->name();
}

/// Root/child/target, for the tour lines.
std::string PathOf(const CameraController::Transform& target)
{
    if (!target) {
        return "None";
    }
    std::string path = target->name();
    // Walks up to the root, putting each parent in front: target C under B under A gives "C", then
    // "B/C", then "A/B/C".
    for (const engine::GameObject* p = target->parent(); p != nullptr; p = p->parent()) {
        path = p->name() + "/" + path;
    }
    return path;
}

}  // namespace

// Returns the stored camera or generates it. If generation fails the handle stays empty, so the
// caller gets an empty handle and the next call tries again.
engine::Handle<CameraController> CameraController::Instance()
{
    State& s = state();
    if (s.instance) {
        return s.instance;
    }
    s.instance = GenerateManager::GenerateObject<CameraController>(NAME, PATH, {});
    if (s.instance) {
        engine::keep_across_loads(s.instance->game_object_handle());
    }
    return s.instance;
}

void CameraController::on_destroy()
{
    // A camera that is not the registered one leaves the slot alone when destroyed.
    if (state().instance == self<CameraController>()) {
        state().instance = {};
    }
}

engine::Handle<engine::Camera> CameraController::MainCam()
{
    const engine::Handle<CameraController> camera = Instance();
    return camera ? camera->_mainCam : engine::Handle<engine::Camera>{};
}

engine::Vector3 CameraController::CameraForward()
{
    const engine::Handle<engine::Camera> cam = MainCam();
    // Without a camera the caller still gets a unit direction, the world's forward axis, rather
    // than a zero vector.
    return cam ? cam->transform().forward() : engine::Vector3::forward();
}

engine::Vector3 CameraController::CameraRight()
{
    const engine::Handle<engine::Camera> cam = MainCam();
    return cam ? cam->transform().right() : engine::Vector3::right();
}

engine::Handle<Tracker> CameraController::GetTracker()
{
    const engine::Handle<CameraController> camera = Instance();
    return camera ? camera->_tracker : engine::Handle<Tracker>{};
}

void CameraController::Raise(bool isBack)
{
    _cameraChangeEvent.invoke(isBack);
}

// --- placing and following ----------------------------------------------------------------

void CameraController::SetPosition(const Transform& spawn)
{
    const engine::Handle<CameraController> camera = Instance();
    if (!camera) {
        return;
    }
    // An empty spawn leaves the rig where it is; the pose and the followed target are still reset.
    if (spawn) {
        camera->transform().set_position(spawn->transform().position());
    }
    ChangedCamera(ECameraMode::Default);
    SetTarkcer(Warden());
}

engine::Vector3 CameraController::Position()
{
    // Reads the stored handle, so asking for the position does not create a camera; without one
    // the result is a default vector.
    const engine::Handle<CameraController> camera = state().instance;
    return camera ? camera->transform().position() : engine::Vector3{};
}

void CameraController::SetTarkcer(const Transform& target)
{
    if (const engine::Handle<Tracker> tracker = GetTracker()) {
        tracker->SetTarget(target, true);
    }
}

engine::compat::EventToken CameraController::RegistCameraChangeEvent(ChangeAction listener)
{
    const engine::Handle<CameraController> camera = Instance();
    // With no camera the listener is told true once, so it does not wait for an event that has no
    // source. The empty token returned stands for no subscription.
    if (!camera) {
        if (listener) {
            listener(true);
        }
        return {};
    }
    // Added before the Raise below so that the new listener hears it too. That Raise reaches the
    // listeners registered earlier as well.
    const engine::compat::EventToken token = camera->_cameraChangeEvent.add(std::move(listener));
    if (!Tracker::IsTacking()) {
        if (camera->_tracker) {
            camera->_tracker->SetTarget(Warden(), false);
        }
        camera->Raise(true);
    }
    return token;
}

void CameraController::UnregistCameraChangeEvent(engine::compat::EventToken token)
{
    if (const engine::Handle<CameraController> camera = state().instance) {
        camera->_cameraChangeEvent.remove(token);
    }
}

// --- tours ---------------------------------------------------------------------------------

void CameraController::ChangeTarget(const Transform& target, float startDelay, float waitTime,
                                    const Action& doneCallback, bool isChangeDelaySkip)
{
    Kavendro::Util::FuncLogPrinter& log = Printer().GetFuncPrinter("ChangeTarget");
    const std::string name = TourName(target);
    const engine::Handle<CameraController> camera = Instance();
    const engine::Handle<Tracker> tracker = camera ? camera->_tracker : engine::Handle<Tracker>{};
    // Without a tracker the callback runs inside this call and no camera-change event is raised.
    if (!tracker) {
        if (doneCallback) {
            doneCallback();
        }
        return;
    }
    // Name and path are built now and captured as strings, so the log line at the end of the tour
    // does not need the target to exist still.
    const std::string path = PathOf(target);
    Action done = [doneCallback, camera, name, path] {
        // A callback that throws still hands the warden back; the tracker
        // logs the failure once the camera is released.
        std::exception_ptr failure;
        if (doneCallback) {
            try {
                doneCallback();
            } catch (...) {
                failure = std::current_exception();
            }
        }
        Printer().GetFuncPrinter("ChangeTarget").Log(engine::compat::format("0_target: {0}\n{1}", name, path));
        // The handle is tested because the camera may have been destroyed during the tour.
        if (camera) {
            camera->Raise(true);
        }
        if (failure) {
            std::rethrow_exception(failure);
        }
    };
    if (!Tracker::IsTacking()) {
        // Raised before the tracker starts, so listeners hear false ahead of true even if the tour
        // were to end within the call.
        camera->Raise(false);
        log.Log(engine::compat::format("0_target: {0}\n{1}", name, path));
        tracker->ChangeTarget(target, startDelay, waitTime, std::move(done), isChangeDelaySkip);
        return;
    }
    log.Log(engine::compat::format("1_target: {0}\n{1}", name, path));
    // Takes a copy of done, because the refusal branch below still needs the original.
    Action queued = [tracker, target, startDelay, waitTime, done, isChangeDelaySkip] {
        if (tracker) {
            tracker->ChangeTarget(target, startDelay, waitTime, done, isChangeDelaySkip);
        }
    };
    // If the tracker refuses the entry, done runs at once so the caller's callback is not lost,
    // and the return skips the false below.
    if (!tracker->TryAddEventQueue(std::move(queued), target)) {
        done();
        return;
    }
    // A queued tour raises false when it is accepted, not when its turn comes.
    camera->Raise(false);
}

void CameraController::ChangeTarget(const Transform& target, float startDelay, const Action& doneCallback,
                                    bool isChangeDelaySkip)
{
    ChangeTarget(target, startDelay, DafaultCameraWaitTime, doneCallback, isChangeDelaySkip);
}

// Tours to the warden with no start delay, then makes the rig follow without snapping. The
// callback looks the warden up again, so the one present at the end of the tour is followed.
void CameraController::SetTargetPlayer()
{
    ChangeTarget(Warden(), 0.0f, DafaultCameraWaitTime,
                 [] {
                     if (const engine::Handle<Tracker> tracker = GetTracker()) {
                         tracker->SetTarget(Warden(), false);
                     }
                 },
                 true);
}

// --- poses and zoom -------------------------------------------------------------------------

void CameraController::ChangedCamera(ECameraMode mode)
{
    const engine::Handle<CameraController> camera = Instance();
    if (!camera) {
        return;
    }
    // Stops the running change first, so two routines never write the same transform. The new one
    // starts from wherever the camera has got to.
    camera->stop_routine(camera->_poseChange);
    camera->_poseChange = {};
    switch (mode) {
    case ECameraMode::Default:
        camera->_poseChange = camera->start_routine(camera->Co_ChangePose({0.0f, 0.0f, 0.0f}, {50.0f, -90.0f, 0.0f}));
        break;
    case ECameraMode::ZoomIn:
        camera->_poseChange = camera->start_routine(camera->Co_ChangePose({-1.5f, -3.0f, 0.0f}, {60.0f, -90.0f, 0.0f}));
        break;
    // Starts no routine, so a change stopped halfway leaves the camera at its halfway pose.
    case ECameraMode::ZoomOut:
        break;
    }
}

// Blends from the pose found at the start to the goal, both local to the camera's parent. Once
// POSE_TIME has passed, the loop keeps writing the goal each frame until POSE_END, and the handle
// stays set for that long.
engine::Routine CameraController::Co_ChangePose(engine::Vector3 position, engine::Vector3 euler)
{
    if (!_mainCam) {
        co_return;
    }
    const engine::Quaternion goal = engine::Quaternion::from_euler(euler);
    const engine::Vector3 fromPosition = _mainCam->transform().local_position();
    const engine::Quaternion fromRotation = _mainCam->transform().local_rotation();
    float t = 0.0f;
    while (t < POSE_END) {
        co_await engine::next_frame();
        // Checked again after each wait, since the camera can be destroyed between frames.
        if (!_mainCam) {
            co_return;
        }
        t += engine::time::delta_time();
        // The share is capped at 1 so the pose cannot overshoot. With frames of 0.1 s, k is 0.4,
        // 0.8 and then 1 (0.3 / 0.25 = 1.2, capped); a height going from 0 to -3 passes -1.2 and
        // -2.4 on the way.
        const float k = std::min(t / POSE_TIME, 1.0f);
        _mainCam->transform().set_local_position(engine::Vector3::lerp(fromPosition, position, k));
        _mainCam->transform().set_local_rotation(engine::Quaternion::lerp(fromRotation, goal, k));
    }
    // Ends on the exact goal values, then drops the handle of this finished routine.
    _mainCam->transform().set_local_position(position);
    _mainCam->transform().set_local_rotation(goal);
    _poseChange = {};
}

void CameraController::ZoomOut()
{
    if (const engine::Handle<Tracker> tracker = GetTracker()) {
        // Assigns the offset rather than adding to it, so repeated calls do not zoom out further.
        tracker->_zoomOffset = ZOOM_OUT_OFFSET;
    }
}

void CameraController::ZoomReset()
{
    if (const engine::Handle<Tracker> tracker = GetTracker()) {
        tracker->_zoomOffset = {};
    }
}

void CameraController::ZoomToggle()
{
    const engine::Handle<CameraController> camera = Instance();
    if (!camera) {
        return;
    }
    if (camera->isZoom) {
        ZoomReset();
    } else {
        ZoomOut();
    }
    camera->isZoom = !camera->isZoom;
}

void CameraController::Release()
{
    const engine::Handle<CameraController> camera = Instance();
    if (!camera) {
        return;
    }
    // The tracker is released before the event, so listeners told true find its tours already
    // stopped.
    if (camera->_tracker) {
        camera->_tracker->Release();
    }
    camera->Raise(true);
}

void CameraController::SetCamAngle(float angle)
{
    if (const engine::Handle<Tracker> tracker = GetTracker()) {
        tracker->SetCamAngle(angle);
    }
}

void CameraController::SetCamSpeed(float speed)
{
    if (const engine::Handle<Tracker> tracker = GetTracker()) {
        tracker->SetCamSpeed(speed);
    }
}

void CameraController::SetCamZoom(float zoom)
{
    if (const engine::Handle<Tracker> tracker = GetTracker()) {
        tracker->SetCamZoom(zoom);
    }
}

CameraController::Transform CameraController::GetLookCenterTransform()
{
    const engine::Handle<Tracker> tracker = GetTracker();
    return tracker ? tracker->GetLookCenterTransform() : Transform{};
}

}  // namespace Zuzeze
