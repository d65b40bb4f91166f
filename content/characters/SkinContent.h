#pragma once
// The skin packs' meshes (the warden's per stage, every character kind's
// jailer skin per pack) at the shop's skin paths, and the pooled skin-change
// effect.

namespace engine {
class Resources;
}

namespace content {

void register_skin_content(engine::Resources& resources);

}  // namespace content
