/*
 * Places the slider at the stored status and, when the button is pressed, hands its current
 * position to the context's callback. Moving the slider runs nothing here by itself; the button is
 * the trigger.
 */
#include "game/devtools/dev/cheat/CheatItemSlider.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/devtools/dev/cheat/CheatManagerBase.h"

namespace Kavendro::Util::Cheat {

void CheatItemSlider::visit_refs(engine::RefVisitor& v)
{
    CheatItemBase::visit_refs(v);
    v(_buttonExecute);
    v(_slider);
}

void CheatItemSlider::Init(const std::shared_ptr<Context::ICheatContext>& cheatContext, const std::string& status)
{
    if (!cheatContext) return;
    InitBase(*cheatContext);
    if (engine::Slider* slider = _slider.get()) {
        slider->set_value(CheatManagerBase::TryParseStatus<float>(status).value_or(0.0f));
    }
    engine::Button* button = _buttonExecute.get();
    if (button == nullptr) return;
    const auto context = std::dynamic_pointer_cast<Context::CheatSliderContext>(cheatContext);
    const engine::Handle<CheatItemSlider> me = self<CheatItemSlider>();
    // The handle is resolved at each press, so a press after the view is gone does nothing, and
    // the value read is the one at that moment.
    button->on_click.add([me, context] {
        CheatItemSlider* view = me.get();
        if (view == nullptr || !context || !context->OnClick) return;
        if (engine::Slider* slider = view->_slider.get()) context->OnClick(slider->value());
    });
}

}  // namespace Kavendro::Util::Cheat
