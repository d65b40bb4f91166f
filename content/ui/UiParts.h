/*
 * Builds UI objects in layers: Rect sizes one object, Panel creates a child and runs Rect on it,
 * and Label starts from a Panel. Picture and ButtonOn add no rect, so the object passed to them
 * gets its rect from the caller. The functions keep no state and return a handle to what they
 * made, for the caller to store in its view.
 */
#pragma once
// The small pieces the UI templates are built from: a sized rect, a panel
// holding one, a picture that lets taps through, a button over its own
// image, and a label that lets taps through.

#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/UiRect.h"

namespace content::ui_parts {

inline engine::Handle<engine::UiRect> Rect(engine::GameObject& obj, engine::Vector2 size,
                                           engine::Vector2 anchor = {0.5f, 0.5f}, engine::Vector2 position = {})
{
    engine::Handle<engine::UiRect> rect = obj.add<engine::UiRect>();
    // Both anchors take the same point, so the rect does not stretch with its parent and size is
    // its full size.
    rect->set_anchor_min(anchor);
    rect->set_anchor_max(anchor);
    rect->set_size_delta(size);
    rect->set_anchored_position(position);
    return rect;
}

inline engine::Handle<engine::GameObject> Panel(engine::GameObject& parent, const std::string& name,
                                                engine::Vector2 size, engine::Vector2 anchor = {0.5f, 0.5f},
                                                engine::Vector2 position = {})
{
    engine::Handle<engine::GameObject> child = parent.create_child(name);
    Rect(*child, size, anchor, position);
    return child;
}

inline engine::Handle<engine::Image> Picture(engine::GameObject& obj)
{
    engine::Handle<engine::Image> image = obj.add<engine::Image>();
    image->raycast_target = false;
    return image;
}

inline engine::Handle<engine::Button> ButtonOn(engine::GameObject& obj)
{
    // The image comes first because the button needs it as its target graphic. Its raycast_target
    // is left alone, unlike in Picture, so it can take the taps.
    engine::Handle<engine::Image> image = obj.add<engine::Image>();
    engine::Handle<engine::Button> button = obj.add<engine::Button>();
    button->target_graphic = image;
    return button;
}

inline engine::Handle<engine::RichLabel> Label(engine::GameObject& parent, const std::string& name,
                                               engine::Vector2 size, std::string text = {})
{
    engine::Handle<engine::GameObject> obj = Panel(parent, name, size);
    engine::Handle<engine::RichLabel> label = obj->add<engine::RichLabel>();
    label->raycast_target = false;
    // Empty text skips the call, so the label keeps whatever it starts with.
    if (!text.empty()) label->set_text(std::move(text));
    return label;
}

}  // namespace content::ui_parts
