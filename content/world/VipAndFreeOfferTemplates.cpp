/*
 * Registers builders for the VIP pad, its popup and the free-offer popups under their resource
 * paths. The pad builder puts together the world object with its marks and two hidden figures. The
 * popup builders share one route: PopupFrame makes the hidden root and its panel, PopupClips adds
 * the animations and Widgets fills in the common buttons and labels, after which each kind adds
 * its own extras. Handles to the parts are stored in the component's fields as they are made.
 */
#include "world/VipAndFreeOfferTemplates.h"

#include <memory>
#include <string>

#include "characters/PrisonerTemplates.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/world/ClipPlayer.h"
#include "game/boosts/FreeGiftPopups.h"
#include "game/boosts/VipPrisonerPlatform.h"
#include "game/boosts/VipPrisonerPopup.h"
#include "game/characters/kinds/SimpleMover.h"
#include "world/BoostContent.h"
#include "world/BoostKindTemplates.h"
#include "world/WorldKit.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Handle;
using engine::UiRect;
using engine::Vector2;

// --- the VIP pad ------------------------------------------------------------------

/// Where the figures step out, behind the pad, and their marks in front of it.
constexpr engine::Vector3 kVipSpawnPos{0.0f, 0.0f, -4.0f};
// Both marks lie 2.5 units from the spawn point along z and 1.6 apart along x, so two figures that
// start from the same spot end up side by side.
constexpr engine::Vector3 kVipMark{-0.8f, 0.0f, -1.5f};
constexpr engine::Vector3 kEscortMark{0.8f, 0.0f, -1.5f};

// Builds a complete prisoner body under the pad and hides it, so the figure is ready but unseen
// until something activates it. Both the VIP and the escort are made this way.
Handle<Zuzeze::Prisoner::SimpleMover> Figure(engine::Resources& resources, GameObject& pad, const std::string& name)
{
    Handle<GameObject> obj = Child(pad, name, kVipSpawnPos);
    Handle<Zuzeze::Prisoner::SimpleMover> figure = BuildPrisoner<Zuzeze::Prisoner::SimpleMover>(resources, *obj);
    obj->set_active(false);
    return figure;
}

// Expects a bare root: the platform component is added first, because add_pad_parts needs it to
// work on.
void BuildVipPad(engine::Resources& resources, GameObject& root)
{
    Handle<Zuzeze::RV::VipPrisonerPlatform> pad = root.add<Zuzeze::RV::VipPrisonerPlatform>();
    add_pad_parts(root, *pad, kBoostPadClipSeconds, kBoostPadClipSeconds);
    // The collider is looked up, not added, so this must stay after add_pad_parts and the collider
    // has to be on the root by then.
    pad->_collider = root.get_handle<engine::BoxCollider>();
    pad->_car = Child(root, "Car", {});
    pad->_spawnPos = Child(root, "SpawnPos", kVipSpawnPos);
    pad->_trVipEnd = Child(root, "VipEnd", kVipMark);
    pad->_trJailerEnd = Child(root, "JailerEnd", kEscortMark);
    // Raised 0.05 above the pad's origin so that it does not lie in the same plane as the ground.
    pad->_fillCanvas = Child(root, "FillCanvas", {0.0f, 0.05f, 0.0f});
    pad->_fillCanvas->set_active(false);
    pad->_vipModel = Figure(resources, root, "VipModel");
    pad->_JailerModel = Figure(resources, root, "JailerModel");
}

// --- popups ---------------------------------------------------------------------------

std::shared_ptr<engine::Sprite> Sprite(const std::string& name) { return engine::Sprite::create(name, 128.0f, 128.0f); }

// With both anchors at the parent's centre, the size delta is the real size and the position is an
// offset from that centre. A label at {0, 300} therefore sits 300 units above the middle of the
// panel.
Handle<UiRect> RectOn(GameObject& obj, Vector2 size, Vector2 position = {})
{
    Handle<UiRect> rect = obj.add<UiRect>();
    rect->set_anchor_min({0.5f, 0.5f});
    rect->set_anchor_max({0.5f, 0.5f});
    rect->set_size_delta(size);
    rect->set_anchored_position(position);
    return rect;
}

