/*
 * Fills in what each free popup shows, on top of the shared popup classes that do the opening and
 * the taking. Init keeps the getters and passes the ad call and the reward on to the base's Store.
 * WriteTexts calls the getters anew each time it runs, so the labels show the figures of that
 * moment and not those at Init. A getter that was not given counts as zero, because calling an
 * empty std::function throws. The first four popups are gifts; the last is an offer with a
 * different base, whose Store takes a third argument.
 */
#include "game/boosts/FreeGiftPopups.h"

#include <utility>

#include "app/LogClassPrinter.h"
#include "engine/compat/Format.h"
#include "game/boosts/BuffManager.h"
#include "game/boosts/CachedVariables.h"
#include "game/boosts/StatPopupText.h"

namespace Zuzeze::RV {

using Zuzeze::Buff::EBuffType;

// --- vehicle ------------------------------------------------------------------------

Kavendro::Util::LogClassPrinter& FreeVehiclePopup::Printer() const
{
    // A static local is made on the first call, shared by all popups of the class and alive until
    // the program ends, so the returned reference stays valid.
    static Kavendro::Util::LogClassPrinter printer("FreeVehiclePopup", "#B46821");
    return printer;
}

void FreeVehiclePopup::Init(std::function<int()> onGetVehicleDuration, std::function<float()> onGetVehicleSpeed,
                            PlayAdCall onPlayAd, std::function<void()> onReceiveReward)
{
    _onGetVehicleDuration = std::move(onGetVehicleDuration);
    _onGetVehicleSpeed = std::move(onGetVehicleSpeed);
    Store(std::move(onPlayAd), std::move(onReceiveReward));
}

void FreeVehiclePopup::WriteTexts()
{
    const int seconds = _onGetVehicleDuration ? _onGetVehicleDuration() : 0;
    if (_onGetVehicleSpeed) {
        // Asked, not shown: the gift shows the fixed figure.
        static_cast<void>(_onGetVehicleSpeed());
    }
    // The boost asked about here is the one the handler grants; a new popup must name the same
    // EBuffType as its handler, or the text would follow another boost.
    SetLabel(TMP_Number, MinutesText(Running(EBuffType::Vehicle), seconds));
    // The percentage is a constant, so a change to the speed the getter returns leaves this label
    // as it is.
    SetLabel(TMP_Effect, engine::compat::format("+{0}%", CachedVariables::VEHICLE_SPEED_PERCENT));
}

// --- warden capacity ----------------------------------------------------------------

Kavendro::Util::LogClassPrinter& FreePlayerCapacityPopup::Printer() const
{
    static Kavendro::Util::LogClassPrinter printer("FreePlayerCapacityPopup", "#B46821");
    return printer;
}

void FreePlayerCapacityPopup::Init(std::function<int()> onGetCapacityDuration, std::function<int()> onGetCapacityValue,
                                   PlayAdCall onPlayAd, std::function<void()> onReceiveReward)
{
    _onGetCapacityDuration = std::move(onGetCapacityDuration);
    _onGetCapacityValue = std::move(onGetCapacityValue);
    Store(std::move(onPlayAd), std::move(onReceiveReward));
}

void FreePlayerCapacityPopup::WriteTexts()
{
    const int seconds = _onGetCapacityDuration ? _onGetCapacityDuration() : 0;
    const int amount = _onGetCapacityValue ? _onGetCapacityValue() : 0;
    SetLabel(TMP_Number, MinutesText(Running(EBuffType::PlayerCapacityUp), seconds));
    // Unlike the two speed gifts, this label shows the getter's own value: 5 reads "CAPACITY +5",
    // and a missing getter reads "CAPACITY +0".
    SetLabel(TMP_Effect, engine::compat::format("CAPACITY +{0}", amount));
}

// --- worker speed -------------------------------------------------------------------

Kavendro::Util::LogClassPrinter& FreeWorkerSpeedPopup::Printer() const
{
    static Kavendro::Util::LogClassPrinter printer("FreeWorkerSpeedPopup", "#B46821");
    return printer;
}

void FreeWorkerSpeedPopup::Init(std::function<int()> onGetSpeedDuration, std::function<int()> onGetSpeedValue,
                                PlayAdCall onPlayAd, std::function<void()> onReceiveReward)
{
    _onGetSpeedDuration = std::move(onGetSpeedDuration);
    _onGetSpeedValue = std::move(onGetSpeedValue);
    Store(std::move(onPlayAd), std::move(onReceiveReward));
}

void FreeWorkerSpeedPopup::WriteTexts()
{
    const int seconds = _onGetSpeedDuration ? _onGetSpeedDuration() : 0;
    if (_onGetSpeedValue) {
        // Asked, not shown: the gift shows the fixed figure.
        static_cast<void>(_onGetSpeedValue());
    }
    SetLabel(TMP_Number, MinutesText(Running(EBuffType::WorkerSpeedUp), seconds));
    SetLabel(TMP_Effect, engine::compat::format("+{0}%", CachedVariables::WORKER_SPEED_PERCENTAGE));
}

// --- cleaner --------------------------------------------------------------------------

Kavendro::Util::LogClassPrinter& FreeCleanerPopup::Printer() const
{
    static Kavendro::Util::LogClassPrinter printer("FreeCleanerPopup", "#B46821");
    return printer;
}

void FreeCleanerPopup::Init(std::function<int()> onGetCleanerDuration, PlayAdCall onPlayAd,
                            std::function<void()> onReceiveReward)
{
    // Holds the cleaner's seconds, whatever the field's name says.
    _onGetVehicleDuration = std::move(onGetCleanerDuration);
    Store(std::move(onPlayAd), std::move(onReceiveReward));
}

void FreeCleanerPopup::WriteTexts()
{
    const int seconds = _onGetVehicleDuration ? _onGetVehicleDuration() : 0;
    // Only the number label is written; the cleaner has no effect figure, so `TMP_Effect` is left
    // untouched.
    SetLabel(TMP_Number, MinutesText(Running(EBuffType::PrisonCleaner), seconds));
}

// --- event guard ----------------------------------------------------------------------

Kavendro::Util::LogClassPrinter& FreePrisonEventGuardPopup::Printer() const
{
    static Kavendro::Util::LogClassPrinter printer("FreePrisonEventGuardPopup", "#B46821");
    return printer;
}

void FreePrisonEventGuardPopup::Init(std::function<int()> onGetEventGuardCount, PlayAdCall onPlayAd,
                                     std::function<void()> onReceiveReward)
{
    _onGetEventGuardCount = std::move(onGetEventGuardCount);
    Store(std::move(onPlayAd), std::move(onReceiveReward), {});
}

void FreePrisonEventGuardPopup::WriteTexts()
{
    const int count = _onGetEventGuardCount ? _onGetEventGuardCount() : 0;
    // A count of charges, not seconds, which is why it goes through TimesText where the gifts use
    // MinutesText.
    SetLabel(TMP_Number, TimesText(Running(EBuffType::PrisonEventGuard), count));
}

}  // namespace Zuzeze::RV
