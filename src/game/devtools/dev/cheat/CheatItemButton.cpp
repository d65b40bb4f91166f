/*
 * Turns a press into a call of the context's OnClick, after the base has filled the shared parts.
 */
#include "game/devtools/dev/cheat/CheatItemButton.h"

#include "engine/ui/Button.h"

namespace Kavendro::Util::Cheat {

void CheatItemButton::visit_refs(engine::RefVisitor& v)
{
    CheatItemBase::visit_refs(v);
    v(_buttonExecute);
}

void CheatItemButton::Init(const std::shared_ptr<Context::ICheatContext>& cheatContext)
{
    if (!cheatContext) return;
    InitBase(*cheatContext);
    // A context of another kind gives null here: name and description still show, but no listener
    // is added. The listener's copy of the pointer keeps the context alive.
    const auto context = std::dynamic_pointer_cast<Context::CheatButtonContext>(cheatContext);
    if (engine::Button* button = _buttonExecute.get(); button != nullptr && context) {
        button->on_click.add([context] {
            if (context->OnClick) context->OnClick();
        });
    }
}

}  // namespace Kavendro::Util::Cheat
