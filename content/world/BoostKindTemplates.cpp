/*
 * Registers builders for boost pads, their offer popups and the reward popups, each under its own
 * resource path. Pad builders add the pad component first and let add_pad_parts fill its shared
 * fields, then attach a label or stage models where the kind has them. Popup builders start from a
 * common hidden frame, add the popup component and its clips, and then store widget handles in the
 * component's fields. The templates rely on matching member names, so a popup class lacking one of
 * the fields fails to compile.
 */
#include "world/BoostKindTemplates.h"

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Animator.h"
#include "engine/world/AnimatorController.h"
#include "engine/world/ClipPlayer.h"
#include "game/boosts/KindPlatforms.h"
#include "game/boosts/MoneyPlatform.h"
#include "game/boosts/MoneyPopup.h"
#include "game/boosts/PlayerCapacityPopup.h"
#include "game/boosts/PlayerCapacityRewardPopup.h"
#include "game/boosts/PrisonCleanerPopup.h"
#include "game/boosts/PrisonEventGuardPopup.h"
#include "game/boosts/PrisonEventGuardRewardPopup.h"
#include "game/boosts/VehiclePopup.h"
#include "game/boosts/VehicleRewardPopup.h"
#include "game/boosts/WorkerSpeedPopup.h"
#include "game/boosts/WorkerSpeedRewardPopup.h"
#include "world/BoostContent.h"
#include "world/WorldKit.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Handle;
using engine::UiRect;
using engine::Vector2;
using Zuzeze::RV::EPlatformType;

// --- pads ---------------------------------------------------------------------

/// A pad of the paid kinds with the parts every pad carries.
template <class Pad>
Handle<Pad> BuildPad(GameObject& root)
{
    // The component has to exist before the shared parts, because add_pad_parts writes the clip
    // player, gauge and target mask into it.
    Handle<Pad> pad = root.add<Pad>();
    add_pad_parts(root, *pad, kBoostPadClipSeconds, kBoostPadClipSeconds);
    return pad;
}

// Hangs 2.2 above the pad's origin, clear of the models at 0.5. No text is set here.
Handle<engine::RichLabel> WorldLabel(GameObject& root)
{
    Handle<GameObject> obj = Child(root, "TMP_Amount", {0.0f, 2.2f, 0.0f});
    return obj->add<engine::RichLabel>();
}

// Creates one box per stage from 1 to kBoostStages, named for instance "Safe_1" to "Safe_5". Stage
// n lies at index n - 1 of _rvMoneyBoxs.
void BuildMoneyPad(GameObject& root, const std::string& model)
{
    Handle<Zuzeze::RV::MoneyPlatform> pad = BuildPad<Zuzeze::RV::MoneyPlatform>(root);
    pad->_tmpAmount = WorldLabel(root);
    for (int stage = 1; stage <= kBoostStages; ++stage) {
        Handle<GameObject> box = Child(root, model + "_" + std::to_string(stage), {0.0f, 0.5f, 0.0f});
        // All stages share one position, so every box starts inactive; otherwise the five models
        // would overlap.
        box->set_active(false);
        pad->_rvMoneyBoxs.push_back(box);
    }
}

template <class Pad>
void BuildLabelledPad(GameObject& root)
{
    Handle<Pad> pad = BuildPad<Pad>(root);
    pad->_tmpAmount = WorldLabel(root);
}

// --- popups -------------------------------------------------------------------

std::shared_ptr<engine::Sprite> Sprite(const std::string& name) { return engine::Sprite::create(name, 128.0f, 128.0f); }

// Both anchors are set to the same point, so the size delta is the rect's actual size and does not
// vary with the parent's.
Handle<UiRect> RectOn(GameObject& obj, Vector2 size, Vector2 anchor = {0.5f, 0.5f}, Vector2 position = {})
{
    Handle<UiRect> rect = obj.add<UiRect>();
    rect->set_anchor_min(anchor);
    rect->set_anchor_max(anchor);
    rect->set_size_delta(size);
    rect->set_anchored_position(position);
    return rect;
}

// An empty text skips set_text and leaves the label as it was created, which suits values that are
// known only later.
Handle<engine::RichLabel> Label(GameObject& parent, const std::string& name, Vector2 position, std::string text = {})
{
    Handle<GameObject> obj = parent.create_child(name);
    RectOn(*obj, {480.0f, 60.0f}, {0.5f, 0.5f}, position);
    Handle<engine::RichLabel> label = obj->add<engine::RichLabel>();
    // Labels may lie over a button, as "FREE" does over the reward button, and must not catch its
    // taps.
    label->raycast_target = false;
    if (!text.empty()) {
        label->set_text(std::move(text));
    }
    return label;
}

