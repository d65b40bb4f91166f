#pragma once
// The base of every screen view: a component on the view's object whose
// generated subclass (named ..._Base) holds the widgets of the view's
// template. It keeps no state of its own. Each button or toggle bound to the
// view reports here with the widget itself: a view overrides OnButtonEvent
// and compares the button with its own fields; the base versions do nothing.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace Kavendro::UIv2 {

/// A marker of the views that can be mounted (AssignHelper).
class IAssignable {
public:
    virtual ~IAssignable() = default;
};

class IClickEventable {
public:
    virtual ~IClickEventable() = default;
    virtual void OnButtonEvent(engine::Button& button) = 0;
    virtual void OnToggleEvent(engine::Toggle& toggle) = 0;
};

class UIBase : public engine::Behaviour, public IAssignable, public IClickEventable {
public:
    void OnButtonEvent(engine::Button& /*button*/) override {}
    void OnToggleEvent(engine::Toggle& /*toggle*/) override {}

    /// Routes the button's clicks to OnButtonEvent with that button. The
    /// listener holds both by handle: once either is gone it does nothing.
    void BindButton(const engine::Handle<engine::Button>& button);
    /// Routes the toggle's value changes to OnToggleEvent with that toggle.
    void BindToggle(const engine::Handle<engine::Toggle>& toggle);
};

}  // namespace Kavendro::UIv2
