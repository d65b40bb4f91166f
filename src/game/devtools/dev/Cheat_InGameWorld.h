#pragma once
// The in-game cheat console of developer builds, on the game scene's object
// "Cheat"; compiled into developer builds only. Init records its start; the
// console's cheats come with the developer tools.

#include "engine/Component.h"

namespace Zuzeze::Cheat {

class Cheat_InGameWorld final : public engine::Behaviour {
public:
    void Init();
    [[nodiscard]] bool IsInited() const { return _isInited; }

private:
    bool _isInited = false;
};

}  // namespace Zuzeze::Cheat
