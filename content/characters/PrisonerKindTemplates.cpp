/*
 * Registers the pooled prisoner kinds, their spawn data and the uniform model under paths made
 * from EPool names. RegisterKind gives each kind a builder that makes the shared body through
 * BuildPrisoner and then sets what differs by kind. The builders hold a reference to the resource
 * store and load from it when they run, so the store must still exist then.
 */
#include "characters/PrisonerKindTemplates.h"

#include <string>

#include "characters/PrisonerTemplates.h"
#include "engine/Engine.h"
#include "engine/world/MeshRenderer.h"
#include "framework/pool/EPool.h"
#include "framework/pool/IPool.h"
#include "game/characters/kinds/PrisonerCommon.h"
#include "game/characters/kinds/PrisonerVip.h"
#include "game/facilities/PrisonerSpawnData.h"
#include "settings/LayerNames.h"

namespace content {

namespace {

using Zuzeze::Pool::EPool;

std::string PoolPath(EPool kind) { return "ObjectPool/" + std::string(Zuzeze::Pool::EPoolName(kind)); }

// Joins the two layers' bits with OR, so an object on either layer matches the mask.
engine::LayerMask PickerMask()
{
    return engine::LayerMask(engine::LayerMask::of_layer(kPlayableLayer).value |
                             engine::LayerMask::of_layer(kStaffLayer).value);
}

/// The thrown uniform: a model that the pool hands out and takes back.
class PooledUniform final : public engine::Behaviour, public Zuzeze::Pool::IPool {
public:
    // The behaviour's own object is the pooled unit.
    engine::Handle<engine::GameObject> PoolObject() override { return game_object_handle(); }
    // Empty because this class holds no state that would need resetting between uses.
    void ReturnPool() override {}
};

// Kind has to derive from the prisoner base whose fields are written here. The type is captured by
// value, as the parameter is gone once this function returns.
template <class Kind>
void RegisterKind(engine::Resources& resources, EPool pool, Zuzeze::Prisoner::EPrisonerType type)
{
    resources.register_template(PoolPath(pool), [&resources, type](engine::GameObject& root) {
        engine::Handle<Kind> prisoner = BuildPrisoner<Kind>(resources, root);
        prisoner->PrisonerType = type;
        prisoner->_prisonerType = type;
        prisoner->_layerMask = PickerMask();
    });
}

}  // namespace

void register_prisoner_kind_templates(engine::Resources& resources)
{
    using Zuzeze::Prisoner::EPrisonerType;
    RegisterKind<Zuzeze::Prisoner::PrisonerCommon>(resources, EPool::Common_Prisoner, EPrisonerType::Common);
    RegisterKind<Zuzeze::Prisoner::PrisonerVip>(resources, EPool::Vip_Prisoner, EPrisonerType::Vip);
    // Same class and type as the line above; just the pool path differs, so the two are pooled
    // separately.
    RegisterKind<Zuzeze::Prisoner::PrisonerVip>(resources, EPool::RV_VIP, EPrisonerType::Vip);
    resources.register_asset<Zuzeze::Common::PrisonerSpawnData>(Zuzeze::Common::PrisonerSpawnData::PATH, [] {
        auto data = std::make_shared<Zuzeze::Common::PrisonerSpawnData>();
        data->_comoonSpawnPerecnts = 100;
        return data;
    });
    resources.register_template(PoolPath(EPool::Uniform_Common), [](engine::GameObject& root) {
        root.add<PooledUniform>();
        root.add<engine::MeshRenderer>();
    });
}

}  // namespace content
