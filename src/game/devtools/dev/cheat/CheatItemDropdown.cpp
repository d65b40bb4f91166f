/*
 * Keeps a dropdown's choice as decimal text and passes it on only when the execute button is
 * pressed. Init fills the options, picks the starting index and then adds the listeners. Later
 * changes in the list only update the text, which OnExecuteClicked parses back to an index for the
 * context's callable.
 */
#include "game/devtools/dev/cheat/CheatItemDropdown.h"

#include <any>
#include <string>

#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "game/devtools/dev/cheat/CheatManagerBase.h"

namespace Kavendro::Util::Cheat {

void CheatItemDropdown::visit_refs(engine::RefVisitor& v)
{
    CheatItemBase::visit_refs(v);
    v(_dropdown);
    v(_buttonExecute);
}

void CheatItemDropdown::Init(const std::shared_ptr<Context::ICheatContext>& cheatContext, const std::string& status)
{
    _context = std::dynamic_pointer_cast<Context::CheatDropdownContext>(cheatContext);
    if (!_context) {
        engine::log(engine::LogType::Error, INVALID_CONTEXT);
        return;
    }
    // Options go in before the index is chosen, since the index selects among them.
    SetupDropdownOptions();
    SetInitialIndex(status);
    InitBase(*_context);
    const engine::Handle<CheatItemDropdown> me = self<CheatItemDropdown>();
    if (engine::Button* button = _buttonExecute.get()) {
        button->on_click.remove_all();
        button->on_click.add([me] {
            if (CheatItemDropdown* view = me.get()) view->OnExecuteClicked();
        });
    }
    if (engine::Dropdown* dropdown = _dropdown.get()) {
        dropdown->on_value_changed.add([me](int index) {
            if (CheatItemDropdown* view = me.get()) view->OnDropdownValueChanged(index);
        });
    }
}

void CheatItemDropdown::SetupDropdownOptions()
{
    engine::Dropdown* dropdown = _dropdown.get();
    if (dropdown == nullptr) return;
    dropdown->clear_options();
    if (_context && !_context->StringOptions.empty()) dropdown->add_options(_context->StringOptions);
}

void CheatItemDropdown::SetInitialIndex(const std::string& status)
{
    if (!_context) return;
    const std::int32_t count = OptionCount();
    const std::optional<std::int32_t> stored = CheatManagerBase::TryParseStatus<std::int32_t>(status);
    // With three options and a default of 1, a stored "2" gives 2, while "5" or unreadable text
    // gives 1. A default that is itself out of range, such as 7, falls through to option 0 below.
    const std::int32_t index = stored && *stored >= 0 && *stored < count ? *stored : _context->DefaultIndex;
    engine::Dropdown* dropdown = _dropdown.get();
    if (index >= 0 && index < count) {
        // The silent setter skips the change listeners, so the text is set by hand on the next
        // line.
        if (dropdown != nullptr) dropdown->set_value_without_notify(index);
        _currentSelectedValue = std::to_string(index);
    } else if (count > 0) {
        if (dropdown != nullptr) dropdown->set_value_without_notify(0);
        _currentSelectedValue = "0";
    }
    if (dropdown != nullptr) dropdown->refresh_shown_value();
}

void CheatItemDropdown::OnDropdownValueChanged(std::int32_t selectedIndex)
{
    // An index outside the options is ignored and the previous choice stays.
    if (selectedIndex >= 0 && selectedIndex < OptionCount()) _currentSelectedValue = std::to_string(selectedIndex);
}

void CheatItemDropdown::OnExecuteClicked()
{
    const std::optional<std::int32_t> index = CheatManagerBase::TryParseStatus<std::int32_t>(_currentSelectedValue);
    if (!index || !_context) return;
    const std::any callable = _context->OnCheatExecute();
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
    // exact, so the context must store precisely an IndexCallback; the second test skips an empty
    // one.
    if (const auto* execute = std::any_cast<Context::CheatDropdownContext::IndexCallback>(&callable);
        execute != nullptr && *execute) {
        (*execute)(*index);
    }
}

std::int32_t CheatItemDropdown::OptionCount() const
{
    return _context ? static_cast<std::int32_t>(_context->StringOptions.size()) : 0;
}

}  // namespace Kavendro::Util::Cheat
