/*
 * Registers the toilet mess as a pooled template: a trigger box, a model and a gauge, with the
 * gauge's fill handed to the mess component.
 */
#include "pool/PoopPoolTemplate.h"

#include <string>

#include "engine/Engine.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/MeshRenderer.h"
#include "framework/pool/EPool.h"
#include "game/facilities/PoopItem.h"
#include "settings/LayerNames.h"

void register_poop_pool_template(engine::Resources& resources)
{
    const std::string path = "ObjectPool/" + std::string(Zuzeze::Pool::EPoolName(Zuzeze::Pool::EPool::PrisonerPoop));
    resources.register_template(path, [](engine::GameObject& root) {
        engine::Handle<Zuzeze::Toilet::PoopItem> mess = root.add<Zuzeze::Toilet::PoopItem>();
        // The two layer masks are joined with OR, so an object on either the playable or the staff
        // layer matches.
        mess->_layerMask = engine::LayerMask::of_layer(content::kPlayableLayer) |
                           engine::LayerMask::of_layer(content::kStaffLayer);
        engine::Handle<engine::BoxCollider> trigger = root.add<engine::BoxCollider>();
        trigger->set_is_trigger(true);
        trigger->set_size({1.2f, 1.0f, 1.2f});
        root.create_child("Poop_Model")->add<engine::MeshRenderer>();
        engine::Handle<engine::GameObject> gauge = root.create_child("Canvas_Gauge");
        gauge->transform().set_local_position({0.0f, 1.5f, 0.0f});
        engine::Handle<engine::GameObject> fill = gauge->create_child("Img_Fill");
        // An x scale of 0 gives the fill no width, so the gauge starts empty. The mess keeps this
        // handle to reach the fill.
        fill->transform().set_local_scale({0.0f, 1.0f, 1.0f});
        mess->_imgFill = fill;
    });
}
