#pragma once
// The release desk's own small parts, on every stage that builds the desk:
// the stamp table's animator data with the stamp and mark events, the marks,
// the desk's picture for the HUD indicator, and the pose of the jailer who
// works the desk once its post is bought.

#include <memory>

namespace engine {
class GameObject;
struct AnimatorController;
}

namespace Zuzeze::Common {
class ReleaseZone;
}

namespace content {

/// The stamp table's animator: "StampTrigger" plays the stamp, which comes
/// down (the stamp and the marks' events) and goes back to rest.
std::shared_ptr<const engine::AnimatorController> ReleaseStampController();
/// The desk jailer's animator: a pose trigger ("Idle", "Sit", "Typing")
/// takes it to that pose from any state.
std::shared_ptr<const engine::AnimatorController> DeskJailerController();

/// Dresses a built desk's stamp table, its marks and its picture.
void BuildReleaseDeskParts(Zuzeze::Common::ReleaseZone& desk);
/// Seats the figure of the desk's jailer post at the desk.
void SeatReleaseDeskJailer(engine::GameObject& postBuilding);

}  // namespace content
