#include "game/world/camera/LookAtCanvas.h"

#include <cstring>

#include "engine/PerRuntime.h"
#include "engine/math/Quaternion.h"
#include "engine/world/Camera.h"

namespace Zuzeze::Common {

namespace {

struct Shared {
    engine::Handle<engine::GameObject> camera;
    // The camera seldom turns while every billboard follows it each frame:
    // its last rotation and the facing that rotation gives are kept.
    bool hasFacing = false;
    engine::Quaternion cameraRotation;
    engine::Quaternion facing;
};

bool SameBits(const engine::Quaternion& a, const engine::Quaternion& b)
{
    return std::memcmp(&a, &b, sizeof(engine::Quaternion)) == 0;
}

Shared& shared()
{
    static engine::PerRuntime<Shared> current;
    return current.get();
}

}  // namespace

engine::Handle<engine::GameObject> LookAtCanvas::TR_Camera() { return shared().camera; }

void LookAtCanvas::on_create()
{
    if (shared().camera) {
        return;
    }
    if (engine::Camera* camera = engine::Camera::main_camera()) {
        shared().camera = camera->game_object_handle();
    }
}

void LookAtCanvas::late_update()
{
    Shared& s = shared();
    const engine::Handle<engine::GameObject>& camera = s.camera;
    if (camera) {
        // The same turn as setting the camera's euler angles, worked out once per camera rotation.
        const engine::Quaternion rotation = camera->transform().rotation();
        if (!s.hasFacing || !SameBits(rotation, s.cameraRotation)) {
            s.cameraRotation = rotation;
            s.facing = engine::Quaternion::from_euler(rotation.euler_angles());
            s.hasFacing = true;
        }
        engine::Transform& own = transform();
        if (_faced && SameBits(s.facing, _facedWith) && own.newest_change() == _facedAt) {
            return;
        }
        own.set_rotation(s.facing);
        _faced = true;
        _facedWith = s.facing;
        _facedAt = own.newest_change();
    }
}

}  // namespace Zuzeze::Common
