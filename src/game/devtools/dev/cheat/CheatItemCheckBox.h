#pragma once
// A cheat switched on and off: the check mark shows the state, a press
// flips it and hands the new state to the item. Developer builds only.

#include <memory>
#include <string>

#include "game/devtools/dev/cheat/CheatItemBase.h"

namespace Kavendro::Util::Cheat {

class CheatItemCheckBox final : public CheatItemBase {
public:
    /// The mark starts shown when `status` reads as true ("True" in any case).
    void Init(const std::shared_ptr<Context::ICheatContext>& cheatContext, const std::string& status);
    [[nodiscard]] bool IsChecked() const;

    void visit_refs(engine::RefVisitor& v) override;

    engine::Handle<engine::Button> _buttonExecute;
    engine::Handle<engine::GameObject> _iconCheck;
};

}  // namespace Kavendro::Util::Cheat
