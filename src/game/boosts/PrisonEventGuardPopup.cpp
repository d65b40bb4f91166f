/*
 * Supplies the event guard offer with its text: Init keeps the count callback and hands the ad,
 * reward and hide callbacks to Store, and WriteTexts reads the count at each call.
 */
#include "game/boosts/PrisonEventGuardPopup.h"

#include <utility>

#include "app/LogClassPrinter.h"
#include "game/boosts/BuffManager.h"
#include "game/boosts/StatPopupText.h"

namespace Zuzeze::RV {

Kavendro::Util::LogClassPrinter& PrisonEventGuardPopup::Printer() const
{
    static Kavendro::Util::LogClassPrinter printer("PrisonEventGuardPopup", "#B46821");
    return printer;
}

void PrisonEventGuardPopup::Init(std::function<int()> onGetEventGuardCount, PlayAdCall onPlayAd,
                                 std::function<void()> onReceiveReward, std::function<void()> onHide)
{
    _onGetEventGuardCount = std::move(onGetEventGuardCount);
    Store(std::move(onPlayAd), std::move(onReceiveReward), std::move(onHide));
}

void PrisonEventGuardPopup::WriteTexts()
{
    // A missing callback counts as 0 charges; calling an empty std::function would throw.
    const int count = _onGetEventGuardCount ? _onGetEventGuardCount() : 0;
    SetLabel(TMP_Number, TimesText(Running(Zuzeze::Buff::EBuffType::PrisonEventGuard), count));
}

}  // namespace Zuzeze::RV
