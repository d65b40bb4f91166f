/*
 * Builds the object trees of the toilet-paper round in code and wires them into the gameplay
 * components that use them. Each builder takes an existing object, hangs named children under it
 * through Part, and writes the resulting handles straight into the component's fields. The maker
 * is hidden only once its pile, roll template and tutorial are linked to each other, and cleaners
 * share a single animator controller.
 */
#include "world/ToiletContent.h"

#include <memory>
#include <string>

#include "engine/world/Animator.h"
#include "engine/world/AnimatorController.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/NavAgent.h"
#include "engine/world/ParticleEmitter.h"
#include "game/characters/JailerBase.h"
#include "game/facilities/Toilet.h"
#include "game/facilities/ToiletPaper.h"
#include "game/facilities/ToiletPaperMaker.h"
#include "game/progression/ToiletPaperOnboard.h"
#include "game/world/stack/StackPlace.h"
#include "settings/LayerNames.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector3;

/// Rolls waiting on the maker's pile at most.
constexpr int kMakerPileSize = 8;
/// One cycle of the cleaner's start-up animation, in seconds.
constexpr float kCleanerStartUpLength = 1.0f;

// The offset is relative to `parent`, so parts keep their place wherever the parent is moved.
// Returning the child lets callers chain add() on it.
Handle<GameObject> Part(GameObject& parent, const std::string& name, Vector3 local)
{
    Handle<GameObject> child = parent.create_child(name);
    child->transform().set_local_position(local);
    return child;
}

// Built once, on the first call, and shared from then on; the pointer to const keeps one cleaner
// from altering the graph the others use.
std::shared_ptr<const engine::AnimatorController> CleanerController()
{
    static const auto controller = [] {
        using engine::AnimatorParamType;
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "Cleaner";
        c->parameters = {{"is_move", AnimatorParamType::Bool},
                         {"move_value", AnimatorParamType::Float},
                         {"Attack", AnimatorParamType::Bool},
                         {"IsInit", AnimatorParamType::Trigger}};
        engine::AnimatorTransition again{"", "StartUp", {{"IsInit", engine::ConditionMode::If, 0.0f}}};
        // Without this, an "IsInit" that arrives while StartUp is still playing could not start it
        // over.
        again.can_transition_to_self = true;
        // The condition list is empty, so only the exit time holds this transition back: StartUp
        // plays through its one second, then Idle takes over.
        engine::AnimatorTransition done{"StartUp", "Idle", {}};
        done.has_exit_time = true;
        done.exit_time = 1.0f;
        c->layers = {{"Base",
                      "StartUp",
                      {{"StartUp", kCleanerStartUpLength, false}, {"Idle", 1.0f, true}},
                      {again, done},
                      {},
                      1.0f}};
        return c;
    }();
    return controller;
}

}  // namespace

void BuildToiletEffects(GameObject& toiletObj, Zuzeze::Toilet::Toilet& toilet)
{
    toilet._vfx = Part(toiletObj, "FX_Dust", {0.0f, 0.5f, 0.0f})->add<engine::ParticleEmitter>();
    toilet._vfxBroken = Part(toiletObj, "FX_Broken", {0.0f, 1.0f, 0.0f})->add<engine::ParticleEmitter>();
    toilet._vfxClean = Part(toiletObj, "FX_Clean", {0.0f, 1.0f, 0.0f})->add<engine::ParticleEmitter>();
    toilet._debugText = Part(toiletObj, "DebugText", {0.0f, 3.0f, 0.0f});
}

// The caller gets a handle to a maker that is still inactive and has to activate the object for it
// to show.
Handle<Zuzeze::Toilet::ToiletPaperMaker> BuildToiletPaperMaker(GameObject& parent, Vector3 position)
{
    Handle<GameObject> obj = parent.create_child("ToiletPaperMaker");
    obj->transform().set_position(position);
    Handle<Zuzeze::Toilet::ToiletPaperMaker> maker = obj->add<Zuzeze::Toilet::ToiletPaperMaker>();
    Part(*obj, "Model", {})->add<engine::MeshRenderer>();

    Handle<GameObject> pileObj = Part(*obj, "StackPlace", {2.75f, 0.0f, 0.0f});
    Handle<Zuzeze::Common::StackPlace> pile = pileObj->add<Zuzeze::Common::StackPlace>();
    pile->_layerMask = engine::LayerMask::of_layer(kPlayableLayer);
    pile->_maxCount = kMakerPileSize;
    pile->_spawnTr = Part(*pileObj, "Top", {0.0f, 0.5f, 0.0f});
    Handle<engine::BoxCollider> pad = pileObj->add<engine::BoxCollider>();
    pad->set_is_trigger(true);
    // Centred one unit up with a height of 2, the trigger reaches from the pile's base to y = 2.
    // Across x it covers 2.0 to 3.5 from the maker (2.75 plus or minus 0.75).
    pad->set_center({0.0f, 1.0f, 0.0f});
    pad->set_size({1.5f, 2.0f, 1.5f});
    maker->_stackPlace = pile;

    Handle<GameObject> rollObj = Part(*obj, "RollTemplate", {});
    Handle<Zuzeze::Toilet::ToiletPaper> roll = rollObj->add<Zuzeze::Toilet::ToiletPaper>();
    roll->_nextY_Axis = 0.25f;
    Part(*rollObj, "Model", {})->add<engine::MeshRenderer>();
    // The template has its own inactive flag, so it stays hidden even after the maker above it is
    // activated.
    rollObj->set_active(false);
    maker->_item = roll;

    Handle<Zuzeze::Onboard::ToiletPaperOnboard> onboard =
        Part(*obj, "Onboard", {})->add<Zuzeze::Onboard::ToiletPaperOnboard>();
    // The tutorial needs both the maker and its pile, so it is linked after they exist.
    onboard->_toilerPaperMakerTR = obj;
    onboard->_stackZone = pile;
    maker->_toiletPaperOnboard = onboard;

    obj->set_active(false);
    return maker;
}

void BuildCleanerBody(GameObject& person, Zuzeze::Jailer::CleanerJailer& cleaner)
{
    person.set_layer(kStaffLayer);
    cleaner._agent = person.add<engine::NavAgent>();
    cleaner._animator = person.add<engine::Animator>();
    cleaner._animator->set_controller(CleanerController());
    Handle<engine::BoxCollider> body = person.add<engine::BoxCollider>();
    // Half the height of 2, so the box stands on the object's origin instead of sinking into the
    // floor; the head point at 1.7 lies inside it.
    body->set_center({0.0f, 1.0f, 0.0f});
    body->set_size({1.0f, 2.0f, 1.0f});
    cleaner._collider = body;
    cleaner._jailerParts.TF_Head = Part(person, "Head", {0.0f, 1.7f, 0.0f});
}

}  // namespace content
