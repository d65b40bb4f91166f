#pragma once
// Hands the scene's main camera to the in-game advertising service, so its
// surfaces are drawn for the camera the player sees. A scene without a main
// camera yet is retried every frame until one exists.

#include "engine/Component.h"

class AnzuMainCameraTracker final : public engine::Behaviour {
public:
    /// Without a main camera: retried next frame. Otherwise the main camera
    /// becomes the service's manual camera unless it already is its camera.
    void SetupCamera();

    void on_enable() override;
    void update() override;

    [[nodiscard]] bool NeedToSetupCamera() const { return _needToSetupCamera; }

private:
    bool _needToSetupCamera = false;
};
