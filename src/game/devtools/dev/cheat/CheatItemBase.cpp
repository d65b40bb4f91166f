/*
 * Fills the name and description and lets two buttons flip one panel, whose active flag is the
 * whole state.
 */
#include "game/devtools/dev/cheat/CheatItemBase.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Kavendro::Util::Cheat {

void CheatItemBase::visit_refs(engine::RefVisitor& v)
{
    v(_textName);
    v(_objDescription);
    v(_textDescription);
    v(_btnDescription);
    v(_buttonInfo);
}

// Run it once per view, with the two handles on different buttons: listeners add up, and two
// toggles on one press would leave the panel as it was.
void CheatItemBase::InitBase(const Context::ICheatContext& cheatContext)
{
    if (engine::Text* name = _textName.get()) name->text = cheatContext.Name();
    if (engine::Text* description = _textDescription.get()) description->text = cheatContext.Description();
    if (engine::GameObject* panel = _objDescription.get()) panel->set_active(false);
    // The listeners hold a handle, not this pointer, and check it at each press.
    const engine::Handle<CheatItemBase> me = self<CheatItemBase>();
    for (const engine::Handle<engine::Button>& button : {_btnDescription, _buttonInfo}) {
        if (engine::Button* b = button.get()) {
            b->on_click.add([me] {
                if (CheatItemBase* view = me.get()) view->ToggleDescription();
            });
        }
    }
}

void CheatItemBase::ToggleDescription()
{
    if (engine::GameObject* panel = _objDescription.get()) panel->set_active(!panel->active_self());
}

}  // namespace Kavendro::Util::Cheat