// The name has to begin with a four-character prefix, because the sprite name is derived from the
// rest. A name shorter than four characters makes substr throw std::out_of_range.
Handle<engine::Button> ButtonOn(GameObject& parent, const std::string& name, Vector2 size, Vector2 position)
{
    Handle<GameObject> obj = parent.create_child(name);
    RectOn(*obj, size, {0.5f, 0.5f}, position);
    Handle<engine::Image> image = obj->add<engine::Image>();
    // "BTN_Close" loses its first four characters and gives the sprite "Btn_RV_Close".
    image->sprite = Sprite("Btn_RV_" + name.substr(4));
    Handle<engine::Button> button = obj->add<engine::Button>();
    button->target_graphic = image;
    return button;
}

// Creates the image without a sprite. The money popup keeps its candidate sprites in separate
// lists beside these images.
Handle<engine::Image> Picture(GameObject& parent, const std::string& name, Vector2 position)
{
    Handle<GameObject> obj = parent.create_child(name);
    RectOn(*obj, {160.0f, 160.0f}, {0.5f, 0.5f}, position);
    Handle<engine::Image> image = obj->add<engine::Image>();
    image->raycast_target = false;
    return image;
}

/// The show, hide and receive clips; none plays by itself.
Handle<engine::ClipPlayer> PopupClips(GameObject& root)
{
    Handle<engine::ClipPlayer> clips = root.add<engine::ClipPlayer>();
    clips->add_clip({"Popup_Show", kPopupShowSeconds, false});
    clips->add_clip({"Popup_Hide", kPopupHideSeconds, false});
    clips->add_clip({"Popup_Receive", kPopupReceiveSeconds, false});
    return clips;
}

/// The popup's stretched rect and its panel, which takes the taps that
/// miss the buttons. The popup starts hidden.
GameObject& PopupFrame(GameObject& root)
{
    // The root stretches with its parent while the panel keeps a fixed size in the centre.
    Handle<UiRect> rect = root.add<UiRect>();
    rect->stretch_to_parent();
    Handle<GameObject> panel = root.create_child("IMG_Panel");
    RectOn(*panel, {600.0f, 760.0f});
    panel->add<engine::Image>()->sprite = Sprite("Img_RV_Popup_Panel");
    // Callers add the popup component and its widgets after this, so the component joins an object
    // that is already inactive and its fields are filled before the popup is first shown.
    root.set_active(false);
    // The reference stays valid after the local handle is gone, because the panel lives on as a
    // child of the root.
    return *panel;
}

template <class Popup>
void CommonWidgets(Popup& popup, GameObject& panel, const std::string& title)
{
    // Positions count from the panel's centre. The panel is 600 by 760, so the close button at
    // (260, 340) with a half size of 45 reaches 305 and 385, slightly over the top right corner.
    popup.BTN_Close = ButtonOn(panel, "BTN_Close", {90.0f, 90.0f}, {260.0f, 340.0f});
    popup.BTN_Reward = ButtonOn(panel, "BTN_Reward", {360.0f, 120.0f}, {0.0f, -290.0f});
    popup.TMP_Ribbon = Label(panel, "TMP_Ribbon", {0.0f, 300.0f}, "BOOST");
    popup.TMP_Title = Label(panel, "TMP_Title", {0.0f, 230.0f}, title);
    // Created without text, unlike the ribbon and the title, so the effect line has to be filled
    // at run time.
    popup.TMP_Effect = Label(panel, "TMP_Effect", {0.0f, -60.0f});
    // Shares the reward button's position and comes after it, so it is drawn over the button.
    popup.TMP_Free = Label(panel, "TMP_Free", {0.0f, -290.0f}, "FREE");
}

template <class Popup>
void TimedWidgets(Popup& popup, GameObject& panel)
{
    // The number is left blank for the popup to fill, while the caption below it is fixed.
    popup.TMP_Number = Label(panel, "TMP_Number", {0.0f, -140.0f});
    popup.TMP_Min = Label(panel, "TMP_Min", {0.0f, -190.0f}, "DURATION");
}

