/*
 * Registers the visitor's animator controller and the pooled visitor template that uses it. The
 * template's builder loads the controller by path, so the controller is registered first. The
 * builder then creates the animator, agent, body and head anchor and stores a handle to each in
 * the visitor component, which is how the visitor reaches its parts.
 */
#include "characters/VisitorTemplate.h"

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/world/Animator.h"
#include "engine/world/AnimatorController.h"
#include "engine/world/NavAgent.h"
#include "engine/world/SkinnedMeshRenderer.h"
#include "framework/pool/EPool.h"
#include "game/characters/visitor/Visitor.h"
#include "settings/LayerNames.h"

namespace {

using Anim = Zuzeze::Visit::VisitorAnimationController;

constexpr const char* kVisitorControllerPath = "Animation/Visitor/VisitorController";
constexpr float kVisitorSpeed = 2.5f;

/// Walking, sitting and the four talks are chosen by the parameters; without
/// transitions a changed parameter enters the current state again at 0.
std::shared_ptr<engine::AnimatorController> MakeVisitorController()
{
    using engine::AnimatorParamType;
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = kVisitorControllerPath;
    c->parameters = {
        {Anim::HASH_INTERACTION_VALUE, AnimatorParamType::Int},
        {Anim::HASH_MOVE, AnimatorParamType::Bool},
        {Anim::HASH_SIT, AnimatorParamType::Bool},
        {Anim::HASH_ISINTERACTION, AnimatorParamType::Bool},
    };
    // One layer that starts in "Idle". The parameters above carry the hashes the visitor's
    // animation code uses, so a parameter added there needs an entry here too.
    c->layers = {{"Base", "Idle", {{"Idle", 1.0f, true}, {"Walk", 1.0f, true}, {"Sit", 1.0f, true}}, {}, {}, 1.0f}};
    return c;
}

}  // namespace

void register_visitor_template(engine::Resources& resources)
{
    resources.register_asset<engine::AnimatorController>(kVisitorControllerPath, [] { return MakeVisitorController(); });
    const std::string path = "ObjectPool/" + std::string(Zuzeze::Pool::EPoolName(Zuzeze::Pool::EPool::Visitor));
    // The registry is captured by reference because the builder calls it again for the controller;
    // it has to outlive the template.
    resources.register_template(path, [&resources](engine::GameObject& root) {
        root.set_layer(content::kPrisonerLayer);
        engine::Handle<Zuzeze::Visit::Visitor> visitor = root.add<Zuzeze::Visit::Visitor>();
        visitor->_animationController._animator = root.add<engine::Animator>();
        visitor->_animationController._animator->set_controller(
            resources.load<engine::AnimatorController>(kVisitorControllerPath));
        visitor->_agent = root.add<engine::NavAgent>();
        visitor->_agent->speed = kVisitorSpeed;
        // The agent starts switched off, so a freshly built visitor isn't steered until something
        // enables it.
        visitor->_agent->set_enabled(false);
        visitor->_skinned = root.create_child("Body")->add<engine::SkinnedMeshRenderer>();
        // The head anchor is an empty child 1.8 above the root and moves with it.
        visitor->_headTR = root.create_child("TR_Head");
        visitor->_headTR->transform().set_local_position({0.0f, 1.8f, 0.0f});
    });
}
