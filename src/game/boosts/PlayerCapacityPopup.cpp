/*
 * Stores the callbacks of the capacity offer and writes its two labels from them. Init comes
 * first; WriteTexts then asks the getters each time it runs, so the labels follow the values of
 * that moment.
 */
#include "game/boosts/PlayerCapacityPopup.h"

#include <utility>

#include "app/LogClassPrinter.h"
#include "engine/compat/Format.h"
#include "game/boosts/BuffManager.h"
#include "game/boosts/StatPopupText.h"

namespace Zuzeze::RV {

Kavendro::Util::LogClassPrinter& PlayerCapacityPopup::Printer() const
{
    static Kavendro::Util::LogClassPrinter printer("PlayerCapacityPopup", "#B46821");
    return printer;
}

void PlayerCapacityPopup::Init(std::function<int()> onGetVehicleDuration, std::function<int()> onGetVehicleSpeed, PlayAdCall onPlayAd,
                               std::function<void()> onReceiveReward, std::function<void()> onHide)
{
    _onGetVehicleDuration = std::move(onGetVehicleDuration);
    _onGetVehicleSpeed = std::move(onGetVehicleSpeed);
    Store(std::move(onPlayAd), std::move(onReceiveReward), std::move(onHide));
}

// A getter that was not set counts as 0, which gives "CAPACITY +0" instead of a call on an empty
// function. The duration is passed on in seconds.
void PlayerCapacityPopup::WriteTexts()
{
    const int seconds = _onGetVehicleDuration ? _onGetVehicleDuration() : 0;
    const int amount = _onGetVehicleSpeed ? _onGetVehicleSpeed() : 0;
    SetLabel(TMP_Number, MinutesText(Running(Zuzeze::Buff::EBuffType::PlayerCapacityUp), seconds));
    SetLabel(TMP_Effect, engine::compat::format("CAPACITY +{0}", amount));
}

}  // namespace Zuzeze::RV
