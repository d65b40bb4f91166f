#include "services/InGameAdsSdk.h"

#include "engine/GameObject.h"
#include "services/InGameAdsService.h"
#include "services/ServiceHub.h"

namespace services {

void InGameAdsSdk::on_create() {
    // A template's own tree never starts the service; only its copies do.
    if (game_object().is_template()) return;
    ServiceHub::Current().in_game_ads->sdk_created(game_object().name());
}

}  // namespace services
