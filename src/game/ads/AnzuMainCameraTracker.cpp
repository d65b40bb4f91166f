/*
 * Points the in-game ad service at the main camera. Enabling tries at once; when no main camera
 * exists, a flag makes the frame update try again.
 */
#include "game/ads/AnzuMainCameraTracker.h"

#include "engine/world/Camera.h"
#include "services/InGameAdsService.h"
#include "services/ServiceHub.h"

void AnzuMainCameraTracker::on_enable() { SetupCamera(); }

void AnzuMainCameraTracker::update()
{
    if (_needToSetupCamera && engine::Camera::main_camera() != nullptr) {
        // Lowered before the call, because SetupCamera raises it again when it finds no camera.
        _needToSetupCamera = false;
        SetupCamera();
    }
}

void AnzuMainCameraTracker::SetupCamera()
{
    engine::Camera* main = engine::Camera::main_camera();
    if (main == nullptr) {
        _needToSetupCamera = true;
        return;
    }
    const auto& ads = services::ServiceHub::Current().in_game_ads;
    if (ads == nullptr) {
        return;
    }
    const engine::Handle<engine::Camera> camera = main->self<engine::Camera>();
    if (ads->active_camera() != camera) {
        ads->set_manual_camera(camera);
    }
}
