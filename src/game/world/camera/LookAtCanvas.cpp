#include "game/world/camera/LookAtCanvas.h"

#include "engine/PerRuntime.h"
#include "engine/world/Camera.h"

namespace Zuzeze::Common {

namespace {

struct Shared {
    engine::Handle<engine::GameObject> camera;
};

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
    const engine::Handle<engine::GameObject>& camera = shared().camera;
    if (camera) {
        transform().set_euler_angles(camera->transform().euler_angles());
    }
}

}  // namespace Zuzeze::Common
