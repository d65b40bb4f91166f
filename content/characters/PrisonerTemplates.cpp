/*
 * Provides what prisoners have in common: animator controllers, skin sets, the body builder and a
 * basic pooled prisoner. Controllers and skins are registered as factories under paths, and
 * BuildPrisonerBody later loads the skins by those paths while it fills a prisoner's fields. The
 * builder takes a PrisonerBase reference, so different kinds can share one body. It leaves the
 * prisoner's type to the calling template and sets no animator controller. Anchors are made before
 * the props that hang from them, so that order has to be kept.
 */
#include "characters/PrisonerTemplates.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/world/Animator.h"
#include "engine/world/AnimatorController.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Material.h"
#include "engine/world/Mesh.h"
#include "engine/world/NavAgent.h"
#include "engine/world/SkinnedMeshRenderer.h"
#include "framework/pool/EPool.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/looks/BubbleCanvas.h"
#include "game/characters/looks/PrisonerHat.h"
#include "game/characters/looks/PrisonerAnimations.h"
#include "game/characters/looks/PrisonerMeshData.h"
#include "settings/LayerNames.h"

namespace content {

namespace {

using Zuzeze::Prisoner::PrisonerAnimations;

/// A prisoner controller: the shared parameters and those of its kind, a
/// base, an upper-body and a waiting layer. Without transitions, every
/// trigger or changed parameter enters the current state again at 0.
std::shared_ptr<engine::AnimatorController> MakeController(const std::string& name,
                                                           std::initializer_list<engine::AnimatorParameter> extra)
{
    using engine::AnimatorParamType;
    using D = PrisonerAnimations::DefaultAni;
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = name;
    c->parameters = {
        {D::MOVE_TYPE, AnimatorParamType::Float},      {D::IDLE_TYPE, AnimatorParamType::Int},
        {D::ANI_STATE_TYPE, AnimatorParamType::Int},   {D::IS_MOVE, AnimatorParamType::Bool},
        {D::IS_ROOM_IDLE, AnimatorParamType::Bool},    {D::SIT_TRIGGER, AnimatorParamType::Trigger},
        {D::IS_RELEASE, AnimatorParamType::Bool},      {D::STAND_TRIGGER, AnimatorParamType::Trigger},
        {D::LAT_SIT_TRIGGER, AnimatorParamType::Trigger}, {D::UPPER_LAYER_VALUE, AnimatorParamType::Int},
        {D::ANIM_SIT_IDLE, AnimatorParamType::Bool},   {D::UPPER_BODY_TYPE, AnimatorParamType::Int},
        {D::IS_ACTION_IDLE, AnimatorParamType::Bool},  {D::IS_STAND_IDLE, AnimatorParamType::Bool},
        {D::IS_EVENT_1, AnimatorParamType::Bool},      {D::EVENT_1_TYPE, AnimatorParamType::Float},
        {D::HIT, AnimatorParamType::Trigger},          {D::HIT_, AnimatorParamType::Trigger},
    };
    // The kind's own parameters go after the shared 18, so the shared ones keep the same positions
    // in each controller.
    c->parameters.insert(c->parameters.end(), extra.begin(), extra.end());
    // The order sets the indices: Base 0, Upper 1, Wait 2. Wait starts at weight 0 and so has no
    // effect until its weight is raised. The two empty lists in each row are what leaves the
    // layers without transitions.
    c->layers = {
        {"Base", "Idle", {{"Idle", 1.0f, true}, {"Walk", 1.0f, true}}, {}, {}, 1.0f},
        {"Upper", "UpperIdle", {{"UpperIdle", 1.0f, true}}, {}, {}, 1.0f},
        {"Wait", "WaitIdle", {{"WaitIdle", 1.0f, true}}, {}, {}, 0.0f},
    };
    return c;
}

void register_prisoner_controllers(engine::Resources& resources)
{
    using engine::AnimatorParamType;
    using P = PrisonerAnimations;
    // Pairs each controller with the parameters it needs beyond the shared ones. Default, Riot and
    // Brawl add none but still need a row, because the row is what registers their path. Health,
    // for example, ends up with 18 + 3 = 21 parameters, and Miner with 19.
    const std::pair<P::EController, std::vector<engine::AnimatorParameter>> kinds[] = {
        {P::EController::Default, {}},
        {P::EController::Miner, {{P::MineAni::MINE_ORE, AnimatorParamType::Trigger}}},
        {P::EController::Health,
         {{P::HealthAni::HASH_HEALTH_TYPE, AnimatorParamType::Int},
          {P::HealthAni::HASH_HEALTH_IS_ON, AnimatorParamType::Bool},
          {P::HealthAni::HASH_HEALTH_IS_ACTION, AnimatorParamType::Bool}}},
        {P::EController::Visit,
         {{P::VisitAni::HASH_INTERACTION_VALUE, AnimatorParamType::Int},
          {P::VisitAni::HASH_IS_SIT, AnimatorParamType::Bool},
          {P::VisitAni::HASH_IS_INTERACTION, AnimatorParamType::Bool}}},
        {P::EController::Riot, {}},
        {P::EController::Break,
         {{P::Event_Break_Ani::IS_EVENT_BREAK, AnimatorParamType::Bool},
          {P::Event_Break_Ani::EVENT_BREAK_TYPE, AnimatorParamType::Float},
          {P::Event_Break_Ani::HASH_ESCAPE, AnimatorParamType::Trigger}}},
        {P::EController::Brawl, {}},
    };
    for (const auto& [kind, extra] : kinds) {
        const std::string path = P::ControllerPath(kind);
        // The table is local to this function, so the factory must own its data: path and params
        // are real copies that the lambda captures by value. A captured reference would dangle if
        // the factory ran after the function returned.
        const std::vector<engine::AnimatorParameter> params = extra;
        resources.register_asset<engine::AnimatorController>(path, [path, params] {
            // An initializer_list cannot be made from a vector whose size is known at run time, so
            // nothing is passed as extra and the next line appends the parameters instead. The
            // path also serves as the controller's name.
            auto c = MakeController(path, {});
            c->parameters.insert(c->parameters.end(), params.begin(), params.end());
            return c;
        });
    }
}

/// A skin set of `count` civilian and prison body pairs, `skins` skin
/// materials and a UV material per body.
std::shared_ptr<Zuzeze::Prisoner::PrisonerMeshData> MakeSkinSet(const std::string& prefix, int count, int skins)
{
    // For a count of 3 and 2 skins, the set holds three civilian meshes, three prison meshes,
    // three UV materials and two skin materials. A count of 0 gives empty lists, which
    // BuildPrisonerBody checks for before it takes the first mesh.
    auto set = std::make_shared<Zuzeze::Prisoner::PrisonerMeshData>();
    // Names count from 1 but the lists from 0, so "Prisoner_Civil_1" is _default[0]. One pass adds
    // to all three lists, which keeps a body's civilian mesh, prison mesh and UV material at the
    // same index.
    for (int i = 1; i <= count; ++i) {
        const std::string n = std::to_string(i);
        set->_default.push_back(std::make_shared<engine::Mesh>(prefix + "_Civil_" + n));
        set->_changed.push_back(std::make_shared<engine::Mesh>(prefix + "_Prison_" + n));
        set->_texutre.push_back(std::make_shared<engine::Material>(prefix + "_UV_" + n));
    }
    // Skins have their own count and are not matched to bodies by index, so a skin index must be
    // checked against _skind and not against the mesh lists.
    for (int i = 1; i <= skins; ++i) {
        set->_skind.push_back(std::make_shared<engine::Material>(prefix + "_Skin_" + std::to_string(i)));
    }
    return set;
}

// The first set has three bodies and the stage 4 and 5 sets have two each. A body index of 2 is
// therefore valid in the first set but past the end of the other two, so an index must not be
// carried over between sets unchecked.
void register_prisoner_skins(engine::Resources& resources)
{
    using Zuzeze::Prisoner::PrisonerMeshData;
    resources.register_asset<PrisonerMeshData>(kPrisonerSkinDataPath, [] { return MakeSkinSet("Prisoner", 3, 2); });
    resources.register_asset<PrisonerMeshData>(kPrisonerSkinDataStage4Path,
                                               [] { return MakeSkinSet("Prisoner_Stage4", 2, 2); });
    resources.register_asset<PrisonerMeshData>(kPrisonerSkinDataStage5Path,
                                               [] { return MakeSkinSet("Prisoner_Stage5", 2, 2); });
}

// Makes an active, empty child at a position relative to its parent. For the prisoner's parts the
// parent is the root, so their y values are heights above the feet, from 0 for TF_Foot to 2.6 for
// TF_Onboard.
engine::Handle<engine::GameObject> Anchor(engine::GameObject& parent, const char* name, engine::Vector3 at)
{
    engine::Handle<engine::GameObject> anchor = parent.create_child(name);
    anchor->transform().set_local_position(at);
    return anchor;
}

/// One hidden prop under `anchor`.
std::vector<engine::Handle<engine::GameObject>> Prop(const engine::Handle<engine::GameObject>& anchor, const char* name)
{
    // No position is set, so the prop stays at its anchor's origin and moves with it.
    engine::Handle<engine::GameObject> prop = anchor->create_child(name);
    prop->set_active(false);
    // The item fields hold lists, so the single prop is wrapped in one. The list is never empty,
    // which callers may rely on when they take front().
    return {prop};
}

}  // namespace

// Expects a fresh root that already carries the prisoner component passed in, because it adds the
// other components and children without checking for existing ones. The agent, the collider, the
// props and the bubble all start switched off, so a new prisoner neither navigates nor shows items
// until other code turns them on.
void BuildPrisonerBody(engine::Resources& resources, engine::GameObject& root, Zuzeze::Prisoner::PrisonerBase& prisoner)
{
    using Zuzeze::Prisoner::BubbleCanvas;
    using Zuzeze::Prisoner::PrisonerBase;
    root.set_layer(kPrisonerLayer);
    prisoner._characterType = Kavendro::Statics::ECharacterType::Prisoner;
    prisoner._animator = root.add<engine::Animator>();
    prisoner._agent = root.add<engine::NavAgent>();
    prisoner._agent->speed = PrisonerBase::DEFAULT_MOVE_SPEED;
    prisoner._agent->set_enabled(false);
    prisoner._conditionCol = root.add<engine::BoxCollider>();
    // As a trigger the box reports overlaps instead of blocking movement. It is sized for a room
    // and starts disabled, so it reports nothing until it is enabled.
    prisoner._conditionCol->set_is_trigger(true);
    prisoner._conditionCol->set_size(PrisonerBase::ROOM_COLLIDER_SIZE);
    prisoner._conditionCol->set_enabled(false);

    // Loads from the store passed in, which is why the template lambdas capture resources. The
    // paths must match those used in register_prisoner_skins.
    prisoner._skinData = resources.load<Zuzeze::Prisoner::PrisonerMeshData>(kPrisonerSkinDataPath);
    prisoner._skinData_Stage_4 = resources.load<Zuzeze::Prisoner::PrisonerMeshData>(kPrisonerSkinDataStage4Path);
    prisoner._skinData_Stage_5 = resources.load<Zuzeze::Prisoner::PrisonerMeshData>(kPrisonerSkinDataStage5Path);
    prisoner._skinned = root.create_child("Body")->add<engine::SkinnedMeshRenderer>();
    // Guards against a missing skin set and an empty one, since front() on an empty vector is
    // undefined. In either case the renderer is left without a mesh. With the registered set, the
    // body starts as "Prisoner_Civil_1".
    if (prisoner._skinData && !prisoner._skinData->_default.empty()) {
        prisoner._skinned->shared_mesh = prisoner._skinData->_default.front();
    }

    // A reference, so the anchors are written into the prisoner itself. TF_Uniform and TF_Body
    // share one position but are separate objects, so what hangs from one does not move with the
    // other.
    auto& parts = prisoner._prisoenrParts;
    parts.TF_Foot = Anchor(root, "TF_Foot", {0.0f, 0.0f, 0.0f});
    parts.TF_Hand = Anchor(root, "TF_Hand", {0.3f, 1.0f, 0.1f});
    parts.TF_Uniform = Anchor(root, "TF_Uniform", {0.0f, 1.1f, 0.0f});
    parts.TF_Body = Anchor(root, "TF_Body", {0.0f, 1.1f, 0.0f});
    parts.TF_Shoulder = Anchor(root, "TF_Shoulder", {0.0f, 1.5f, 0.0f});
    parts.TF_Head = Anchor(root, "TF_Head", {0.0f, 1.8f, 0.0f});
    parts.TF_Onboard = Anchor(root, "TF_Onboard", {0.0f, 2.6f, 0.0f});

    auto& item = prisoner._item;
    item.OBJ_HAT = Prop(parts.TF_Head, "Hat");
    // Added while the hat is hidden; front() is valid because Prop returns exactly one object.
    item.OBJ_HAT.front()->add<Zuzeze::Prisoner::PrisonerHat>();
    item.OBJ_HandCuff = Prop(parts.TF_Hand, "HandCuff");
    item.OBJ_Bedding = Prop(parts.TF_Shoulder, "Bedding");
    // This and the prison break uniform hang from the same anchor and would overlap if both were
    // shown, so whoever shows one should hide the other.
    item.OBJ_MiningUniform = Prop(parts.TF_Uniform, "MiningUniform");
    item.OBJ_PrisonBreckUniform = Prop(parts.TF_Uniform, "PrisonBreakUniform");
    item.OBJ_PrisonLetters = Prop(parts.TF_Hand, "PrisonLetters");

    // The bubble shows and hides the object it sits on, so a bubble hidden
    // once can be shown again.
    engine::Handle<engine::GameObject> bubble = Anchor(root, "BubbleCanvas", {0.0f, 2.3f, 0.0f});
    engine::Handle<BubbleCanvas> canvas = bubble->add<BubbleCanvas>();
    canvas->_objCanvas = bubble;
    canvas->_imgSprite = bubble->create_child("Icon")->add<engine::Image>();
    canvas->_imgFill = bubble->create_child("Fill")->add<engine::Image>();
    canvas->_exitExpIcon = bubble->create_child("ExitExpIcon");
    // Hidden on its own, apart from the bubble: showing the bubble brings up Icon and Fill, which
    // are active below it, while this icon stays hidden until it is activated itself.
    canvas->_exitExpIcon->set_active(false);
    bubble->set_active(false);
    prisoner._bubbleCanvas = canvas;
}

// Controllers and skins are registered ahead of the template, so what the builder loads is in
// place before a prisoner can be built.
void register_prisoner_templates(engine::Resources& resources)
{
    register_prisoner_controllers(resources);
    register_prisoner_skins(resources);
    // Gives "ObjectPool/Common_Prisoner", the same path that PoolPath makes for the common kind in
    // the kind templates. A change to the prefix has to be made in both places.
    const std::string path = "ObjectPool/" + std::string(Zuzeze::Pool::EPoolName(Zuzeze::Pool::EPool::Common_Prisoner));
    resources.register_template(path, [&resources](engine::GameObject& root) {
        engine::Handle<Zuzeze::Prisoner::PrisonerBase> prisoner = BuildPrisoner<Zuzeze::Prisoner::PrisonerBase>(resources, root);
        // The type is stored in two separate fields, so both must be set to the same value, as
        // RegisterKind also does.
        prisoner->PrisonerType = Zuzeze::Prisoner::EPrisonerType::Common;
        prisoner->_prisonerType = Zuzeze::Prisoner::EPrisonerType::Common;
    });
}

}  // namespace content
