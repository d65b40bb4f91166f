/*
 * Shows a stored on/off status as a check mark and flips it on each press. The mark's active flag
 * is the state itself; no separate bool is kept.
 */
#include "game/devtools/dev/cheat/CheatItemCheckBox.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "game/devtools/dev/cheat/CheatManagerBase.h"

namespace Kavendro::Util::Cheat {

void CheatItemCheckBox::visit_refs(engine::RefVisitor& v)
{
    CheatItemBase::visit_refs(v);
    v(_buttonExecute);
    v(_iconCheck);
}

void CheatItemCheckBox::Init(const std::shared_ptr<Context::ICheatContext>& cheatContext, const std::string& status)
{
    if (!cheatContext) return;
    InitBase(*cheatContext);
    if (engine::GameObject* check = _iconCheck.get()) {
        // A status that doesn't parse as a bool counts as off.
        check->set_active(CheatManagerBase::TryParseStatus<bool>(status).value_or(false));
    }
    engine::Button* button = _buttonExecute.get();
    if (button == nullptr) return;
    // Clearing first keeps a repeated Init from flipping the mark twice per press.
    button->on_click.remove_all();
    const auto context = std::dynamic_pointer_cast<Context::CheatCheckboxContext>(cheatContext);
    const engine::Handle<CheatItemCheckBox> me = self<CheatItemCheckBox>();
    button->on_click.add([me, context] {
        CheatItemCheckBox* view = me.get();
        if (view == nullptr) return;
        engine::GameObject* check = view->_iconCheck.get();
        if (check == nullptr) return;
        // With the mark hidden, isOn becomes true, the mark is shown and OnToggle receives true.
        // The mark changes even when there is no callback.
        const bool isOn = !check->active_self();
        check->set_active(isOn);
        if (context && context->OnToggle) context->OnToggle(isOn);
    });
}

bool CheatItemCheckBox::IsChecked() const
{
    const engine::GameObject* check = _iconCheck.get();
    return check != nullptr && check->active_self();
}

}  // namespace Kavendro::Util::Cheat
