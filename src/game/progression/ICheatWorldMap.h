#pragma once
// What the cheat console asks of the world-map popup: every stage with a
// stage row shown as open.

namespace Zuzeze::WorldMap {

class ICheatWorldMap {
public:
    virtual ~ICheatWorldMap() = default;
    /// Opens every floor whose stage has a stage row; the current one stays selected.
    virtual void AllUnlock(int currentStage) = 0;
};

}  // namespace Zuzeze::WorldMap