// The box argument picks the artwork of the money box or the safe; the rest of the layout is the
// same for both.
void BuildMoneyPopup(GameObject& root, const std::string& box)
{
    GameObject& panel = PopupFrame(root);
    Handle<Zuzeze::RV::MoneyPopup> popup = root.add<Zuzeze::RV::MoneyPopup>();
    popup->_animation = PopupClips(root);
    CommonWidgets(*popup, panel, "MONEY");
    popup->_icon = Picture(panel, "IMG_Icon", {-120.0f, 80.0f});
    popup->_iconMoneyBox = Picture(panel, "IMG_MoneyBox", {0.0f, 80.0f});
    for (int coin = 0; coin < 3; ++coin) {
        // The three pictures form a column at x 120, with y at 0, 40 and 80.
        popup->_iconMoneys.push_back(Picture(panel, "IMG_Money_" + std::to_string(coin), {120.0f, 40.0f * coin}));
    }
    // The three sprite lists grow together, so index n - 1 means stage n in each of them. For
    // "Safe" and stage 3 the names are "Icn_RV_Safe_3" and "Img_RV_Safe_3". The money sprites come
    // as a pair per stage and do not depend on the box.
    for (int stage = 1; stage <= kBoostStages; ++stage) {
        const std::string n = std::to_string(stage);
        popup->_iconSprites.push_back(Sprite("Icn_RV_" + box + "_" + n));
        popup->_iconMoneyBoxSprites.push_back(Sprite("Img_RV_" + box + "_" + n));
        popup->_iconMoneysSprites.push_back({Sprite("Img_RV_Money_1_" + n), Sprite("Img_RV_Money_2_" + n)});
    }
}

// Returns the handle so that a caller can set fields particular to its kind, as the vehicle popup
// does with its ride.
template <class Popup>
Handle<Popup> BuildTimedPopup(GameObject& root, const std::string& title)
{
    GameObject& panel = PopupFrame(root);
    Handle<Popup> popup = root.add<Popup>();
    popup->_animation = PopupClips(root);
    CommonWidgets(*popup, panel, title);
    TimedWidgets(*popup, panel);
    return popup;
}

void BuildVehiclePopup(GameObject& root, EPlatformType ride)
{
    Handle<Zuzeze::RV::VehiclePopup> popup = BuildTimedPopup<Zuzeze::RV::VehiclePopup>(root, "SPEED UP");
    // The rides share one popup class and title, so this field is what tells them apart.
    popup->_ePlatformType = ride;
}

/// The buff item pops when the reward is taken.
std::shared_ptr<const engine::AnimatorController> BuffItemController()
{
    // Built once on first use and then shared by every reward popup. It is handed out as a pointer
    // to const, because a change would reach all of them.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "RewardBuffItem";
        // The parameter and the condition further down use the same constant; if they differed,
        // the trigger would never start the transition.
        c->parameters.push_back({Zuzeze::RV::RewardPopupCore::BUFF_ITEM_TRIGGER, engine::AnimatorParamType::Trigger});
        engine::AnimatorLayerDef layer;
        layer.name = "Base";
        layer.default_state = "Idle";
        // Idle loops, while Show plays once and lasts as long as the popup's receive clip, since
        // both use kPopupReceiveSeconds.
        layer.states = {{"Idle", 1.0f, true}, {"Show", kPopupReceiveSeconds, false}};
        engine::AnimatorTransition show;
        // This is the only transition in the layer; none is defined that leads from Show back to
        // Idle.
        show.to = "Show";
        show.conditions.push_back({Zuzeze::RV::RewardPopupCore::BUFF_ITEM_TRIGGER, engine::ConditionMode::If, 0.0f});
        layer.transitions.push_back(show);
        c->layers.push_back(layer);
        return c;
    }();
    return controller;
}

template <class Popup>
void BuildRewardPopup(GameObject& root, const std::string& title)
{
    GameObject& panel = PopupFrame(root);
    Handle<Popup> popup = root.add<Popup>();
    popup->_animation = PopupClips(root);
    CommonWidgets(*popup, panel, title);
    TimedWidgets(*popup, panel);
    // The item has its own object with its own animator, so it can pop independently of the clips
    // that the root plays for the whole popup.
    Handle<GameObject> item = panel.create_child("BuffItem");
    RectOn(*item, {200.0f, 80.0f}, {0.5f, 0.5f}, {0.0f, 150.0f});
    Handle<engine::Animator> animator = item->add<engine::Animator>();
    animator->set_controller(BuffItemController());
    popup->BuffItemAnimator = animator;
    // A child of the item, so it follows the item's animation. Empty braces centre it, and its
    // text is left for the popup.
    popup->TMP_BuffItem = Label(*item, "TMP_BuffItem", {});
}

}  // namespace

