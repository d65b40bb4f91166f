#pragma once
// A cell's zone for the camera: while the warden stands in it the rotating
// camera layout turns toward the cell's facing and zooms.

#include "game/world/camera/Tracker.h"
#include "game/world/trigger/TriggerBase.h"

namespace Zuzeze::Common {

class RoomTracker final : public Zuzeze::Trigger::TriggerBase {
public:
    void EnterEvent() override;
    void ExitEvent() override;

    /// Set in the scene.
    Tracker::RoomDirection direction = Tracker::RoomDirection::front;
};

}  // namespace Zuzeze::Common
