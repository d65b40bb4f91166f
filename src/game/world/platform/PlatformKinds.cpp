#include "game/world/platform/PlatformKinds.h"

#include <string>

#include "framework/util/CallJournal.h"

namespace Zuzeze::Building {

using Kavendro::Util::CallJournal;

void CounterPlatform::SpawnVip() { CallJournal::Record("CounterPlatform.SpawnVip"); }

void RoomPlatform::SetEventRoom(bool isEventRoom)
{
    CallJournal::Record("RoomPlatform.SetEventRoom", std::to_string(_id) + ", " + (isEventRoom ? "True" : "False"));
    _isEventRoom = isEventRoom;
}

void RoomPlatform::SetHoleUpdate(int holeIndex)
{
    CallJournal::Record("RoomPlatform.SetHoleUpdate", std::to_string(_id) + ", " + std::to_string(holeIndex));
    _lastHoleIndex = holeIndex;
}

void RoomPlatform::SetBubbleCanvas(const std::function<void()>& /*callback*/)
{
    CallJournal::Record("RoomPlatform.SetBubbleCanvas", std::to_string(_id));
}

}  // namespace Zuzeze::Building
