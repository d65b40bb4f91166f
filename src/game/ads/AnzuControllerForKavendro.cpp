#include "game/ads/AnzuControllerForKavendro.h"

#include "framework/util/CallJournal.h"
#include "services/InGameAdsService.h"
#include "services/ServiceHub.h"

namespace Kavendro::AnzuHelper {

void AnzuControllerForKavendro::SetState(bool on)
{
    Kavendro::Util::CallJournal::Record("AnzuControllerForKavendro.SetState", on ? "True" : "False");
    if (const auto& ads = services::ServiceHub::Current().in_game_ads) {
        ads->SetState(on);
    }
}

}  // namespace Kavendro::AnzuHelper
