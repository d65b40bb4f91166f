#include "game/ui/CoinHUD.h"

#include "framework/util/CallJournal.h"

namespace Zuzeze::UI {

void CoinHUD::RefreshCoinHUD() { Kavendro::Util::CallJournal::Record("CoinHUD.RefreshCoinHUD"); }

}  // namespace Zuzeze::UI
