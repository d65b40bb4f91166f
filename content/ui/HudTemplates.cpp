/*
 * Builds the main HUD from code: the counters, buttons, alerts, joystick and guide line are
 * functions that take a root object and add components and children to it. register_hud_templates
 * ties these builders to template paths and also registers the sprites and flying currency icons
 * they load. BuildUIManager is the largest builder: it creates the layers, calls the small helpers
 * for the parts and stores the returned handles in the fields of UIManager and the counter
 * components. The builders load sprites and particle templates by path while they run, so those
 * paths must be registered before the HUD is built.
 */
#include "ui/HudTemplates.h"

#include "ui/BoostHudTemplates.h"
#include "ui/FacilityViewTemplate.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaleRule.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Animator.h"
#include "engine/world/ClipPlayer.h"
#include "game/boosts/RVPlatformView.h"
#include "game/facilities/FacilityManager.h"
#include "game/ui/CapHUD.h"
#include "game/ui/CoinHUD.h"
#include "game/ui/CurrencyEffector.h"
#include "game/ui/CurrencyParticle.h"
#include "game/ui/ExpHUD.h"
#include "game/ui/FacilityView.h"
#include "game/ui/HudButtonEvent.h"
#include "game/ui/JoyStickPanel.h"
#include "game/ui/RVPlatformPopupView.h"
#include "game/ui/UIManager.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::UiRect;
using engine::Vector2;
using Zuzeze::UI::HudButtonEvent;
using Zuzeze::UI::UIManager;

/// The HUD is laid out for a 720 x 1280 portrait screen.
constexpr Vector2 kReference{720.0f, 1280.0f};
// Shared by the loop that registers the coin sprites and the loop in BuildCoinHUD that loads them.
// If the two covered different stages, a load would ask for a path that was not registered here.
constexpr int kStageCount = 5;

// The particle paths are used twice, by RegisterParticle as the key and by Effector to load the
// template, so both sides must keep using the same constant.
constexpr const char* kCoinParticle = "UI/CurrencyParticle/Coin";
constexpr const char* kCapParticle = "UI/CurrencyParticle/Cap";
constexpr const char* kExpParticle = "UI/CurrencyParticle/Exp";

// Stages count from 1, so stage 3 gives "Sprites/Currency/Coin_3".
std::string CoinIconPath(int stage) { return "Sprites/Currency/Coin_" + std::to_string(stage); }

// Both anchors get the same point, so `size` is the real size and `position` an offset from that
// point of the parent. With anchor {1, 1} and position {-60, -60} the rectangle sits 60 units left
// of and 60 below the parent's top right corner. It adds the UiRect itself, so call it on an
// object that has none yet.
Handle<UiRect> Rect(GameObject& obj, Vector2 size, Vector2 anchor = {0.5f, 0.5f}, Vector2 position = {})
{
    Handle<UiRect> rect = obj.add<UiRect>();
    rect->set_anchor_min(anchor);
    rect->set_anchor_max(anchor);
    rect->set_size_delta(size);
    rect->set_anchored_position(position);
    return rect;
}

// Adds the UiRect too, so an object gets either Rect or Stretch, not both.
Handle<UiRect> Stretch(GameObject& obj)
{
    Handle<UiRect> rect = obj.add<UiRect>();
    rect->stretch_to_parent();
    return rect;
}

/// An image that only shows: taps go through it.
Handle<engine::Image> Picture(GameObject& obj)
{
    Handle<engine::Image> image = obj.add<engine::Image>();
    image->raycast_target = false;
    return image;
}

// Without an anchor and a position the child sits in the middle of the parent.
Handle<GameObject> Child(GameObject& parent, const std::string& name, Vector2 size, Vector2 anchor = {0.5f, 0.5f},
                         Vector2 position = {})
{
    Handle<GameObject> child = parent.create_child(name);
    Rect(*child, size, anchor, position);
    return child;
}

/// A tappable button with its image.
Handle<engine::Button> ButtonOn(GameObject& obj)
{
    // Unlike in Picture, raycast_target is left untouched here, because this image is the surface
    // that takes the button's taps.
    Handle<engine::Image> image = obj.add<engine::Image>();
    Handle<engine::Button> button = obj.add<engine::Button>();
    button->target_graphic = image;
    return button;
}

// The label gets its own centred child object, so its size and position can differ from the
// parent's.
Handle<engine::RichLabel> Label(GameObject& parent, const std::string& name, Vector2 size)
{
    Handle<GameObject> obj = Child(parent, name, size);
    return obj->add<engine::RichLabel>();
}

