/*
 * Builds the object trees of the level bar, the level-up popup and the onboarding arrows in code,
 * and registers the root builders under paths that other classes declare. Small helpers create an
 * object with a rect and add a label, button or animator to it. The builders combine these and
 * store the handles in the fields of a view component, which is how the view later reaches its
 * parts. BuildPrograssView makes the canvas and the bar, then calls BuildRewardView to hang the
 * popup under the same root.
 */
#include "ui/ProgressionTemplates.h"

#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaleRule.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Animator.h"
#include "game/progression/OnBoardManager.h"
#include "game/progression/PlayablePrograssController.h"
#include "game/progression/LevelUnlockData.h"
#include "game/progression/PlayablePrograssView.h"
#include "game/progression/PopupViewOnboardView.h"
#include "game/progression/UpgradePopupOnboard.h"
#include "game/progression/RewardView.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::UiRect;
using engine::Vector2;

// Puts both anchors on one point, so `size` is the rect's own size whatever the parent's is, and
// `position` counts from that point. The UiRect is added here, so callers change it later through
// get<UiRect>().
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

// The image is added first because the button needs it as its target graphic. Callers reach the
// object through the button's game_object() to hide it or add children.
Handle<engine::Button> ButtonAt(GameObject& parent, const std::string& name, Vector2 size, Vector2 position)
{
    Handle<GameObject> obj = Child(parent, name, size, {0.5f, 0.5f}, position);
    Handle<engine::Image> image = obj->add<engine::Image>();
    Handle<engine::Button> button = obj->add<engine::Button>();
    button->target_graphic = image;
    return button;
}

/// The unlock slots of the popup: enough for the most items one level of
/// the shipped sheet unlocks.
constexpr int kUnlockSlots = 3;
/// One marker per stage-progress reward of a stage.
constexpr int kProgressMarkers = 3;

// The popup and its level, progress and report groups each get an animator of their own, so each
// can be played apart from the others.
Handle<engine::Animator> AnimatorOn(GameObject& obj)
{
    Handle<engine::Animator> animator = obj.add<engine::Animator>();
    animator->default_state_length = 1.0f;
    return animator;
}

