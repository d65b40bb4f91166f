#pragma once
// A mine seat: one spot in front of one rock, for one prisoner at a time.
// Its service time is read as the rock's hit count (a whole number, cut
// down). The sale walks the prisoner to the ore sale place, which unloads
// its pieces, pays and keeps it in its follow zone. The other kind,
// `MineSeatEx`, makes a whole rock again when its prisoner frees it, and
// sends the seller back to its seat, where it waits to be picked up.

#include <functional>
#include <memory>

#include "engine/Handle.h"
#include "game/facilities/FacilitySeatBase.h"
#include "game/facilities/Ore.h"

namespace Zuzeze::Common {
class OreSalePlace;
}

namespace Zuzeze::Common::ForFacility {


class MineSeat : public FacilitySeatBase {
public:
    struct SeatInfo {
        SeatInfo() = default;
        explicit SeatInfo(const Transform& seat) : _seatTR(seat) {}
        SeatInfo(const Transform& seat, const engine::Handle<ForFacility::Ore>& ore) : _itemComponent(ore), _seatTR(seat) {}

        [[nodiscard]] ForFacility::Ore* Ore() const { return _itemComponent.get(); }
        [[nodiscard]] const Transform& TR_Seat() const { return _seatTR; }
        [[nodiscard]] bool IsUseSeat() const { return _isUseSeat; }
        void UseSeat(bool isUse) { _isUseSeat = isUse; }

        engine::Handle<ForFacility::Ore> _itemComponent;
        Transform _seatTR;
        bool _isUseSeat = false;
    };

    void OnInit() override;
    Transform CheckUseSeat(const PrisonerHandle& prisoner) override;
    void ReleaseSeat(const Transform& seat, Zuzeze::Prisoner::EPrisonerType type,
                     const PrisonerHandle& prisoner) override;
    /// Walks the prisoner to the sale place; `callback` on arrival.
    virtual void Sale(const PrisonerHandle& prisoner, const engine::Handle<Zuzeze::Common::OreSalePlace>& salePlace,
                      const std::function<void()>& callback);

    /// The rock takes the table and is whole again.
    void SetOreData(const std::shared_ptr<OreDataTable>& table);

    [[nodiscard]] SeatInfo& Info() { return _info; }

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------------
    SeatInfo _info;

protected:
    /// A saved miner, served or not, goes back to work at the seat.
    void _LoadSeatPrisoner(const PrisonerHandle& prisoner, Zuzeze::Prisoner::EPrisonerCondition need,
                           const Transform& place) override;
};

class MineSeatEx : public MineSeat {
public:
    /// The rock is made whole, then the seat is free.
    void ReleaseSeat(const Transform& seat, Zuzeze::Prisoner::EPrisonerType type,
                     const PrisonerHandle& prisoner) override;
    /// Walks the prisoner to the sale place and, once sold, back to the
    /// seat, where `callback` runs and it waits to be picked up.
    void Sale(const PrisonerHandle& prisoner, const engine::Handle<Zuzeze::Common::OreSalePlace>& salePlace,
              const std::function<void()>& callback) override;

protected:
    /// A served miner waits at its empty rock to be taken back.
    void _LoadSeatPrisoner(const PrisonerHandle& prisoner, Zuzeze::Prisoner::EPrisonerCondition need,
                           const Transform& place) override;

private:
    /// The seller walks back to the seat point; on arrival `callback`, then
    /// it can be picked up.
    void BackToSeat(const PrisonerHandle& prisoner, const std::function<void()>& callback);
};

}  // namespace Zuzeze::Common::ForFacility