/// A pulse animator driven by its "update" trigger (no transitions: a
/// trigger restarts the pulse).
Handle<engine::Animator> PulseAnimator(GameObject& obj) { return obj.add<engine::Animator>(); }

// Leaves the start with slope 2 and arrives flat: fast first, then slowing. With cubic
// interpolation between the two keys the value is already 0.75 at half time.
engine::AnimationCurve EaseOut()
{
    return engine::AnimationCurve(std::vector<engine::Keyframe>{engine::Keyframe(0.0f, 0.0f, 0.0f, 2.0f),
                                                                engine::Keyframe(1.0f, 1.0f, 0.0f, 0.0f)});
}

// The mirror image of EaseOut: it starts flat and arrives with slope 2, so at half time the value
// is only 0.25.
engine::AnimationCurve EaseIn()
{
    return engine::AnimationCurve(std::vector<engine::Keyframe>{engine::Keyframe(0.0f, 0.0f, 0.0f, 0.0f),
                                                                engine::Keyframe(1.0f, 1.0f, 2.0f, 0.0f)});
}

// The lambda keeps `sprite` as a bare pointer and uses it when the template is built, long after
// this call may have returned. Pass a string literal or other text that lives as long as the
// registration.
void RegisterParticle(engine::Resources& resources, const char* path, const char* sprite, float size)
{
    resources.register_template(path, [sprite, size](GameObject& root) {
        Handle<Kavendro::UI::CurrencyParticle> particle = root.add<Kavendro::UI::CurrencyParticle>();
        particle->_rectTransform = Rect(root, {size, size});
        particle->_icon = Picture(root);
        particle->_icon->sprite = engine::Sprite::create(sprite, size, size);
        particle->_group = root.add<engine::UiGroup>();
        // Works with the image's cleared raycast_target so that icons in flight do not swallow
        // taps meant for the HUD below.
        particle->_group->blocks_input = false;
    });
}

/// A counter's flying-icon effect: it covers the counter's canvas, spreads
/// from `spread` (in the counter's space) and pulls into the counter's icon.
Handle<Kavendro::UI::CurrencyEffector> Effector(GameObject& counter, const char* particle, Vector2 spread,
                                                const Handle<UiRect>& absorb)
{
    // The spread centre is a small object without a picture, a child of the counter, so it moves
    // along with the counter.
    Handle<GameObject> spreadPoint = Child(counter, "SpreadPoint", {10.0f, 10.0f}, {0.5f, 0.5f}, spread);
    Handle<GameObject> obj = Child(counter, "CurrencyEffector", {0.0f, 0.0f});
    Handle<Kavendro::UI::CurrencyEffector> fx = obj->add<Kavendro::UI::CurrencyEffector>();
    // This is the component on the loaded template itself, not on a new instance, and the particle
    // path must already be registered when the counter is built.
    fx->_particleOrigin = engine::resources().load_template(particle)->get_handle<Kavendro::UI::CurrencyParticle>();
    fx->_spread_CenterPoint = spreadPoint->get_handle<UiRect>();
    fx->_absorb_CenterPoint = absorb;
    // The icons burst outwards quickly and slow down, then start slowly and speed up into the
    // counter. Both scale curves run evenly from 0 to 1.
    fx->_spread_MoveCurve = EaseOut();
    fx->_spread_ScaleCurve = engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
    fx->_absorb_MoveCurve = EaseIn();
    fx->_absorb_ScaleCurve = engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
    return fx;
}

/// A counter's icon with its legacy pulse clip.
Handle<engine::Image> CounterIcon(GameObject& counter, Vector2 at, Handle<engine::ClipPlayer>& anim)
{
    Handle<GameObject> icon = Child(counter, "Icon", {64.0f, 64.0f}, {0.5f, 0.5f}, at);
    // The clip player goes back through the reference, straight into the counter's _iconAnim
    // field, while the image is the return value.
    anim = icon->add<engine::ClipPlayer>();
    anim->add_clip({"Icon_Pulse", 0.2f, false});
    return Picture(*icon);
}

