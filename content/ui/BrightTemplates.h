#pragma once

namespace engine {
class Resources;
}

/// The consent popup "Popup/BrightPopup": the offer with its links and
/// buttons and the public web data page.
void register_bright_templates(engine::Resources& resources);
