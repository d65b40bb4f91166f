/*
 * Registers the popups for prison events, the onboarding text and an indicator arrow. The alert
 * and the cleared popup share BuildBase, which gives the root its animator and a contents
 * rectangle, and each adds its own pictures and animator controller. The controllers decide the
 * order of the steps through triggers, and an event at the end of the last state reports that the
 * popup can hide. The cleared popup loads its stage icons by path, so these must be registered
 * before it is created.
 */
#include "ui/PrisonEventTemplates.h"

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Animator.h"
#include "engine/world/AnimatorController.h"
#include "game/ui/OnboardTextView.h"
#include "game/ui/PrisonEventClearPopupView.h"
#include "game/ui/PrisonEventNotifyPopupView.h"

namespace {

using engine::AnimatorParamType;
using engine::ConditionMode;
using engine::GameObject;
using engine::Handle;
using engine::Vector2;

// Used both to register the stage icons and to load them into the cleared popup, so the two loops
// stay in step.
constexpr int kStages = 5;
// Serves as the contents' starting position and as the origin stored in the view, so a moved popup
// can return to exactly where it was laid out.
constexpr Vector2 kContentRest{0.0f, 240.0f};

// Stages start at 1; stage 4 gives "Sprites/PrisonEvent/Icn_Clear_Stage_4".
std::string StageIconPath(int stage) { return "Sprites/PrisonEvent/Icn_Clear_Stage_" + std::to_string(stage); }

/// A child rectangle of `size` at `pos` from the parent's centre.
Handle<engine::UiRect> Rect(GameObject& parent, const std::string& name, Vector2 size, Vector2 pos = {})
{
    Handle<GameObject> obj = parent.create_child(name);
    Handle<engine::UiRect> rect = obj->add<engine::UiRect>();
    rect->set_size_delta(size);
    rect->set_anchored_position(pos);
    return rect;
}

/// A picture that lets taps through: the popups have no buttons.
Handle<engine::Image> Picture(GameObject& obj, const std::string& sprite, float size)
{
    Handle<engine::Image> image = obj.add<engine::Image>();
    image->sprite = engine::Sprite::create(sprite, size, size);
    image->raycast_target = false;
    return image;
}

/// The alert: a wobble of the warning mark, for a break-out one of the
/// timer mark after it, then it waits for its "hide" (after the jump onto
/// the HUD) and hides at the end of the hide clip.
std::shared_ptr<const engine::AnimatorController> NotifyController()
{
    // The controller is built on the first call and then shared by every popup that asks for it.
    // It is handed out as const because a change would reach all of them.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "PrisonEventNotifyPopup";
        c->parameters = {{"reset", AnimatorParamType::Trigger},
                         {"hide", AnimatorParamType::Trigger},
                         {"IsPrisonBreak", AnimatorParamType::Bool}};
        engine::AnimatorLayerDef layer;
        layer.name = "Base";
        layer.default_state = "Idle";
        layer.states = {{"Idle", 1.0f, true},        {"WobbleMark", 1.0f, false}, {"WobbleTimer", 1.0f, false},
                        {"Wait", 1.0f, true},        {"Hide", 0.3f, false}};
        // "reset" starts the run from any state. At the end of WobbleMark the two IsPrisonBreak
        // conditions are opposites, so exactly one path is open: true goes through WobbleTimer to
        // Wait, false goes to Wait directly. "hide" is tested only in Wait, so it cannot cut a
        // wobble short.
        layer.transitions = {
            {"", "WobbleMark", {{"reset"}}, false, 1.0f, true},
            {"WobbleMark", "WobbleTimer", {{"IsPrisonBreak"}}, true, 1.0f},
            {"WobbleMark", "Wait", {{"IsPrisonBreak", ConditionMode::IfNot}}, true, 1.0f},
            {"WobbleTimer", "Wait", {}, true, 1.0f},
            {"Wait", "Hide", {{"hide"}}, false, 1.0f},
        };
        // The first "Hide" is the state and the last one the event it raises; 1.0 places the event
        // at the state's end.
        layer.events = {{"Hide", 1.0f, "Hide"}};
        c->layers.push_back(layer);
        return c;
    }();
    return controller;
}

/// The cleared view: its first step, the coin wait until "effectDone", the
/// closing step, at whose end it hides.
std::shared_ptr<const engine::AnimatorController> ClearController()
{
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "PrisonEventClearPopup";
        c->parameters = {{"reset", AnimatorParamType::Trigger},
                         {"effectDone", AnimatorParamType::Trigger},
                         {"hide", AnimatorParamType::Trigger}};
        engine::AnimatorLayerDef layer;
        layer.name = "Base";
        layer.default_state = "Idle";
        layer.states = {{"Idle", 1.0f, true},
                        {"EventClear_1_step", 1.5f, false},
                        {"CoinWait", 1.0f, true},
                        {"EventClear_2_step", 1.0f, false}};
        // The normal run is "reset", the first step, CoinWait, then "effectDone" into the closing
        // step. "hide" has no source state, so it jumps to the closing step from anywhere, even
        // while the coins are still awaited.
        layer.transitions = {
            {"", "EventClear_1_step", {{"reset"}}, false, 1.0f, true},
            {"EventClear_1_step", "CoinWait", {}, true, 1.0f},
            {"CoinWait", "EventClear_2_step", {{"effectDone"}}, false, 1.0f},
            {"", "EventClear_2_step", {{"hide"}}, false, 1.0f},
        };
        // Both ways into the closing step end in this event, so the popup hides the same way after
        // "effectDone" and after "hide".
        layer.events = {{"EventClear_2_step", 1.0f, "Hide"}};
        c->layers.push_back(layer);
        return c;
    }();
    return controller;
}

