/*
 * Registers the two icon strip templates and builds the boost popup pager on an object that the
 * caller passes in. Both strips begin with MakeStrip, which makes the content rect; MakeIcon then
 * adds icons under it, and the builders attach the extra parts of special icons and append each
 * icon to the view's list. The views and icons reach their parts through handles assigned here, so
 * a new part needs its field set as well as its object created.
 */
#include "ui/BoostHudTemplates.h"

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Animator.h"
#include "engine/world/AnimatorController.h"
#include "game/boosts/RVIcon.h"
#include "game/boosts/RVPlatformView.h"
#include "game/ui/RVPlatformPopupView.h"
#include "game/ui/UIManager.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::UiRect;
using engine::Vector2;
using Zuzeze::RV::EPlatformType;

constexpr int kStages = 5;
constexpr int kVehicles = 3;
constexpr float kAppearLength = 0.33f;
constexpr float kDisappearLength = 0.25f;

// Both anchors take the same point, so the rect does not stretch with its parent: the size is
// fixed and the position is an offset from that point. Without the last two arguments the rect
// sits in the parent's centre.
Handle<UiRect> RectOn(GameObject& obj, Vector2 size, Vector2 anchor = {0.5f, 0.5f}, Vector2 position = {})
{
    Handle<UiRect> rect = obj.add<UiRect>();
    rect->set_anchor_min(anchor);
    rect->set_anchor_max(anchor);
    rect->set_size_delta(size);
    rect->set_anchored_position(position);
    return rect;
}

// Adds a child picture that ignores raycasts, so a tap on it can reach the button it lies on. It
// gets no sprite here; the caller or the icon has to supply one.
Handle<engine::Image> PictureOn(GameObject& parent, const std::string& name, Vector2 size)
{
    Handle<GameObject> obj = parent.create_child(name);
    RectOn(*obj, size);
    Handle<engine::Image> image = obj->add<engine::Image>();
    image->raycast_target = false;
    return image;
}

// Sprites made here are 128 by 128 whatever the rect that shows them, even for the 24-unit page
// dot.
std::shared_ptr<engine::Sprite> Sprite(const std::string& name) { return engine::Sprite::create(name, 128.0f, 128.0f); }

/// An icon appears and disappears; both clips play once.
std::shared_ptr<const engine::AnimatorController> IconController()
{
    // Built once, on the first call, and then shared by all icons. It is handed out as const
    // because a change made for one icon would reach the others too.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "RVIcon";
        engine::AnimatorLayerDef layer;
        layer.name = "Base";
        layer.default_state = "Idle";
        // Idle loops and is the default. No transitions or parameters are defined, so nothing in
        // the controller itself leads from one state to another.
        layer.states = {{"Idle", 1.0f, true},
                        {Zuzeze::RV::RVIcon::APPEAR, kAppearLength, false},
                        {Zuzeze::RV::RVIcon::DISAPPEAR, kDisappearLength, false}};
        c->layers.push_back(layer);
        return c;
    }();
    return controller;
}

/// The parts every icon has: its rect, the button over it, the value label
/// and the animator. The icon starts inactive.
template <class Icon>
Handle<Icon> MakeIcon(GameObject& strip, EPlatformType type)
{
    Handle<GameObject> obj = strip.create_child("RVIcon_" + Zuzeze::RV::ToString(type));
    Handle<UiRect> rect = RectOn(*obj, {140.0f, 140.0f});
    Handle<engine::Image> image = obj->add<engine::Image>();
    image->sprite = Sprite("Icn_RV_" + Zuzeze::RV::ToString(type));
    Handle<engine::Button> button = obj->add<engine::Button>();
    // The button's graphic is the image on the icon's own object, the one that carries the icon
    // sprite.
    button->target_graphic = image;
    Handle<engine::Animator> animator = obj->add<engine::Animator>();
    animator->set_controller(IconController());
    Handle<Icon> icon = obj->add<Icon>();
    icon->_type = type;
    icon->_rect = rect;
    icon->_btnRv = button;
    icon->_amtContents = animator;
    Handle<GameObject> label = obj->create_child("TMP_RewardValue");
    // Anchored to the middle of the icon's bottom edge and moved 10 units further down.
    RectOn(*label, {140.0f, 40.0f}, {0.5f, 0.0f}, {0.0f, -10.0f});
    icon->_tmpRewardValue = label->add<engine::RichLabel>();
    // Switched off after the shared parts are wired. The strip builders go on adding children and
    // sprites through the returned handle while the icon is inactive.
    obj->set_active(false);
    return icon;
}

