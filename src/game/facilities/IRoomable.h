#pragma once
// What a prisoner asks of its cell: its bed back, the money piles it leaves,
// the cell's id, level and variant, the wander area and the shared spots
// (toilet, window, centre) taken and left in turn.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Vector3.h"

namespace Zuzeze::Prisoner {
class PrisonerBase;
}

namespace Zuzeze::Room {

class Bed;

class IRoomable {
public:
    virtual ~IRoomable() = default;
    /// The bed goes back to the cell's free beds and the prisoner leaves it.
    virtual void ReleaseBed(const engine::Handle<Bed>& info, const engine::Handle<Zuzeze::Prisoner::PrisonerBase>& prisoner) = 0;
    /// One more money pile in the cell waiting to be collected.
    virtual void AddCurrency() = 0;
    virtual void RemoveCurrency() = 0;
    [[nodiscard]] virtual int RoomID() const = 0;
    [[nodiscard]] virtual int AcquireableMoneyAmount() const = 0;
    [[nodiscard]] virtual int RoomLevel() const = 0;
    [[nodiscard]] virtual int RoomIndex() const = 0;
    /// The corners of the area the cell's prisoners wander in.
    [[nodiscard]] virtual engine::Vector3 Area_Moveable_Min() const = 0;
    [[nodiscard]] virtual engine::Vector3 Area_Moveable_Max() const = 0;
    [[nodiscard]] virtual engine::Handle<engine::GameObject> TR_Toilet() const = 0;
    /// Take-and-mark: whether the toilet was taken already; false means the
    /// caller owns it and frees it with ExitToilet.
    virtual bool IsToilet() = 0;
    /// The toilet has paper uses left.
    [[nodiscard]] virtual bool IsLeftToiletCount() const = 0;
    virtual void Toilet_VFX() = 0;
    virtual void ExitToilet() = 0;
    virtual bool TryToiletPoop(const engine::Handle<engine::GameObject>& tr) = 0;
    [[nodiscard]] virtual engine::Handle<engine::GameObject> TR_Window() const = 0;
    virtual bool IsWindow() = 0;
    virtual void ExitWindow() = 0;
    [[nodiscard]] virtual engine::Handle<engine::GameObject> TR_Roomcenter() const = 0;
    virtual bool IsRoomcenter() = 0;
    virtual void ExitRoomcenter() = 0;
};

}  // namespace Zuzeze::Room
