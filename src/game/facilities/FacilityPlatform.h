#pragma once
// The platforms of a facility and of its tables. A facility's platform,
// when its building is built or restored, registers the facility's weight,
// action-count range and kind with the facility manager (once) and hands
// its id and kind to its table platforms (a second building of a kind, such
// as stage 1's second canteen, serves on the first one's row instead: its
// weight joins the draw again, its tables pay and time by that row, and the
// kind stays registered under the first); a table that is not for sale on
// its own (`_openWithFacility`) opens with the facility. Both hand their
// record to the money pile they carry.

#include <vector>

#include "engine/Handle.h"
#include "game/facilities/EFacility.h"
#include "game/world/platform/BuildingPlatform.h"

namespace Zuzeze::Currency {
class CurrencyPlace;
}

namespace Zuzeze::Common::ForFacility {

class FacilitySeatBase;

class TablePlatform : public Zuzeze::Building::BuildingPlatform {
public:
    void _OnLoadBuildingData(Record& data) override;
    void _OnLoadBuildingData() override;

    /// The facility's id, for the seat's rewards and service time.
    void GetFacilityID(std::int32_t id);
    void GetFacilityType(EFacility type);
    /// The seat opens with its facility (a table that is not sold by itself).
    void OpenWithFacility();

    [[nodiscard]] FacilitySeatBase* Seat() const;
    [[nodiscard]] std::int32_t ParentBuildingID() const { return _parentBuildingID; }

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------------
    engine::Handle<FacilitySeatBase> _seat;
    bool _openWithFacility = false;

private:
    std::int32_t _parentBuildingID = 0;
};

class FacilityPlatform : public Zuzeze::Building::BuildingPlatform {
public:
    void _OnLoadBuildingData(Record& data) override;
    void _OnLoadBuildingData() override;
    void OnInitBuilding() override;
    void TrackingObjectCameraTracking() override;
    [[nodiscard]] Transform GetTrackingObject() const override { return _trakcingTR; }
    void NextObjectCameraTracking() override;

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------------
    EFacility _facilityType = EFacility::Mine;
    Transform _trakcingTR;
    std::vector<engine::Handle<TablePlatform>> _childTables;
    engine::Handle<Zuzeze::Currency::CurrencyPlace> _moneyPlace;
    /// The object whose facility row this facility serves on; 0 for its own.
    std::int32_t _rowObjectID = 0;

    /// The object id of the facility row it serves on.
    [[nodiscard]] std::int32_t RowID() const { return _rowObjectID != 0 ? _rowObjectID : ID(); }

private:
    bool isInit = false;
};

}  // namespace Zuzeze::Common::ForFacility
