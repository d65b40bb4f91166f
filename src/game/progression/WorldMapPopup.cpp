#include "game/progression/WorldMapPopup.h"

#include <string>

#include "engine/GameObject.h"
#include "framework/util/CallJournal.h"

namespace Zuzeze::WorldMap {

void WorldMapPopup::Initialize()
{
    Kavendro::Util::CallJournal::Record("WorldMapPopup.Initialize");
    game_object().set_active(false);
}

void WorldMapPopup::Pop()
{
    Kavendro::Util::CallJournal::Record("WorldMapPopup.Pop");
    game_object().set_active(true);
}

void WorldMapPopup::Push()
{
    Kavendro::Util::CallJournal::Record("WorldMapPopup.Push");
    game_object().set_active(false);
}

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
