/*
 * Adds navigation, collision, animation and anchor objects to a person and stores their handles in
 * the given GuardJailer. The controller and the anchor offsets match those of the post jailers,
 * but the agent is not switched off here.
 */
#include "world/GuardContent.h"

#include "engine/Engine.h"
#include "engine/world/Animator.h"
#include "engine/world/CapsuleCollider.h"
#include "engine/world/NavAgent.h"
#include "game/characters/JailerBase.h"
#include "settings/LayerNames.h"
#include "world/JailerContent.h"
#include "world/WorldKit.h"

namespace content {

void BuildGuardBody(engine::GameObject& person, Zuzeze::Jailer::GuardJailer& guard)
{
    person.set_layer(kStaffLayer);
    guard._agent = person.add<engine::NavAgent>();
    engine::Handle<engine::CapsuleCollider> body = person.add<engine::CapsuleCollider>();
    body->set_radius(0.4f);
    body->set_height(1.8f);
    // Half of the 1.8 height, so the capsule stands on the person's origin.
    body->set_center({0.0f, 0.9f, 0.0f});
    guard._collider = body;
    guard._animator = person.add<engine::Animator>();
    guard._animator->set_controller(JailerController());

    Zuzeze::Prisoner::PrisonerTransform& parts = guard._jailerParts;
    parts.TF_Uniform = Child(person, "Uniform", {0.0f, 1.1f, 0.0f});
    parts.TF_Hand = Child(person, "Hand", {0.35f, 1.0f, 0.3f});
    parts.TF_Head = Child(person, "Head", {0.0f, 1.7f, 0.0f});
    parts.TF_Body = Child(person, "BodyAnchor", {0.0f, 1.1f, 0.0f});
    parts.TF_Shoulder = Child(person, "Shoulder", {0.0f, 1.5f, 0.0f});
    parts.TF_Onboard = Child(person, "OnBoard", {0.0f, 2.4f, 0.0f});
    parts.TF_Foot = Child(person, "Foot", {0.0f, 0.0f, 0.2f});
    // Hangs from the hand anchor and therefore moves with it; TF_Hand has to be assigned before
    // this line.
    guard._weapon = Child(*parts.TF_Hand, "Weapon", {});
}

}  // namespace content
