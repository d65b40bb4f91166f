#pragma once
// What the game scene asks of the world-map popup: a refresh with the current
// and the highest unlocked stage, and the listener of its floor buttons.

#include <functional>

namespace Zuzeze::WorldMap {

class IWorldMap {
public:
    using MoveStageListener = std::function<void(int stage)>;

    virtual ~IWorldMap() = default;
    virtual void Refresh(int currentStage, int unlockedStage) = 0;
    /// Adds the listener to every floor button; each call adds it again.
    virtual void AddListenerMoveStage(MoveStageListener listener) = 0;
};

}  // namespace Zuzeze::WorldMap