// The counter has a canvas of its own with override_sorting, so its draw order can be changed
// apart from the rest of the HUD. It starts at the inactive order.
void BuildCoinHUD(GameObject& parent)
{
    Handle<GameObject> obj = Child(parent, "CoinHUD", {240.0f, 80.0f}, {0.0f, 1.0f}, {140.0f, -60.0f});
    Handle<engine::Canvas> canvas = obj->add<engine::Canvas>();
    canvas->override_sorting = true;
    canvas->sorting_order = Zuzeze::UI::CoinHUD::INACTIVE_SORT_ORDER;
    Handle<Zuzeze::UI::CoinHUD> hud = obj->add<Zuzeze::UI::CoinHUD>();
    hud->_canvas = canvas;
    hud->_money_Anim = obj->add<engine::ClipPlayer>();
    hud->_money_Anim->add_clip({"Money_Change", 0.3f, false});
    hud->_icon = CounterIcon(*obj, {-80.0f, 0.0f}, hud->_iconAnim);
    // The list counts from 0 and the stages from 1, so the sprite of stage s lies at index s - 1.
    // front() below is stage 1 and needs at least one stage.
    for (int stage = 1; stage <= kStageCount; ++stage) {
        hud->_iconSprites.push_back(engine::resources().load<engine::Sprite>(CoinIconPath(stage)));
    }
    hud->_icon->sprite = hud->_iconSprites.front();
    hud->_valueTMP = Label(*obj, "Value", {150.0f, 60.0f});
    // The icon must exist by now, since its rectangle is the point where the coins are absorbed.
    hud->_fx = Effector(*obj, kCoinParticle, {220.0f, -560.0f}, hud->_icon->game_object().get_handle<UiRect>());
}

// The parent is the follower capacity element, not a layer, so this counter is centred on that
// element and is shown, hidden and moved with it.
void BuildCapHUD(GameObject& parent)
{
    Handle<GameObject> obj = Child(parent, "CapHUD", {220.0f, 70.0f});
    Handle<Zuzeze::UI::CapHUD> hud = obj->add<Zuzeze::UI::CapHUD>();
    hud->_cap_Anim = obj->add<engine::ClipPlayer>();
    hud->_cap_Anim->add_clip({"Cap_Change", 0.3f, false});
    hud->_icon = CounterIcon(*obj, {-75.0f, 0.0f}, hud->_iconAnim);
    hud->_icon->sprite = engine::Sprite::create("icon_capacity", 64.0f, 64.0f);
    hud->_valueTMP = Label(*obj, "Value", {140.0f, 60.0f});
    // The default upgrade position and the spread point below use the same offset, 560 units under
    // the counter's centre. Change them together if the icons should keep starting from there.
    Handle<GameObject> defaultRect = Child(*obj, "DefaultCapPos", {10.0f, 10.0f}, {0.5f, 0.5f}, {0.0f, -560.0f});
    hud->_capUpgradeDefaultRect = defaultRect->get_handle<UiRect>();
    hud->_fx = Effector(*obj, kCapParticle, {0.0f, -560.0f}, hud->_icon->game_object().get_handle<UiRect>());
}

// The counter is 300 wide, so its left edge is at -150. The 64 wide icon centred at -170 spans
// -202 to -138 and overlaps that edge instead of lying inside.
void BuildExpHUD(GameObject& parent)
{
    Handle<GameObject> obj = Child(parent, "ExpHUD", {300.0f, 50.0f}, {0.5f, 1.0f}, {0.0f, -60.0f});
    Handle<Zuzeze::UI::ExpHUD> hud = obj->add<Zuzeze::UI::ExpHUD>();
    hud->_icon = CounterIcon(*obj, {-170.0f, 0.0f}, hud->_iconAnim);
    hud->_icon->sprite = engine::Sprite::create("icon_exp", 64.0f, 64.0f);
    hud->_valueTMP = Label(*obj, "Value", {200.0f, 40.0f});
    hud->_fx = Effector(*obj, kExpParticle, {0.0f, -580.0f}, hud->_icon->game_object().get_handle<UiRect>());
}

/// A main element: parent, "show" animator, button, label, icon, first-open
/// arrow and red dot.
UIManager::MainUI MainElement(GameObject& parent, UIManager::EMainUIType type, const std::string& name, Vector2 anchor,
                              Vector2 at)
{
    // The record is filled here and returned by value. The caller still has to push it into
    // _mainUI, or UIManager will not have it.
    UIManager::MainUI ui;
    ui.UIType = type;
    Handle<GameObject> root = Child(parent, name, {120.0f, 120.0f}, anchor, at);
    ui.Parent = root;
    ui.Ani = root->add<engine::Animator>();
    // The button sits on the root, so the whole 120 x 120 square takes taps, and the icon, arrow
    // and red dot, being pictures, let them through.
    ui.BTN_UI = ButtonOn(*root);
    ui.IMG_Icon = Picture(*Child(*root, "Icon", {90.0f, 90.0f}));
    ui.TMP_Value = Label(*root, "Value", {120.0f, 40.0f});
    Handle<GameObject> arrow = Child(*root, "Arrow_FirstOpen", {60.0f, 60.0f}, {0.5f, 1.0f}, {0.0f, 50.0f});
    Picture(*arrow);
    // The arrow and the red dot start hidden, and their handles in the record are the way to
    // switch them on later.
    arrow->set_active(false);
    ui.Arrow_FirstOpen = arrow;
    ui.RedDot = Picture(*Child(*root, "RedDot", {30.0f, 30.0f}, {1.0f, 1.0f}));
    ui.RedDot->game_object().set_active(false);
    return ui;
}