/// The level-up popup over everything: the level group (level, unlocked
/// items), the stage-progress group (bar with its three variants, bubble,
/// markers, percentage), the report group (its gift sign), the reward group
/// (money and video money with the stage's coin icons, tap-to-continue) and
/// the close and video buttons. Hidden until a level-up.
Handle<Zuzeze::Progress::RewardView> BuildRewardView(GameObject& root)
{
    using Zuzeze::Progress::RewardView;
    Handle<GameObject> popup = root.create_child("RewardView");
    popup->add<UiRect>()->stretch_to_parent();
    popup->add<engine::Image>()->set_color({0.0f, 0.0f, 0.0f, 0.6f});
    Handle<RewardView> reward = popup->add<RewardView>();
    reward->_anim = AnimatorOn(*popup);

    // This group is left active, while the progress, report and reward groups are switched off as
    // they are built. A freshly shown popup therefore starts with the level group.
    Handle<GameObject> level = Child(*popup, "LevelGroup", {600.0f, 400.0f}, {0.5f, 0.5f}, {0.0f, 0.0f});
    reward->_levelGroup = level->get_handle<UiRect>();
    reward->_levelAnimator = AnimatorOn(*level);
    reward->_level_TMP = Label(*level, "Level", {200.0f, 80.0f}, {0.0f, 150.0f});
    for (int i = 0; i < kUnlockSlots; ++i) {
        // Slot centres are 180 apart: i = 0, 1, 2 gives x = -180, 0, 180. Slots 160 wide leave
        // gaps of 20. The i - 1 centres exactly three slots, so another kUnlockSlots needs another
        // offset.
        Handle<GameObject> slot =
            Child(*level, "Unlock_" + std::to_string(i), {160.0f, 200.0f}, {0.5f, 0.5f}, {(i - 1) * 180.0f, -20.0f});
        // Must be filled completely before the push_back below: the list gets a copy, and later
        // changes to the local entry would not reach it.
        RewardView::RewardPopup entry;
        entry.GO_Popup = slot;
        Handle<GameObject> icon = Child(*slot, "Icon", {120.0f, 120.0f}, {0.5f, 0.5f}, {0.0f, 30.0f});
        entry.IMG_Popup = icon->add<engine::Image>();
        entry.IMG_Popup->raycast_target = false;
        entry.TMP_Popup = Label(*slot, "Name", {160.0f, 60.0f}, {0.0f, -70.0f});
        slot->set_active(false);
        reward->_popups.push_back(entry);
    }

    Handle<GameObject> progress = Child(*popup, "ProgressGroup", {500.0f, 160.0f}, {0.5f, 0.5f}, {0.0f, -40.0f});
    reward->_progressGroup = progress;
    reward->_prograssAnimator = AnimatorOn(*progress);
    // The bar starts with zero width. Anchor and pivot both lie on the left middle, so setting a
    // larger width extends it to the right from x = 49 while its left end stays in place.
    Handle<GameObject> bar = Child(*progress, "Bar", {0.0f, 30.0f}, {0.0f, 0.5f}, {49.0f, 0.0f});
    bar->get<UiRect>()->set_pivot({0.0f, 0.5f});
    reward->_progressBar = bar->get_handle<UiRect>();
    // Colour i paints bar variant i and is also entry i of _BubbleColorColors, so one index
    // selects a matching bar and bubble. Keep the order and length of both lists in step.
    const std::array<engine::Color, 3> colours{engine::Color{0.93f, 0.36f, 0.31f, 1.0f},
                                               engine::Color{0.98f, 0.76f, 0.22f, 1.0f},
                                               engine::Color{0.35f, 0.80f, 0.38f, 1.0f}};
    for (int i = 0; i < 3; ++i) {
        Handle<GameObject> variant = Child(*bar, "Prograssing_" + std::to_string(i), {0.0f, 30.0f});
        // Replaces the size passed to Child: the variant now fills the bar and widens with it, so
        // only the bar's width has to change.
        variant->get<UiRect>()->stretch_to_parent();
        variant->add<engine::Image>()->set_color(colours[static_cast<std::size_t>(i)]);
        variant->set_active(false);
        reward->_prograssingBar.push_back(variant);
        reward->_BubbleColorColors.push_back(colours[static_cast<std::size_t>(i)]);
    }
    Handle<GameObject> bubble = Child(*progress, "Bubble", {90.0f, 50.0f}, {0.5f, 0.5f}, {0.0f, 50.0f});
    reward->_BubbleColor = bubble->add<engine::Image>();
    reward->_BubbleColor->raycast_target = false;
    reward->_tmpProgress = Label(*bubble, "Percent", {90.0f, 50.0f});
    for (int i = 0; i < kProgressMarkers; ++i) {
        // Anchored to the group's left middle, like the bar, so an x set through _rectTransform is
        // measured from the same edge as the bar's start.
        Handle<GameObject> marker =
            Child(*progress, "Marker_" + std::to_string(i), {40.0f, 40.0f}, {0.0f, 0.5f}, {0.0f, -40.0f});
        RewardView::RewardItem item;
        item._rectTransform = marker->get_handle<UiRect>();
        item._rewardBox = Child(*marker, "Box", {40.0f, 40.0f});
        item._rewardCheck = Child(*marker, "Check", {30.0f, 30.0f});
        item._rewardAble = Child(*marker, "Able", {44.0f, 44.0f});
        item._rewardCheck->set_active(false);
        item._rewardAble->set_active(false);
        reward->_rewardItems.push_back(item);
    }
    reward->_changeCurve = engine::AnimationCurve::ease_in_out(0.0f, 0.0f, 1.0f, 1.0f);
    reward->_timeLength = 1.0f;
    progress->set_active(false);

    Handle<GameObject> report = Child(*popup, "ReportGroup", {300.0f, 80.0f}, {0.5f, 0.5f}, {0.0f, -150.0f});
    reward->_reportGroup = report;
    reward->_reportAnimator = AnimatorOn(*report);
    reward->_reportGift = Child(*report, "Gift", {60.0f, 60.0f}, {0.5f, 0.5f}, {120.0f, 0.0f});
    // Hidden on its own as well as with its group, so switching the report group on does not bring
    // up the gift.
    reward->_reportGift->set_active(false);
    report->set_active(false);

    Handle<GameObject> money = Child(*popup, "RewardGroup", {600.0f, 200.0f}, {0.5f, 0.5f}, {0.0f, -200.0f});
    reward->_rewardGroup = money->get_handle<UiRect>();
    reward->_money_TMP = Label(*money, "Money", {200.0f, 60.0f}, {-140.0f, 40.0f});
    reward->_icon = Child(*money, "Icon", {50.0f, 50.0f}, {0.5f, 0.5f}, {-250.0f, 40.0f})->add<engine::Image>();
    reward->_iconRv = Child(*money, "IconRv", {50.0f, 50.0f}, {0.5f, 0.5f}, {30.0f, 40.0f})->add<engine::Image>();
    reward->_rectTapToCont = Child(*money, "TapToContinue", {300.0f, 40.0f}, {0.5f, 0.5f}, {0.0f, -60.0f})
                                 ->get_handle<UiRect>();
    reward->_rectTapToCont->game_object().add<engine::RichLabel>()->set_text("Tap to continue");
    money->set_active(false);
    // Stages count from 1 but the lists from 0, so the coin of stage n is at index n - 1: Coin_1
    // is entry 0 and Coin_5 is entry 4. This holds for both lists.
    for (int stage = 1; stage <= 5; ++stage) {
        const std::string path = "Sprites/Currency/Coin_" + std::to_string(stage);
        reward->_iconSprites.push_back(engine::resources().load<engine::Sprite>(path));
        reward->_iconRvSprites.push_back(engine::resources().load<engine::Sprite>(path));
    }

    // The buttons stay in place; they take presses once the opening has played.
    reward->_close_BTN = ButtonAt(*popup, "Close", {240.0f, 90.0f}, {-140.0f, -400.0f});
    reward->_rv_BTN = ButtonAt(*popup, "RV", {240.0f, 90.0f}, {140.0f, -400.0f});
    // A child of the video button and not of the reward group, so the amount is shown and hidden
    // together with the button.
    reward->_tmpMoneyRv = Label(reward->_rv_BTN->game_object(), "Money", {200.0f, 60.0f});
    // Hides the whole tree at once. The flags set on the children above stay as they are, so
    // activating the popup shows only the parts left active here.
    popup->set_active(false);
    return reward;
}

