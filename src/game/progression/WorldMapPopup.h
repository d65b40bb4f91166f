#pragma once
// The world-map popup (template "Popup/WorldMap"), as far as the game scene
// uses it: the refresh with the current and the highest unlocked stage and
// the stage-move listeners of its floor buttons. Every added listener asks
// for the switch, but the transition screen takes only the first request of
// a click and refuses the others while it runs, so one click moves the stage
// once however often the listener was added. The popup starts hidden and
// only shows and hides; the floor buttons and the transition come with the
// world map.

#include <vector>

#include "game/progression/IWorldMap.h"
#include "game/ui/PopupBase.h"

namespace Zuzeze::WorldMap {

class WorldMapPopup : public Zuzeze::UI::Popup::PopupBase, public IWorldMap {
public:
    void Initialize() override;
    void Pop() override;
    void Push() override;

    void Refresh(int currentStage, int unlockedStage) override;
    void AddListenerMoveStage(MoveStageListener listener) override;

    /// A floor button's click: the first listener with that stage.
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
