/*
 * Builds in code the object trees for the stage switch: a full-screen transition, the story
 * dialog, the floor-list popup, and the extra parts hung on gates and openings. Two of the
 * builders are registered as templates, so they run when that template is built, while the popup
 * builder and the Dress functions are called directly with an object that already exists. Each
 * builder adds components and children first, then stores their handles in the fields of the game
 * component, which works through those fields. Animator controllers are made once in function
 * statics and shared by every object that uses them.
 */
#include "world/StageSwitchContent.h"

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Animator.h"
#include "engine/world/AnimatorController.h"
#include "engine/world/ClipPlayer.h"
#include "engine/world/TimelineDirector.h"
#include "game/progression/WorldMapPopup.h"
#include "game/ui/DialogManager.h"
#include "game/ui/DialogView.h"
#include "game/world/building/NextStage.h"
#include "game/world/opening/OpeningFlowController.h"
#include "game/world/opening/OpeningFlowHelper.h"
#include "game/world/transition/TransitionScreen.h"
#include "ui/UiParts.h"
#include "world/StageLayout.h"
#include "world/WorldKit.h"

namespace content {

namespace {

using ui_parts::ButtonOn;
using ui_parts::Label;
using ui_parts::Panel;
using ui_parts::Picture;
using ui_parts::Rect;

using engine::GameObject;
using engine::Handle;
using engine::Vector2;
using Zuzeze::WorldMap::WorldMapPopup;

/// Over the HUD and its popups; the transition over everything.
constexpr int kDialogOrder = 600;
constexpr int kTransitionOrder = 4000;

// The canvas component and the clip player sit on the same root. The clips are registered under
// the canvas's own ANI_SHOW and ANI_HIDE constants, so the names it asks for and the names stored
// here cannot drift apart.
void BuildTransitionCanvas(GameObject& root)
{
    root.add<engine::UiRect>();
    root.add<engine::Canvas>()->sorting_order = kTransitionOrder;
    Handle<Zuzeze::TransitionScreen::TransitionScreenCanvas> canvas =
        root.add<Zuzeze::TransitionScreen::TransitionScreenCanvas>();
    // The cover only shows: it never takes a tap, also after the hide clip.
    Handle<GameObject> cover = root.create_child("Cover");
    cover->add<engine::UiRect>()->stretch_to_parent();
    Picture(*cover)->set_color({0.0f, 0.0f, 0.0f, 1.0f});
    Handle<engine::ClipPlayer> clips = root.add<engine::ClipPlayer>();
    clips->add_clip({Zuzeze::TransitionScreen::TransitionScreenCanvas::ANI_SHOW, kTransitionClipLength, false});
    clips->add_clip({Zuzeze::TransitionScreen::TransitionScreenCanvas::ANI_HIDE, kTransitionClipLength, false});
    canvas->ANI_Animation = clips;
}

std::shared_ptr<const engine::AnimatorController> DialogController()
{
    // Built on the first call and kept for the life of the program, so every dialog view shares
    // one controller. It is returned as a pointer to const, because a change made for one view
    // would show in all of them.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "WorldDialogView";
        c->parameters = {{Zuzeze::UI::DialogView::ANIM_SHOW_TRIGGER, engine::AnimatorParamType::Trigger},
                         {Zuzeze::UI::DialogView::ANIM_HIDE_TRIGGER, engine::AnimatorParamType::Trigger}};
        engine::AnimatorLayerDef layer;
        layer.name = "Base";
        layer.default_state = "Closed";
        // Open and Close both take kDialogOpenLength, so changing that constant changes the two
        // animations together. The state names must match the targets in the transitions below and
        // default_state above.
        layer.states = {{"Closed", 1.0f, true}, {"Open", kDialogOpenLength, false}, {"Close", kDialogOpenLength, false}};
        layer.transitions = {{"", "Open", {{Zuzeze::UI::DialogView::ANIM_SHOW_TRIGGER}}},
                             {"", "Close", {{Zuzeze::UI::DialogView::ANIM_HIDE_TRIGGER}}}};
        c->layers = {layer};
        return c;
    }();
    return controller;
}

void BuildDialogView(GameObject& root)
{
    root.add<engine::UiRect>();
    root.add<engine::Canvas>()->sorting_order = kDialogOrder;
    Handle<Zuzeze::UI::DialogView> view = root.add<Zuzeze::UI::DialogView>();
    // The blocker takes every touch behind the dialog while it is open.
    Handle<GameObject> blocker = root.create_child("RayCastBlocker");
    blocker->add<engine::UiRect>()->stretch_to_parent();
    blocker->add<engine::Image>()->set_color({0.0f, 0.0f, 0.0f, 0.4f});
    view->_rayCastBlocker = blocker;
    Handle<GameObject> box = Panel(root, "TextBox", {640.0f, 360.0f}, {0.5f, 0.25f});
    Picture(*box);
    view->_rtTextBox = box->get_handle<engine::UiRect>();
    view->_textFiled = Label(*box, "Text", {600.0f, 280.0f});
    view->_dialogAnimator = box->add<engine::Animator>();
    // The animator lives on the text box and not on the root, so the blocker, a sibling of the
    // box, lies outside the animated object.
    view->_dialogAnimator->set_controller(DialogController());
    // The view binds the three buttons to skip, next and close itself.
    auto button = [&](const char* name, Vector2 at) {
        Handle<GameObject> obj = Panel(*box, name, {120.0f, 70.0f}, {1.0f, 0.0f}, at);
        ButtonOn(*obj);
        // All three buttons start hidden, so a new dialog shows none of them until one is
        // activated.
        obj->set_active(false);
        return obj;
    };
    // Skip and Close share one spot, so only one of the two can be shown at a time without
    // overlap. Next sits 80 higher, and with buttons 70 high that leaves a gap of 10.
    view->BTN_Skip = button("BTN_Skip", {-80.0f, 50.0f});
    view->BTN_Next = button("BTN_Next", {-80.0f, 130.0f});
    view->BTN_Close = button("BTN_Close", {-80.0f, 50.0f});
}

}  // namespace