/// The content both popups share, with the popup's animator on the root.
void BuildBase(GameObject& root, Zuzeze::UI::PrisonEventNotifyPopupView_Base& view,
               const std::shared_ptr<const engine::AnimatorController>& controller)
{
    // The view component must already be on the root. This fills its _rtContents, which the two
    // popup builders use right after the call as the parent of their pictures.
    root.add<engine::UiRect>()->stretch_to_parent();
    Handle<engine::Animator> animator = root.add<engine::Animator>();
    animator->set_controller(controller);
    view._popupAnimator = animator;
    view._rtContents = Rect(root, "Contents", {600.0f, 300.0f}, kContentRest);
    view._originAnchorPos = kContentRest;
}

}  // namespace

void register_prison_event_templates(engine::Resources& resources)
{
    for (int stage = 1; stage <= kStages; ++stage) {
        const std::string name = "icn_clear_stage_" + std::to_string(stage);
        resources.register_asset<engine::Sprite>(StageIconPath(stage),
                                                 [name] { return engine::Sprite::create(name, 160.0f, 160.0f); });
    }
    resources.register_template("Popup/PrisonEventNotifyPopupView", [](GameObject& root) {
        Handle<Zuzeze::UI::PrisonEventNotifyPopupView> view = root.add<Zuzeze::UI::PrisonEventNotifyPopupView>();
        BuildBase(root, *view, NotifyController());
        GameObject& contents = view->_rtContents->game_object();
        Picture(Rect(contents, "IMG_WarningMark", {160.0f, 160.0f}, {-120.0f, 0.0f})->game_object(),
                "icn_event_warning", 160.0f);
        Handle<engine::UiRect> timer = Rect(contents, "IMG_TimerMark", {120.0f, 120.0f}, {120.0f, 0.0f});
        Picture(timer->game_object(), "icn_event_timer", 120.0f);
        view->_img_timerMark = timer->game_object_handle();
        // Hidden at first; the mark belongs to the break-out case, in which the controller passes
        // through WobbleTimer.
        timer->game_object().set_active(false);
    });
    resources.register_template("Popup/PrisonEventClearPopupView", [](GameObject& root) {
        Handle<Zuzeze::UI::PrisonEventClearPopupView> view = root.add<Zuzeze::UI::PrisonEventClearPopupView>();
        BuildBase(root, *view, ClearController());
        GameObject& contents = view->_rtContents->game_object();
        Handle<engine::UiRect> reward = Rect(contents, "Reward", {160.0f, 160.0f}, {0.0f, -40.0f});
        view->_reward = reward->game_object_handle();
        // A first picture so that the icon is not blank; the sprites for the other stages are in
        // the list filled below.
        view->_icon = Picture(reward->game_object(), "icn_clear_stage_1", 160.0f);
        view->_originCenter = Rect(contents, "OriginCenter", {10.0f, 10.0f}, {0.0f, 60.0f})->game_object_handle();
        // Keeps the stage order: stage s ends up at index s - 1.
        for (int stage = 1; stage <= kStages; ++stage) {
            view->_iconSprites.push_back(engine::resources().load<engine::Sprite>(StageIconPath(stage)));
        }
        // An inactive rectangle without a picture. It gives _img_timerMark a real object in this
        // popup too, though nothing is drawn there.
        Handle<engine::UiRect> timer = Rect(contents, "IMG_TimerMark", {120.0f, 120.0f}, {120.0f, 0.0f});
        view->_img_timerMark = timer->game_object_handle();
        timer->game_object().set_active(false);
    });
    resources.register_template(Zuzeze::UI::OnboardTextView::PATH, [](GameObject& root) {
        root.add<engine::UiRect>()->stretch_to_parent();
        Handle<Zuzeze::UI::OnboardTextView> view = root.add<Zuzeze::UI::OnboardTextView>();
        Handle<engine::UiRect> label = Rect(root, "TMP_Onboard", {800.0f, 120.0f}, {0.0f, 420.0f});
        view->_onboard_TMP = label->game_object().add<engine::RichLabel>();
        // Only the label is switched off. The root stays active, so the view on it can turn the
        // text on through _onboard_TMP.
        label->game_object().set_active(false);
    });
    // The root gets a single child named "Arrow" with no components added, so anything that looks
    // the child up depends on that name.
    resources.register_template("Onboard/Indicator_Arrow", [](GameObject& root) { root.create_child("Arrow"); });
}
