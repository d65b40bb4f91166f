#pragma once
// Templates of the developer builds' own panels; this folder is compiled
// into developer builds only.

namespace engine {
class Resources;
}

namespace content {

void register_developer_panel_templates(engine::Resources& resources);

}  // namespace content