Handle<Zuzeze::RV::RVPlatformView> MakeStrip(GameObject& root)
{
    // Placed from the parent's bottom right corner, 90 units in and 320 up. Both strips use this
    // same place.
    RectOn(root, {140.0f, 140.0f}, {1.0f, 0.0f}, {-90.0f, 320.0f});
    Handle<Zuzeze::RV::RVPlatformView> view = root.add<Zuzeze::RV::RVPlatformView>();
    Handle<GameObject> content = root.create_child("Content");
    // Icons go under this child and not under the root. MakeIcon gives them no position, so they
    // all start at its centre, on top of one another.
    view->_contentView = RectOn(*content, {140.0f, 140.0f});
    return view;
}

void BuildRVPlatformView(GameObject& root)
{
    Handle<Zuzeze::RV::RVPlatformView> view = MakeStrip(root);
    GameObject& strip = view->_contentView->game_object();

    Handle<Zuzeze::RV::RVIcon_Money> money = MakeIcon<Zuzeze::RV::RVIcon_Money>(strip, EPlatformType::Money);
    // This is the image MakeIcon put on the icon's own object, also the button's target graphic.
    // The picture assigned next is a separate child, so background and symbol can change
    // independently.
    money->_imgButton = money->game_object().get_handle<engine::Image>();
    money->_icon = PictureOn(money->game_object(), "IMG_Icon", {90.0f, 90.0f});
    // The three lists grow together, so one index means the same stage in each. Stage 3 lands at
    // index 2 with Btn_RV_Money_3, Btn_RV_Money_Safe_3 and Icn_RV_Money_3.
    for (int stage = 1; stage <= kStages; ++stage) {
        const std::string n = std::to_string(stage);
        money->_spriteButton.push_back(Sprite("Btn_RV_Money_" + n));
        money->_spriteButton_safe.push_back(Sprite("Btn_RV_Money_Safe_" + n));
        money->_spriteIcon.push_back(Sprite("Icn_RV_Money_" + n));
    }
    view->_icons.push_back(money);

    Handle<Zuzeze::RV::RVIcon_Vehicle> vehicle = MakeIcon<Zuzeze::RV::RVIcon_Vehicle>(strip, EPlatformType::Vehicle);
    vehicle->_icon = PictureOn(vehicle->game_object(), "IMG_Icon", {90.0f, 90.0f});
    // Vehicles count from 0, unlike the stages, so a sprite's number follows its order directly:
    // 0, 1, 2.
    for (int variant = 0; variant < kVehicles; ++variant) {
        vehicle->_icons.push_back(Sprite("Icn_RV_Vehicle_" + std::to_string(variant)));
    }
    view->_icons.push_back(vehicle);

    // These four need nothing beyond the shared parts, so the base icon class serves them. They
    // follow money and vehicle, which makes six icons appended.
    for (EPlatformType type : {EPlatformType::WorkerSpeed, EPlatformType::PlayerCapacity,
                               EPlatformType::PrisonEventGuard, EPlatformType::PrisonCleaner}) {
        view->_icons.push_back(MakeIcon<Zuzeze::RV::RVIcon>(strip, type));
    }
}

void BuildRVPlatformViewVip(GameObject& root)
{
    Handle<Zuzeze::RV::RVPlatformView> view = MakeStrip(root);
    GameObject& strip = view->_contentView->game_object();
    Handle<Zuzeze::RV::RVIcon_Vip> vip = MakeIcon<Zuzeze::RV::RVIcon_Vip>(strip, EPlatformType::VipPrisoner);
    Handle<engine::Image> bar = PictureOn(vip->game_object(), "IMG_ProgressBar", {120.0f, 16.0f});
    // The bar starts full.
    bar->set_fill_amount(1.0f);
    vip->_IMG_ProgressBar = bar;
    view->_icons.push_back(vip);
}

