#include "game/ads/InterstitialController.h"

#include "framework/util/CallJournal.h"

namespace Zuzeze::Shop {

void InterstitialController::Initialize() { Kavendro::Util::CallJournal::Record("InterstitialController.Initialize"); }

}  // namespace Zuzeze::Shop
