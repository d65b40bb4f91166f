#include "game/progression/WorldMapPopup.h"

#include <string>

#include "framework/util/CallJournal.h"

namespace Zuzeze::WorldMap {

void WorldMapPopup::Refresh(int currentStage, int unlockedStage)
{
    Kavendro::Util::CallJournal::Record("WorldMapPopup.Refresh",
                                        std::to_string(currentStage) + ", " + std::to_string(unlockedStage));
    _currentStage = currentStage;
    _unlockedStage = unlockedStage;
}

void WorldMapPopup::AddListenerMoveStage(MoveStageListener listener)
{
    Kavendro::Util::CallJournal::Record("WorldMapPopup.AddListenerMoveStage");
    _moveStageListeners.push_back(std::move(listener));
}

void WorldMapPopup::OnClickFloor(int stage)
{
    Kavendro::Util::CallJournal::Record("WorldMapPopup.OnClickFloor", std::to_string(stage));
    // A copy: the switch adds the listener again while it runs.
    const std::vector<MoveStageListener> listeners = _moveStageListeners;
    for (const MoveStageListener& listener : listeners) {
        if (listener) {
            listener(stage);
            return;
        }
    }
}

}  // namespace Zuzeze::WorldMap
