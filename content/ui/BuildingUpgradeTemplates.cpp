/*
 * Hands the resource system builders for the building choice, keyed by the paths that
 * BuildingUpgradeManager declares. BuildView makes the popup, BuildPreview the far-off set with
 * its camera, and each building variant adds a preview room and a thumbnail sprite. Every builder
 * receives a root object, hangs children on it and stores their handles in the public fields of
 * the view component, which then works through those fields without searching by name. The popup,
 * the preview camera and the optional parts of a panel start switched off, so whoever creates them
 * has to turn them on.
 */
#include "ui/BuildingUpgradeTemplates.h"

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Animator.h"
#include "engine/world/Camera.h"
#include "game/progression/BuildingPreview.h"
#include "game/progression/BuildingUpgradeManager.h"
#include "game/progression/BuildingUpgradeView.h"
#include "world/StageLayout.h"

namespace {

using engine::AnimatorParamType;
using engine::GameObject;
using engine::Handle;
using engine::UiRect;
using engine::Vector2;
using engine::Vector3;
using Zuzeze::UI::Upgrade::BuildingPreview;
using Zuzeze::UI::Upgrade::BuildingUpgradeManager;
using Zuzeze::UI::Upgrade::BuildingUpgradeView;
using Zuzeze::UI::Upgrade::UpgradeOptionView;

/// The popup shows two variants side by side; every level with a choice
/// offers exactly as many.
constexpr int kPanels = 2;
/// The preview set stands far off the stages, out of the warden's reach.
constexpr Vector3 kPreviewSpot{500.0f, 0.0f, 500.0f};

// The base of the UI helpers below. The rect is added here, so callers add only graphics or
// behaviour to the result. The position is an offset from the rect's default anchors within the
// parent, not a screen coordinate.
Handle<GameObject> Child(GameObject& parent, const std::string& name, Vector2 size, Vector2 position = {})
{
    Handle<GameObject> child = parent.create_child(name);
    Handle<UiRect> rect = child->add<UiRect>();
    rect->set_size_delta(size);
    rect->set_anchored_position(position);
    return child;
}

// Text gives up its raycast target, so a tap on a caption goes to whatever lies behind it, such as
// the panel's select button.
Handle<engine::RichLabel> Label(GameObject& parent, const std::string& name, Vector2 size, Vector2 position)
{
    Handle<engine::RichLabel> label = Child(parent, name, size, position)->add<engine::RichLabel>();
    label->raycast_target = false;
    return label;
}

// Like Label, a picture lets taps through; a surface meant to catch them adds its own Image
// instead.
Handle<engine::Image> Picture(GameObject& parent, const std::string& name, Vector2 size, Vector2 position)
{
    Handle<engine::Image> image = Child(parent, name, size, position)->add<engine::Image>();
    image->raycast_target = false;
    return image;
}

// Unlike Picture, the image stays a raycast target because it is the surface that receives the
// press. It is also the graphic the button tints or swaps, so it is created before the button is
// wired to it.
Handle<engine::Button> ButtonAt(GameObject& parent, const std::string& name, Vector2 size, Vector2 position)
{
    Handle<GameObject> obj = Child(parent, name, size, position);
    Handle<engine::Image> image = obj->add<engine::Image>();
    Handle<engine::Button> button = obj->add<engine::Button>();
    button->target_graphic = image;
    return button;
}

// The controller is built on the first call and kept in a static, so every popup shares one
// read-only instance. The parameter name comes from the view's own constant; a literal here could
// drift apart from the name the view sets.
std::shared_ptr<const engine::AnimatorController> PopupController()
{
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "BuildingUpgradeView";
        c->parameters = {{BuildingUpgradeView::ANIM_IS_SHOW_NAME, AnimatorParamType::Bool}};
        c->layers = {{"Base", "Hidden", {{"Hidden", 1.0f, true}, {"Shown", 0.3f, false}}, {}, {}, 1.0f}};
        return c;
    }();
    return controller;
}

// Shared in the same way as the popup's controller. The parameter is a trigger, not a bool,
// because the bubble is fired as a single event and has no shown state to hold.
std::shared_ptr<const engine::AnimatorController> BubbleController()
{
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "BuildingUpgradeBubble";
        c->parameters = {{BuildingUpgradeView::ANIM_SHOW_BUBBLE_NAME, AnimatorParamType::Trigger}};
        c->layers = {{"Base", "Idle", {{"Idle", 1.0f, true}}, {}, {}, 1.0f}};
        return c;
    }();
    return controller;
}

