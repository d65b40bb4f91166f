#include "game/facilities/Room.h"

#include "framework/util/CallJournal.h"

namespace Zuzeze::Room {

Room::Info* Room::RoomInfo(int i)
{
    return i >= 0 && i < static_cast<int>(_roomInfos.size()) ? &_roomInfos[static_cast<std::size_t>(i)] : nullptr;
}

void Room::OpenBed(int i)
{
    if (Info* info = RoomInfo(i)) {
        info->IsUseBed = false;
    }
}

void Room::UseBed(int i)
{
    if (Info* info = RoomInfo(i)) {
        info->IsUseBed = true;
    }
}

void Room::Release()
{
    Kavendro::Util::CallJournal::Record("Room.Release", name());
    _prisoners.clear();
}

void Room::visit_refs(engine::RefVisitor& v)
{
    BuildingBase::visit_refs(v);
    for (Info& info : _roomInfos) {
        v(info.BedObject);
    }
}

}  // namespace Zuzeze::Room
