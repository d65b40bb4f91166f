/*
 * Fills the vehicle offer: Init keeps two callbacks and passes the rest to the base, and
 * WriteTexts asks the duration again on each run, so the minutes follow its current answer while
 * the speed label stays a constant.
 */
#include "game/boosts/VehiclePopup.h"

#include <utility>

#include "app/LogClassPrinter.h"
#include "engine/compat/Format.h"
#include "game/boosts/BuffManager.h"
#include "game/boosts/CachedVariables.h"
#include "game/boosts/StatPopupText.h"

namespace Zuzeze::RV {

Kavendro::Util::LogClassPrinter& VehiclePopup::Printer() const
{
    // Built on the first call and then shared by every popup of this class.
    static Kavendro::Util::LogClassPrinter printer("VehiclePopup", "#B46821");
    return printer;
}

void VehiclePopup::Init(std::function<int()> onGetVehicleDuration, std::function<float()> onGetVehicleSpeed, PlayAdCall onPlayAd,
                        std::function<void()> onReceiveReward, std::function<void()> onHide)
{
    _onGetVehicleDuration = std::move(onGetVehicleDuration);
    _onGetVehicleSpeed = std::move(onGetVehicleSpeed);
    Store(std::move(onPlayAd), std::move(onReceiveReward), std::move(onHide));
}

void VehiclePopup::WriteTexts()
{
    // Without a duration callback the label is still written, with 0 seconds.
    const int seconds = _onGetVehicleDuration ? _onGetVehicleDuration() : 0;
    if (_onGetVehicleSpeed) {
        // Asked, not shown: the offer shows the fixed figure.
        static_cast<void>(_onGetVehicleSpeed());
    }
    SetLabel(TMP_Number, MinutesText(Running(Zuzeze::Buff::EBuffType::Vehicle), seconds));
    SetLabel(TMP_Effect, engine::compat::format("+{0}%", CachedVariables::VEHICLE_SPEED_PERCENT));
}

}  // namespace Zuzeze::RV
