#pragma once
// The base of every generated view: a component on the view's object whose
// generated subclass (named ..._Base) holds the widgets bound in the view's
// template. It keeps no state of its own; the click hooks forward to
// OnButtonEvent and OnToggleEvent, both empty here, which a view overrides.

#include "engine/Component.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace Kavendro::UI {

class UIBase : public engine::Behaviour {
public:
    /// The kit's button hook.
    virtual void OnClickButton(engine::Button& button) { OnButtonEvent(button); }
    /// The kit's toggle hook.
    virtual void OnClickToggle(engine::Toggle& toggle) { OnToggleEvent(toggle); }
    virtual void OnButtonEvent(engine::Button& /*button*/) {}
    virtual void OnToggleEvent(engine::Toggle& /*toggle*/) {}
};

}  // namespace Kavendro::UI
