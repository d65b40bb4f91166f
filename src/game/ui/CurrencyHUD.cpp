/*
 * Records each refresh or reset by name in the call journal and does nothing else, so no counter
 * value is read here.
 */
#include "game/ui/CurrencyHUD.h"

#include "framework/util/CallJournal.h"

namespace Zuzeze::UI {

void CoinHUD::RefreshCoinHUD() { Kavendro::Util::CallJournal::Record("CoinHUD.RefreshCoinHUD"); }

void CapHUD::RefreshCapHUD() { Kavendro::Util::CallJournal::Record("CapHUD.RefreshCapHUD"); }

}  // namespace Zuzeze::UI

namespace Zuzeze::UI::Navigation {

void Navigator::Reset() { Kavendro::Util::CallJournal::Record("Navigator.Reset"); }

}  // namespace Zuzeze::UI::Navigation
