#pragma once

namespace engine {
class Resources;
}

/// "RVPlatform/BrightPlatform": the consent kind's pad with its reward label
/// and the meshes of stages 1 and 2.
void register_bright_platform_template(engine::Resources& resources);
