/*
 * Platforms pass building data on to the parts standing on them: records go to the money places,
 * and the row id and kind go from a facility to its tables and their seats. OnInitBuilding is the
 * centre, entering the facility's weight, action range and kind in FacilityManager before it
 * prepares and opens the child tables. The tracking functions move the camera to a target and hand
 * it back to the player.
 */
#include "game/facilities/FacilityPlatform.h"

#include "game/facilities/FacilityManager.h"
#include "game/facilities/FacilitySeatBase.h"
#include "game/world/camera/CameraController.h"
#include "game/world/currency/CurrencyPlace.h"

namespace Zuzeze::Common::ForFacility {

// --- tables ---------------------------------------------------------------------------------

FacilitySeatBase* TablePlatform::Seat() const
{
    // An assigned seat wins; otherwise the building itself is tried and gives null when it is not
    // a seat.
    if (_seat) return _seat.get();
    return Building() ? dynamic_cast<FacilitySeatBase*>(Building().get()) : nullptr;
}

void TablePlatform::GetFacilityID(std::int32_t id)
{
    // Without a seat the parent id is not stored either.
    if (FacilitySeatBase* seat = Seat()) {
        _parentBuildingID = id;
        seat->GetFacilityID(id);
    }
}

void TablePlatform::GetFacilityType(EFacility type)
{
    if (FacilitySeatBase* seat = Seat()) seat->GetFacilityType(type);
}

void TablePlatform::OpenWithFacility()
{
    // Tables not marked to open with the facility stay untouched here.
    if (!_openWithFacility || !Building()) return;
    game_object().set_active(true);
    Building()->game_object().set_active(true);
    Building()->Load(false);
}

void TablePlatform::_OnLoadBuildingData(Record& data)
{
    if (FacilitySeatBase* seat = Seat(); seat != nullptr && seat->MoneyPlace()) seat->MoneyPlace()->SetData(&data);
}

void TablePlatform::_OnLoadBuildingData()
{
    if (FacilitySeatBase* seat = Seat(); seat != nullptr && seat->MoneyPlace() && BuildingData() != nullptr) {
        seat->MoneyPlace()->SetData(BuildingData());
    }
}

// Reports the handles to the visitor, base class first; a new handle member needs its own line
// here.
void TablePlatform::visit_refs(engine::RefVisitor& v)
{
    BuildingPlatform::visit_refs(v);
    v(_seat);
}

// --- facilities -----------------------------------------------------------------------------

void FacilityPlatform::_OnLoadBuildingData(Record& data)
{
    if (_moneyPlace) _moneyPlace->SetData(&data);
}

void FacilityPlatform::_OnLoadBuildingData()
{
    if (_moneyPlace && BuildingData() != nullptr) _moneyPlace->SetData(BuildingData());
}

void FacilityPlatform::OnInitBuilding()
{
    // A second pass would append the weight again and shift the positions that the weighted draw
    // relies on.
    if (isInit) return;
    isInit = true;
    const std::int32_t row = RowID();
    FacilityManager::AddWeightFacility(row);
    FacilityManager::GetFacilityActionCount(row);
    // The kind is registered just by the platform whose own id is the row id, while the weight and
    // range are entered either way.
    if (row == ID()) FacilityManager::AddFacility(_facilityType, ID());
    for (const engine::Handle<TablePlatform>& table : _childTables) {
        if (!table) continue;
        // Id and kind reach the seat before the table opens, so loading finds them set.
        table->GetFacilityID(row);
        table->GetFacilityType(_facilityType);
        table->OpenWithFacility();
    }
}

void FacilityPlatform::TrackingObjectCameraTracking()
{
    if (!_trakcingTR) return;
    Zuzeze::CameraController::ChangeTarget(_trakcingTR, 0.25f, [] { Zuzeze::CameraController::SetTargetPlayer(); }, false);
}

void FacilityPlatform::NextObjectCameraTracking()
{
    const engine::Handle<Zuzeze::Building::BuildingBase> building = Building();
    Zuzeze::CameraController::ChangeTarget(
        _trakcingTR, 0.25f,
        [building] {
            if (building && building->NextTarget()) {
                Zuzeze::CameraController::ChangeTarget(building->NextTarget(), 0.25f,
                                                       [] { Zuzeze::CameraController::SetTargetPlayer(); }, false);
                return;
            }
            Zuzeze::CameraController::SetTargetPlayer();
        },
        false);
}

void FacilityPlatform::visit_refs(engine::RefVisitor& v)
{
    BuildingPlatform::visit_refs(v);
    v(_trakcingTR);
    for (auto& table : _childTables) v(table);
    v(_moneyPlace);
}

}  // namespace Zuzeze::Common::ForFacility
