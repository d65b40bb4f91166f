#pragma once
// The set in which the variants of a building level are shown as rooms: its
// own camera, the spot where the shown room stands, and where preview coins
// fall. It stands apart from the stage, out of the warden's reach.

#include <deque>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/world/Camera.h"
#include "framework/util/BehaviourBase.h"

namespace Zuzeze::UI::Upgrade {

class BuildingPreview : public Kavendro::Util::BehaviourBase {
public:
    using Transform = engine::Handle<engine::GameObject>;

    /// Makes the room queue when missing.
    void Init();
    /// Every room of the last show leaves the queue, switched off.
    void Reset();
    /// The rooms stand at the room spot, switched off and queued; the one at
    /// `defaultShowIndex` (the first when out of range) is shown, and the
    /// camera goes on.
    void ShowPreview(const std::vector<Transform>& rooms, int defaultShowIndex);
    /// Camera off, every given room off.
    void HidePreview(const std::vector<Transform>& rooms);

    [[nodiscard]] const Transform& MoneyDropTR() const { return _moneyDropTR; }
    [[nodiscard]] const Transform& RoomTR() const { return _roomTR; }
    [[nodiscard]] const engine::Handle<engine::Camera>& PreviewCam() const { return _previewCam; }
    [[nodiscard]] const std::deque<Transform>& Rooms() const { return _rooms; }

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ----------------------------------------------------------------
    engine::Handle<engine::Camera> _previewCam;
    Transform _roomTR;
    Transform _moneyDropTR;

private:
    std::deque<Transform> _rooms;
    bool _hasQueue = false;
};

}  // namespace Zuzeze::UI::Upgrade
