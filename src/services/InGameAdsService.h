#pragma once
// The in-game advertising stand-in: the service that places ads on surfaces
// of the 3D world. The app brings it up by creating its object from the
// template "AnzuSDK"; the template's InGameAdsSdk component reports here.
// The surfaces themselves are components of the scene's objects
// (InGameAdsPlacement, each with an optional InGameAdsStatsOverlay); the
// service keeps only what is service-wide: its objects and the camera it
// draws with. Recorded: "sdk_created", "set_manual_camera".

#include "engine/Handle.h"
#include "services/FakeService.h"

#include <mutex>
#include <string>

namespace engine {
class Camera;
}  // namespace engine

namespace services {

class InGameAdsService : public FakeService {
public:
    InGameAdsService() : FakeService("InGameAds") {}

    /// Called by the component when its object comes to life.
    void sdk_created(const std::string& object_name);
    [[nodiscard]] int sdk_objects() const;

    /// The camera the service draws its surfaces with; none until one is set.
    /// Main thread only, as cameras are.
    [[nodiscard]] engine::Handle<engine::Camera> active_camera() const;
    void set_manual_camera(engine::Handle<engine::Camera> camera);

private:
    mutable std::mutex mutex_;
    int sdk_objects_ = 0;
    engine::Handle<engine::Camera> camera_;
};

}  // namespace services
