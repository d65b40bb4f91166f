/*
 * Builds the object trees of the pin map, the stage info panel and the reward gift, and registers
 * them as templates along with the info panel's sprites. A build function adds the view component
 * to the root, creates the children and stores their handles in the view's fields. Animator
 * controllers are made once in function statics and shared by later builds. The sprites are
 * registered under paths from the same two helpers that the info panel loads by, so both sides
 * change together.
 */
#include "ui/WorldMapTemplates.h"

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Animator.h"
#include "engine/world/AnimatorController.h"
#include "engine/ui/Sprite.h"
#include "game/progression/MapInfoPopupView.h"
#include "game/progression/PrisonWorldmapRewardPopupView.h"
#include "game/progression/ProgressRewardItem.h"
#include "game/progression/WorldMapManager.h"
#include "game/progression/WorldMapPopupView.h"
#include "game/progression/WorldProgressRewardData.h"
#include "ui/UiParts.h"
#include "world/StageLayout.h"

namespace content {

namespace {

using ui_parts::ButtonOn;
using ui_parts::Label;
using ui_parts::Panel;
using ui_parts::Picture;

using engine::GameObject;
using engine::Handle;
using engine::Vector2;
using Zuzeze::WorldMap::MapInfoPopupView;
using Zuzeze::WorldMap::PrisonWorldmapRewardPopupView;
using Zuzeze::WorldMap::ProgressRewardItem;
using Zuzeze::WorldMap::WorldMapPopupView;

/// Over the HUD, under the story dialog (600) that the first opening shows over the map.
constexpr int kMapOrder = 500;
// The gift flies over the map (500), and the info panel (550) covers both. Keep the three in this
// order and below the dialog's 600.
constexpr int kGiftOrder = 520;
constexpr int kInfoOrder = 550;

/// A full-screen root on its own canvas with a dimmer that takes the taps behind it.
void ScreenRoot(GameObject& root, int order, float dim)
{
    root.add<engine::UiRect>();
    root.add<engine::Canvas>()->sorting_order = order;
    // Created before the caller adds its own children, so the panels come after it and lie over
    // the dim. Call ScreenRoot first in a build function.
    Handle<GameObject> dimmer = root.create_child("Dimmer");
    dimmer->add<engine::UiRect>()->stretch_to_parent();
    dimmer->add<engine::Image>()->set_color({0.0f, 0.0f, 0.0f, dim});
}

// Wraps one layer into a controller. The layer is taken by value and renamed "Base", so a name set
// by the caller is lost; its states and transitions are kept as given.
std::shared_ptr<const engine::AnimatorController> Controller(const std::string& name,
                                                             std::vector<engine::AnimatorParameter> parameters,
                                                             engine::AnimatorLayerDef layer)
{
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = name;
    c->parameters = std::move(parameters);
    layer.name = "Base";
    c->layers = {std::move(layer)};
    return c;
}

/// The map's own opening: one state that plays once as the map shows.
std::shared_ptr<const engine::AnimatorController> MapViewController()
{
    // Built on the first call and kept for the life of the program. Later calls return the same
    // controller, which is const because all its animators share it.
    static const auto controller = [] {
        engine::AnimatorLayerDef layer;
        layer.default_state = "Open";
        layer.states = {{"Open", kMapOpenLength, false}};
        return Controller("WorldMapPopupView", {}, layer);
    }();
    return controller;
}

/// A pin: closed until "IsOpen", then its opening once; "IsClick" bounces it.
std::shared_ptr<const engine::AnimatorController> PinController()
{
    static const auto controller = [] {
        engine::AnimatorLayerDef layer;
        layer.default_state = "Closed";
        layer.states = {{"Closed", 1.0f, true}, {"Open", kPinOpenLength, false}, {"Click", 0.3f, false}};
        // The conditions name parameters, so both names must also be in the parameter list passed
        // below. The last transition has no condition: a click ends in Open by itself once its
        // state has played, not in Closed.
        layer.transitions = {{"Closed", "Open", {{WorldMapPopupView::PinUnlock}}},
                             {"", "Click", {{WorldMapPopupView::PinSelect}}},
                             {"Click", "Open", {}, true, 1.0f}};
        return Controller("WorldMapPin",
                          {{WorldMapPopupView::PinUnlock, engine::AnimatorParamType::Bool},
                           {WorldMapPopupView::PinSelect, engine::AnimatorParamType::Trigger}},
                          layer);
    }();
    return controller;
}

// Waits in Idle until the trigger plays the 0.4 second Bubble state. No transition leads back to
// Idle, so the layer stays in Bubble afterwards.
std::shared_ptr<const engine::AnimatorController> BubbleController()
{
    static const auto controller = [] {
        engine::AnimatorLayerDef layer;
        layer.default_state = "Idle";
        layer.states = {{"Idle", 1.0f, true}, {"Bubble", 0.4f, false}};
        layer.transitions = {{"", "Bubble", {{MapInfoPopupView::BUBBLE_TRIGGER}}}};
        return Controller("ProgressBubble", {{MapInfoPopupView::BUBBLE_TRIGGER, engine::AnimatorParamType::Trigger}},
                          layer);
    }();
    return controller;
}

// Builds the map screen: the view and its animator on the root, the map picture with one pin per
// stage on it, and a text box beside the map under the root. Pins are children of the map, so they
// move and scale with it.
void BuildPinMap(GameObject& root)
{
    ScreenRoot(root, kMapOrder, 0.8f);
    Handle<WorldMapPopupView> view = root.add<WorldMapPopupView>();
    view->_selectTextColor = {1.0f, 1.0f, 1.0f, 1.0f};
    view->_deselectTextColor = {0.6f, 0.6f, 0.6f, 1.0f};
    view->_maxProgressTextColor = {1.0f, 0.84f, 0.2f, 1.0f};
    // Twenty-one steps from grey to green for the stage's own area; the
    // nearby areas reach a few steps further on their default indices.
    for (int i = 0; i < kMapColourCount; ++i) {
        // Step 0 is grey (0.5, 0.5, 0.5), step 10 has t = 0.5 and gives (0.35, 0.7, 0.35), and
        // step 20 is the full green (0.2, 0.9, 0.2). Indices 21 to 23 are held at t = 1 and repeat
        // that green, so a lookup past 20 still finds a colour.
        const float t = static_cast<float>(i < 20 ? i : 20) / 20.0f;
        view->colors.push_back({0.5f - 0.3f * t, 0.5f + 0.4f * t, 0.5f - 0.3f * t, 1.0f});
    }
    view->_viewAnimator = root.add<engine::Animator>();
    view->_viewAnimator->set_controller(MapViewController());
    view->_changeCurveZoomIn = engine::AnimationCurve::ease_in_out(0.0f, 0.0f, 1.0f, 1.0f);
    view->_changeCurveZoomOut = engine::AnimationCurve::ease_in_out(0.0f, 0.0f, 1.0f, 1.0f);
    Handle<GameObject> map = Panel(root, "WorldView", {700.0f, 1200.0f});
    Picture(*map);
    view->_worldView = map;
    // The rect was added by Panel, so it is fetched here. Adding another would give the object a
    // second one.
    view->_rectTrWorldView = map->get_handle<engine::UiRect>();
    Handle<GameObject> textBox = Panel(root, "TextBox", {700.0f, 160.0f}, {0.5f, 0.0f}, {0.0f, 80.0f});
    Picture(*textBox);
    view->_rectTrWorldTextBox = textBox->get_handle<engine::UiRect>();
    Handle<GameObject> close = Panel(*map, "BTN_Close", {90.0f, 90.0f}, {1.0f, 1.0f}, {-50.0f, -50.0f});
    ButtonOn(*close);
    view->BTN_Close = close;
    // Pins bottom up, zigzagging across the map.
    for (int stage = 1; stage <= kStageCount; ++stage) {
        const float x = stage % 2 == 0 ? 150.0f : -150.0f;
        // Stage 1 sits at (-150, -450), stage 2 at (150, -230) and stage 3 at (-150, -10): 220 up
        // per stage, with odd stages on the left.
        const float y = -450.0f + 220.0f * static_cast<float>(stage - 1);
        // Collects the handles of one pin. It is copied into _prisonPin at the end of the pass, so
        // a field set after that push would not reach the view.
        WorldMapPopupView::PinInfo pin;
        Handle<GameObject> pinRoot = Panel(*map, "Pin_" + std::to_string(stage), {220.0f, 200.0f}, {0.5f, 0.5f}, {x, y});
        pin.Root = pinRoot;
        pin.rectTransform = pinRoot->get_handle<engine::UiRect>();
        Handle<GameObject> area = Panel(*pinRoot, "TargetArea", {220.0f, 200.0f});
        pin.targetArea = Picture(*area);
        // One area per entry of kNearAreaDefaultIndex, with area and index pushed together so that
        // position n means the same in both lists. Entry 0 goes 150 to the left with index 1,
        // entry 1 goes 150 to the right with index 2.
        for (std::size_t n = 0; n < kNearAreaDefaultIndex.size(); ++n) {
            const float side = n % 2 == 0 ? -1.0f : 1.0f;
            pin.nearbyArea.push_back(Picture(*Panel(*pinRoot, "NearbyArea_" + std::to_string(n), {120.0f, 100.0f},
                                                    {0.5f, 0.5f}, {side * 150.0f, 0.0f})));
            pin.nearAreaDefaultIndex.push_back(kNearAreaDefaultIndex[n]);
        }
        Handle<GameObject> group = Panel(*pinRoot, "PinGroup", {200.0f, 180.0f});
        pin.PinGroup = group;
        Handle<GameObject> button = Panel(*group, "PinButton", {140.0f, 140.0f});
        pin.pinButton = ButtonOn(*button);
        // The animator sits on the group, which holds the button, labels, red dot and bubble. The
        // areas, the lock and the ground images hang on the pin root, outside the group.
        pin.pinAnimator = group->add<engine::Animator>();
        pin.pinAnimator->set_controller(PinController());
        Handle<GameObject> onboard = Panel(*pinRoot, "RT_Onboard", {80.0f, 80.0f}, {0.5f, 0.5f}, {0.0f, 60.0f});
        pin.rtOnbord = onboard->get_handle<engine::UiRect>();
        pin.IndexField = Label(*group, "IndexField", {60.0f, 40.0f});
        pin.NameField = Label(*group, "NameField", {200.0f, 40.0f});
        pin.StageProgress = Label(*group, "StageProgress", {100.0f, 40.0f});
        Handle<GameObject> dot = Panel(*group, "RedDot", {30.0f, 30.0f}, {1.0f, 1.0f});
        Picture(*dot);
        dot->set_active(false);
        pin.RedDot = dot;
        Handle<GameObject> pinImage = Panel(*group, "IMG_pin", {60.0f, 60.0f}, {0.5f, 1.0f});
        Picture(*pinImage);
        pinImage->set_active(false);
        pin.IMG_pin = pinImage;
        pin.selectPinAnim = pinImage->add<engine::Animator>();
        Handle<GameObject> bubble = Panel(*group, "IMG_bubble_select", {160.0f, 60.0f}, {0.5f, 1.0f});
        Picture(*bubble);
        bubble->set_active(false);
        pin.IMG_bubble_select = bubble;
        // The lock is left active, while the red dot, pin image and bubble above start inactive.
        Handle<GameObject> lock = Panel(*pinRoot, "IMG_Unlock", {80.0f, 80.0f});
        Picture(*lock);
        pin.IMG_Unlock = lock;
        pin.baseGroundImage = Picture(*Panel(*pinRoot, "BaseGround", {220.0f, 200.0f}));
        pin.overlayGroundImage = Picture(*Panel(*pinRoot, "OverlayGround", {220.0f, 200.0f}));
        // Switches off the Image component and leaves its object active. To show the overlay,
        // enable the image; set_active on the object would change nothing.
        pin.overlayGroundImage->set_enabled(false);
        // Every pin but the first starts hidden: the map opens them.
        if (stage > 1) pinRoot->set_active(false);
        // Pushed in stage order, so stage s is at index s - 1.
        view->_prisonPin.push_back(pin);
    }
}

// Builds the info panel: header labels, one map picture per stage, facility icons, the progress
// bar with its rewards, the one-time pointer and two buttons. Alternatives that share a place,
// such as the map pictures and the bar colours, are all created here and start inactive, so
// showing one is a matter of set_active.
void BuildInfoPanel(GameObject& root)
{
    ScreenRoot(root, kInfoOrder, 0.6f);
    Handle<MapInfoPopupView> view = root.add<MapInfoPopupView>();
    Handle<GameObject> panel = Panel(root, "Panel", {600.0f, 800.0f});
    Picture(*panel);
    view->_mapIndex = Label(*panel, "MapIndex", {80.0f, 60.0f});
    view->_mapName = Label(*panel, "MapName", {400.0f, 60.0f});
    view->_mapProgress = Label(*panel, "MapProgress", {120.0f, 60.0f});
    view->_mapJailerCount = Label(*panel, "MapJailerCount", {120.0f, 60.0f});
    view->_mapPrisonerCount = Label(*panel, "MapPrisonerCount", {120.0f, 60.0f});
    view->_progressvPercent = Label(*panel, "ProgressPercent", {120.0f, 50.0f});

    for (int stage = 1; stage <= kStageCount; ++stage) {
        MapInfoPopupView::mapInfo info;
        // The maps of all stages share one position and size, so no more than one should be active
        // at a time.
        info._map = Panel(*panel, "Map_" + std::to_string(stage), {500.0f, 260.0f}, {0.5f, 1.0f}, {0.0f, -220.0f});
        Picture(*info._map)->sprite = engine::resources().load<engine::Sprite>(InfoMapPicturePath(stage));
        // A child of the map picture with the same size, drawn over it in half-transparent black.
        // It is shown and hidden together with its map.
        info.fillGauge = Picture(*Panel(*info._map, "FillGauge", {500.0f, 260.0f}));
        info.fillGauge->set_color({0.0f, 0.0f, 0.0f, 0.5f});
        info._map->set_active(false);
        view->_mapInfos.push_back(info);
    }

    for (int slot = 0; slot < kFacilitySlotCount; ++slot) {
        // Five slots, 100 apart and centred on the panel: slot 0 at x = -200, slot 2 at 0, slot 4
        // at 200.
        Handle<GameObject> obj = Panel(*panel, "Facility_" + std::to_string(slot), {80.0f, 80.0f}, {0.5f, 0.5f},
                                       {-200.0f + 100.0f * static_cast<float>(slot), -20.0f});
        // The image and its object go into two lists at the same index, so both must be pushed in
        // each pass.
        view->_facilityImage.push_back(Picture(*obj));
        obj->set_active(false);
        view->_facilitys.push_back(obj);
    }
    // Keep the array's order: the index is the facility character type minus 2, so type 2 is
    // ICN_Mine at 0 and type 6 is ICN_Visitation at 4.
    for (const char* name : kFacilityIcons) {
        view->_facilitySprite.push_back(engine::resources().load<engine::Sprite>(InfoIconPath(name)));
    }

    // The bar grows from its left end; the rewards sit along it.
    Handle<GameObject> barArea = Panel(*panel, "ProgressBarArea", {MapInfoPopupView::ProgressBaseLength, 40.0f},
                                       {0.5f, 0.5f}, {0.0f, -150.0f});
    Handle<GameObject> bar = Panel(*barArea, "ProgressBar", {0.0f, 40.0f}, {0.0f, 0.5f});
    // With anchor and pivot both at the left end, a wider bar moves only its right end. A centred
    // pivot would make it grow to both sides. It starts at width 0.
    bar->get<engine::UiRect>()->set_pivot({0.0f, 0.5f});
    view->_rewardProgressvBar = bar->get_handle<engine::UiRect>();
    const char* barNames[] = {"BarLow", "BarMiddle", "BarHigh"};
    // The loop runs to the size of _progressBars, while barNames and kBarColours hold three
    // entries. All three must keep the same length and the order low, middle, high.
    for (std::size_t i = 0; i < view->_progressBars.size(); ++i) {
        Handle<GameObject> graphic = Panel(*bar, barNames[i], {0.0f, 40.0f});
        // Replaces the zero width given to Panel, so the coloured graphic follows the width of the
        // bar as it grows.
        graphic->get<engine::UiRect>()->stretch_to_parent();
        Picture(*graphic)->set_color(kBarColours[i]);
        graphic->set_active(false);
        view->_progressBars[i] = graphic;
    }
    view->_bubbleOutlineColors = kBarColours;
    // Anchored to the right edge of the bar, not of the bar area, so it rides along with the
    // growing end.
    Handle<GameObject> bubble = Panel(*bar, "ProgressBubble", {60.0f, 60.0f}, {1.0f, 0.5f});
    view->_progressOutline = Picture(*bubble);
    view->_progressBubble = bubble->add<engine::Animator>();
    view->_progressBubble->set_controller(BubbleController());
    view->_changeCurve = engine::AnimationCurve::ease_in_out(0.0f, 0.0f, 1.0f, 1.0f);
    view->_timeLength = kInfoBarTime;

    // Types count from 1 but the list from 0: Reward_1 is at index 0 and Reward_12 at index 11.
    for (int type = 1; type <= kRewardIconCount; ++type) {
        view->_rewardSprite.push_back(engine::resources().load<engine::Sprite>(InfoIconPath("Reward_" + std::to_string(type))));
    }
    for (int row = 0; row < 3; ++row) {
        // The three rows start at the same point, above the left end of the bar area. Their rects
        // are stored in the items so that they can be placed along the bar.
        Handle<GameObject> rowObj = Panel(*barArea, "RewardItem_" + std::to_string(row), {90.0f, 130.0f},
                                          {0.0f, 0.5f}, {0.0f, 70.0f});
        Handle<ProgressRewardItem> item = rowObj->add<ProgressRewardItem>();
        item->_rectTransform = rowObj->get_handle<engine::UiRect>();
        item->IMG_Reward_icon = Picture(*Panel(*rowObj, "IMG_Reward_icon", {70.0f, 70.0f}));
        Handle<GameObject> button = Panel(*rowObj, "BTN_Reward", {90.0f, 90.0f});
        item->BTN_Reward = ButtonOn(*button);
        item->_rectButton = button->get_handle<engine::UiRect>();
        // The dim and the check mark are created after the button, so they lie over it. Both are
        // Pictures and let its taps through, and both start hidden.
        Handle<GameObject> dimd = Panel(*rowObj, "IMG_Reward_dimd", {90.0f, 90.0f});
        item->IMG_Reward_dimd = Picture(*dimd);
        item->IMG_Reward_dimd->set_color({0.0f, 0.0f, 0.0f, 0.5f});
        dimd->set_active(false);
        Handle<GameObject> check = Panel(*rowObj, "IMG_check_icon", {50.0f, 50.0f});
        item->IMG_check_icon = Picture(*check);
        check->set_active(false);
        item->TX_Percent = Label(*rowObj, "TX_Percent", {80.0f, 30.0f});
        item->TX_reward_amount = Label(*rowObj, "TX_reward_amount", {80.0f, 30.0f});
        item->Stemp = rowObj->add<engine::Animator>();
        view->_progressRewardItems.push_back(item);
    }

    // The one-time pointer onto the first reward.
    Handle<GameObject> onboard = Panel(*panel, "RewardOnboard", {600.0f, 800.0f});
    // The box and the arrow are children of this object, so a single set_active shows or hides the
    // whole pointer.
    view->_rewardOnboard = onboard;
    view->_rectOnboardBox = Panel(*onboard, "OnboardBox", {120.0f, 120.0f})->get_handle<engine::UiRect>();
    Handle<GameObject> arrow = Panel(*onboard, "OnboardArrow", {60.0f, 60.0f});
    Picture(*arrow);
    view->_rectOnboardArrow = arrow->get_handle<engine::UiRect>();
    onboard->set_active(false);
    Handle<GameObject> agree = Panel(*panel, "BTN_Agree", {260.0f, 100.0f}, {0.5f, 0.0f}, {0.0f, 90.0f});
    ButtonOn(*agree);
    view->BTN_Agree = agree;
    Handle<GameObject> close = Panel(*panel, "BTN_Close", {90.0f, 90.0f}, {1.0f, 1.0f}, {-50.0f, -50.0f});
    ButtonOn(*close);
    view->BTN_Close = close;
}

// Rests in Idle until the trigger starts the Show state, which plays once for kGiftShowLength
// seconds. No transition returns to Idle.
std::shared_ptr<const engine::AnimatorController> GiftController()
{
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "PrisonWorldmapRewardPopupView";
        c->parameters = {{PrisonWorldmapRewardPopupView::ANIM_RESET_TRIGGER, engine::AnimatorParamType::Trigger}};
        engine::AnimatorLayerDef layer;
        layer.name = "Base";
        layer.default_state = "Idle";
        layer.states = {{"Idle", 1.0f, true}, {"Show", kGiftShowLength, false}};
        layer.transitions = {{"", "Show", {{PrisonWorldmapRewardPopupView::ANIM_RESET_TRIGGER}}}};
        c->layers = {layer};
        // Converts to a pointer to const, so the shared controller cannot be changed through it
        // once it is built.
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

void BuildGift(GameObject& root)
{
    // The gift only shows: it never takes a tap.
    root.add<engine::UiRect>();
    root.add<engine::Canvas>()->sorting_order = kGiftOrder;
    Handle<PrisonWorldmapRewardPopupView> view = root.add<PrisonWorldmapRewardPopupView>();
    view->_popupAnimator = root.add<engine::Animator>();
    view->_popupAnimator->set_controller(GiftController());
    Handle<GameObject> contents = Panel(root, "Contents", {160.0f, 160.0f}, {0.5f, 0.5f}, {0.0f, kGiftRestY});
    view->_gbContents = contents;
    view->_rtContents = contents->get_handle<engine::UiRect>();
    // The same point the contents were placed at above. Change both together, or the stored origin
    // no longer matches where the gift sits.
    view->_originAnchorPos = {0.0f, kGiftRestY};
    Handle<GameObject> box = Panel(*contents, "GiftBox", {140.0f, 140.0f});
    Picture(*box);
    view->_gbGiftBox = box;
    view->eCurveType = Zuzeze::Util::Tween::ECurveType::EaseOut;
    // Hides only the contents. The root stays active, so the view and its animator are there
    // before the gift is shown.
    contents->set_active(false);
}

}  // namespace

// Stage 2 gives "Popup/Sprites/WorldMap_2". The path serves both as the key for registering the
// sprite and for loading it.
std::string InfoMapPicturePath(int stage) { return "Popup/Sprites/WorldMap_" + std::to_string(stage); }

std::string InfoIconPath(const std::string& name) { return "Popup/Sprites/" + name; }

// Collects the paths of the map pictures, facility icons and reward icons, registers a sprite
// factory for each, then registers the three templates under the paths WorldMapManager names.
void register_world_map_templates(engine::Resources& resources)
{
    std::vector<std::string> sprites;
    for (int stage = 1; stage <= kStageCount; ++stage) sprites.push_back(InfoMapPicturePath(stage));
    for (const char* name : kFacilityIcons) sprites.push_back(InfoIconPath(name));
    for (int type = 1; type <= kRewardIconCount; ++type) sprites.push_back(InfoIconPath("Reward_" + std::to_string(type)));
    for (const std::string& path : sprites) {
        // Keeps what follows the last slash: "Popup/Sprites/Reward_3" becomes "Reward_3". Without
        // a slash, rfind returns npos, adding 1 wraps to 0, and the whole path is the name.
        const std::string name = path.substr(path.rfind('/') + 1);
        // The name is copied into the factory, because the local is gone after this pass of the
        // loop.
        resources.register_asset<engine::Sprite>(path, [name] { return engine::Sprite::create(name, 80.0f, 80.0f); });
    }
    resources.register_template(Zuzeze::WorldMap::WorldMapManager::WORLD_VIEW_PATH, BuildPinMap);
    resources.register_template(Zuzeze::WorldMap::WorldMapManager::INFO_VIEW_PATH, BuildInfoPanel);
    resources.register_template(Zuzeze::WorldMap::WorldMapManager::REWARD_VIEW_PATH, BuildGift);
}

}  // namespace content