/// The bar under the HUD's experience counter and, over everything, the
/// level-up popup with its close and video buttons (hidden until a level-up).
void BuildPrograssView(GameObject& root)
{
    root.add<UiRect>();
    Handle<engine::Canvas> canvas = root.add<engine::Canvas>();
    canvas->sorting_order = 10;
    Handle<engine::CanvasScaleRule> scaler = root.add<engine::CanvasScaleRule>();
    // Sizes in this tree are units of a 720 x 1280 portrait screen. A match of 0.5 weighs width
    // and height equally when the real screen has another aspect ratio.
    scaler->mode = engine::CanvasScaleMode::ScaleWithScreenSize;
    scaler->reference_resolution = {720.0f, 1280.0f};
    scaler->match_width_or_height = 0.5f;
    Handle<Zuzeze::Progress::PlayablePrograssView> view = root.add<Zuzeze::Progress::PlayablePrograssView>();

    Handle<GameObject> bar = Child(root, "Bar", {300.0f, 24.0f}, {0.5f, 1.0f}, {0.0f, -100.0f});
    view->_bar = bar;
    Handle<GameObject> fill = Child(*bar, "Fill", {300.0f, 24.0f});
    Handle<engine::Image> fillImage = fill->add<engine::Image>();
    fillImage->raycast_target = false;
    // The fill has the bar's full size from the start; progress is shown by a fill amount from 0
    // to 1 and not by its width.
    fillImage->set_fill_amount(0.0f);
    view->_prograss_Fill = fillImage;
    view->_prograss_level = Label(*bar, "Level", {40.0f, 40.0f}, {-170.0f, 0.0f});
    view->_prograss_Exp = Label(*bar, "Exp", {200.0f, 24.0f});
    Handle<engine::Button> cheat = ButtonAt(*bar, "LevelUpCheat", {60.0f, 40.0f}, {190.0f, 0.0f});
    cheat->game_object().set_active(false);
    view->_levelUpCheat = cheat;

    // Built after the bar, so the popup is the later child under the shared canvas and is drawn
    // over it.
    view->_rewardView = BuildRewardView(root);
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
    // Sorts far above the level bar's canvas, which uses 10, so the hand also shows over the
    // level-up popup.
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
    // The level-up popup's item icons: the money icon of a level that
    // unlocks nothing, and one per `reward_img_path` of the unlock sheet.
    resources.register_asset<engine::Sprite>(Zuzeze::Progress::LevelUnlockData::MONEY_SPRITE_PATH,
                                             [] { return engine::Sprite::create("ICN_Reward_Money", 120.0f, 120.0f); });
    // Each word gives both names: Canteen becomes the path Icon/Unlock/Canteen and the sprite
    // ICN_Unlock_Canteen. A new unlock image needs its word in this list.
    for (const char* unlock : {"Canteen", "Mine", "Playground", "Hospital", "VisitingRoom", "NextPrison"}) {
        // The lambda below captures this string by copy, because the factory may run after this
        // pass of the loop has ended and its locals are gone.
        const std::string name = std::string("ICN_Unlock_") + unlock;
        resources.register_asset<engine::Sprite>(std::string("Icon/Unlock/") + unlock,
                                                 [name] { return engine::Sprite::create(name, 120.0f, 120.0f); });
    }
    // The builders are handed over as functions under constants of the classes concerned, so each
    // path is spelled in one place.
    resources.register_template(Zuzeze::Progress::PlayablePrograssController::VIEW_PATH, BuildPrograssView);
    resources.register_template(Zuzeze::Onboard::OnBoardManager::ARROW_WORLD_PATH, Build2dArrowWorld);
    resources.register_template(Zuzeze::Onboard::OnBoardManager::ARROW_3D_PATH, Build3dArrow);
    resources.register_template(Zuzeze::Onboard::OnBoardManager::ARROW_CANVAS_PATH, Build2dArrowCanvas);
    resources.register_template(Zuzeze::Onboard::PopupViewOnboardManager::OBJ_2D_ARROW_CANVAS, BuildPopupViewOnboardView);
    resources.register_template(Zuzeze::Onboard::UpgradePopupOnboard::TEMPLATE_PATH, BuildCharacterUpgradeOnboard);
}