/// An alert icon with its count bubble: the icon's button, its pulse
/// animator, the bubble's animator and label.
struct Alert {
    // The icon's own rectangle; its object is also the parent of the bubble.
    Handle<UiRect> rect;
    Handle<engine::Button> button;
    Handle<engine::Animator> iconAnimator;
    Handle<engine::Animator> bubbleAnimator;
    Handle<engine::RichLabel> label;
};

// Creates the icon at the right edge, at `at` from the middle of that edge, and wires the button
// to `handler`. The handles come back in an Alert so that the caller can copy the ones it needs.
Alert AlertIcon(GameObject& parent, const std::string& name, Vector2 at, HudButtonEvent::EHandler handler)
{
    Alert alert;
    Handle<GameObject> icon = Child(parent, name, {100.0f, 100.0f}, {1.0f, 0.5f}, at);
    alert.rect = icon->get_handle<UiRect>();
    alert.button = ButtonOn(*icon);
    icon->add<HudButtonEvent>()->_handler = handler;
    alert.iconAnimator = PulseAnimator(*icon);
    Handle<GameObject> bubble = Child(*icon, "Bubble", {44.0f, 44.0f}, {1.0f, 1.0f});
    Picture(*bubble);
    alert.bubbleAnimator = PulseAnimator(*bubble);
    alert.label = Label(*bubble, "Count", {44.0f, 44.0f});
    // The bubble and the icon are switched off separately, so showing the icon alone does not
    // bring up the count.
    bubble->set_active(false);
    icon->set_active(false);
    return alert;
}

