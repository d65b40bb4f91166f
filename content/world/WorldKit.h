#pragma once
// Small builders the stage templates share: a placed child, a ground
// trigger and the layer masks of who may use a zone.

#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Layers.h"
#include "game/characters/EPrisonerCondition.h"
#include "game/facilities/InteractionFootHoleInfo.h"
#include "game/facilities/PrisonerStatusTrigger.h"
#include "game/facilities/WatingLine.h"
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

/// A facility's way in: the drop zone for prisoners with `need` in front of
/// the building (whose front edge is at `front`), and the queue beside it.
struct FacilityEntrance {
    engine::Handle<Zuzeze::Common::PrisonerStatusTrigger> zone;
    engine::Handle<Zuzeze::Common::WatingLine> line;
};

inline FacilityEntrance BuildFacilityEntrance(engine::GameObject& obj, Zuzeze::Prisoner::EPrisonerCondition need,
                                              float front)
{
    engine::Handle<engine::GameObject> entry = Child(obj, "EntryZone", {0.0f, 0.0f, front - 1.0f});
    engine::Handle<Zuzeze::Common::PrisonerStatusTrigger> zone = entry->add<Zuzeze::Common::PrisonerStatusTrigger>();
    zone->_layerMask = WorkerMask();
    zone->_condition = need;
    zone->_foothole = Child(*entry, "FootHole", {})->add<Zuzeze::Common::InteractionFootHoleInfo>();
    GroundTrigger(*entry, 2.0f, 2.0f);

    engine::Handle<engine::GameObject> lineObj = Child(obj, "WatingLine", {});
    engine::Handle<Zuzeze::Common::WatingLine> line = lineObj->add<Zuzeze::Common::WatingLine>();
    line->_firstLinesTransfoms.push_back(Child(*lineObj, "Line_1", {1.5f, 0.0f, front - 1.0f}));
    line->_axisNewLine = Zuzeze::Common::WatingLine::WorldAxis::Right;
    return {zone, line};
}

}  // namespace content
