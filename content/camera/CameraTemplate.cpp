#include "camera/CameraTemplate.h"

#include <string>

#include "engine/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/world/Camera.h"
#include "game/world/camera/CameraController.h"
#include "game/world/util/AnimationCurveData.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Quaternion;
using engine::Vector3;
using Zuzeze::Common::Tracker;
using Zuzeze::Common::TrackerSettingData;

/// The camera's default pose under its root (the pose the camera modes
/// return to).
constexpr Vector3 kDefaultPoseEuler{50.0f, -90.0f, 0.0f};

void BuildCamera(GameObject& root)
{
    Handle<Zuzeze::CameraController> controller = root.add<Zuzeze::CameraController>();
    Handle<GameObject> rig = root.create_child("Tracker");
    Handle<Tracker> tracker = rig->add<Tracker>();
    controller->_tracker = tracker;
    // The plain orbit 15 away at 60 degrees, behind the target; the rotating
    // layout level with the room height, turning about the target.
    tracker->_trackerSettingData = {
        TrackerSettingData{60.0f, 15.0f, {}, {}, 0.0f},
        TrackerSettingData{0.0f, 10.8f, Tracker::ROOM_BEGIN_OFFSET, {}, 0.0f},
    };
    tracker->_azimuth = 0.0f;
    tracker->_changeCurve = engine::resources().load<Zuzeze::Util::AnimationCurveData>("CurveData/EaseOut");
    tracker->_changeRotateCurve = engine::resources().load<Zuzeze::Util::AnimationCurveData>("CurveData/EaseOut");
    rig->transform().set_local_rotation(Quaternion::from_euler(30.0f, 0.0f, 0.0f));

    // The child root turns the camera's default pose back onto the rig's
    // axes, so that in the default pose the camera looks the way the rig
    // does and its right axis lies flat: the warden's steering axes.
    Handle<GameObject> childRoot = rig->create_child("ChildRoot");
    childRoot->transform().set_local_rotation(Quaternion::inverse(Quaternion::from_euler(kDefaultPoseEuler)));
    tracker->_childRoot = childRoot;
    Handle<GameObject> camObject = childRoot->create_child("Main Camera");
    camObject->transform().set_local_rotation(Quaternion::from_euler(kDefaultPoseEuler));
    Handle<engine::Camera> camera = camObject->add<engine::Camera>();
    camera->is_main = true;
    camera->field_of_view = kCameraFieldOfView;
    controller->_mainCam = camera;

    Handle<GameObject> lookCenter = rig->create_child("LookCenter");
    lookCenter->transform().set_local_position({0.0f, 0.0f, 15.0f});
    tracker->_lookCenterTransform = lookCenter;
}

}  // namespace

void register_camera_template(engine::Resources& resources)
{
    resources.register_template(Zuzeze::CameraController::PATH, BuildCamera);
}

}  // namespace content