Handle<UiRect> StretchOn(GameObject& obj)
{
    Handle<UiRect> rect = obj.add<UiRect>();
    rect->stretch_to_parent();
    return rect;
}

Handle<engine::Button> Arrow(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position)
{
    Handle<GameObject> obj = parent.create_child(name);
    RectOn(*obj, {110.0f, 110.0f}, anchor, position);
    Handle<engine::Image> image = obj->add<engine::Image>();
    // Dropping the first four characters turns BTN_Prev into Btn_RV_Prev. The name must therefore
    // carry a four-character prefix; with fewer than four characters substr throws.
    image->sprite = Sprite("Btn_RV_" + name.substr(4));
    Handle<engine::Button> button = obj->add<engine::Button>();
    button->target_graphic = image;
    return button;
}

}  // namespace

// Adds the view and its four children to the given object. The pager itself gets no rect here, so
// the caller has to provide one for the stretched children to follow. A second call on the same
// object would add a second set of children.
Handle<Zuzeze::UI::RVPlatformPopupView> build_boost_popup_pager(GameObject& pager)
{
    Handle<Zuzeze::UI::RVPlatformPopupView> view = pager.add<Zuzeze::UI::RVPlatformPopupView>();

    // The dimmer behind the open popup takes the taps meant for the HUD.
    Handle<GameObject> dim = pager.create_child("RTF_Dimd");
    view->RTF_Dimd = StretchOn(*dim);
    // Black at 70 percent opacity. Its raycast flag is left as created, unlike that of the
    // pictures and the dot, because this image has to take taps.
    dim->add<engine::Image>()->set_color({0.0f, 0.0f, 0.0f, 0.7f});
    dim->set_active(false);

    // The root stays active, while the dimmer, the arrows and the page row start switched off.
    Handle<GameObject> root = pager.create_child("Root");
    view->_root = StretchOn(*root);

    Handle<GameObject> navigator = pager.create_child("RTF_Navigator");
    view->RTF_Navigator = StretchOn(*navigator);
    // The arrows mirror each other at half height, each 80 units in from its side.
    view->BTN_Prev = Arrow(*navigator, "BTN_Prev", {0.0f, 0.5f}, {80.0f, 0.0f});
    view->BTN_Next = Arrow(*navigator, "BTN_Next", {1.0f, 0.5f}, {-80.0f, 0.0f});
    navigator->set_active(false);

    Handle<GameObject> pages = pager.create_child("RTF_Pages");
    view->RTF_Pages = RectOn(*pages, {400.0f, 40.0f}, {0.5f, 0.0f}, {0.0f, 260.0f});
    // The dots stand in a row, their own size apart.
    Handle<engine::HorizontalLayoutGroup> row = pages->add<engine::HorizontalLayoutGroup>();
    // With size control and expansion off, the group only places the dots. Three dots take 3 * 24
    // + 2 * 16 = 104 units of the 400-unit row; ten take 384, and an eleventh would run over.
    row->spacing = 16.0f;
    row->child_control_width = false;
    row->child_control_height = false;
    row->child_force_expand_width = false;
    row->child_force_expand_height = false;
    // The template dot is itself a child of the row, so while it is active it takes a place there
    // like any copy.
    Handle<GameObject> dot = pages->create_child("CLS_Dot");
    view->CLS_Dot.GO_Self = dot;
    view->CLS_Dot.RTF_Self = RectOn(*dot, {24.0f, 24.0f});
    Handle<engine::Image> dotImage = dot->add<engine::Image>();
    dotImage->sprite = Sprite("Img_RV_Dot");
    dotImage->raycast_target = false;
    view->CLS_Dot.IMG_Dot = dotImage;
    pages->set_active(false);
    return view;
}

void register_boost_hud_templates(engine::Resources& resources)
{
    resources.register_template(Zuzeze::UI::UIManager::RV_VIEW_PATH, BuildRVPlatformView);
    resources.register_template(Zuzeze::UI::UIManager::RV_VIP_VIEW_PATH, BuildRVPlatformViewVip);
}
