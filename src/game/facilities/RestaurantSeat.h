#pragma once
// A canteen table: several places, each a seat for one prisoner and a plate
// for its food. While a carrier (the warden or a canteen worker) stands in
// the table's zone, every pass over the places puts one item of the table's
// kind on the plate of each seated prisoner that has not eaten yet, and
// hands it to that prisoner; a carrier on the move puts nothing down.

#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "game/facilities/FacilitySeatBase.h"
#include "game/world/stack/EType.h"

namespace Zuzeze::Common::ForFacility {

class RestaurantSeat : public FacilitySeatBase {
public:
    struct TableInfo {
        TableInfo() = default;
        TableInfo(const Transform& seat, const Transform& plate) : TR_Seat(seat), TR_Plate(plate) {}

        PrisonerHandle Target;
        Transform TR_Seat;
        Transform TR_Plate;
        bool IsUseSeat = false;
        bool IsUsePlate = false;
    };

    RestaurantSeat() = default;
    RestaurantSeat(const RestaurantSeat& other);
    RestaurantSeat& operator=(const RestaurantSeat&) = delete;

    /// Claims the first free place; none when closed or full.
    Transform CheckUseSeat(const PrisonerHandle& prisoner) override;
    /// Frees the place at `seat`, or the prisoner's.
    void ReleaseSeat(const Transform& seat, Zuzeze::Prisoner::EPrisonerType type,
                     const PrisonerHandle& prisoner) override;
    /// The first place without a prisoner gets it.
    void SetTargetPrisoner(const PrisonerHandle& prisoner);
    /// Some place waits for food.
    [[nodiscard]] bool SearchTargetTable() const;
    /// A copy of the table's prisoners; none when it has none.
    [[nodiscard]] std::vector<PrisonerHandle> GetPrisonersInPlatform() const override;

    void EnterEvent() override;
    void ExitEvent() override;
    void on_destroy() override;

    [[nodiscard]] const std::vector<TableInfo>& Places() const { return _info; }
    [[nodiscard]] bool IsServing() const { return _coTrigger.running(); }
    /// The place is taken, its plate empty and its prisoner not yet fed.
    [[nodiscard]] static bool NeedsFood(const TableInfo& place);

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------------
    Zuzeze::Common::EType _itemType = Zuzeze::Common::EType::Restaurant;
    std::vector<TableInfo> _info;

protected:
    void _LoadSeatPrisoner(const PrisonerHandle& prisoner, Zuzeze::Prisoner::EPrisonerCondition need,
                           const Transform& place) override;

private:
    static engine::Routine Co_Trigger(engine::Handle<RestaurantSeat> self, engine::Handle<engine::Collider> collider);

    engine::RoutineHandle _coTrigger;
};

}  // namespace Zuzeze::Common::ForFacility