void BuildWorldMapPopup(GameObject& root)
{
    root.add<engine::UiRect>()->stretch_to_parent();
    root.add<engine::Image>()->set_color({0.0f, 0.0f, 0.0f, 0.6f});
    Handle<WorldMapPopup> popup = root.add<WorldMapPopup>();
    Handle<GameObject> panel = Panel(root, "Parent", {600.0f, 1000.0f});
    Picture(*panel);
    popup->_parent = panel;
    Handle<GameObject> close = Panel(*panel, "BTN_Close", {90.0f, 90.0f}, {1.0f, 1.0f}, {-50.0f, -50.0f});
    popup->_close_BTNS.push_back(ButtonOn(*close));
    // Floors bottom up: stage 1 at the bottom of the list.
    for (int stage = 1; stage <= kStageCount; ++stage) {
        // Floors are 150 high and placed 170 apart, which leaves 20 between them: stage 1 gets
        // 100, stage 2 gets 270, stage 3 gets 440. A new stage raises the top of the list by 170,
        // so the panel height of 1000 limits how many fit.
        const float y = 100.0f + 170.0f * static_cast<float>(stage - 1);
        Handle<GameObject> floor = Panel(*panel, "Floor_" + std::to_string(stage), {520.0f, 150.0f}, {0.5f, 0.0f}, {0.0f, y});
        WorldMapPopup::FloorInfo info;
        info.StageNumber = stage;
        Handle<GameObject> button = Panel(*floor, "Btn_Stage", {200.0f, 100.0f}, {1.0f, 0.5f}, {-110.0f, 0.0f});
        info.Btn_Stage = ButtonOn(*button);
        Handle<GameObject> thumb = Panel(*floor, "Img_Thumnail", {100.0f, 100.0f}, {0.0f, 0.5f}, {60.0f, 0.0f});
        info.Img_Thumnail = Picture(*thumb);
        info.Tmp_Thumnail = Label(*thumb, "Tmp_Thumnail", {100.0f, 100.0f}, std::to_string(stage));
        info.Tmp_Stage_Name = Label(*floor, "Tmp_Stage_Name", {220.0f, 60.0f}, "Stage " + std::to_string(stage));
        info.TF_Here = Panel(*floor, "TF_Here", {10.0f, 10.0f}, {0.0f, 1.0f});
        // The record is copied into the popup, so every field has to be filled before this line; a
        // later change to info would not reach the list.
        popup->_floorInfos.push_back(info);
    }
    // One marker serves the whole list, while each floor above carries its own TF_Here point. The
    // popup receives both kinds through its fields.
    Handle<GameObject> here = Panel(*panel, "Here", {80.0f, 40.0f});
    Picture(*here);
    popup->_here_TF = here;
}

