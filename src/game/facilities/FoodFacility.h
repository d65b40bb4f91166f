#pragma once
// The canteen: it serves Hungry. Its kitchen cooks 10 items at start and
// then one item every `_spawnTime` seconds onto the counter pile while the
// pile has room (5 more are made when none is ready), the cook and the
// kitchen animating exactly while there is room. Items are its own pool,
// named "food_" and their number in their batch; an item that is already
// back is not taken back twice. Tables are searched in order.

#include <deque>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/world/Animator.h"
#include "game/facilities/Facility.h"

namespace Zuzeze::Common {
class StackPlace;
class StackableBase;
}  // namespace Zuzeze::Common

namespace Zuzeze::Common::ForFacility {

class RestaurantSeat;

class FoodFacility : public Facility {
public:
    static constexpr int FIRST_ITEMS = 10;
    static constexpr int MORE_ITEMS = 5;

    FoodFacility() = default;
    FoodFacility(const FoodFacility& other);
    FoodFacility& operator=(const FoodFacility&) = delete;

    void OnStart() override;
    void TriggerEvent(const PrisonerHandle& prisoner) override;
    void OnShowOnboard() override;
    Transform GetPrisonerSeat(const PrisonerHandle& prisoner) override;
    /// The queue's, then the prisoners at tables that are not saved on
    /// their own (tables opened with the canteen, outside the stage's table).
    [[nodiscard]] std::vector<PrisonerHandle> GetPrisonersInPlatform() const override;
    void EnterEvent() override {}
    void ExitEvent() override {}

    /// The first table that waits for food, and its index; none and 0.
    [[nodiscard]] Transform SearchTable(int& index) const;
    /// The top item of the counter pile, for a worker.
    engine::Handle<Zuzeze::Common::StackableBase> GetItem();
    void GenerateItem(int count);
    void ReturnItem(const engine::Handle<Zuzeze::Common::StackableBase>& item);

    [[nodiscard]] int PooledItemCount() const { return static_cast<int>(_itemQueue.size()); }
    [[nodiscard]] bool IsCooking() const { return _coMake.running(); }
    [[nodiscard]] Transform WayPoint() const { return _wayPoint; }

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------------
    engine::Handle<Zuzeze::Common::StackableBase> _item;
    engine::Handle<Zuzeze::Common::StackPlace> _stackPlace;
    float _spawnTime = 1.0f;
    engine::Handle<engine::Animator> _animStaff;
    engine::Handle<engine::Animator> _animModel;
    std::vector<engine::Handle<RestaurantSeat>> _tables;
    Transform _wayPoint;

protected:
    void _LoadPrisoner(const PrisonerHandle& prisoner, EPrisonerCondition need) override;

private:
    static engine::Routine MakingItem(engine::Handle<FoodFacility> self);

    std::deque<engine::Handle<Zuzeze::Common::StackableBase>> _itemQueue;
    engine::RoutineHandle _coMake;
};

}  // namespace Zuzeze::Common::ForFacility
