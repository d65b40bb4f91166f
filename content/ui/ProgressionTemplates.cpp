#include "ui/ProgressionTemplates.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaleRule.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/UiRect.h"
#include "game/progression/OnBoardManager.h"
#include "game/progression/PlayablePrograssController.h"
#include "game/progression/PlayablePrograssView.h"
#include "game/progression/PopupViewOnboardView.h"
#include "game/progression/UpgradePopupOnboard.h"
#include "game/progression/RewardView.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::UiRect;
using engine::Vector2;

Handle<UiRect> Rect(GameObject& obj, Vector2 size, Vector2 anchor = {0.5f, 0.5f}, Vector2 position = {})
{
    Handle<UiRect> rect = obj.add<UiRect>();
    rect->set_anchor_min(anchor);
    rect->set_anchor_max(anchor);
    rect->set_size_delta(size);
    rect->set_anchored_position(position);
    return rect;
}

Handle<GameObject> Child(GameObject& parent, const std::string& name, Vector2 size, Vector2 anchor = {0.5f, 0.5f},
                         Vector2 position = {})
{
    Handle<GameObject> child = parent.create_child(name);
    Rect(*child, size, anchor, position);
    return child;
}

Handle<engine::RichLabel> Label(GameObject& parent, const std::string& name, Vector2 size, Vector2 position = {})
{
    Handle<GameObject> obj = Child(parent, name, size, {0.5f, 0.5f}, position);
    return obj->add<engine::RichLabel>();
}

Handle<engine::Button> ButtonAt(GameObject& parent, const std::string& name, Vector2 size, Vector2 position)
{
    Handle<GameObject> obj = Child(parent, name, size, {0.5f, 0.5f}, position);
    Handle<engine::Image> image = obj->add<engine::Image>();
    Handle<engine::Button> button = obj->add<engine::Button>();
    button->target_graphic = image;
    return button;
}

/// The bar under the HUD's experience counter and, over everything, the
/// level-up popup with its close and video buttons (hidden until a level-up).
void BuildPrograssView(GameObject& root)
{
    root.add<UiRect>();
    Handle<engine::Canvas> canvas = root.add<engine::Canvas>();
    canvas->sorting_order = 10;
    Handle<engine::CanvasScaleRule> scaler = root.add<engine::CanvasScaleRule>();
    scaler->mode = engine::CanvasScaleMode::ScaleWithScreenSize;
    scaler->reference_resolution = {720.0f, 1280.0f};
    scaler->match_width_or_height = 0.5f;
    Handle<Zuzeze::Progress::PlayablePrograssView> view = root.add<Zuzeze::Progress::PlayablePrograssView>();

    Handle<GameObject> bar = Child(root, "Bar", {300.0f, 24.0f}, {0.5f, 1.0f}, {0.0f, -100.0f});
    view->_bar = bar;
    Handle<GameObject> fill = Child(*bar, "Fill", {300.0f, 24.0f});
    Handle<engine::Image> fillImage = fill->add<engine::Image>();
    fillImage->raycast_target = false;
    fillImage->set_fill_amount(0.0f);
    view->_prograss_Fill = fillImage;
    view->_prograss_level = Label(*bar, "Level", {40.0f, 40.0f}, {-170.0f, 0.0f});
    view->_prograss_Exp = Label(*bar, "Exp", {200.0f, 24.0f});
    Handle<engine::Button> cheat = ButtonAt(*bar, "LevelUpCheat", {60.0f, 40.0f}, {190.0f, 0.0f});
    cheat->game_object().set_active(false);
    view->_levelUpCheat = cheat;

    Handle<GameObject> popup = root.create_child("RewardView");
    popup->add<UiRect>()->stretch_to_parent();
    popup->add<engine::Image>()->set_color({0.0f, 0.0f, 0.0f, 0.6f});
    Handle<Zuzeze::Progress::RewardView> reward = popup->add<Zuzeze::Progress::RewardView>();
    reward->_level_TMP = Label(*popup, "Level", {200.0f, 80.0f}, {0.0f, 300.0f});
    reward->_money_TMP = Label(*popup, "Money", {200.0f, 60.0f}, {0.0f, 100.0f});
    reward->_close_BTN = ButtonAt(*popup, "Close", {240.0f, 90.0f}, {-140.0f, -300.0f});
    reward->_rv_BTN = ButtonAt(*popup, "RV", {240.0f, 90.0f}, {140.0f, -300.0f});
    reward->_tmpMoneyRv = Label(reward->_rv_BTN->game_object(), "Money", {200.0f, 60.0f});
    popup->set_active(false);
    view->_rewardView = reward;
}

/// The arrow over the warden on the HUD, turned toward an off-screen target.
void Build2dArrowWorld(GameObject& root)
{
    Rect(root, {80.0f, 80.0f});
    root.add<engine::Image>()->raycast_target = false;
}

/// The arrow standing on the target in the world.
void Build3dArrow(GameObject& root) { root.create_child("Arrow"); }

/// The arrow placed on a control inside a popup.
void Build2dArrowCanvas(GameObject& root)
{
    Rect(root, {80.0f, 80.0f});
    root.add<engine::Image>()->raycast_target = false;
}

/// The hand pointing inside popups: its own screen canvas above the popups.
void BuildPopupViewOnboardView(GameObject& root)
{
    root.add<UiRect>()->stretch_to_parent();
    root.add<engine::Canvas>()->sorting_order = 700;
    Handle<Zuzeze::Onboard::PopupViewOnboardView> view = root.add<Zuzeze::Onboard::PopupViewOnboardView>();
    Handle<GameObject> hand = Child(root, "2d_Arrow", {90.0f, 90.0f});
    hand->add<engine::Image>()->raycast_target = false;
    view->_2d_Arrow = hand->get_handle<UiRect>();
}

/// The character-upgrade popup's first-upgrade step; the popup sets its control.
void BuildCharacterUpgradeOnboard(GameObject& root)
{
    Rect(root, {10.0f, 10.0f});
    root.add<Zuzeze::Onboard::UpgradePopupOnboard>();
}

}  // namespace

void register_progression_templates(engine::Resources& resources)
{
    resources.register_template(Zuzeze::Progress::PlayablePrograssController::VIEW_PATH, BuildPrograssView);
    resources.register_template(Zuzeze::Onboard::OnBoardManager::ARROW_WORLD_PATH, Build2dArrowWorld);
    resources.register_template(Zuzeze::Onboard::OnBoardManager::ARROW_3D_PATH, Build3dArrow);
    resources.register_template(Zuzeze::Onboard::OnBoardManager::ARROW_CANVAS_PATH, Build2dArrowCanvas);
    resources.register_template(Zuzeze::Onboard::PopupViewOnboardManager::OBJ_2D_ARROW_CANVAS, BuildPopupViewOnboardView);
    resources.register_template(Zuzeze::Onboard::UpgradePopupOnboard::TEMPLATE_PATH, BuildCharacterUpgradeOnboard);
}
