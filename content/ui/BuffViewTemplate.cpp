/*
 * Registers a template that builds the boost view on a canvas of its own. The builder first makes
 * five bare slot rects down the left side and hands them to the view, then makes five items and
 * pairs each with its boost type. All items start in the first slot; the slot rects give the view
 * the places to move them to. An item's look follows an integer parameter in an animator
 * controller that all items share.
 */
#include "ui/BuffViewTemplate.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaleRule.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Animator.h"
#include "engine/world/AnimatorController.h"
#include "game/boosts/BuffItemView.h"
#include "game/boosts/BuffManager.h"
#include "game/boosts/BuffView.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::UiRect;
using engine::Vector2;
using Zuzeze::Buff::BuffItemView;
using Zuzeze::Buff::EBuffType;

constexpr Vector2 kReference{720.0f, 1280.0f};
// As many slots as there are items below, so every boost can have a place at the same time. An
// added item needs a further slot to keep this true.
constexpr int kSlots = 5;
constexpr int kVehicles = 3;
/// The first slot sits under the capacity counter; the others follow down.
constexpr Vector2 kFirstSlot{100.0f, -290.0f};
// Items are 96 high, so a step of 110 leaves 14 units between neighbours.
constexpr float kSlotSpacing = 110.0f;
constexpr Vector2 kItemSize{170.0f, 96.0f};
constexpr float kAppearLength = 0.33f;
constexpr float kEndLength = 0.5f;

Handle<UiRect> RectOn(GameObject& obj, Vector2 size, Vector2 anchor, Vector2 position)
{
    Handle<UiRect> rect = obj.add<UiRect>();
    rect->set_anchor_min(anchor);
    rect->set_anchor_max(anchor);
    rect->set_size_delta(size);
    rect->set_anchored_position(position);
    return rect;
}

Handle<engine::Image> PictureOn(GameObject& parent, const std::string& name, Vector2 size, Vector2 position,
                                const std::string& sprite)
{
    Handle<GameObject> obj = parent.create_child(name);
    RectOn(*obj, size, {0.5f, 0.5f}, position);
    Handle<engine::Image> image = obj->add<engine::Image>();
    image->raycast_target = false;
    // The sprite takes the picture's own size, so the two match from the start.
    image->sprite = engine::Sprite::create(sprite, size.x, size.y);
    return image;
}

/// Hidden at 0, the appearance then the running look at 1, the end at 2.
std::shared_ptr<const engine::AnimatorController> ItemController()
{
    // Made on the first call and shared by every item. The state still differs per item, because
    // each has its own animator.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "BuffItemView";
        engine::AnimatorParameter state;
        // The parameter and the conditions below use the same constant; with different names the
        // conditions would not refer to this parameter.
        state.name = BuffItemView::HASH_STATE;
        state.type = engine::AnimatorParamType::Int;
        c->parameters.push_back(state);
        engine::AnimatorLayerDef layer;
        layer.name = "Base";
        layer.default_state = "Hidden";
        layer.states = {{"Hidden", 1.0f, true}, {"Active", kAppearLength, false}, {"Inactive", kEndLength, false}};
        const std::pair<const char*, int> targets[] = {{"Hidden", BuffItemView::STATE_DEFAULT},
                                                       {"Active", BuffItemView::STATE_ACTIVE},
                                                       {"Inactive", BuffItemView::STATE_INACTIVE}};
        for (const auto& [to, value] : targets) {
            // The transition is stored on the layer and names no source state, only a target and
            // the value that leads there. When the parameter equals STATE_INACTIVE, for instance,
            // the target is Inactive. Conditions hold floats, and whole numbers this small convert
            // exactly, so the test for equality is reliable.
            engine::AnimatorTransition t;
            t.to = to;
            t.conditions.push_back(
                {BuffItemView::HASH_STATE, engine::ConditionMode::Equals, static_cast<float>(value)});
            layer.transitions.push_back(t);
        }
        c->layers.push_back(layer);
        return c;
    }();
    return controller;
}

