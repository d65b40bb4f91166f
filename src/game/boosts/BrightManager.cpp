#include "game/boosts/BrightManager.h"

#include "engine/PerRuntime.h"

namespace Zuzeze::RV {

namespace {

bool& rewarded()
{
    static engine::PerRuntime<bool> current;
    return current.get();
}

}  // namespace

bool BrightManager::IsRewarded() { return rewarded(); }

void BrightManager::SetRewardedForTests(bool value) { rewarded() = value; }

}  // namespace Zuzeze::RV
