#include "game/facilities/RoomHoleUpdater.h"

#include <string>

#include "engine/GameObject.h"
#include "framework/util/CallJournal.h"

namespace Zuzeze::Room {

void RoomHoleUpdater::Init()
{
    Kavendro::Util::CallJournal::Record("RoomHoleUpdater.Init", name());
    _step = -1;
    _bubbleCallback = {};
    game_object().set_active(false);
}

void RoomHoleUpdater::SetHoleUpdate(int step)
{
    Kavendro::Util::CallJournal::Record("RoomHoleUpdater.SetHoleUpdate", std::to_string(step));
    _step = step;
    if (step < 0) {
        _bubbleCallback = {};
        game_object().set_active(false);
        return;
    }
    game_object().set_active(true);
}

void RoomHoleUpdater::SetBubbleCanvas(Action callback)
{
    Kavendro::Util::CallJournal::Record("RoomHoleUpdater.SetBubbleCanvas", name());
    _bubbleCallback = std::move(callback);
}

}  // namespace Zuzeze::Room
