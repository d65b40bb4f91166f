#pragma once
// The pooled mess of a cell toilet at "ObjectPool/PrisonerPoop": its look,
// the trigger the warden and the cleaners step on to clean it, and the
// cleaning gauge above it.

namespace engine {
class Resources;
}

void register_poop_pool_template(engine::Resources& resources);
