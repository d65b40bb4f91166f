#pragma once
// The world-map popup (template "Popup/WorldMap"), as far as the game scene
// uses it: the refresh with the current and the highest unlocked stage and
// the stage-move listeners of its floor buttons. A floor click calls every
// listener with its stage; the floor buttons themselves come with the world
// map.

#include <vector>

#include "game/progression/IWorldMap.h"
#include "uikit/UIBase.h"

namespace Zuzeze::WorldMap {

class WorldMapPopup : public Kavendro::UI::UIBase, public IWorldMap {
public:
    void Refresh(int currentStage, int unlockedStage) override;
    void AddListenerMoveStage(MoveStageListener listener) override;

    /// A floor button's click: every listener with that stage, in the order added.
    void OnClickFloor(int stage);

    [[nodiscard]] int CurrentStage() const { return _currentStage; }
    [[nodiscard]] int UnlockedStage() const { return _unlockedStage; }
    [[nodiscard]] std::size_t ListenerCount() const { return _moveStageListeners.size(); }

private:
    int _currentStage = 0;
    int _unlockedStage = 0;
    std::vector<MoveStageListener> _moveStageListeners;
};

}  // namespace Zuzeze::WorldMap
