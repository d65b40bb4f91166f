/*
 * Sets up the five one-time offers and grants what they promise. Each constructor has Build make
 * the popup and hand it the getters, the ad call and a reward callback; when the popup pays out,
 * that callback leads through OnReceiveReward to GrantReward, which starts the boost in the buff
 * manager. Popup and grant each ask the same Helper getters, so the duration or count shown and
 * the one granted share a source. Four offers keep their flag in the user data and pass an end
 * action; the event guard does neither.
 */
#include "game/boosts/FreeOfferHandlers.h"

#include <utility>

#include "data/save/UserData.h"
#include "game/boosts/BuffManager.h"
#include "game/boosts/FreeGiftPopups.h"
#include "game/boosts/RVPlatformHelper.h"
#include "game/world/WorldManager.h"

namespace Zuzeze::RV {

namespace {

using Zuzeze::Buff::BuffManager;
using Zuzeze::Buff::EBuffType;
using Zuzeze::Data::UserData;
using Zuzeze::RVPlatform::Helper;

// Writes a log entry only; the boost itself is started by the ActiveBuff call later in each grant.
void LogGrant(Kavendro::Util::LogClassPrinter& printer)
{
    printer.GetFuncPrinter("OnReceiveReward").Call("_buffInst.AddDuration");
}

}  // namespace

// --- ride ---------------------------------------------------------------------------------

FreeVehicleHandler::FreeVehicleHandler(HandlerParts::Pager popupView) : FreeOfferHandler(std::move(popupView))
{
    // Build has to be called from here and not from the base constructor: it uses the virtual
    // Printer and ReadFirst, which resolve to this class's overrides only once the base part is
    // complete. In the base constructor, Printer would still be pure virtual.
    Build<FreeVehiclePopup>(POPUP_PREFAB_PATH, [](FreeVehiclePopup& popup, std::function<void()> reward) {
        popup.Init([] { return Helper::GetFreeVehicleDuration(); }, [] { return Helper::GetVehicleSpeed(); },
                   Helper::PlayAd, std::move(reward));
    });
}

Kavendro::Util::LogClassPrinter& FreeVehicleHandler::Printer() const
{
    static Kavendro::Util::LogClassPrinter printer("FreeVehicleHandler", "#800080");
    return printer;
}

bool FreeVehicleHandler::ReadFirst() const { return UserData::FreeRV::IsFirstFreeVehicle(); }
// Called when the popup opens, not when the gift is taken, so an offer that was opened but never
// taken is not made again.
void FreeVehicleHandler::StoreShown() { UserData::FreeRV::IsFirstFreeVehicle(false); }

void FreeVehicleHandler::GrantReward()
{
    LogGrant(Printer());
    // Stored before the boost starts, so code that reads the index during activation already finds
    // 0.
    UserData::Buff::BuffVehicleIdx(0);
    BuffManager::ActiveBuff(EBuffType::Vehicle, static_cast<float>(Helper::GetFreeVehicleDuration()),
                            Helper::GetVehicleSpeed(), EndAction());
}

// --- warden capacity ---------------------------------------------------------------------

FreeCapacityHandler::FreeCapacityHandler(HandlerParts::Pager popupView) : FreeOfferHandler(std::move(popupView))
{
    Build<FreePlayerCapacityPopup>(POPUP_PREFAB_PATH, [](FreePlayerCapacityPopup& popup, std::function<void()> reward) {
        // The cast cuts off any fraction for the label, while the grant passes the uncast value: a
        // capacity of 5.0 shows as 5.
        popup.Init([] { return Helper::GetFreeCapacityDuration(); },
                   [] { return static_cast<int>(Helper::GetPlayerCapacity()); }, Helper::PlayAd, std::move(reward));
    });
}

Kavendro::Util::LogClassPrinter& FreeCapacityHandler::Printer() const
{
    static Kavendro::Util::LogClassPrinter printer("FreeCapacityHandler", "#800080");
    return printer;
}

bool FreeCapacityHandler::ReadFirst() const { return UserData::FreeRV::IsFirstFreeCapacity(); }
void FreeCapacityHandler::StoreShown() { UserData::FreeRV::IsFirstFreeCapacity(false); }

void FreeCapacityHandler::GrantReward()
{
    LogGrant(Printer());
    BuffManager::ActiveBuff(EBuffType::PlayerCapacityUp, static_cast<float>(Helper::GetFreeCapacityDuration()),
                            Helper::GetPlayerCapacity(), EndAction());
}

// --- worker speed ------------------------------------------------------------------------

FreeWorkerSpeedHandler::FreeWorkerSpeedHandler(HandlerParts::Pager popupView) : FreeOfferHandler(std::move(popupView))
{
    Build<FreeWorkerSpeedPopup>(POPUP_PREFAB_PATH, [](FreeWorkerSpeedPopup& popup, std::function<void()> reward) {
        // The popup asks for this speed but shows a fixed percentage; the grant uses the getter's
        // value, so whoever changes that value has to look at the popup's constant too.
        popup.Init([] { return Helper::GetFreeWorkerSpeedDuration(); },
                   [] { return static_cast<int>(Helper::GetWorkerSpeed()); }, Helper::PlayAd, std::move(reward));
    });
}

Kavendro::Util::LogClassPrinter& FreeWorkerSpeedHandler::Printer() const
{
    static Kavendro::Util::LogClassPrinter printer("FreeWorkerSpeedHandler", "#800080");
    return printer;
}

bool FreeWorkerSpeedHandler::ReadFirst() const { return UserData::FreeRV::IsFirstFreeWorkerSpeed(); }
void FreeWorkerSpeedHandler::StoreShown() { UserData::FreeRV::IsFirstFreeWorkerSpeed(false); }

void FreeWorkerSpeedHandler::GrantReward()
{
    LogGrant(Printer());
    BuffManager::ActiveBuff(EBuffType::WorkerSpeedUp, static_cast<float>(Helper::GetFreeWorkerSpeedDuration()),
                            Helper::GetWorkerSpeed(), EndAction());
}

// --- event guard -------------------------------------------------------------------------

FreePrisonEvnetGuardHandler::FreePrisonEvnetGuardHandler(HandlerParts::Pager popupView)
    : FreeOfferHandler(std::move(popupView))
{
    Build<FreePrisonEventGuardPopup>(POPUP_PREFAB_PATH,
                                     [](FreePrisonEventGuardPopup& popup, std::function<void()> reward) {
                                         popup.Init([] { return Helper::GetFreeEventGuardCount(); }, Helper::PlayAd,
                                                    std::move(reward));
                                     });
}

Kavendro::Util::LogClassPrinter& FreePrisonEvnetGuardHandler::Printer() const
{
    static Kavendro::Util::LogClassPrinter printer("FreePrisonEvnetGuardHandler", "#800080");
    return printer;
}

void FreePrisonEvnetGuardHandler::GrantReward()
{
    LogGrant(Printer());
    Zuzeze::WorldManager::Instance().OnGuardJailer(true);
    // The third argument carries the number of charges where the speed and capacity boosts carry
    // their strength, so 3 charges pass as 3.0f. With no end action given, the end of this boost
    // forces no paid pad through this handler.
    BuffManager::ActiveBuff(EBuffType::PrisonEventGuard, GUARD_DURATION,
                            static_cast<float>(Helper::GetFreeEventGuardCount()));
}

// --- cleaner -------------------------------------------------------------------------------

FreeCleanerHandler::FreeCleanerHandler(HandlerParts::Pager popupView) : FreeOfferHandler(std::move(popupView))
{
    Build<FreeCleanerPopup>(POPUP_PREFAB_PATH, [](FreeCleanerPopup& popup, std::function<void()> reward) {
        popup.Init([] { return Helper::GetFreeCleanerDuration(); }, Helper::PlayAd, std::move(reward));
    });
}

Kavendro::Util::LogClassPrinter& FreeCleanerHandler::Printer() const
{
    static Kavendro::Util::LogClassPrinter printer("FreeCleanerHandler", "#800080");
    return printer;
}

bool FreeCleanerHandler::ReadFirst() const { return UserData::FreeRV::IsFirstFreeCleaner(); }
void FreeCleanerHandler::StoreShown() { UserData::FreeRV::IsFirstFreeCleaner(false); }

void FreeCleanerHandler::GrantReward()
{
    LogGrant(Printer());
    // As in the guard's grant, the world manager is told first and the boost starts second; the
    // other three grants make no such call.
    Zuzeze::WorldManager::Instance().OnCleanerJailer(true);
    // The cleaner has only a duration to pass on, so the value is 0.0f.
    BuffManager::ActiveBuff(EBuffType::PrisonCleaner, static_cast<float>(Helper::GetFreeCleanerDuration()), 0.0f,
                            EndAction());
}

}  // namespace Zuzeze::RV
