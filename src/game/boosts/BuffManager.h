#pragma once
// The timed and permanent boosts, as far as the game scene uses them: their
// start, release, re-apply and redraw. The boosts come with their subsystem.

namespace Zuzeze::Buff {

class BuffManager {
public:
    static void Init();
    static void BuffRelease();
    static void RefreshAllBuff();
    static void RefreshView();

    BuffManager() = delete;
};

}  // namespace Zuzeze::Buff
