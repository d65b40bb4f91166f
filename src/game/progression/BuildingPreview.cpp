/*
 * Stands a level's room models on one shared spot and lights a single one in front of its own
 * camera. The queue outlives a hide: HidePreview only switches things off, and ShowPreview appends
 * without clearing, so a Reset belongs before each new show.
 */
#include "game/progression/BuildingPreview.h"

namespace Zuzeze::UI::Upgrade {

void BuildingPreview::Init()
{
    if (!_hasQueue) {
        _rooms.clear();
        _hasQueue = true;
    }
}

void BuildingPreview::Reset()
{
    while (!_rooms.empty()) {
        const Transform room = _rooms.front();
        _rooms.pop_front();
        if (room) {
            room->set_active(false);
        }
    }
}

void BuildingPreview::ShowPreview(const std::vector<Transform>& rooms, int defaultShowIndex)
{
    Init();
    for (const Transform& room : rooms) {
        if (!room) {
            continue;
        }
        room->set_parent(game_object_handle());
        if (_roomTR) {
            room->transform().set_position_and_rotation(_roomTR->transform().position(),
                                                        _roomTR->transform().rotation());
        }
        room->set_active(false);
        _rooms.push_back(room);
    }
    // Null handles are skipped above yet still counted here, so the index refers to the caller's
    // list, not to the queue.
    const int count = static_cast<int>(rooms.size());
    // With three rooms, 5 or -1 becomes 0. An empty list gives 0 too, and the count test keeps it
    // from being read.
    const int shown = defaultShowIndex >= 0 && defaultShowIndex < count ? defaultShowIndex : 0;
    if (count > 0 && rooms[static_cast<std::size_t>(shown)]) {
        rooms[static_cast<std::size_t>(shown)]->set_active(true);
    }
    if (_previewCam) {
        _previewCam->game_object().set_active(true);
        _previewCam->set_enabled(true);
    }
}

void BuildingPreview::HidePreview(const std::vector<Transform>& rooms)
{
    if (_previewCam) {
        _previewCam->set_enabled(false);
    }
    for (const Transform& room : rooms) {
        if (room) {
            room->set_active(false);
        }
    }
}

void BuildingPreview::visit_refs(engine::RefVisitor& v)
{
    BehaviourBase::visit_refs(v);
    v(_previewCam);
    v(_roomTR);
    v(_moneyDropTR);
    for (Transform& room : _rooms) v(room);
}

}  // namespace Zuzeze::UI::Upgrade