// The paths repeat the lists in the header by hand, so a template that is added or renamed has to
// be changed in both places.
void register_boost_kind_templates(engine::Resources& resources)
{
    // A lambda supplies the model prefix, since the registered builder receives nothing but the
    // root.
    resources.register_template("RVPlatform/MoneyPlatform", [](GameObject& root) { BuildMoneyPad(root, "MoneyBox"); });
    resources.register_template("RVPlatform/MoneyPlatform_safe", [](GameObject& root) { BuildMoneyPad(root, "Safe"); });
    // The three ride pads are built identically and differ only in path; the ride itself is set on
    // the matching popups below.
    resources.register_template("RVPlatform/VehiclePlatform", BuildPad<Zuzeze::RV::VehiclePlatform>);
    resources.register_template("RVPlatform/VehiclePlatform_skate", BuildPad<Zuzeze::RV::VehiclePlatform>);
    resources.register_template("RVPlatform/VehiclePlatform_bike", BuildPad<Zuzeze::RV::VehiclePlatform>);
    resources.register_template("RVPlatform/WorkerSpeedPlatform", BuildPad<Zuzeze::RV::WorkerSpeedPlatform>);
    resources.register_template("RVPlatform/PlayerCapacityPlatform",
                                BuildLabelledPad<Zuzeze::RV::PlayerCapacityPlatform>);
    resources.register_template("RVPlatform/GuardPlatform", BuildLabelledPad<Zuzeze::RV::PrisonEventGuardPlatform>);
    resources.register_template("RVPlatform/CleanerPlatform", BuildPad<Zuzeze::RV::PrisonCleanerPlatform>);

    resources.register_template("RVPlatform/MoneyPopup", [](GameObject& root) { BuildMoneyPopup(root, "MoneyBox"); });
    resources.register_template("RVPlatform/MoneyPopup_safe", [](GameObject& root) { BuildMoneyPopup(root, "Safe"); });
    // Each path fixes its ride here, so the popup knows its kind as soon as it is built.
    resources.register_template("RVPlatform/VehiclePopup",
                                [](GameObject& root) { BuildVehiclePopup(root, EPlatformType::Vehicle); });
    resources.register_template("RVPlatform/VehiclePopup_skate",
                                [](GameObject& root) { BuildVehiclePopup(root, EPlatformType::roller_skate); });
    resources.register_template("RVPlatform/VehiclePopup_bike",
                                [](GameObject& root) { BuildVehiclePopup(root, EPlatformType::motor_cycle); });
    resources.register_template("RVPlatform/WorkerSpeedPopup", [](GameObject& root) {
        BuildTimedPopup<Zuzeze::RV::WorkerSpeedPopup>(root, "WORKER SPEED");
    });
    resources.register_template("RVPlatform/PlayerCapacityPopup", [](GameObject& root) {
        BuildTimedPopup<Zuzeze::RV::PlayerCapacityPopup>(root, "CAPACITY");
    });
    resources.register_template("RVPlatform/GuardPopup", [](GameObject& root) {
        BuildTimedPopup<Zuzeze::RV::PrisonEventGuardPopup>(root, "SPECIAL FORCE");
    });
    resources.register_template("RVPlatform/CleanerPopup", [](GameObject& root) {
        BuildTimedPopup<Zuzeze::RV::PrisonCleanerPopup>(root, "CLEANER");
    });

    // These carry the same titles as the matching offer popups, so a reworded title needs changing
    // in both groups.
    resources.register_template("RVPlatform/VehicleRewardPopup", [](GameObject& root) {
        BuildRewardPopup<Zuzeze::RV::VehicleRewardPopup>(root, "SPEED UP");
    });
    resources.register_template("RVPlatform/PlayerCapacityRewardPopup", [](GameObject& root) {
        BuildRewardPopup<Zuzeze::RV::PlayerCapacityRewardPopup>(root, "CAPACITY");
    });
    resources.register_template("RVPlatform/WorkerSpeedRewardPopup", [](GameObject& root) {
        BuildRewardPopup<Zuzeze::RV::WorkerSpeedRewardPopup>(root, "WORKER SPEED");
    });
    resources.register_template("RVPlatform/GuardRewardPopup", [](GameObject& root) {
        BuildRewardPopup<Zuzeze::RV::PrisonEventGuardRewardPopup>(root, "SPECIAL FORCE");
    });
}

}  // namespace content
