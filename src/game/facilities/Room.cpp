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

engine::Vector3 Room::Info::AcquireablbCenterPos() const
{
    if (_moneySpot) return _moneySpot->transform().position();
    if (BedObject) return BedObject->transform().position();
    return {};
}

Room::Info* Room::FindInfo(const engine::Handle<Zuzeze::Room::Bed>& bed)
{
    if (!bed) return nullptr;
    for (Info& info : _roomInfos) {
        if (info.BedObject == bed) return &info;
    }
    return nullptr;
}

engine::Handle<engine::GameObject> Room::GetEmptyBed() const
{
    for (const Info& info : _roomInfos) {
        if (!info.IsUseBed) return _location ? _location : game_object_handle();
    }
    return {};
}

void Room::ReleaseBed(const engine::Handle<Bed>& info, const engine::Handle<Zuzeze::Prisoner::PrisonerBase>& prisoner)
{
    if (Info* slot = FindInfo(info)) {
        slot->IsUseBed = false;
    }
    RemovePrisoner(prisoner);
}

void Room::Release()
{
    Kavendro::Util::CallJournal::Record("Room.Release", name());
    _prisoners.clear();
}

void Room::visit_refs(engine::RefVisitor& v)
{
    BuildingBase::visit_refs(v);
    v(_location);
    for (Info& info : _roomInfos) {
        v(info.BedObject);
        v(info._standTr);
        v(info._roomEnterance);
        v(info._center);
        v(info._moneySpot);
    }
}

}  // namespace Zuzeze::Room
