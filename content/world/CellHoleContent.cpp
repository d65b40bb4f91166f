/*
 * Builds the switched-off object tree of a cell's break-out hole and ties it to the cell's
 * platform. BuildCellHole hangs the zone, models, canvases and repair dummy under one object and
 * stores their handles in a RoomHoleUpdater, through which they are all reached later.
 * LinkCellHole looks for that component under the platform's building, so the hole has to be built
 * first.
 */
#include "world/CellHoleContent.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Animator.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/LayerMask.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SkinnedMeshRenderer.h"
#include "game/characters/looks/BubbleCanvas.h"
#include "game/facilities/RoomHoleUpdater.h"
#include "game/world/platform/PlatformKinds.h"
#include "settings/LayerNames.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector3;

constexpr float kGaugeHeight = 20.0f;
constexpr int kHoleModels = 3;

Handle<GameObject> Part(GameObject& parent, const std::string& name, Vector3 pos)
{
    Handle<GameObject> obj = parent.create_child(name);
    obj->transform().set_local_position(pos);
    return obj;
}

}  // namespace

Handle<Zuzeze::Room::RoomHoleUpdater> BuildCellHole(GameObject& cellObj, Vector3 cellSize)
{
    using Zuzeze::Room::RoomHoleUpdater;
    // An eighth of the cell's depth in front of its centre: a cell 4 deep has its hole at z -0.5.
    Handle<GameObject> hole = Part(cellObj, "Hole", {0.0f, 0.0f, -cellSize.z / 8.0f});
    Handle<RoomHoleUpdater> view = hole->add<RoomHoleUpdater>();
    // The warden repairs; jailers walk through without effect.
    view->_layerMask = engine::LayerMask::of_layer(kPlayableLayer) | engine::LayerMask::of_layer(kStaffLayer);
    Handle<engine::BoxCollider> zone = hole->add<engine::BoxCollider>();
    zone->set_is_trigger(true);
    zone->set_size({2.0f, 2.0f, 2.0f});

    view->_trCylinder = Part(*hole, "Cylinder", {});
    view->_trCylinder->add<engine::MeshRenderer>();
    for (int k = 1; k <= kHoleModels; ++k) {
        Handle<GameObject> model = Part(*hole, "HoleModel_" + std::to_string(k), {});
        model->add<engine::MeshRenderer>();
        model->set_active(false);
        // Filled in ascending order, so index 0 holds "HoleModel_1" and index 2 holds
        // "HoleModel_3".
        view->_breakerHole.push_back(model);
    }
    Handle<GameObject> route = Part(*hole, "ExitRoute", {});
    view->_exitAnimator = route->add<engine::Animator>();

    view->_holeCanvas = Part(*hole, "HoleCanvas", {0.0f, 0.1f, 0.0f});
    view->_holeCanvas->add<engine::Canvas>();
    view->_fillCanvas = Part(*view->_holeCanvas, "FillCanvas", {0.0f, 0.0f, 0.0f});
    Handle<GameObject> bar = Part(*view->_fillCanvas, "FillGauge", {});
    view->_fillGauge = bar->add<engine::UiRect>();
    // The width comes from the view's own constant, so the bar and the code that measures against
    // that length cannot drift apart.
    view->_fillGauge->set_size_delta({RoomHoleUpdater::GAUGE_BASE_LENGTH, kGaugeHeight});
    bar->add<engine::Image>();

    // The bubble shows and hides the object it sits on.
    Handle<GameObject> bubble = Part(*view->_holeCanvas, "BubbleCanvas", {0.0f, 2.0f, 0.0f});
    Handle<Zuzeze::Prisoner::BubbleCanvas> canvas = bubble->add<Zuzeze::Prisoner::BubbleCanvas>();
    canvas->_objCanvas = bubble;
    canvas->_imgSprite = bubble->create_child("Icon")->add<engine::Image>();
    canvas->_imgFill = bubble->create_child("Fill")->add<engine::Image>();
    bubble->set_active(false);
    view->_bubbleCanvas = canvas;

    view->_playerDummy = Part(*hole, "PlayerDummy", {});
    Handle<Zuzeze::Room::HoleFixEffect> dress = view->_playerDummy->add<Zuzeze::Room::HoleFixEffect>();
    dress->_mesh = view->_playerDummy->add<engine::SkinnedMeshRenderer>();
    view->_playerDummy->add<engine::Animator>();
    view->_playerDummy->set_active(false);

    // Hidden until the platform's set-up resets the view.
    view->_trCylinder->set_active(false);
    // The cylinder and the route are switched off in their own right, so activating the hole
    // object alone brings up neither of them.
    route->set_active(false);
    hole->set_active(false);
    return view;
}

void LinkCellHole(Zuzeze::Building::BuildingPlatform& platform)
{
    auto* cell = dynamic_cast<Zuzeze::Building::RoomPlatform*>(&platform);
    // Platforms of another kind, and cells that have no building yet, are passed over silently.
    if (cell == nullptr || !cell->_building) return;
    // The hole was left inactive by BuildCellHole, so the search has to include inactive objects;
    // that is what the true argument is for.
    if (auto* view = cell->_building->game_object().get_in_children<Zuzeze::Room::RoomHoleUpdater>(true)) {
        cell->_roomHoleUpdater = view->self<Zuzeze::Room::RoomHoleUpdater>();
    }
}

}  // namespace content
