#pragma once
// The framework's overlays and popups: the loading overlay, the toast bar,
// the refund help, the update notice and the tracking pre-popup, with the
// settings assets of the overlay and the toast.

namespace engine {
class Resources;
}

void register_framework_templates(engine::Resources& resources);
