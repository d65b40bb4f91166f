/*
 * Activates the referenced object before the camera tour to it is requested; the return to the
 * player is handed over as the tour's done callback.
 */
#include "game/world/camera/SpawnCameraTracking.h"

#include "game/world/camera/CameraController.h"

namespace Zuzeze::Common {

void SpawnCameraTracking::on_create()
{
    if (!_unlockObject) {
        return;
    }
    _unlockObject->set_active(true);
    Zuzeze::CameraController::ChangeTarget(_unlockObject, 0.0f, Zuzeze::CameraController::DafaultCameraWaitTime,
                                           [] { Zuzeze::CameraController::SetTargetPlayer(); }, false);
}

}  // namespace Zuzeze::Common
