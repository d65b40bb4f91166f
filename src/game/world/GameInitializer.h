#pragma once
// The game scene's initialiser, in its first form: it waits for the loading
// screen to report done and then marks the game scene as started. The stage
// world, the records and the HUD come with the stage-world subsystem.

#include "engine/Component.h"
#include "engine/Routine.h"

namespace Zuzeze {

class GameInitializer final : public engine::Behaviour {
public:
    [[nodiscard]] static bool IsStarted();

    void on_start() override;

private:
    engine::Routine Co_Start();
};

}  // namespace Zuzeze
