#include "services/AbConfigSdk.h"

#include "engine/GameObject.h"
#include "services/AbConfigService.h"
#include "services/ServiceHub.h"

namespace services {

void AbConfigSdk::on_create() {
    // A template's own tree never starts the service; only its copies do.
    if (game_object().is_template()) return;
    ServiceHub::Current().ab_config->sdk_created(game_object().name());
}

}  // namespace services
