/*
 * Opens a one-time offer at most once per handler and, when the gifted boost ends, forces the paid
 * twin's pad at most once; `_isFirst` and `_activeCount` keep the two limits.
 */
#include "game/boosts/FreeOfferHandler.h"

#include "engine/system/Log.h"
#include "game/boosts/IPopup.h"
#include "game/boosts/RVPlatformManager.h"

namespace Zuzeze::RV {

FreeOfferHandler::~FreeOfferHandler() { HandlerParts::DestroyMade(_popupObject, _runtimeSerial); }

void FreeOfferHandler::ShowPopup()
{
    if (!_isFirst) {
        engine::log(engine::LogType::Log, OfferedNote());
        return;
    }
    if (_popup == nullptr) {
        // The offer stays for a later purchase, should a popup ever come.
        Printer().Warning("ShowPopup", "no popup to show");
        return;
    }
    _popup->Show();
    _isFirst = false;
    StoreShown();
}

void FreeOfferHandler::ActiveVehiclePlacementAfterFreeBuff()
{
    if (_activeCount != 0) {
        return;
    }
    // Counted before the kind is checked, so an offer with no paid twin uses up its one turn as
    // well.
    _activeCount = 1;
    if (PaidTwin() != EPlatformType::Unknown) {
        RVPlatformManager::ActiveForcePlacement(PaidTwin());
    }
}

std::function<void()> FreeOfferHandler::EndAction() const
{
    return HandlerParts::Guard(_token, &FreeOfferHandler::ActiveVehiclePlacementAfterFreeBuff);
}

}  // namespace Zuzeze::RV
