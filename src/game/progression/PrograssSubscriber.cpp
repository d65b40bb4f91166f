#include "game/progression/PrograssSubscriber.h"

#include <string>

#include "engine/compat/Format.h"
#include "framework/util/CallJournal.h"
#include "game/progression/PlayablePrograssController.h"
#include "game/world/platform/BuildingPlatform.h"
#include "game/world/purchase/PurchasePlaceBase.h"

namespace Zuzeze::Progress {

void PrograssSubscriber::Regist(Action show, Zuzeze::Building::BuildingPlatform& platform)
{
    Kavendro::Util::CallJournal::Record("PrograssSubscriber.Regist",
                                        std::to_string(platform.ID()) + ", " + std::to_string(_targetLevel));
    _show = std::move(show);
    _platform = platform.self<Zuzeze::Building::BuildingPlatform>();
    if (_levelText) {
        _levelText->text = engine::compat::format(LEVEL_FORMAT, _targetLevel);
    }
    if (!_levelToken) {
        const engine::Handle<PrograssSubscriber> me = self<PrograssSubscriber>();
        _levelToken = PlayablePrograssController::UpdateLevelEvent().add([me](int) {
            if (me) {
                me->Refresh();
            }
        });
    }
    Refresh();
}

void PrograssSubscriber::Refresh()
{
    const int level = PlayablePrograssController::GetCurLevel();
    if (level < _targetLevel) {
        if (_lockSign) {
            _lockSign->set_active(_targetLevel - level <= SIGN_DISTANCE);
        }
        return;
    }
    Hide();
    if (!_platform) {
        return;
    }
    using STATUS = Zuzeze::Building::BuildingPlatform::STATUS;
    const STATUS status = _platform->GetPlatformStatus();
    if (status != STATUS::OpenedPurchase && status != STATUS::OpenedBoth) {
        return;
    }
    if (_show) {
        _show();
    }
    _platform->PurchasePlaceRegistOnboard(_isTracking);
    if (Zuzeze::Purchase::PurchasePlaceBase* place = _platform->PurchasePlace()) {
        place->SetActivePurchase(true);
    }
}

void PrograssSubscriber::Hide()
{
    if (_lockSign) {
        _lockSign->set_active(false);
    }
}

void PrograssSubscriber::UnRegistRefresh()
{
    if (_levelToken) {
        PlayablePrograssController::UpdateLevelEvent().remove(_levelToken);
        _levelToken = {};
    }
}

void PrograssSubscriber::visit_refs(engine::RefVisitor& v)
{
    v(_lockSign);
    v(_levelText);
    v(_platform);
}

}  // namespace Zuzeze::Progress
