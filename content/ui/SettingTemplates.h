#pragma once

namespace engine {
class GameObject;
class Resources;
}  // namespace engine

/// The settings panel's switch sprites and its template "Popup/Setting".
void register_setting_templates(engine::Resources& resources);
/// Builds the settings panel on a popup root that already has its dimmer.
void build_setting_panel(engine::GameObject& root);