void DressGate(GameObject& building, Zuzeze::Common::NextStage& gate)
{
    // Only layers in the warden mask count for the gate, so other characters standing in it are
    // not counted.
    gate._layerMask = WardenMask();
    Handle<GameObject> gauge = building.create_child("Gauge");
    gauge->add<engine::UiRect>()->set_size_delta({300.0f, 300.0f});
    gate._uiInfo.IMG_Background = Picture(*gauge);
    Handle<GameObject> fill = gauge->create_child("Fill");
    fill->add<engine::UiRect>()->stretch_to_parent();
    gate._uiInfo.IMG_Fill = Picture(*fill);
    // The gauge starts empty, so a newly built gate shows no progress.
    gate._uiInfo.IMG_Fill->set_fill_amount(0.0f);
}

void DressOpening(Zuzeze::Opening::OpeningFlowController& controller)
{
    // Both guards share this controller. The left and right salutes are separate triggers on it,
    // and the side is chosen by which trigger is set on a guard's animator.
    static const auto salute = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "DecoGuard";
        c->parameters = {{Zuzeze::Opening::OpeningFlowController::LEFT_START, engine::AnimatorParamType::Trigger},
                         {Zuzeze::Opening::OpeningFlowController::RIGHT_START, engine::AnimatorParamType::Trigger}};
        engine::AnimatorLayerDef layer;
        layer.name = "Base";
        layer.default_state = "Stand";
        layer.states = {{"Stand", 1.0f, true}, {"Salute_L", 1.0f, false}, {"Salute_R", 1.0f, false}};
        layer.transitions = {{"", "Salute_L", {{Zuzeze::Opening::OpeningFlowController::LEFT_START}}},
                             {"", "Salute_R", {{Zuzeze::Opening::OpeningFlowController::RIGHT_START}}}};
        c->layers = {layer};
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    for (const auto& guard : controller._decoGuards) {
        // An empty slot in the guard list is skipped, so an opening with one guard or none can be
        // dressed too.
        if (guard) guard->set_controller(salute);
    }
}

void DressOpeningHelper(Zuzeze::Common::OpeningFlowHelper& helper)
{
    // The director is optional; without one the helper is left as it was.
    if (helper._playableDirector) {
        helper._playableDirector->duration = kOpeningTimelineLength;
    }
}

void register_stage_switch_content(engine::Resources& resources)
{
    resources.register_template(Zuzeze::TransitionScreen::TransitionScreen::CANVAS_PATH, BuildTransitionCanvas);
    resources.register_template(Zuzeze::UI::DialogManager::VIEW_PATH, BuildDialogView);
    using EViewState = WorldMapPopup::EViewState;
    for (EViewState state : {EViewState::Select, EViewState::Unlock, EViewState::Lock}) {
        for (const std::string path : {WorldMapPopup::ButtonSpritePath(state), WorldMapPopup::IconSpritePath(state)}) {
            // Three states with a button and an icon each give up to six paths. A path that
            // already has an asset keeps it, so these generated sprites only fill gaps, and two
            // states sharing a path register it once.
            if (resources.has_asset(path)) continue;
            const std::string name = path.substr(path.rfind('/') + 1);
            // The name is captured by value because the factory can run after this loop iteration,
            // and its local string, are gone.
            resources.register_asset<engine::Sprite>(path, [name] { return engine::Sprite::create(name, 100.0f, 100.0f); });
        }
    }
}

}  // namespace content
