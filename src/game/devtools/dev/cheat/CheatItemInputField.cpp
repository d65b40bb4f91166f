/*
 * Runs the row of a cheat that takes typed text: a press of the button passes the field's text to
 * the context's callback, then moves that text into the placeholder and empties the field. Init()
 * comes first, since it wires the button and takes over the function that update() polls. Both
 * paths end in SetPlaceholder().
 */
#include "game/devtools/dev/cheat/CheatItemInputField.h"

#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Kavendro::Util::Cheat {

void CheatItemInputField::visit_refs(engine::RefVisitor& v)
{
    CheatItemBase::visit_refs(v);
    v(_inputField);
    v(_placeholder);
    v(_buttonExecute);
}

void CheatItemInputField::Init(const std::shared_ptr<Context::ICheatContext>& cheatContext,
                               const std::string& status)
{
    if (!cheatContext) return;
    InitBase(*cheatContext);
    SetPlaceholder(status);
    const auto context = std::dynamic_pointer_cast<Context::CheatInputFieldContext>(cheatContext);
    if (engine::Button* button = _buttonExecute.get()) {
        // Clearing the handlers first keeps a repeated Init() from running the cheat twice for one
        // press.
        button->on_click.remove_all();
        const engine::Handle<CheatItemInputField> me = self<CheatItemInputField>();
        button->on_click.add([me, context] {
            CheatItemInputField* view = me.get();
            if (view == nullptr) return;
            engine::InputField* field = view->_inputField.get();
            const std::string entered = field != nullptr ? field->text() : std::string();
            if (context && context->OnClick) context->OnClick(entered);
            // The callback may have closed the panel.
            view = me.get();
            if (view == nullptr) return;
            view->SetPlaceholder(entered);
            if (engine::InputField* f = view->_inputField.get()) f->set_text("");
        });
    }
    // An empty function here makes update() leave the placeholder alone, so the typed value stays
    // visible.
    if (context) _onUpdate = context->OnChangePlaceholder;
}

void CheatItemInputField::update()
{
    const float now = engine::time::time();
    if (now < _nextLabelUpdateTime) return;
    // Counted from now, not from the old deadline, so a long frame causes one refresh and not a
    // burst.
    _nextLabelUpdateTime = now + UPDATE_INTERVAL;
    if (_onUpdate) SetPlaceholder(_onUpdate());
}

void CheatItemInputField::SetPlaceholder(const std::string& text)
{
    if (engine::Text* placeholder = _placeholder.get()) placeholder->text = text;
}

}  // namespace Kavendro::Util::Cheat
