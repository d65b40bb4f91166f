/*
 * Supplies the jailers' shared animator controller and turns the figures on certain posts into
 * working jailers. AddPostJailer chooses the component class from the staff name. EquipPostJailer
 * later finds that component under the post's building and takes its duties and patrol from a
 * table keyed by layout name, so the component must have been added by then. Posts outside the
 * table pass through unchanged.
 */
#include "world/JailerContent.h"

#include <map>
#include <vector>

#include "engine/Engine.h"
#include "engine/math/Vector3.h"
#include "engine/world/Animator.h"
#include "engine/world/CapsuleCollider.h"
#include "engine/world/NavAgent.h"
#include "game/characters/EPrisonerCondition.h"
#include "game/characters/JailerBase.h"
#include "settings/LayerNames.h"
#include "world/WorldKit.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector3;
using Zuzeze::Prisoner::EPrisonerCondition;

/// A working post: the name its jailer goes by, what it serves in order,
/// and where its patrol ends, from the post.
struct WorkingPost {
    const char* jailerName;
    std::vector<EPrisonerCondition> conditions;
    // A local offset under the post's building, not a world position: the first intake post's
    // patrol ends five units along its own x axis.
    Vector3 patrolEnd;
};

const std::map<std::string, WorkingPost>& WorkingPosts()
{
    // Keys are full layout names and must match exactly. A post becomes a working one only through
    // an entry here.
    static const std::map<std::string, WorkingPost> posts = {
        // The intake posts flank the pick-up zone; their patrols walk toward it.
        {"Platforms/Jailer_Inout_1", {"Inout", {EPrisonerCondition::Arrest, EPrisonerCondition::Release}, {5.0f, 0.0f, 0.0f}}},
        {"Platforms/Jailer_Inout_2", {"Inout", {EPrisonerCondition::Arrest, EPrisonerCondition::Release}, {-5.0f, 0.0f, 0.0f}}},
        // The mine's post stands before the mine; its patrol walks toward the ore sale.
        {"Platforms/Miner", {"Mine", {EPrisonerCondition::Mining, EPrisonerCondition::Release_Mining}, {6.0f, 0.0f, 0.0f}}},
    };
    return posts;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> JailerController()
{
    // Created on the first call; post jailers and the rewarded guard then share this one constant
    // controller.
    static const auto controller = [] {
        using engine::AnimatorParamType;
        using engine::ConditionMode;
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "Jailer";
        c->parameters = {{"is_move", AnimatorParamType::Bool},
                         {"move_value", AnimatorParamType::Float},
                         {"is_afraid", AnimatorParamType::Bool},
                         {"Attack", AnimatorParamType::Bool},
                         {"IsInit", AnimatorParamType::Trigger}};
        engine::AnimatorLayerDef layer;
        layer.name = "Base";
        // The jailer starts to work once its spawn clip has played.
        layer.default_state = "Spawn";
        layer.states = {{"Spawn", 1.0f, false}, {"Idle", 1.0f, true},    {"Move", 0.8f, true},
                        {"Afraid", 1.0f, true},  {"Attack", 0.6f, true}, {"Entrance", 1.2f, false}};
        // An empty source name stands for any state, so fear, attack and entrance can interrupt
        // whatever is playing, while Move is entered from Idle alone. A jailer that attacks with
        // "is_move" still set therefore goes from Attack to Idle once "Attack" clears, and from
        // there to Move. Spawn and Entrance have no condition on the way out and leave when their
        // clip ends.
        layer.transitions = {
            {"Spawn", "Idle", {}, true, 1.0f},
            // The rewarded guard's entrance when it comes on.
            {"", "Entrance", {{"IsInit"}}, false, 1.0f, true},
            {"Entrance", "Idle", {}, true, 1.0f},
            {"", "Afraid", {{"is_afraid"}}, false, 1.0f},
            {"Afraid", "Idle", {{"is_afraid", ConditionMode::IfNot}}, false, 1.0f},
            {"", "Attack", {{"Attack"}}, false, 1.0f},
            {"Attack", "Idle", {{"Attack", ConditionMode::IfNot}}, false, 1.0f},
            {"Idle", "Move", {{"is_move"}}, false, 1.0f},
            {"Move", "Idle", {{"is_move", ConditionMode::IfNot}}, false, 1.0f},
        };
        c->layers.push_back(layer);
        return c;
    }();
    return controller;
}

Handle<Zuzeze::Jailer::JailerBase> AddPostJailer(GameObject& person, const std::string& staff)
{
    // Only this exact name gives the mine's kind; any other text falls through to the intake
    // jailer.
    if (staff == "Miner") return person.add<Zuzeze::Jailer::FacilityJailer>();
    return person.add<Zuzeze::Jailer::InOutJailer>();
}

void EquipPostJailer(const std::string& name, GameObject& building)
{
    const auto post = WorkingPosts().find(name);
    // The usual outcome for desk posts, so it is not reported, unlike a working post whose jailer
    // is missing.
    if (post == WorkingPosts().end()) return;
    auto* jailer = building.get_in_children<Zuzeze::Jailer::JailerBase>(true);
    if (jailer == nullptr) {
        engine::log(engine::LogType::Error, "[content] the post " + name + " has no jailer");
        return;
    }
    GameObject& person = jailer->game_object();
    // The name comes from the table and is not unique: the jailers of both intake posts are called
    // "Inout".
    person.set_name(post->second.jailerName);
    person.set_layer(kStaffLayer);
    jailer->_searchCondition = post->second.conditions;

    jailer->_agent = person.add<engine::NavAgent>();
    // Off from the start, so the jailer does not navigate until its agent is enabled.
    jailer->_agent->set_enabled(false);
    Handle<engine::CapsuleCollider> body = person.add<engine::CapsuleCollider>();
    body->set_radius(0.4f);
    body->set_height(1.8f);
    body->set_center({0.0f, 0.9f, 0.0f});
    jailer->_collider = body;
    jailer->_animator = person.add<engine::Animator>();
    jailer->_animator->set_controller(JailerController());

    Zuzeze::Prisoner::PrisonerTransform& parts = jailer->_jailerParts;
    parts.TF_Uniform = Child(person, "Uniform", {0.0f, 1.1f, 0.0f});
    parts.TF_Hand = Child(person, "Hand", {0.35f, 1.0f, 0.3f});
    parts.TF_Head = Child(person, "Head", {0.0f, 1.7f, 0.0f});
    parts.TF_Body = Child(person, "BodyAnchor", {0.0f, 1.1f, 0.0f});
    parts.TF_Shoulder = Child(person, "Shoulder", {0.0f, 1.5f, 0.0f});
    parts.TF_Onboard = Child(person, "OnBoard", {0.0f, 2.4f, 0.0f});
    parts.TF_Foot = Child(person, "Foot", {0.0f, 0.0f, 0.2f});

    // A reference to the jailer's own train, so the two assignments below take effect on the
    // jailer itself.
    Zuzeze::Character::FollowingSystem& train = jailer->FollowingSystem();
    Handle<GameObject> followRoot = Child(person, "FollowRoot", {0.0f, 0.0f, -1.2f});
    train._parent = followRoot;
    // Offsets add up through the parent: 1.2 for the root and 0.3 here put the anchor 1.5 behind
    // the jailer.
    train._randomFollowTr = Child(*followRoot, "FollowAnchor", {0.0f, 0.0f, -0.3f});

    // The patrol's far end stays where it is while the jailer walks.
    jailer->_endPos = Child(building, "PatrolEnd", post->second.patrolEnd);
}

}  // namespace content
