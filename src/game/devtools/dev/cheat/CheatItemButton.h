#pragma once
// A cheat that runs on a press. Developer builds only.

#include <memory>

#include "game/devtools/dev/cheat/CheatItemBase.h"

namespace Kavendro::Util::Cheat {

class CheatItemButton final : public CheatItemBase {
public:
    void Init(const std::shared_ptr<Context::ICheatContext>& cheatContext);

    void visit_refs(engine::RefVisitor& v) override;

    engine::Handle<engine::Button> _buttonExecute;
};

}  // namespace Kavendro::Util::Cheat
