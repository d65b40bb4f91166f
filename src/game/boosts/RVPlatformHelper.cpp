#include "game/boosts/RVPlatformHelper.h"

#include "game/progression/PlayablePrograssController.h"

namespace Zuzeze::RVPlatform {

int Helper::GetStageLevel() { return Zuzeze::Progress::PlayablePrograssController::GetCurLevel(); }

}  // namespace Zuzeze::RVPlatform
