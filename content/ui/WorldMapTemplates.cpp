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
#include "game/progression/MapInfoPopupView.h"
#include "game/progression/PrisonWorldmapRewardPopupView.h"
#include "game/progression/WorldMapManager.h"
#include "game/progression/WorldMapPopupView.h"
#include "game/progression/WorldProgressRewardData.h"
#include "world/StageLayout.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector2;
using Zuzeze::WorldMap::MapInfoPopupView;
using Zuzeze::WorldMap::PrisonWorldmapRewardPopupView;
using Zuzeze::WorldMap::WorldMapPopupView;

/// Over the HUD, under the story dialog (600) that the first opening shows over the map.
constexpr int kMapOrder = 500;
constexpr int kGiftOrder = 520;
constexpr int kInfoOrder = 550;

Handle<GameObject> Panel(GameObject& parent, const std::string& name, Vector2 size, Vector2 anchor = {0.5f, 0.5f},
                         Vector2 position = {})
{
    Handle<GameObject> child = parent.create_child(name);
    Handle<engine::UiRect> rect = child->add<engine::UiRect>();
    rect->set_anchor_min(anchor);
    rect->set_anchor_max(anchor);
    rect->set_size_delta(size);
    rect->set_anchored_position(position);
    return child;
}

Handle<engine::Image> Picture(GameObject& obj)
{
    Handle<engine::Image> image = obj.add<engine::Image>();
    image->raycast_target = false;
    return image;
}

Handle<engine::Button> ButtonOn(GameObject& obj)
{
    Handle<engine::Image> image = obj.add<engine::Image>();
    Handle<engine::Button> button = obj.add<engine::Button>();
    button->target_graphic = image;
    return button;
}

Handle<engine::RichLabel> Label(GameObject& parent, const std::string& name, Vector2 size)
{
    Handle<GameObject> obj = Panel(parent, name, size);
    Handle<engine::RichLabel> label = obj->add<engine::RichLabel>();
    label->raycast_target = false;
    return label;
}

/// A full-screen root on its own canvas with a dimmer that takes the taps behind it.
void ScreenRoot(GameObject& root, int order, float dim)
{
    root.add<engine::UiRect>();
    root.add<engine::Canvas>()->sorting_order = order;
    Handle<GameObject> dimmer = root.create_child("Dimmer");
    dimmer->add<engine::UiRect>()->stretch_to_parent();
    dimmer->add<engine::Image>()->set_color({0.0f, 0.0f, 0.0f, dim});
}

void BuildPinMap(GameObject& root)
{
    ScreenRoot(root, kMapOrder, 0.8f);
    Handle<WorldMapPopupView> view = root.add<WorldMapPopupView>();
    view->_selectTextColor = {1.0f, 1.0f, 1.0f, 1.0f};
    view->_deselectTextColor = {0.6f, 0.6f, 0.6f, 1.0f};
    view->_maxProgressTextColor = {1.0f, 0.84f, 0.2f, 1.0f};
    // Twenty-one steps from grey to green for the stage's own area.
    for (int i = 0; i <= 20; ++i) {
        const float t = static_cast<float>(i) / 20.0f;
        view->colors.push_back({0.5f - 0.3f * t, 0.5f + 0.4f * t, 0.5f - 0.3f * t, 1.0f});
    }
    Handle<GameObject> map = Panel(root, "WorldView", {700.0f, 1200.0f});
    Picture(*map);
    Handle<GameObject> close = Panel(*map, "BTN_Close", {90.0f, 90.0f}, {1.0f, 1.0f}, {-50.0f, -50.0f});
    ButtonOn(*close);
    view->BTN_Close = close;
    // Pins bottom up, zigzagging across the map.
    for (int stage = 1; stage <= kStageCount; ++stage) {
        const float x = stage % 2 == 0 ? 150.0f : -150.0f;
        const float y = -450.0f + 220.0f * static_cast<float>(stage - 1);
        WorldMapPopupView::PinInfo pin;
        Handle<GameObject> pinRoot = Panel(*map, "Pin_" + std::to_string(stage), {220.0f, 200.0f}, {0.5f, 0.5f}, {x, y});
        pin.Root = pinRoot;
        pin.rectTransform = pinRoot->get_handle<engine::UiRect>();
        Handle<GameObject> area = Panel(*pinRoot, "TargetArea", {220.0f, 200.0f});
        pin.targetArea = Picture(*area);
        Handle<GameObject> group = Panel(*pinRoot, "PinGroup", {200.0f, 180.0f});
        pin.PinGroup = group;
        Handle<GameObject> button = Panel(*group, "PinButton", {140.0f, 140.0f});
        pin.pinButton = ButtonOn(*button);
        pin.pinAnimator = group->add<engine::Animator>();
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
        Handle<GameObject> lock = Panel(*pinRoot, "IMG_Unlock", {80.0f, 80.0f});
        Picture(*lock);
        pin.IMG_Unlock = lock;
        pin.baseGroundImage = Picture(*Panel(*pinRoot, "BaseGround", {220.0f, 200.0f}));
        pin.overlayGroundImage = Picture(*Panel(*pinRoot, "OverlayGround", {220.0f, 200.0f}));
        pin.overlayGroundImage->set_enabled(false);
        // Every pin but the first starts hidden: the map opens them.
        if (stage > 1) pinRoot->set_active(false);
        view->_prisonPin.push_back(pin);
    }
}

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
    Handle<GameObject> agree = Panel(*panel, "BTN_Agree", {260.0f, 100.0f}, {0.5f, 0.0f}, {0.0f, 90.0f});
    ButtonOn(*agree);
    view->BTN_Agree = agree;
    Handle<GameObject> close = Panel(*panel, "BTN_Close", {90.0f, 90.0f}, {1.0f, 1.0f}, {-50.0f, -50.0f});
    ButtonOn(*close);
    view->BTN_Close = close;
}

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
    view->_originAnchorPos = {0.0f, kGiftRestY};
    Handle<GameObject> box = Panel(*contents, "GiftBox", {140.0f, 140.0f});
    Picture(*box);
    view->_gbGiftBox = box;
    view->eCurveType = Zuzeze::Util::Tween::ECurveType::EaseOut;
    contents->set_active(false);
}

}  // namespace

void register_world_map_templates(engine::Resources& resources)
{
    resources.register_template(Zuzeze::WorldMap::WorldMapManager::WORLD_VIEW_PATH, BuildPinMap);
    resources.register_template(Zuzeze::WorldMap::WorldMapManager::INFO_VIEW_PATH, BuildInfoPanel);
    resources.register_template(Zuzeze::WorldMap::WorldMapManager::REWARD_VIEW_PATH, BuildGift);
}

}  // namespace content
