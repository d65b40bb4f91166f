/*
 * Builds the pool's data asset from a table of kinds and sizes. The work is done in the factory:
 * for each row it forms the template path, looks the template up and adds a model.
 */
#include "pool/PoolDataAsset.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "framework/pool/EPool.h"
#include "framework/pool/PoolData.h"

namespace {

using Zuzeze::Pool::EPool;
using Zuzeze::Pool::Data::Model;
using Zuzeze::Pool::Data::PoolData;

struct KindSize {
    EPool kind;
    int size;
};

// Sized for a busy stage: coins and experience fly in bursts, prisoners and
// visitors fill the counter lines, effects are rare.
constexpr KindSize kKinds[] = {
    {EPool::Money, 200},
    {EPool::EXP, 60},
    {EPool::Uniform_Common, 6},
    {EPool::Common_Prisoner, 40},
    {EPool::Vip_Prisoner, 6},
    {EPool::Visitor, 10},
    {EPool::AcquireableMoney, 20},
    {EPool::SkinChangeFx, 4},
    {EPool::PrisonerPoop, 12},
    {EPool::RV_VIP, 3},
};

}  // namespace

void register_pool_data_asset(engine::Resources& resources)
{
    // The registry is captured by reference and asked for templates inside the factory, so it must
    // still exist when the asset is loaded.
    resources.register_asset<PoolData>("ObjectPool/PoolData", [&resources] {
        std::vector<Model> models;
        for (const KindSize& entry : kKinds) {
            const std::string path = "ObjectPool/" + std::string(Zuzeze::Pool::EPoolName(entry.kind));
            // The check comes before the load, so a kind without a template still gets its entry,
            // with an empty handle. Templates registered after this point don't reach the models
            // built here.
            models.emplace_back(entry.size, entry.kind, path,
                                resources.has_template(path) ? resources.load_template(path)
                                                             : engine::Handle<engine::GameObject>{});
        }
        return std::make_shared<PoolData>(std::move(models));
    });
}