/// One option panel: the thumbnail with its selection frame, the star and
/// money rewards, the take and watch buttons (the watch button carries the
/// video icon), the two preview buttons, and the dimmer over a panel that
/// cannot be pressed.
Handle<UpgradeOptionView> BuildPanel(GameObject& root, int number, float x)
{
    // The number only goes into the object name and counts from 1; the panel's index in the view's
    // list counts from 0.
    Handle<GameObject> obj = Child(root, "Option_" + std::to_string(number), {300.0f, 420.0f}, {x, -120.0f});
    Handle<UpgradeOptionView> panel = obj->add<UpgradeOptionView>();
    panel->_canvasGroup = obj->add<engine::UiGroup>();
    // The select button spans the whole panel and is created first, so the parts added after it
    // lie on top and the smaller buttons can be pressed.
    panel->_select_Bg = ButtonAt(*obj, "BTN_Select_Bg", {300.0f, 420.0f}, {});
    panel->_thumbnail_Img = Picture(*obj, "IMG_Thumbnail", {240.0f, 180.0f}, {0.0f, 80.0f});
    panel->_frame_Img = Picture(*obj, "IMG_Frame", {260.0f, 200.0f}, {0.0f, 80.0f});
    panel->_frame_Img->game_object().set_active(false);
    panel->_select_Preview = ButtonAt(*obj, "BTN_Select_Preview", {60.0f, 60.0f}, {110.0f, 150.0f});
    panel->_starCount_TMP = Label(*obj, "TMP_StarCount", {120.0f, 40.0f}, {-60.0f, -40.0f});
    panel->_moneyCount_TMP = Label(*obj, "TMP_MoneyCount", {120.0f, 40.0f}, {60.0f, -40.0f});
    // The money and reward buttons have the same size and place, so at most one may be active at a
    // time. Both start inactive, and a fresh panel offers neither until one is switched on.
    panel->_moneySelect_Btn = ButtonAt(*obj, "BTN_MoneySelect", {220.0f, 80.0f}, {0.0f, -150.0f});
    panel->_moneySelect_Btn->game_object().set_active(false);
    panel->_rewardSelect_Btn = ButtonAt(*obj, "BTN_RewardSelect", {220.0f, 80.0f}, {0.0f, -150.0f});
    // The icon is a child of the watch button, so it shows and hides with it, and its offset
    // counts from the button's centre. The field wants the object, not the image, hence the extra
    // step to its handle.
    panel->_rvIcon = Picture(panel->_rewardSelect_Btn->game_object(), "IMG_RvIcon", {50.0f, 50.0f}, {-75.0f, 0.0f})
                         ->game_object_handle();
    panel->_rewardSelect_Btn->game_object().set_active(false);
    // Made last to cover everything in the panel. Its image remains a raycast target, so while
    // active it also stops presses from reaching the buttons beneath.
    Handle<GameObject> dimmed = Child(*obj, "Dimmed", {300.0f, 420.0f});
    dimmed->add<engine::Image>()->set_color({0.0f, 0.0f, 0.0f, 0.5f});
    dimmed->set_active(false);
    panel->_dimmed = dimmed;
    return panel;
}

/// The popup over the lower part of the screen, so the preview room stays
/// in sight above it.
void BuildView(GameObject& root)
{
    Handle<UiRect> rect = root.add<UiRect>();
    // Anchors from {0, 0} to {1, 0} stretch the popup along the bottom edge. The width delta of 0
    // therefore means the full parent width, while 760 is the real height. The offset of 380 is
    // half that height and sets the lower side on the screen's edge.
    rect->set_anchor_min({0.0f, 0.0f});
    rect->set_anchor_max({1.0f, 0.0f});
    rect->set_size_delta({0.0f, 760.0f});
    rect->set_anchored_position({0.0f, 380.0f});
    root.add<engine::Image>()->set_color({0.1f, 0.1f, 0.15f, 0.95f});
    Handle<BuildingUpgradeView> view = root.add<BuildingUpgradeView>();
    view->_ani = root.add<engine::Animator>();
    view->_ani->set_controller(PopupController());
    view->_level_TMP = Label(root, "TMP_Level", {300.0f, 60.0f}, {0.0f, 330.0f});
    Handle<GameObject> bubble = Child(root, "Bubble", {220.0f, 80.0f}, {0.0f, 240.0f});
    bubble->add<engine::Image>()->raycast_target = false;
    view->_animatorBubble = bubble->add<engine::Animator>();
    view->_animatorBubble->set_controller(BubbleController());
    view->_TMP_MoneyAmount = Label(*bubble, "TMP_MoneyAmount", {180.0f, 60.0f}, {});
    for (int i = 0; i < kPanels; ++i) {
        // Centres the row of panels around 0. With two panels, index 0 gives (0 - 0.5) * 320 =
        // -160 and index 1 gives 160. Panels are 300 wide, so a step of 320 leaves a gap of 20.
        const float x = (static_cast<float>(i) - static_cast<float>(kPanels - 1) / 2.0f) * 320.0f;
        view->_upgradeOptionViews.push_back(BuildPanel(root, i + 1, x));
    }
    // The arrow points at the panels first, then at the last panel's button.
    view->_onboardTR.push_back(Child(root, "OnboardPoint_Panels", {10.0f, 10.0f}, {0.0f, 100.0f}));
    // The same formula for the last index, 160 with two panels. The height of -270 is the panel's
    // -120 plus its button's -150, so moving either in BuildPanel means changing this point too.
    const float lastX = static_cast<float>(kPanels - 1) / 2.0f * 320.0f;
    view->_onboardTR.push_back(Child(root, "OnboardPoint_Button", {10.0f, 10.0f}, {lastX, -270.0f}));
    // Switched off only after everything is wired, so the popup stays hidden until its owner
    // activates it.
    root.set_active(false);
}

