/*
 * Supplies the cleaner offer with its text: Init keeps the two value callbacks and passes the rest
 * to Store, and WriteTexts asks for the duration anew on each call.
 */
#include "game/boosts/PrisonCleanerPopup.h"

#include <utility>

#include "app/LogClassPrinter.h"
#include "game/boosts/BuffManager.h"
#include "game/boosts/StatPopupText.h"

namespace Zuzeze::RV {

Kavendro::Util::LogClassPrinter& PrisonCleanerPopup::Printer() const
{
    static Kavendro::Util::LogClassPrinter printer("PrisonCleanerPopup", "#B46821");
    return printer;
}

void PrisonCleanerPopup::Init(std::function<int()> onGetVehicleDuration, std::function<float()> onGetVehicleSpeed, PlayAdCall onPlayAd,
                              std::function<void()> onReceiveReward, std::function<void()> onHide)
{
    _onGetVehicleDuration = std::move(onGetVehicleDuration);
    _onGetVehicleSpeed = std::move(onGetVehicleSpeed);
    Store(std::move(onPlayAd), std::move(onReceiveReward), std::move(onHide));
}

void PrisonCleanerPopup::WriteTexts()
{
    // Without a duration callback the label is built from 0 seconds; Running decides whether the
    // text takes its plus form.
    const int seconds = _onGetVehicleDuration ? _onGetVehicleDuration() : 0;
    SetLabel(TMP_Number, MinutesText(Running(Zuzeze::Buff::EBuffType::PrisonCleaner), seconds));
}

}  // namespace Zuzeze::RV
