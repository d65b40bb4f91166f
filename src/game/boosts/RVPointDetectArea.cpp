/*
 * Offers a scene object's transform to the boost manager as a detection area, waiting frame by
 * frame until the manager is ready to take it.
 */
#include "game/boosts/RVPointDetectArea.h"

#include "engine/Transform.h"
#include "game/boosts/RVPlatformManager.h"

namespace Zuzeze::RV {

engine::Vector3 RVPointDetectArea::Forward() const { return transform().forward(); }
engine::Vector3 RVPointDetectArea::Position() const { return transform().position(); }
engine::Quaternion RVPointDetectArea::Rotation() const { return transform().rotation(); }

void RVPointDetectArea::on_start() { start_routine(Co_WaitManager()); }

engine::Routine RVPointDetectArea::Co_WaitManager()
{
    while (!RVPlatformManager::IsInitialized()) {
        co_await engine::next_frame();
    }
    Regist();
}

void RVPointDetectArea::Regist()
{
    if (_isRegisted) {
        return;
    }
    // Passes a bare pointer to this object; the flag set next turns a repeated Regist into a no-op
    // and tells on_destroy that there is an area to withdraw.
    RVPlatformManager::SetDetectArea(_platformType, this);
    _isRegisted = true;
}

void RVPointDetectArea::on_destroy()
{
    if (!_isRegisted) {
        return;
    }
    RVPlatformManager::WithdrawDetectArea(_platformType, this);
    _isRegisted = false;
}

}  // namespace Zuzeze::RV