// An empty `text` leaves the label as created, for texts that are not fixed when the template is
// built.
Handle<engine::RichLabel> Label(GameObject& parent, const std::string& name, Vector2 position, std::string text = {})
{
    Handle<GameObject> obj = parent.create_child(name);
    RectOn(*obj, {480.0f, 60.0f}, position);
    Handle<engine::RichLabel> label = obj->add<engine::RichLabel>();
    // Labels may lie over a button, as "FREE" does on BTN_Reward, and must let the tap through to
    // it.
    label->raycast_target = false;
    if (!text.empty()) {
        label->set_text(std::move(text));
    }
    return label;
}

// The name also picks the sprite, so it must start with a four-character prefix; a name shorter
// than that would make substr throw.
Handle<engine::Button> ButtonOn(GameObject& parent, const std::string& name, Vector2 size, Vector2 position)
{
    Handle<GameObject> obj = parent.create_child(name);
    RectOn(*obj, size, position);
    Handle<engine::Image> image = obj->add<engine::Image>();
    // Drops "BTN_" from the name: "BTN_Close" becomes "Btn_RV_Close".
    image->sprite = Sprite("Btn_RV_" + name.substr(4));
    Handle<engine::Button> button = obj->add<engine::Button>();
    button->target_graphic = image;
    return button;
}

// Leaves the sprite unset, so the picture's owner has to supply one. Taps pass through it.
Handle<engine::Image> Picture(GameObject& parent, const std::string& name, Vector2 position)
{
    Handle<GameObject> obj = parent.create_child(name);
    RectOn(*obj, {160.0f, 160.0f}, position);
    Handle<engine::Image> image = obj->add<engine::Image>();
    image->raycast_target = false;
    return image;
}

// The clips go on the popup's root, not on the panel.
Handle<engine::ClipPlayer> PopupClips(GameObject& root)
{
    Handle<engine::ClipPlayer> clips = root.add<engine::ClipPlayer>();
    clips->add_clip({"Popup_Show", kPopupShowSeconds, false});
    clips->add_clip({"Popup_Hide", kPopupHideSeconds, false});
    clips->add_clip({"Popup_Receive", kPopupReceiveSeconds, false});
    return clips;
}

/// The stretched popup and its panel, which takes the taps that miss the
/// buttons; hidden at first.
GameObject& PopupFrame(GameObject& root)
{
    // The root fills its parent while the panel keeps a fixed size in the middle, so the root's
    // area follows the parent's size and the layout inside the panel does not change.
    Handle<UiRect> rect = root.add<UiRect>();
    rect->stretch_to_parent();
    Handle<GameObject> panel = root.create_child("IMG_Panel");
    RectOn(*panel, {600.0f, 760.0f});
    panel->add<engine::Image>()->sprite = Sprite("Img_RV_Popup_Panel");
    root.set_active(false);
    return *panel;
}

// A template because it fills fields by name: a popup type used here must have these two buttons
// and four labels. TMP_Effect gets no text, while the ribbon and title come from the caller.
template <class Popup>
void Widgets(Popup& popup, GameObject& panel, const std::string& ribbon, const std::string& title)
{
    // The panel reaches 300 to the right and 380 up from its centre, so this 90-unit button
    // overhangs its top right corner by 5 units each way.
    popup.BTN_Close = ButtonOn(panel, "BTN_Close", {90.0f, 90.0f}, {260.0f, 340.0f});
    popup.BTN_Reward = ButtonOn(panel, "BTN_Reward", {360.0f, 120.0f}, {0.0f, -290.0f});
    popup.TMP_Ribbon = Label(panel, "TMP_Ribbon", {0.0f, 300.0f}, ribbon);
    popup.TMP_Title = Label(panel, "TMP_Title", {0.0f, 230.0f}, title);
    popup.TMP_Effect = Label(panel, "TMP_Effect", {0.0f, -60.0f});
    // Same centre as BTN_Reward, so the word reads as that button's caption.
    popup.TMP_Free = Label(panel, "TMP_Free", {0.0f, -290.0f}, "FREE");
}

