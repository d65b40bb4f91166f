#pragma once
// The doctor's search: with occupied beds it picks one of their nurse points
// at random and goes to work there; without, it waits where it stands until
// a bed is taken, walks home and looks again.

#include "engine/Routine.h"
#include "game/characters/staff/StaffStateBase.h"

namespace Zuzeze::Common::ForFacility {
class UseFacility;
}

namespace Zuzeze::FacilityStaff {
class HospitalStaff;
}

namespace Zuzeze::FacilityStaff::State {

class StateHospitalSeatSearch : public StaffStateBase {
public:
    explicit StateHospitalSeatSearch(HospitalStaff* staff);
    ~StateHospitalSeatSearch() override;

    void Enter() override;
    void Updater() override;
    void Exit() override;

    [[nodiscard]] Zuzeze::Common::ForFacility::UseFacility* Facility() const;

private:
    static engine::Routine Co_Search(engine::Handle<StaffBase> staff, StateHospitalSeatSearch* state);
    void PickSpot();

    HospitalStaff* _doctor;
    Transform _tempTF;
    engine::RoutineHandle _coSearch;
};

}  // namespace Zuzeze::FacilityStaff::State
