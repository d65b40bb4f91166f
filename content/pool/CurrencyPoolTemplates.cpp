/*
 * Registers the templates of the pooled money: piles for money and experience, and the bill that
 * lies on the floor. Paths come from the pool kinds' names, so they match the ones the pool data
 * asset builds. Each builder adds the component first, then creates its parts and stores their
 * handles in it. Looks are child objects with a renderer, switched by activating one and hiding
 * the others.
 */
#include "pool/CurrencyPoolTemplates.h"

#include <string>

#include "engine/Engine.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/Rigidbody.h"
#include "framework/pool/EPool.h"
#include "game/world/currency/AcquireableMoney.h"
#include "game/world/currency/CurrencyObject.h"
#include "settings/LayerNames.h"
#include "world/StageLayout.h"

namespace {

using engine::GameObject;
using engine::Handle;
using Zuzeze::Pool::EPool;

constexpr int kBillModels = 3;

std::string PoolPath(EPool kind) { return "ObjectPool/" + std::string(Zuzeze::Pool::EPoolName(kind)); }

// The renderer gets no mesh here. The child is returned so the caller can show or hide it and keep
// its handle.
Handle<GameObject> Look(GameObject& root, const std::string& name)
{
    Handle<GameObject> look = root.create_child(name);
    look->add<engine::MeshRenderer>();
    return look;
}

/// A pile object with one look per stage, the first stage's shown.
void PileObject(GameObject& root, const std::string& kind)
{
    Handle<Zuzeze::Currency::CurrencyObject> object = root.add<Zuzeze::Currency::CurrencyObject>();
    for (int stage = 1; stage <= content::kStageCount; ++stage) {
        Handle<GameObject> look = Look(root, kind + "_Stage_" + std::to_string(stage));
        // Looks are added in stage order, so index 0 of _gbMoney is stage 1, named "Money_Stage_1"
        // or "EXP_Stage_1". Only that one starts active.
        look->set_active(stage == 1);
        object->_gbMoney.push_back(look);
    }
}

void Bill(GameObject& root)
{
    root.set_layer(content::kMoneyLayer);
    Handle<Zuzeze::Currency::AcquireableMoney> bill = root.add<Zuzeze::Currency::AcquireableMoney>();
    // The mask holds the playable layer alone, while the bill itself sits on the money layer.
    bill->_layerMask = engine::LayerMask::of_layer(content::kPlayableLayer);
    Handle<engine::BoxCollider> trigger = root.add<engine::BoxCollider>();
    trigger->set_is_trigger(true);
    trigger->set_size({1.0f, 1.0f, 1.0f});
    // It takes the warden only once it has landed.
    trigger->set_enabled(false);
    bill->_colliderBox = trigger;
    // A second box on the same object, smaller and solid. Both are of one type, so the bill keeps
    // a separate handle to each.
    Handle<engine::BoxCollider> solid = root.add<engine::BoxCollider>();
    solid->set_size({0.6f, 0.1f, 0.3f});
    bill->_collisionBox = solid;
    bill->_rigid = root.add<engine::Rigidbody>();
    for (int model = 1; model <= kBillModels; ++model) {
        Handle<GameObject> look = Look(root, "Bill_" + std::to_string(model));
        // Unlike the piles, every model starts hidden; a bill shows nothing until one is
        // activated.
        look->set_active(false);
        bill->_mesh_models.push_back(look);
    }
}

}  // namespace

void register_currency_pool_templates(engine::Resources& resources)
{
    resources.register_template(PoolPath(EPool::Money), [](GameObject& root) { PileObject(root, "Money"); });
    resources.register_template(PoolPath(EPool::EXP), [](GameObject& root) { PileObject(root, "EXP"); });
    resources.register_template(PoolPath(EPool::AcquireableMoney), [](GameObject& root) { Bill(root); });
}
