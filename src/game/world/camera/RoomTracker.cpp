/*
 * Passes this zone's direction to the camera's tracker on entry and sets it to none on exit;
 * without a tracker nothing happens.
 */
#include "game/world/camera/RoomTracker.h"

#include "game/world/camera/CameraController.h"

namespace Zuzeze::Common {

void RoomTracker::EnterEvent()
{
    if (const engine::Handle<Tracker> tracker = Zuzeze::CameraController::GetTracker()) {
        tracker->SetRoom(direction);
    }
}

void RoomTracker::ExitEvent()
{
    if (const engine::Handle<Tracker> tracker = Zuzeze::CameraController::GetTracker()) {
        tracker->SetRoom(Tracker::RoomDirection::none);
    }
}

}  // namespace Zuzeze::Common
