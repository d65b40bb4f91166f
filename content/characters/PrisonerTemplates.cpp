#include "characters/PrisonerTemplates.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/world/Animator.h"
#include "engine/world/AnimatorController.h"
#include "engine/world/NavAgent.h"
#include "framework/pool/EPool.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/looks/PrisonerAnimations.h"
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
        {D::IS_EVENT_1, AnimatorParamType::Bool},      {D::EVENT_1_TYPE, AnimatorParamType::Int},
        {D::HIT, AnimatorParamType::Trigger},          {D::HIT_, AnimatorParamType::Trigger},
    };
    c->parameters.insert(c->parameters.end(), extra.begin(), extra.end());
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
          {P::Event_Break_Ani::EVENT_BREAK_TYPE, AnimatorParamType::Int},
          {P::Event_Break_Ani::HASH_ESCAPE, AnimatorParamType::Trigger}}},
        {P::EController::Brawl, {}},
    };
    for (const auto& [kind, extra] : kinds) {
        const std::string path = P::ControllerPath(kind);
        const std::vector<engine::AnimatorParameter> params = extra;
        resources.register_asset<engine::AnimatorController>(path, [path, params] {
            auto c = MakeController(path, {});
            c->parameters.insert(c->parameters.end(), params.begin(), params.end());
            return c;
        });
    }
}

}  // namespace

void register_prisoner_templates(engine::Resources& resources)
{
    register_prisoner_controllers(resources);
    const std::string path = "ObjectPool/" + std::string(Zuzeze::Pool::EPoolName(Zuzeze::Pool::EPool::Common_Prisoner));
    resources.register_template(path, [](engine::GameObject& root) {
        root.set_layer(kPrisonerLayer);
        engine::Handle<Zuzeze::Prisoner::PrisonerBase> prisoner = root.add<Zuzeze::Prisoner::PrisonerBase>();
        prisoner->_characterType = Kavendro::Statics::ECharacterType::Prisoner;
        prisoner->_animator = root.add<engine::Animator>();
        root.add<engine::NavAgent>()->set_enabled(false);
    });
}

}  // namespace content