// Children are drawn in the order they are created, later ones on top, so the order of the
// create_child calls below is also the stacking order.
void BuildUIManager(GameObject& root)
{
    root.add<UiRect>();
    root.add<engine::Canvas>();
    Handle<engine::CanvasScaleRule> scaler = root.add<engine::CanvasScaleRule>();
    scaler->mode = engine::CanvasScaleMode::ScaleWithScreenSize;
    scaler->reference_resolution = kReference;
    // Width and height count equally when the scale is chosen. On a 1440 x 2560 screen both are
    // twice the reference, so the layout is scaled by 2; on other shapes the result lies between
    // the two ratios.
    scaler->match_width_or_height = 0.5f;
    Handle<UIManager> hud = root.add<UIManager>();

    Handle<GameObject> rect = root.create_child("Rect");
    hud->_rect_RTF = Stretch(*rect);
    Handle<GameObject> bot = rect->create_child("Bot");
    Stretch(*bot);
    Handle<GameObject> mid = rect->create_child("Mid");
    Stretch(*mid);
    Handle<GameObject> full = rect->create_child("Full");
    hud->_rtfFull = Stretch(*full);
    Handle<GameObject> top = rect->create_child("Top");
    Stretch(*top);
    // Listed from top to bottom, the reverse of the creation order. Full is not in this list and
    // is reached through _rtfFull.
    hud->_rects = {top, mid, bot};

    // The counters.
    BuildCoinHUD(*full);
    BuildExpHUD(*full);

    // The main elements: the follower capacity (with its counter) and the world map.
    UIManager::MainUI capacity =
        MainElement(*full, UIManager::EMainUIType::FollowAblity, "FollowAblity", {0.0f, 1.0f}, {80.0f, -170.0f});
    // The counter is attached before the record is pushed; the record holds a handle to the same
    // parent object, so the order of these two lines does not matter.
    BuildCapHUD(*capacity.Parent);
    hud->_mainUI.push_back(capacity);
    UIManager::MainUI worldMap =
        MainElement(*full, UIManager::EMainUIType::WorldMap, "WorldMap", {1.0f, 1.0f}, {-80.0f, -180.0f});
    // The world map button gets its action here, while the follower capacity button gets no
    // HudButtonEvent in this builder.
    worldMap.BTN_UI->game_object().add<HudButtonEvent>()->_handler = HudButtonEvent::EHandler::OpenWorldMap;
    worldMap.Parent->set_active(false);
    hud->_mainUI.push_back(worldMap);

    // The popup buttons: the settings, with the red dot of the unclaimed social reward.
    Handle<GameObject> setting = Child(*full, "BTN_Setting", {90.0f, 90.0f}, {1.0f, 1.0f}, {-60.0f, -60.0f});
    UIManager::PopupUI settingButton;
    settingButton.PopupType = Zuzeze::UI::Popup::EPopupType::Setting;
    settingButton.BTN_UI = ButtonOn(*setting);
    setting->add<HudButtonEvent>()->_handler = HudButtonEvent::EHandler::PlayButtonSfx;
    hud->_popupUI.push_back(settingButton);
    hud->_snsRewardRedDot = Picture(*Child(*setting, "RedDot", {30.0f, 30.0f}, {1.0f, 1.0f}));

    // Shop, quick shop, compass and zoom.
    Handle<GameObject> shop = Child(*full, "BTN_Shop", {100.0f, 100.0f}, {0.0f, 0.5f}, {70.0f, 200.0f});
    hud->_shopBtn = ButtonOn(*shop);
    PulseAnimator(*shop);
    Handle<GameObject> shopDot = Child(*shop, "RedDot", {30.0f, 30.0f}, {1.0f, 1.0f});
    Picture(*shopDot);
    hud->_shopRedDot = shopDot;
    // Shop and quick slot start hidden, whereas the compass and the zoom button below stay active.
    shop->set_active(false);
    Handle<GameObject> quick = Child(*full, "BTN_QuickSlot", {100.0f, 100.0f}, {0.0f, 0.5f}, {70.0f, 80.0f});
    hud->_quickSlotBtn = ButtonOn(*quick);
    PulseAnimator(*quick);
    hud->_imgQuickSlotIcon = Picture(*Child(*quick, "Icon", {80.0f, 80.0f}));
    quick->set_active(false);
    Handle<GameObject> compass = Child(*full, "BTN_Navigator", {100.0f, 100.0f}, {1.0f, 0.5f}, {-70.0f, 200.0f});
    hud->_navigator = ButtonOn(*compass);
    PulseAnimator(*compass);
    Handle<GameObject> zoom = Child(*full, "BTN_ZoomOut", {90.0f, 90.0f}, {1.0f, 0.5f}, {-70.0f, 320.0f});
    hud->_zoomOut = ButtonOn(*zoom);
    PulseAnimator(*zoom);

    // The alerts: prison events and toilets out of paper.
    Alert event = AlertIcon(*full, "EventAlert", {-70.0f, 80.0f}, HudButtonEvent::EHandler::TrackingEventPosition);
    hud->_rtEventAlert = event.rect;
    hud->_eventAlertIcon = event.button;
    hud->_eventAlertIconAnimator = event.iconAnimator;
    hud->_eventAlertCountAnimator = event.bubbleAnimator;
    hud->_tmpEventAlertCount = event.label;
    // Added to the icon's root object, so the group covers the bubble as well. The toilet alert
    // gets no such group.
    hud->_eventAlertCanvasGroup = event.rect->game_object().add<engine::UiGroup>();
    Alert toilet =
        AlertIcon(*full, "ToiletAlert", {-70.0f, -40.0f}, HudButtonEvent::EHandler::OnClickButtonEmptyTolietPaper);
    // Just the rectangle, the bubble's animator and the label are kept for this alert. Its button
    // works through the HudButtonEvent that AlertIcon attached.
    hud->_rtfToilet = toilet.rect;
    hud->_toiletCountAnimator = toilet.bubbleAnimator;
    hud->_tmpToiletCount = toilet.label;

    // The data-sharing consent button, left as it stands.
    Handle<GameObject> bright = Child(*full, "BTN_Bright", {90.0f, 90.0f}, {0.0f, 0.5f}, {70.0f, -40.0f});
    hud->_brightBtn = ButtonOn(*bright);
    Handle<GameObject> brightDot = Child(*bright, "RedDot", {30.0f, 30.0f}, {1.0f, 1.0f});
    Picture(*brightDot);
    hud->_brightRedDot = brightDot;
    bright->set_active(false);

    // The in-game-ad statistics switch (developer builds only show it).
    Handle<GameObject> anzu = Child(*full, "BTN_EditAnzu", {80.0f, 50.0f}, {0.0f, 0.0f}, {60.0f, 60.0f});
    hud->_editAnzuBtn = ButtonOn(*anzu);

    // The boost offers' pager, over the HUD and under the popups.
    Handle<GameObject> pager = top->create_child("RVPlatformPopupView");
    // The pager is the first child of the Top layer, so it covers the elements in Full but stays
    // under the input blocker created after it.
    Stretch(*pager);
    hud->_rvPlatformPopupView = build_boost_popup_pager(*pager);

    // The input blocker covers everything while it is on.
    Handle<GameObject> block = top->create_child("BlockPanel");
    Stretch(*block);
    // Fully transparent, but still an image that takes taps, which is what blocks the input. It
    // must stay the last child of Top to cover the pager too.
    block->add<engine::Image>()->set_color({0.0f, 0.0f, 0.0f, 0.0f});
    block->set_active(false);
    hud->_blockPanel = block;
}

