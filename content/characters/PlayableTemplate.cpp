/*
 * Builds the warden's object tree and the two animator controllers and body mesh that it loads.
 * Registration stores factories for those assets and BuildPlayable as the template; BuildPlayable
 * then adds components to the root, hangs anchors and props below it and writes their handles into
 * PlayableCharacter. The assets and the builder meet through path strings, so a path has to be the
 * same where it is registered and where it is loaded. Within the builder, a component must exist
 * before its handle is shared, as with the animator that the stacking system also uses.
 */
#include "characters/PlayableTemplate.h"

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/world/Animator.h"
#include "engine/world/AnimatorController.h"
#include "engine/world/CapsuleCollider.h"
#include "engine/world/Mesh.h"
#include "engine/world/NavAgent.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/SkinnedMeshRenderer.h"
#include "game/world/character/PlayableCharacter.h"
#include "settings/LayerNames.h"

namespace content {

namespace {

using engine::AnimatorCondition;
using engine::AnimatorParamType;
using engine::ConditionMode;
using engine::GameObject;
using engine::Handle;
using engine::Vector3;
using Zuzeze::Playable::PlayableCharacter;

// Makes a named child at a position relative to its parent, not to the world. Passing false for
// active leaves the object in the tree but hidden, so its handle can be stored now and the object
// switched on later.
Handle<GameObject> Child(GameObject& parent, const std::string& name, Vector3 pos, bool active = true)
{
    Handle<GameObject> obj = parent.create_child(name);
    obj->transform().set_local_position(pos);
    obj->set_active(active);
    return obj;
}

// Attack and Cleaning are entered from a blank source name, so they are not tied to one state, and
// both leave to Idle. A warden who stops attacking while IS_VEHICLE is still true therefore goes
// Attack, Idle, Ride. Ride has no direct way to Walk either: getting off while moving goes Ride,
// Idle, Walk.
std::shared_ptr<engine::AnimatorController> PlayableController()
{
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Playable";
    // The names come from constants of PlayableCharacter and StackingSystem, so the code that sets
    // a parameter and the controller that declares it cannot drift apart. STACK_COUNT is here
    // because the stacking system is given this same animator, although no transition below tests
    // it.
    controller->parameters = {
        {PlayableCharacter::HASH_VEHICLE_VALUE, AnimatorParamType::Float},
        {PlayableCharacter::MOVE_TYPE, AnimatorParamType::Bool},
        {PlayableCharacter::IS_VEHICLE, AnimatorParamType::Bool},
        {PlayableCharacter::IS_ATTACK, AnimatorParamType::Bool},
        {PlayableCharacter::IS_Cleaning, AnimatorParamType::Bool},
        {Zuzeze::Common::StackingSystem::STACK_COUNT, AnimatorParamType::Int},
    };
    engine::AnimatorLayerDef base;
    base.name = "Base";
    base.default_state = "Idle";
    base.states = {{"Idle", 1.0f, true}, {"Walk", 0.8f, true}, {"Ride", 1.0f, true},
                   {"Attack", 0.6f, true}, {"Cleaning", 0.8f, true}};
    // Turns a wanted bool into a condition mode: true becomes If and false becomes IfNot. This
    // lets each pair of transitions below test one parameter both ways.
    auto onBool = [](const char* p, bool v) { return AnimatorCondition{p, v ? ConditionMode::If : ConditionMode::IfNot}; };
    base.transitions = {
        {"", "Attack", {onBool(PlayableCharacter::IS_ATTACK, true)}},
        {"Attack", "Idle", {onBool(PlayableCharacter::IS_ATTACK, false)}},
        {"", "Cleaning", {onBool(PlayableCharacter::IS_Cleaning, true)}},
        {"Cleaning", "Idle", {onBool(PlayableCharacter::IS_Cleaning, false)}},
        {"Idle", "Ride", {onBool(PlayableCharacter::IS_VEHICLE, true)}},
        {"Walk", "Ride", {onBool(PlayableCharacter::IS_VEHICLE, true)}},
        {"Ride", "Idle", {onBool(PlayableCharacter::IS_VEHICLE, false)}},
        {"Idle", "Walk", {onBool(PlayableCharacter::MOVE_TYPE, true)}},
        {"Walk", "Idle", {onBool(PlayableCharacter::MOVE_TYPE, false)}},
    };
    // The baton lands half-way through the swing; the brush likewise.
    base.events = {{"Attack", 0.5f, "OnHitParticle"}, {"Attack", 0.9f, "OffHitParticle"},
                   {"Cleaning", 0.5f, "PlayCleaningSound"}};
    engine::AnimatorLayerDef upper;
    upper.name = "Upper";
    upper.default_state = "Carry";
    upper.states = {{"Carry", 1.0f, true}};
    // At weight 0 the carrying pose has no effect on the body until the layer's weight is raised,
    // so the warden starts with the base layer's arms.
    upper.default_weight = 0.0f;
    // The order sets the layer indices: Base is 0 and Upper is 1. Both definitions are copied in,
    // so they must be complete by this line.
    controller->layers = {base, upper};
    return controller;
}

// The icon rests in Show and plays Shake when ANIM_MAX_TRIGGER fires. The way back to Show carries
// no condition, so no parameter has to be set to end the shake.
std::shared_ptr<engine::AnimatorController> FullIconController()
{
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "PlayableFullIcon";
    controller->parameters = {{Zuzeze::Character::FollowingSystem::ANIM_MAX_TRIGGER, AnimatorParamType::Trigger}};
    engine::AnimatorLayerDef layer;
    layer.name = "Base";
    layer.default_state = "Show";
    layer.states = {{"Show", 1.0f, true}, {"Shake", 0.4f, false}};
    layer.transitions = {
        {"", "Shake", {{Zuzeze::Character::FollowingSystem::ANIM_MAX_TRIGGER, ConditionMode::If}}},
        {"Shake", "Show", {}, true, 1.0f},
    };
    controller->layers = {layer};
    return controller;
}

// One row of the fixed vehicle table. It holds just constants; BuildPlayable makes the objects for
// each row and copies the two offsets into a VehicleInfo.
struct VehicleLook {
    // Names the vehicle's object and, with "_Load" added, the object for its load.
    const char* name;
    // Becomes VehicleInfo's _offset; it is not applied to the vehicle object, which is placed at
    // the origin of its parent.
    Vector3 offset;
    // Becomes VehicleInfo's _stackOffset. The bike's negative z puts the column behind the warden,
    // while the cart and skateboard have it in front.
    Vector3 stackOffset;
};

// The cart carries the column in its box (upper body free), the skateboard
// keeps the carrying pose, the bike holds the handlebars.
constexpr VehicleLook kVehicles[] = {
    {"Vehicle_Cart", {0.0f, 0.35f, 0.0f}, {0.0f, 0.9f, 0.95f}},
    {"Vehicle_Skate", {0.0f, 0.15f, 0.0f}, {0.0f, 0.83f, 0.56f}},
    {"Vehicle_Bike", {0.0f, 0.55f, -0.2f}, {0.0f, 1.1f, -0.45f}},
};

// Expects a fresh root, since it adds components and children without looking for existing ones.
// Objects that belong to a passing state, such as the baton, brush, vehicles and full icon, start
// inactive.
void BuildPlayable(GameObject& root)
{
    // The prisoner kinds include this layer in their _layerMask, so a warden on another layer
    // would fall outside that mask.
    root.set_layer(kPlayableLayer);
    Handle<PlayableCharacter> warden = root.add<PlayableCharacter>();
    warden->_characterType = Kavendro::Statics::ECharacterType::Player;
    warden->_rotSpeed = kWardenRotSpeed;
    Handle<engine::CapsuleCollider> collider = root.add<engine::CapsuleCollider>();
    collider->set_radius(0.4f);
    collider->set_height(1.8f);
    // The centre is half the height of 1.8, so the capsule runs from y 0 to 1.8 and stands on the
    // root's origin, at the feet.
    collider->set_center({0.0f, 0.9f, 0.0f});
    warden->_agent = root.add<engine::NavAgent>();
    // The agent starts switched off, so it does not steer the object until something enables it.
    // Its speed is set regardless and is ready for that moment.
    warden->_agent->set_enabled(false);
    warden->_agent->speed = PlayableCharacter::MIN_MOVE_SPEED;
    warden->_animator = root.add<engine::Animator>();
    warden->_animator->set_controller(engine::resources().load<engine::AnimatorController>(kPlayableController));

    Handle<GameObject> armature = Child(root, "Armature", {});
    warden->_armature = armature;
    Handle<GameObject> body = Child(*armature, "Body", {0.0f, 0.9f, 0.0f});
    warden->skinnedMeshRenderer = body->add<engine::SkinnedMeshRenderer>();
    // The default mesh is kept in its own field as well as on the renderer, so replacing
    // shared_mesh later does not lose it.
    warden->_mesh_Playable_Default = engine::resources().load<engine::Mesh>(PlayableCharacter::DEFAULT_PLAYER_PATH);
    warden->skinnedMeshRenderer->shared_mesh = warden->_mesh_Playable_Default;

    warden->_onboard_TR = Child(root, "OnBoard", {0.0f, 2.4f, 0.0f});
    warden->_resource_TR = Child(root, "Resource", {0.0f, 1.2f, 0.35f});

    Handle<GameObject> stackRoot = Child(root, "StackRoot", PlayableCharacter::STACK_ROOT_DEFAULT_OFFSET);
    warden->_stacking_TR = stackRoot;
    // Must be a reference: a copy would be set up here and then thrown away, leaving the warden's
    // own stacking system empty.
    Zuzeze::Common::StackingSystem& stack = warden->_stacking;
    stack._isPlayer = true;
    stack._parent = stackRoot;
    stack._defaultStackTr = Child(*stackRoot, "StackTop", {});
    // Shares the warden's animator, so the lines that create it have to run before this one.
    stack._animator = warden->_animator;

    warden->_baton = Child(root, "Baton", {0.35f, 1.0f, 0.3f}, false);
    warden->_cleaningBrush = Child(root, "Brush", {0.35f, 0.8f, 0.4f}, false);

    Handle<GameObject> vehicles = Child(root, "Vehicles", {});
    // The table order becomes the index in _vehicles: cart 0, skateboard 1, bike 2. Each row makes
    // two hidden siblings, for example "Vehicle_Cart" and "Vehicle_Cart_Load". Their parent
    // "Vehicles" stays active, so switching on a child is enough to show it.
    for (const VehicleLook& look : kVehicles) {
        Zuzeze::Playable::VehicleInfo info;
        Handle<GameObject> vehicle = Child(*vehicles, look.name, {}, false);
        Handle<GameObject> load = Child(*vehicles, std::string(look.name) + "_Load", {0.0f, 0.5f, 0.9f}, false);
        info._vehicles = {vehicle, load};
        info._offset = look.offset;
        info._stackOffset = look.stackOffset;
        warden->_vehicles.push_back(info);
    }

    Handle<GameObject> dust = Child(root, "Dust", {0.0f, 0.05f, -0.3f});
    warden->_vfxDust = dust->add<engine::ParticleEmitter>();
    warden->_vfxDust->main.loop = true;
    // Together with the loop flag, this has the dust running from creation, as its object is
    // active from the start.
    warden->_vfxDust->main.play_on_create = true;

    Zuzeze::Character::FollowingSystem& train = warden->_following;
    train._isPlayer = true;
    Handle<GameObject> followRoot = Child(root, "FollowRoot", {0.0f, 0.0f, -1.2f});
    train._parent = followRoot;
    // Relative to FollowRoot, which is itself 1.2 behind the warden, so the anchor lies 1.2 + 0.3
    // = 1.5 behind.
    train._randomFollowTr = Child(*followRoot, "FollowAnchor", {0.0f, 0.0f, -0.3f});
    Handle<GameObject> icon = Child(root, "FullIcon", {0.0f, 2.8f, 0.0f}, false);
    train._maximum_Icon = icon;
    train._maximumAnim = icon->add<engine::Animator>();
    train._maximumAnim->set_controller(engine::resources().load<engine::AnimatorController>(kFullIconController));
}

}  // namespace

// Registers into the store it is given, while BuildPlayable loads through engine::resources().
// Both must be the same store, or the builder would not find these controllers and this mesh.
void register_playable_template(engine::Resources& resources)
{
    resources.register_asset<engine::AnimatorController>(kPlayableController, [] { return PlayableController(); });
    resources.register_asset<engine::AnimatorController>(kFullIconController, [] { return FullIconController(); });
    resources.register_asset<engine::Mesh>(PlayableCharacter::DEFAULT_PLAYER_PATH,
                                           [] { return std::make_shared<engine::Mesh>("Player_Default"); });
    resources.register_template(PlayableCharacter::PATH, BuildPlayable);
}

}  // namespace content