void BuildVipPopup(GameObject& root)
{
    GameObject& panel = PopupFrame(root);
    Handle<Zuzeze::RV::VipPrisonerPopup> popup = root.add<Zuzeze::RV::VipPrisonerPopup>();
    popup->_animation = PopupClips(root);
    Widgets(*popup, panel, "VIP", "VIP PRISONER");
    // Covers y from -445 to -355, across the panel's lower edge at -380, and stays 5 units clear
    // of the reward button, which ends at -350.
    popup->BTN_Sorry = ButtonOn(panel, "BTN_Sorry", {240.0f, 90.0f}, {0.0f, -400.0f});
    popup->_icon = Picture(panel, "IMG_Icon", {-120.0f, 80.0f});
    popup->_iconMoneyBox = Picture(panel, "IMG_MoneyBox", {0.0f, 80.0f});
    // The coins sit at y = 0, 40 and 80. Each picture is 160 high, so neighbours overlap by 120
    // and look like a pile.
    for (int coin = 0; coin < 3; ++coin) {
        popup->_iconMoneys.push_back(Picture(panel, "IMG_Money_" + std::to_string(coin), {120.0f, 40.0f * coin}));
    }
    popup->_textMoneyIcon = Picture(panel, "IMG_TextMoney", {0.0f, -160.0f});
    // Sprite names count stages from 1 but the lists count from 0, so stage 1 is found at index 0.
    // All four lists grow by one entry per pass and must stay the same length for one index to fit
    // them all.
    for (int stage = 1; stage <= kBoostStages; ++stage) {
        const std::string n = std::to_string(stage);
        popup->_iconSprites.push_back(Sprite("Icn_RV_Vip_" + n));
        popup->_iconMoneyBoxSprites.push_back(Sprite("Img_RV_VipMoneyBox_" + n));
        // One entry per stage, holding that stage's two money sprites.
        popup->_iconMoneysSprites.push_back({Sprite("Img_RV_Money_1_" + n), Sprite("Img_RV_Money_2_" + n)});
        popup->_textMoneyIconSprites.push_back(Sprite("Img_RV_TextMoney_" + n));
    }
}

// Besides the fields Widgets fills, the popup type must have TMP_Number and TMP_Min. The number is
// left without text here, whereas its caption is fixed.
template <class Popup>
void BuildOfferPopup(GameObject& root, const std::string& ribbon, const std::string& title)
{
    GameObject& panel = PopupFrame(root);
    Handle<Popup> popup = root.add<Popup>();
    popup->_animation = PopupClips(root);
    Widgets(*popup, panel, ribbon, title);
    popup->TMP_Number = Label(panel, "TMP_Number", {0.0f, -140.0f});
    popup->TMP_Min = Label(panel, "TMP_Min", {0.0f, -190.0f}, "DURATION");
}

}  // namespace

void register_vip_and_free_offer_templates(engine::Resources& resources)
{
    // The pad needs `resources` again when it is built, to make its figures. It is captured by
    // reference, so the object must live as long as this builder can be called.
    resources.register_template(std::string(kVipPadPath),
                                [&resources](GameObject& root) { BuildVipPad(resources, root); });
    resources.register_template(std::string(kVipPopupPath), BuildVipPopup);
    // The offers differ only in popup type, ribbon and title. The lambda supplies those, since a
    // builder is handed nothing but the root: this path gives a FreeVehiclePopup with "GIFT" on
    // the ribbon and "SPEED UP" as title.
    resources.register_template("RVPlatform/FreeVehiclePopup", [](GameObject& root) {
        BuildOfferPopup<Zuzeze::RV::FreeVehiclePopup>(root, "GIFT", "SPEED UP");
    });
    resources.register_template("RVPlatform/FreePlayerCapacityPopup", [](GameObject& root) {
        BuildOfferPopup<Zuzeze::RV::FreePlayerCapacityPopup>(root, "GIFT", "CAPACITY");
    });
    resources.register_template("RVPlatform/FreeWorkerSpeedPopup", [](GameObject& root) {
        BuildOfferPopup<Zuzeze::RV::FreeWorkerSpeedPopup>(root, "GIFT", "WORKER SPEED");
    });
    resources.register_template("RVPlatform/FreeGuardPopup", [](GameObject& root) {
        BuildOfferPopup<Zuzeze::RV::FreePrisonEventGuardPopup>(root, "SPECIAL OFFER", "SPECIAL FORCE");
    });
    resources.register_template("RVPlatform/FreeCleanerPopup", [](GameObject& root) {
        BuildOfferPopup<Zuzeze::RV::FreeCleanerPopup>(root, "GIFT", "CLEANER");
    });
}

}  // namespace content