void BuildJoyStick(GameObject& root)
{
    // The panel covers the lower half of the screen; a see-through image
    // takes the touches there.
    Handle<UiRect> area = root.add<UiRect>();
    // The anchors span the full width and the lower half, and the zero size delta adds nothing to
    // that. On the 720 x 1280 reference the area is 720 x 640.
    area->set_anchor_min({0.0f, 0.0f});
    area->set_anchor_max({1.0f, 0.5f});
    area->set_pivot({0.5f, 0.5f});
    area->set_size_delta({0.0f, 0.0f});
    root.add<engine::Image>()->set_color({1.0f, 1.0f, 1.0f, 0.0f});
    Handle<Zuzeze::UI::JoyStickPanel> panel = root.add<Zuzeze::UI::JoyStickPanel>();

    Handle<GameObject> group = root.create_child("JoyPad");
    Stretch(*group);
    // Pad and stick are children of this group, so they can be faded together without touching the
    // panel that receives the touches.
    panel->_joyPadGroup = group->add<engine::UiGroup>();

    Handle<GameObject> pad = group->create_child("Pad");
    panel->_pad = Rect(*pad, {200.0f, 200.0f});
    Picture(*pad);
    Handle<GameObject> stick = group->create_child("Stick");
    // Created after the pad so that it is drawn over it. Both are pictures, so touches on them
    // still reach the panel's image.
    panel->_stick = Rect(*stick, {90.0f, 90.0f});
    Picture(*stick);
}

/// The first steps' guide line on the floor of the HUD.
void BuildGuideLine(GameObject& root)
{
    Rect(root, {40.0f, 400.0f}, {0.5f, 0.5f});
    Picture(root);
}

}  // namespace

// Call this before the HUD is created from its template, since BuildUIManager loads the coin
// sprites and the three particle templates by path.
void register_hud_templates(engine::Resources& resources)
{
    for (int stage = 1; stage <= kStageCount; ++stage) {
        // The lambda copies `name`, because the string ends with this loop pass while the sprite
        // may be created later.
        const std::string name = "icon_coin_" + std::to_string(stage);
        resources.register_asset<engine::Sprite>(CoinIconPath(stage),
                                                 [name] { return engine::Sprite::create(name, 64.0f, 64.0f); });
    }
    // The type is part of both the path and the sprite name: "Soviet" gives
    // "Sprites/Shop/Icn_Skin_Soviet". Another type needs its entry here before its icon can be
    // loaded by such a path.
    for (const char* type : {"Vezaraze", "Soviet", "Wasteland", "Quellor", "JunkTown"}) {
        const std::string name = std::string("Icn_Skin_") + type;
        resources.register_asset<engine::Sprite>("Sprites/Shop/" + name,
                                                 [name] { return engine::Sprite::create(name, 80.0f, 80.0f); });
    }
    RegisterParticle(resources, kCoinParticle, "icon_coin_fly", 48.0f);
    RegisterParticle(resources, kCapParticle, "icon_capacity_fly", 48.0f);
    RegisterParticle(resources, kExpParticle, "icon_exp_fly", 40.0f);
    resources.register_template(UIManager::PATH, BuildUIManager);
    resources.register_template(UIManager::JOYSTICK_PATH, BuildJoyStick);
    resources.register_template(UIManager::GUIDE_LINE_PATH, BuildGuideLine);
    register_boost_hud_templates(resources);
    resources.register_template(Zuzeze::Common::ForFacility::FacilityManager::VIEW_PATH, build_facility_view);
}
