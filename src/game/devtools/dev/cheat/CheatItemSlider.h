#pragma once
// A cheat that takes a number: the slider sets it, the execute button hands
// it to the item. Developer builds only.

#include <memory>
#include <string>

#include "game/devtools/dev/cheat/CheatItemBase.h"

namespace engine {
class Slider;
}

namespace Kavendro::Util::Cheat {

class CheatItemSlider final : public CheatItemBase {
public:
    /// The slider starts at `status` read as a number, else at 0.
    void Init(const std::shared_ptr<Context::ICheatContext>& cheatContext, const std::string& status);

    void visit_refs(engine::RefVisitor& v) override;

    engine::Handle<engine::Button> _buttonExecute;
    engine::Handle<engine::Slider> _slider;
};

}  // namespace Kavendro::Util::Cheat
