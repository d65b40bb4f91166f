#include "uikit/UIBase.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace Kavendro::UIv2 {

void UIBase::BindButton(const engine::Handle<engine::Button>& button)
{
    engine::Button* widget = button.get();
    if (widget == nullptr) {
        return;
    }
    const engine::Handle<UIBase> view = self<UIBase>();
    widget->on_click.add([view, button] {
        UIBase* v = view.get();
        engine::Button* b = button.get();
        if (v != nullptr && b != nullptr) {
            v->OnButtonEvent(*b);
        }
    });
}

void UIBase::BindToggle(const engine::Handle<engine::Toggle>& toggle)
{
    engine::Toggle* widget = toggle.get();
    if (widget == nullptr) {
        return;
    }
    const engine::Handle<UIBase> view = self<UIBase>();
    widget->on_value_changed.add([view, toggle](bool) {
        UIBase* v = view.get();
        engine::Toggle* t = toggle.get();
        if (v != nullptr && t != nullptr) {
            v->OnToggleEvent(*t);
        }
    });
}

}  // namespace Kavendro::UIv2