/// The preview set: the room spot, the camera looking at it from the front
/// and above, and the spot where coins fall in front of the room.
void BuildPreview(GameObject& root)
{
    root.transform().set_position(kPreviewSpot);
    Handle<BuildingPreview> preview = root.add<BuildingPreview>();
    // An empty stand: the room itself comes from a separate template, one per variant.
    preview->_roomTR = root.create_child("RoomStand");
    Handle<GameObject> cam = root.create_child("PreviewCamera");
    // Height 12 and distance 14 go with the 40 degree tilt: the central ray meets the floor after
    // 12 / tan(40), about 14.3 units, almost exactly at the room's stand. Change one of the three
    // and the others need adjusting.
    cam->transform().set_local_position({0.0f, 12.0f, -14.0f});
    cam->transform().set_local_rotation(engine::Quaternion::from_euler(40.0f, 0.0f, 0.0f));
    preview->_previewCam = cam->add<engine::Camera>();
    // The camera stays disabled so that it does not render over the game before a preview is
    // opened.
    preview->_previewCam->set_enabled(false);
    preview->_moneyDropTR = root.create_child("MoneyDrop");
    preview->_moneyDropTR->transform().set_local_position({0.0f, 0.5f, -3.0f});
}

/// A room as the preview shows it: its floor at the building's size and its
/// beds, without the stage building's behaviour.
void BuildPreviewRoom(GameObject& root, const content::BuildingVariant& v)
{
    // The floor is scaled to the variant's width and depth with a fixed thickness of 0.1, so the
    // size's own height is ignored.
    Handle<GameObject> floor = root.create_child("Floor");
    floor->transform().set_local_scale({v.size.x, 0.1f, v.size.z});
    for (int k = 0; k < v.beds; ++k) {
        root.create_child("Bed_" + std::to_string(k + 1));
    }
}

}  // namespace

void register_building_upgrade_templates(engine::Resources& resources)
{
    resources.register_template(BuildingUpgradeManager::VIEW_PATH, BuildView);
    // The key is the preview path and the preview name joined without a separator, so the path
    // constant must bring its own slash if one is wanted. The loader has to join them in the same
    // way.
    resources.register_template(std::string(BuildingUpgradeManager::PREVIEW_PATH) + BuildingUpgradeManager::PREVIEW_KEY,
                                BuildPreview);
    for (const content::BuildingVariant& v : content::LoadBuildingVariants(resources)) {
        // The variant is captured by value. The list being looped over is a temporary that ends
        // with the loop, while the builder runs later, so a reference would dangle.
        resources.register_template(std::string(BuildingUpgradeManager::ROOM_PATH) + v.path + "_Preview",
                                    [v](GameObject& root) { BuildPreviewRoom(root, v); });
        // "Building/Stage1/Cell_1_Lv2_1" shows as "Thumbnail/Cell_1_Lv2_1".
        const std::string file = v.path.substr(v.path.find_last_of('/') + 1);
        // Only the last path segment is kept, so it has to be unique across all stages. A path
        // without a slash is used whole, since npos + 1 wraps to 0. The sprite's 240 by 180
        // matches the panel's thumbnail picture.
        resources.register_asset<engine::Sprite>("Thumbnail/" + file, [file] {
            return engine::Sprite::create("thumbnail_" + file, 240.0f, 180.0f);
        });
    }
}
