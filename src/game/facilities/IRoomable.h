#pragma once
// What a prisoner asks of its cell: its bed back, the money piles it leaves,
// and the cell's id, level and variant.

#include "engine/Handle.h"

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
};

}  // namespace Zuzeze::Room