/// An item's parts: its rect in the first slot, the kind's icon, the gauge,
/// the text and the animator.
template <class Item>
Handle<Item> MakeItem(GameObject& root, const std::string& name)
{
    Handle<GameObject> obj = root.create_child(name);
    // Anchored to the top left corner, like the slots, so an item and a slot with equal positions
    // coincide.
    RectOn(*obj, kItemSize, {0.0f, 1.0f}, kFirstSlot);
    Handle<engine::Image> back = obj->add<engine::Image>();
    // The frame and the pictures on it ignore raycasts, so the items do not take taps meant for
    // what lies beneath.
    back->raycast_target = false;
    back->sprite = engine::Sprite::create("Img_Buff_Frame", kItemSize.x, kItemSize.y);
    Handle<engine::Animator> animator = obj->add<engine::Animator>();
    animator->set_controller(ItemController());
    Handle<Item> item = obj->add<Item>();
    item->_animator = animator;
    // The icon's sprite name comes from the object's name: BuffItem_WorkerSpeed gives
    // Icn_BuffItem_WorkerSpeed.
    Handle<engine::Image> icon = PictureOn(*obj, "IMG_Icon", {72.0f, 72.0f}, {-44.0f, 0.0f}, "Icn_" + name);
    // The branch is compiled for the vehicle item only, so the other item types need no _icon or
    // _sprites field.
    if constexpr (std::is_same_v<Item, Zuzeze::Buff::BuffItemView_Vehicle>) {
        item->_icon = icon;
        for (int variant = 0; variant < kVehicles; ++variant) {
            item->_sprites.push_back(
                engine::Sprite::create("Icn_Buff_Vehicle_" + std::to_string(variant), 72.0f, 72.0f));
        }
        // Replaces the icon set from the object's name with the first variant. front() needs a
        // list that is not empty, so kVehicles must be at least 1.
        icon->sprite = item->_sprites.front();
    }
    Handle<engine::Image> gauge = PictureOn(*obj, "IMG_Progress", {80.0f, 14.0f}, {40.0f, -24.0f}, "Img_Buff_Gauge");
    // The filled type with a horizontal method lets the fill amount set how much of the gauge
    // shows. It starts empty.
    gauge->type = engine::ImageType::Filled;
    gauge->fill_method = engine::FillMethod::Horizontal;
    gauge->set_fill_amount(0.0f);
    item->IMG_Progress = gauge;
    Handle<GameObject> label = obj->create_child("TMP_Duration");
    RectOn(*label, {90.0f, 40.0f}, {0.5f, 0.5f}, {40.0f, 12.0f});
    item->TMP_Duration = label->add<engine::RichLabel>();
    return item;
}

void BuildBuffView(GameObject& root)
{
    root.add<UiRect>();
    Handle<engine::Canvas> canvas = root.add<engine::Canvas>();
    canvas->sorting_order = 5;
    Handle<engine::CanvasScaleRule> scaler = root.add<engine::CanvasScaleRule>();
    scaler->mode = engine::CanvasScaleMode::ScaleWithScreenSize;
    scaler->reference_resolution = kReference;
    // Weighs width and height equally when the screen's shape differs from the reference. At 1440
    // by 2560 both sides are doubled, so the scale is 2 either way.
    scaler->match_width_or_height = 0.5f;
    Handle<Zuzeze::Buff::BuffView> view = root.add<Zuzeze::Buff::BuffView>();

    // Slots carry a rect and no graphic; they only mark places. The y value falls by 110 a step,
    // from -290 for slot 0 to -730 for slot 4, and the list runs from top to bottom.
    for (int i = 0; i < kSlots; ++i) {
        Handle<GameObject> slot = root.create_child("Slot_" + std::to_string(i));
        view->_viewBasePositions.push_back(
            RectOn(*slot, kItemSize, {0.0f, 1.0f}, {kFirstSlot.x, kFirstSlot.y - kSlotSpacing * static_cast<float>(i)}));
    }

    // The type stored here is what ties an item to its boost, so each type should appear once and
    // with the matching item class.
    view->_infos.emplace_back(EBuffType::Vehicle, MakeItem<Zuzeze::Buff::BuffItemView_Vehicle>(root, "BuffItem_Vehicle"));
    view->_infos.emplace_back(EBuffType::PlayerCapacityUp, MakeItem<BuffItemView>(root, "BuffItem_PlayerCapacity"));
    view->_infos.emplace_back(EBuffType::WorkerSpeedUp, MakeItem<BuffItemView>(root, "BuffItem_WorkerSpeed"));
    view->_infos.emplace_back(EBuffType::PrisonEventGuard,
                              MakeItem<Zuzeze::Buff::BuffItemView_Guard>(root, "BuffItem_PrisonEventGuard"));
    view->_infos.emplace_back(EBuffType::PrisonCleaner, MakeItem<BuffItemView>(root, "BuffItem_PrisonCleaner"));
}

}  // namespace

// The placeholder view uses this same path and steps aside when it is taken, so this registration
// has to come first.
void register_buff_view_template(engine::Resources& resources)
{
    resources.register_template(Zuzeze::Buff::BuffManager::BUFF_VIEW_PREFAB_PATH, BuildBuffView);
}
