/*
 * Records each call to the social SDK and keeps an initialized flag that only a successful "init"
 * answer sets.
 */
#include "services/SocialSdk.h"

namespace services {

void SocialSdk::init(std::function<void()> on_init) {
    record("init");
    answer("init", [this, on_init = std::move(on_init)](const Outcome& o) {
        if (!o.ok()) return;
        // Set before the callback runs, so on_init already sees is_initialized() as true.
        initialized_ = true;
        if (on_init) on_init();
    });
}

void SocialSdk::activate_app() { record("activate_app", CallArgs().add("initialized", is_initialized())); }

void SocialSdk::set_advertiser_tracking_enabled(bool enabled) {
    record("set_advertiser_tracking_enabled", CallArgs().add("enabled", enabled));
}

}  // namespace services
