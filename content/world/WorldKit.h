#pragma once
// Small builders the stage templates share: a placed child, a ground
// trigger and the layer masks of who may use a zone.

#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Layers.h"
#include "settings/LayerNames.h"

namespace content {

/// A child of `parent` named `name` at the local position `pos`.
inline engine::Handle<engine::GameObject> Child(engine::GameObject& parent, const std::string& name, engine::Vector3 pos)
{
    engine::Handle<engine::GameObject> obj = parent.create_child(name);
    obj->transform().set_local_position(pos);
    return obj;
}

/// A trigger `width` by `depth` standing 2 high on the ground.
inline engine::Handle<engine::BoxCollider> GroundTrigger(engine::GameObject& obj, float width, float depth)
{
    engine::Handle<engine::BoxCollider> trigger = obj.add<engine::BoxCollider>();
    trigger->set_is_trigger(true);
    trigger->set_center({0.0f, 1.0f, 0.0f});
    trigger->set_size({width, 2.0f, depth});
    return trigger;
}

/// Only the warden.
inline engine::LayerMask WardenMask() { return engine::LayerMask::of_layer(kPlayableLayer); }

/// The warden and the staff.
inline engine::LayerMask WorkerMask()
{
    return engine::LayerMask::of_layer(kPlayableLayer) | engine::LayerMask::of_layer(kStaffLayer);
}

}  // namespace content
