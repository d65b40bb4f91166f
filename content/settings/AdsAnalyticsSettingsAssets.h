#pragma once

namespace engine {
class Resources;
}

/// The settings assets of the ads and the analytics router: header bidding
/// (no app id: off), the mediation service's SDK key and data-sale switch,
/// the router's settings and the attribution event tokens.
void register_ads_analytics_settings_assets(engine::Resources& resources);
