#pragma once
// On the game scene's object "Cheat" in developer builds: turns the HUD's
// stage-money counter into a button that adds 1000 money. Compiled into
// developer builds only.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Button;
}  // namespace engine

namespace Zuzeze::Cheat {

class Cheat_InGameWorld final : public engine::Behaviour {
public:
    static constexpr const char* NO_MONEY_BUTTON = "[Cheat] - Money Frame Button이 등록되어있지 않습니다.";
    static constexpr int ADD_MONEY = 1000;

    void Init();
    [[nodiscard]] bool IsInited() const { return _isInited; }

    void visit_refs(engine::RefVisitor& v) override { v(_cheat_MoneyBtn); }

    engine::Handle<engine::Button> _cheat_MoneyBtn;

private:
    bool _isInited = false;
};

}  // namespace Zuzeze::Cheat
