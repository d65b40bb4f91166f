/*
 * Gives sick prisoners a bed and lists where the doctor has to go. Both walk the same bed array,
 * so its order decides which bed fills first and in what order the nurse points are listed. Empty
 * entries in the array are skipped.
 */
#include "game/facilities/UseFacility.h"

#include "data/save/UserData.h"
#include "game/characters/PrisonerBase.h"
#include "game/facilities/HospitalSeat.h"

namespace Zuzeze::Common::ForFacility {

void UseFacility::OnStart()
{
    // Without loaded user data the onboarding counts as not done.
    IsClearOnboardFacility = Zuzeze::Data::UserData::IsLoaded() && Zuzeze::Data::UserData::OnBoard::IsHospitalOnBoard();
}

void UseFacility::OnShowOnboard()
{
    StartOnboard({&Zuzeze::Data::UserData::OnBoard::IsHospitalOnBoard, &Zuzeze::Data::UserData::OnBoard::IsHospitalOnBoard,
                  EPrisonerCondition::Sick, std::nullopt, std::nullopt,
                  &Zuzeze::Data::UserData::OnBoard::IsFirstReturnRoomOnBoardUse});
}

Facility::Transform UseFacility::GetPrisonerSeat(const PrisonerHandle& prisoner)
{
    if (!prisoner) return {};
    for (const engine::Handle<HospitalSeat>& bed : _tables) {
        if (!bed) continue;
        // An empty place means that this bed can't take the prisoner, so the next one is tried;
        // with none left the caller gets an empty result.
        if (const Transform place = bed->CheckUseSeat(prisoner)) {
            prisoner->GetFacilitySeat(bed);
            return place;
        }
    }
    return {};
}

std::vector<Facility::Transform> UseFacility::SearchUseSeat() const
{
    std::vector<Transform> spots;
    for (const engine::Handle<HospitalSeat>& bed : _tables) {
        if (bed && bed->IsUseSeat() && bed->NursePoint()) spots.push_back(bed->NursePoint());
    }
    return spots;
}

// Takes the same way in as a newly dropped prisoner, so the saved need plays no part.
void UseFacility::_LoadPrisoner(const PrisonerHandle& prisoner, EPrisonerCondition /*need*/) { TriggerEvent(prisoner); }

void UseFacility::visit_refs(engine::RefVisitor& v)
{
    Facility::visit_refs(v);
    for (auto& bed : _tables) v(bed);
}

}  // namespace Zuzeze::Common::ForFacility
