#pragma once
// A live text: the item's function is read at once and then every 0.2 s of
// game time while the view is active. Developer builds only.

#include <functional>
#include <memory>
#include <string>

#include "game/devtools/dev/cheat/CheatItemBase.h"

namespace Kavendro::Util::Cheat {

class CheatItemLabel final : public CheatItemBase {
public:
    static constexpr float UPDATE_INTERVAL = 0.2f;

    void Init(const std::shared_ptr<Context::ICheatContext>& cheatContext);
    void update() override;

    void visit_refs(engine::RefVisitor& v) override;

    engine::Handle<engine::Text> _label;

private:
    void Refresh();

    float _nextLabelUpdateTime = 0.0f;
    std::function<std::string()> _onUpdate;
};

}  // namespace Kavendro::Util::Cheat
