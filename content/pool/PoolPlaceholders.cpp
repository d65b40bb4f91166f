/*
 * Goes through every pool kind and gives a minimal pooled object to each path that has no template
 * yet.
 */
#include "pool/PoolPlaceholders.h"

#include <string>

#include "engine/Engine.h"
#include "framework/pool/EPool.h"
#include "framework/pool/IPool.h"

namespace {

class PooledPlaceholder final : public engine::Behaviour, public Zuzeze::Pool::IPool {
public:
    engine::Handle<engine::GameObject> PoolObject() override { return game_object_handle(); }
    // The placeholder holds no state, so there is nothing to reset on return.
    void ReturnPool() override {}
};

}  // namespace

void register_pool_placeholders(engine::Resources& resources)
{
    for (int i = 0; i < Zuzeze::Pool::kEPoolCount; ++i) {
        const std::string name(Zuzeze::Pool::EPoolName(static_cast<Zuzeze::Pool::EPool>(i)));
        const std::string path = "ObjectPool/" + name;
        // Paths already taken are left alone, which is why the order of registration matters.
        if (resources.has_template(path)) {
            continue;
        }
        resources.register_template(path, [](engine::GameObject& root) { root.add<PooledPlaceholder>(); });
    }
}
