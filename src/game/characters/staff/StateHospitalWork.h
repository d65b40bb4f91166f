#pragma once
// The doctor at work: it treats for ANIM_DELAY ("IsOn") where it stands,
// then walks to a random occupied bed other than its last pick (staying
// where it is when there is no other) and treats again, until no bed is
// occupied. It stands still (IDLE) while working and is MOVE again once it
// leaves.

#include "engine/Routine.h"
#include "game/characters/staff/StaffStateBase.h"

namespace Zuzeze::Common::ForFacility {
class UseFacility;
}

namespace Zuzeze::FacilityStaff {
class HospitalStaff;
}

namespace Zuzeze::FacilityStaff::State {

class StateHospitalWork : public StaffStateBase {
public:
    static constexpr float ANIM_DELAY = 2.0f;

    explicit StateHospitalWork(HospitalStaff* staff);
    ~StateHospitalWork() override;

    void Enter() override;
    void Updater() override;
    void Exit() override;

    [[nodiscard]] Zuzeze::Common::ForFacility::UseFacility* Facility() const;
    [[nodiscard]] const Transform& LastPick() const { return _tempTF; }
    [[nodiscard]] bool IsTreating() const { return _coTreat.running(); }

private:
    static engine::Routine Co_Treat(engine::Handle<StaffBase> staff, StateHospitalWork* state);

    HospitalStaff* _doctor;
    Transform _tempTF;
    engine::RoutineHandle _coTreat;
};

}  // namespace Zuzeze::FacilityStaff::State
