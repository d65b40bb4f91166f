#pragma once
// A cheat that takes a typed text. The placeholder shows the last value, or
// what the item's placeholder function answers, read every 0.2 s of game
// time while the view is active. Developer builds only.

#include <functional>
#include <memory>
#include <string>

#include "game/devtools/dev/cheat/CheatItemBase.h"

namespace engine {
class InputField;
}

namespace Kavendro::Util::Cheat {

class CheatItemInputField final : public CheatItemBase {
public:
    static constexpr float UPDATE_INTERVAL = 0.2f;

    /// The placeholder starts as `status`.
    void Init(const std::shared_ptr<Context::ICheatContext>& cheatContext, const std::string& status);
    void update() override;

    void visit_refs(engine::RefVisitor& v) override;

    engine::Handle<engine::InputField> _inputField;
    engine::Handle<engine::Text> _placeholder;
    engine::Handle<engine::Button> _buttonExecute;

private:
    void SetPlaceholder(const std::string& text);

    /// The first refresh comes in the first frame.
    float _nextLabelUpdateTime = 0.0f;
    std::function<std::string()> _onUpdate;
};

}  // namespace Kavendro::Util::Cheat
