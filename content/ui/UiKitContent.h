#pragma once
// The UI kit's own content: the sprite-number settings with their theme, the
// character element template, and the path-drawing segment template.

namespace engine {
class Resources;
}

void register_uikit_content(engine::Resources& resources);
