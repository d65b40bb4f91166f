#pragma once

namespace engine {
class Resources;
}

/// Registers the game pool's data asset at "ObjectPool/PoolData". Each kind's
/// template is looked up when the asset is first loaded, at "ObjectPool/"
/// followed by the kind's name; the characters, currencies and effects that
/// register those templates come with the stage world, facility and character
/// content.
void register_pool_data_asset(engine::Resources& resources);
