#include "ui/HudTemplates.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaleRule.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "game/ui/JoyStickPanel.h"
#include "game/ui/UIManager.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::UiRect;
using engine::Vector2;

/// The HUD is laid out for a 720 x 1280 portrait screen.
constexpr Vector2 kReference{720.0f, 1280.0f};

Handle<UiRect> Rect(GameObject& obj, Vector2 size, Vector2 anchor = {0.5f, 0.5f}, Vector2 position = {})
{
    Handle<UiRect> rect = obj.add<UiRect>();
    rect->set_anchor_min(anchor);
    rect->set_anchor_max(anchor);
    rect->set_size_delta(size);
    rect->set_anchored_position(position);
    return rect;
}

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

void BuildJoyStick(GameObject& root)
{
    // The panel covers the lower half of the screen; a see-through image
    // takes the touches there.
    Handle<UiRect> area = root.add<UiRect>();
    area->set_anchor_min({0.0f, 0.0f});
    area->set_anchor_max({1.0f, 0.5f});
    area->set_pivot({0.5f, 0.5f});
    area->set_size_delta({0.0f, 0.0f});
    root.add<engine::Image>()->set_color({1.0f, 1.0f, 1.0f, 0.0f});
    Handle<Zuzeze::UI::JoyStickPanel> panel = root.add<Zuzeze::UI::JoyStickPanel>();

    Handle<GameObject> group = root.create_child("JoyPad");
    Stretch(*group);
    panel->_joyPadGroup = group->add<engine::UiGroup>();

    Handle<GameObject> pad = group->create_child("Pad");
    panel->_pad = Rect(*pad, {200.0f, 200.0f}, {0.5f, 0.5f});
    Picture(*pad);
    Handle<GameObject> stick = group->create_child("Stick");
    panel->_stick = Rect(*stick, {90.0f, 90.0f}, {0.5f, 0.5f});
    Picture(*stick);
}

void BuildUIManager(GameObject& root)
{
    root.add<UiRect>();
    root.add<engine::Canvas>();
    Handle<engine::CanvasScaleRule> scaler = root.add<engine::CanvasScaleRule>();
    scaler->mode = engine::CanvasScaleMode::ScaleWithScreenSize;
    scaler->reference_resolution = kReference;
    scaler->match_width_or_height = 0.5f;
    Handle<Zuzeze::UI::UIManager> hud = root.add<Zuzeze::UI::UIManager>();

    Handle<GameObject> rect = root.create_child("Rect");
    hud->_rect_RTF = Stretch(*rect);
    const char* layers[] = {"Top", "Mid", "Bot"};
    for (int i = 0; i < 3; ++i) {
        Handle<GameObject> layer = rect->create_child(layers[i]);
        Stretch(*layer);
        hud->_rects[static_cast<std::size_t>(i)] = layer;
    }
}

}  // namespace

void register_hud_templates(engine::Resources& resources)
{
    resources.register_template(Zuzeze::UI::UIManager::PATH, BuildUIManager);
    resources.register_template(Zuzeze::UI::UIManager::JOYSTICK_PATH, BuildJoyStick);
}
