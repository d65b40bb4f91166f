#pragma once
// A cheat that picks one of its options. The list opens on the stored
// option when it is still one of them, else on the item's default; the
// execute button hands the chosen index to the item. Developer builds only.

#include <cstdint>
#include <memory>
#include <string>

#include "game/devtools/dev/cheat/CheatItemBase.h"

namespace engine {
class Dropdown;
}

namespace Kavendro::Util::Cheat {

class CheatItemDropdown final : public CheatItemBase {
public:
    static constexpr const char* INVALID_CONTEXT = "CheatItemDropdown: Invalid context type";

    /// A context of another kind is logged and leaves the view empty.
    void Init(const std::shared_ptr<Context::ICheatContext>& cheatContext, const std::string& status);
    void SetupDropdownOptions();
    void SetInitialIndex(const std::string& status);
    void OnDropdownValueChanged(std::int32_t selectedIndex);
    void OnExecuteClicked();

    /// The selected index in decimal, empty before one is chosen.
    [[nodiscard]] const std::string& CurrentSelectedValue() const { return _currentSelectedValue; }

    void visit_refs(engine::RefVisitor& v) override;

    engine::Handle<engine::Dropdown> _dropdown;
    engine::Handle<engine::Button> _buttonExecute;

private:
    [[nodiscard]] std::int32_t OptionCount() const;

    std::shared_ptr<Context::CheatDropdownContext> _context;
    std::string _currentSelectedValue;
};

}  // namespace Kavendro::Util::Cheat
