/*
 * Shows a text produced by the context's function: Init() takes the function and draws at once,
 * then update() redraws through Refresh() each time the interval has passed.
 */
#include "game/devtools/dev/cheat/CheatItemLabel.h"

#include "engine/Runtime.h"
#include "engine/ui/Text.h"

namespace Kavendro::Util::Cheat {

void CheatItemLabel::visit_refs(engine::RefVisitor& v)
{
    CheatItemBase::visit_refs(v);
    v(_label);
}

void CheatItemLabel::Init(const std::shared_ptr<Context::ICheatContext>& cheatContext)
{
    if (!cheatContext) return;
    InitBase(*cheatContext);
    if (const auto context = std::dynamic_pointer_cast<Context::CheatLabelContext>(cheatContext)) {
        _onUpdate = context->OnUpdate;
    }
    Refresh();
    // Init() has just drawn the text, so the first timed refresh waits a full interval.
    _nextLabelUpdateTime = engine::time::time() + UPDATE_INTERVAL;
}

void CheatItemLabel::update()
{
    const float now = engine::time::time();
    if (now < _nextLabelUpdateTime) return;
    _nextLabelUpdateTime = now + UPDATE_INTERVAL;
    Refresh();
}

void CheatItemLabel::Refresh()
{
    // With no function the label is emptied.
    if (engine::Text* label = _label.get()) label->text = _onUpdate ? _onUpdate() : std::string();
}

}  // namespace Kavendro::Util::Cheat
