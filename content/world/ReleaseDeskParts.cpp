/*
 * Dresses the release desk with animator data and small child objects, and poses the jailer who
 * works there. The two controllers are built in code, once each, and shared by every animator that
 * is given them. BuildReleaseDeskParts puts the stamp controller on the desk's table together with
 * the components its events are meant for, while SeatReleaseDeskJailer gives the jailer's figure
 * the pose controller and asks for the sitting pose.
 */
#include "world/ReleaseDeskParts.h"

#include <string>

#include "engine/Engine.h"
#include "engine/world/Animator.h"
#include "engine/world/AnimatorController.h"
#include "engine/world/SpriteRenderer.h"
#include "game/characters/JailerBase.h"
#include "game/characters/JailerSetAniState.h"
#include "game/facilities/ReleaseAnimationEvent.h"
#include "game/facilities/ReleaseZone.h"
#include "game/facilities/ReleaseZoneStamp.h"
#include "game/world/ResourceHelper.h"
#include "world/WorldKit.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector3;

/// The stamp comes down a little after the trigger, well inside the desk's
/// 0.5 s wait, and is back at rest by the end of it.
constexpr float kStampLength = 0.45f;
// A fraction of the stamp's length, not seconds: 0.6 of 0.45 s puts the stamp down about 0.27 s
// after it starts.
constexpr float kStampDown = 0.6f;
constexpr int kStampMarks = 2;

}  // namespace

// The static local is built on the first call and kept for the rest of the run. Callers share one
// const object, so a change here affects every desk.
std::shared_ptr<const engine::AnimatorController> ReleaseStampController()
{
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "ReleaseStamp";
        c->parameters = {{Zuzeze::Common::ReleaseZone::ANIM_TABLE, engine::AnimatorParamType::Trigger}};
        engine::AnimatorLayerDef layer;
        layer.name = "Base";
        layer.default_state = "Idle";
        layer.states = {{"Idle", 1.0f, true}, {"Stamp", kStampLength, false}};
        // Stamping starts on the trigger alone. The way back has no condition and waits for the
        // end of the state, so a stamp plays out in full.
        layer.transitions = {
            {"Idle", "Stamp", {{Zuzeze::Common::ReleaseZone::ANIM_TABLE, engine::ConditionMode::If}}},
            {"Stamp", "Idle", {}, true, 1.0f},
        };
        // Both events fire at the same point of the stamp, so the stamp and its marks stay in
        // step. Their names must match the constants of the two components added to the table in
        // BuildReleaseDeskParts.
        layer.events = {{"Stamp", kStampDown, Zuzeze::Common::ReleaseZoneStamp::STAMP_EVENT},
                        {"Stamp", kStampDown, Zuzeze::Common::ReleaseAnimationEvent::SHOW_EVENT}};
        c->layers = {layer};
        return c;
    }();
    return controller;
}

// One name from TriggerName serves as parameter, state and transition target for each pose. The
// default state is written out as "Idle", so it has to stay equal to the name given for
// Pose::Idle.
std::shared_ptr<const engine::AnimatorController> DeskJailerController()
{
    using Pose = Zuzeze::Jailer::JailerSetAniState::EAnimationType;
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "DeskJailer";
        engine::AnimatorLayerDef layer;
        layer.name = "Base";
        layer.default_state = "Idle";
        for (Pose pose : {Pose::Idle, Pose::Sit, Pose::Typing}) {
            const std::string name = Zuzeze::Jailer::JailerSetAniState::TriggerName(pose);
            c->parameters.push_back({name, engine::AnimatorParamType::Trigger});
            layer.states.push_back({name, 1.0f, true});
            // The empty source name stands for any state, so no pose needs transitions to each of
            // the others.
            layer.transitions.push_back({"", name, {{name, engine::ConditionMode::If}}});
        }
        // The walking parameters a jailer's code writes.
        c->parameters.push_back({"is_move", engine::AnimatorParamType::Bool});
        // No transition tests these three parameters, so writing them does not change the pose.
        c->parameters.push_back({"move_value", engine::AnimatorParamType::Float});
        c->parameters.push_back({"is_afraid", engine::AnimatorParamType::Bool});
        c->layers = {layer};
        return c;
    }();
    return controller;
}

// A desk without a stamp table gets only its picture. Components and children are added each time,
// so call this once per desk.
void BuildReleaseDeskParts(Zuzeze::Common::ReleaseZone& desk)
{
    if (desk._animTable) {
        GameObject& table = desk._animTable->game_object();
        desk._animTable->set_controller(ReleaseStampController());
        table.add<Zuzeze::Common::ReleaseZoneStamp>();
        Handle<Zuzeze::Common::ReleaseAnimationEvent> marks = table.add<Zuzeze::Common::ReleaseAnimationEvent>();
        // The marks run from height 1.0 to 2.0 above the table; the sprites below are created at
        // the start height.
        marks->_startTR = Child(table, "MarkStart", {0.0f, 1.0f, 0.0f});
        marks->_endTR = Child(table, "MarkEnd", {0.0f, 2.0f, 0.0f});
        for (int k = 1; k <= kStampMarks; ++k) {
            marks->_sprites.push_back(Child(table, "Mark_" + std::to_string(k), {0.0f, 1.0f, 0.0f})
                                          ->add<engine::SpriteRenderer>());
        }
    }
    desk._thumnail = engine::resources().load<engine::Sprite>(
        Zuzeze::ResourceHelper::PrisonerIcon::IconPath(Zuzeze::Prisoner::EPrisonerCondition::Release));
}

// A post building with no jailer figure in it is left unchanged.
void SeatReleaseDeskJailer(GameObject& postBuilding)
{
    auto* figure = postBuilding.get_in_children<Zuzeze::Jailer::JailerBase>(true);
    if (figure == nullptr) return;
    GameObject& person = figure->game_object();
    Handle<engine::Animator> animator = person.add<engine::Animator>();
    animator->set_controller(DeskJailerController());
    // The figure and the pose component share one animator, so walking parameters and pose
    // triggers reach the same controller.
    figure->_animator = animator;
    Handle<Zuzeze::Jailer::JailerSetAniState> pose = person.add<Zuzeze::Jailer::JailerSetAniState>();
    // The controller itself starts in Idle; sitting comes from this setting.
    pose->_type = Zuzeze::Jailer::JailerSetAniState::EAnimationType::Sit;
    pose->_animator = animator;
}

}  // namespace content
