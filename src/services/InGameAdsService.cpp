/*
 * Counts the service objects reported to it and holds the camera last set, with both guarded by
 * one mutex.
 */
#include "services/InGameAdsService.h"

#include "engine/GameObject.h"
#include "engine/world/Camera.h"

namespace services {

void InGameAdsService::sdk_created(const std::string& object_name) {
    record("sdk_created", CallArgs().add("object", object_name));
    std::lock_guard lock(mutex_);
    ++sdk_objects_;
}

int InGameAdsService::sdk_objects() const {
    std::lock_guard lock(mutex_);
    return sdk_objects_;
}

engine::Handle<engine::Camera> InGameAdsService::active_camera() const {
    std::lock_guard lock(mutex_);
    return camera_;
}

void InGameAdsService::set_manual_camera(engine::Handle<engine::Camera> camera) {
    // The handle is resolved once for its name. An empty handle is logged as an empty string and
    // still stored, which clears the camera.
    const engine::Camera* cam = camera.get();
    record("set_manual_camera", CallArgs().add("camera", cam != nullptr ? cam->name() : std::string()));
    std::lock_guard lock(mutex_);
    camera_ = camera;
}

}  // namespace services
